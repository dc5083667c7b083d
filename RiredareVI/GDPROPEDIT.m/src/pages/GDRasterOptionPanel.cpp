/*
 * Handles the raster options of a view: the rendering, and a quality with its resolution for
 * display and for print. SetRasterValues loads the controls, GetRasterValues reads them back, and
 * in between a new choice in a combo runs RefreshRasterPanel, which brings the icon and both
 * resolution spinners in line. Combo lines are matched to values by position, so the tables below
 * and the lines appended from them share one order. A preset quality shows a resolution derived
 * from the view's line thickness, whereas a customised one shows the number kept in
 * customResolution.
 */
#include "OptionPanels.h"
#include "drafting/ElementStandard.h"
#include "drafting/View.h"
#include "runtime/Messages.h"

using vqt::RasterMode;
using vqt::RasterQuality;

namespace {

struct RenderingLine {
    const char* key;
    RasterMode mode;
    /// Nothing where the light makes no difference.
    std::optional<bool> lightSource;
    /// The name of the icon, or else the key of the resource that names it.
    const char* icon;
    const char* iconResource;
};

constexpr std::array<RenderingLine, 5> kRenderings{{
    {"HRD_Mode", RasterMode::HiddenLinesRemoved, std::nullopt, nullptr, "RasterModeHRD"},
    {"ShadingMode", RasterMode::Shading, true, nullptr, "RasterModeSHD"},
    {"ShadingWithEdgesMode", RasterMode::ShadingWithEdges, true, nullptr, "RasterModeSHE"},
    {"ShadingNoLightSource", RasterMode::Shading, false, "I_DrwShadingNoLight", nullptr},
    {"ShadingWithEdgesNoLightSource", RasterMode::ShadingWithEdges, false, "I_DrwShadingWithEdgesNoLight", nullptr},
}};

/// In the order of `RasterQuality`.
constexpr std::array kQualityKeys{"LowQualityMode", "NormalQualityMode", "HighQualityMode", "CustomizeMode"};
// Multiples of the base resolution for the first three qualities; the customised one has no
// factor. With a base of 100 they give 25, 100 and 400.
constexpr std::array kPresetFactors{0.25, 1.0, 4.0};

constexpr int kLowestResolution = 1;
constexpr int kHighestResolution = 1200;
constexpr int kComboWidth = 16;
constexpr VQTDlgSpinner::FixedFormat kWholeDots{.width = 4, .decimals = 0};
constexpr VQTDlgSpinner::FixedFormat kFractionalDots{.width = 2, .decimals = 2};

/// The resolution at which a line of thickness 2 is two dots wide; 0 if that is unknown.
double BaseResolutionOf(const VQTIDftElementWithStandard_var& view)
{
    constexpr int kThickness = 2;
    // Two dots over the width in inches is 2 * 25.4 / width in millimetres. A line of 0.508 mm
    // gives 50.8 / 0.508 = 100 dots per inch.
    constexpr double kTwoInches = 50.8;
    if (!view) return 0.0;

    const VQTIDftStandardValues_var standard = view->GetStandard();
    // The thickness of the standard wins over the general one, which stands in when there is no
    // standard or it has no such value.
    const std::optional<double> ofStandard =
        standard ? standard->GetValue("LineThickness.mm", kThickness) : std::nullopt;
    const double width = ofStandard.value_or(VQTGetMMThickness(kThickness));
    return width > 0 ? kTwoInches / width : 0.0;
}

const RenderingLine* SelectedRendering(const VQTDlgCombo& combo)
{
    // The position in the combo is the index into kRenderings, so lines must not be added, removed
    // or sorted on one side alone.
    return combo.GetSelect() == vqt::kNoSelection ? nullptr : &kRenderings.at(combo.GetSelect());
}

} // namespace

GDRasterOptionPanel::GDRasterOptionPanel(VQTDialog* parent, VQTString name, const VQTIView_var& view)
    : GenerationOptionPanel(parent, std::move(name)), baseResolution_(BaseResolutionOf(view))
{
    using Cell = vqt::GridCell;
    VQTDlgFrame& frame = AddTitledFrame("RasterFrameTitle", "RasterFrame");
    frame.AddAt<VQTDlgLabel>({0, 0}, "RasterModeLabel");
    rendering_ = frame.AddAt<VQTDlgCombo>({0, 1}, "RasterModeCombo", VQTDlgCombo::DropDown);
    rendering_->SetVisibleTextWidth(kComboWidth);
    for (const RenderingLine& line : kRenderings) rendering_->AppendLine(GetResourceValueFromKey(line.key));
    On(rendering_, VQTDlgCombo::GetComboSelectNotification(), [this] { RefreshRasterPanel(); });
    icon_ = frame.AddAt<VQTDlgLabel>(
        {.column = 3, .justification = Cell::FourSides | Cell::FixedWidth | Cell::FixedHeight}, "");

    frame.AddAt<VQTDlgLabel>({.row = 1, .columnSpan = 4}, "RasterLOD_Label");
    BuildOutput(frame, 3, {"RasterVisuLabel", "RasterVisuCombo", "GDSpin1"}, display_);
    BuildOutput(frame, 5, {"RasterPrntLabel", "RasterPrntCombo", "GDSpin2"}, print_);

    const Cell lowerGap{.row = 4, .columnSpan = 4};
    for (const Cell& gap : {Cell{.row = 2, .columnSpan = 4}, lowerGap, lowerGap, Cell{0, 2}}) {
        frame.AddAt<VQTDlgLabel>(gap, "RasterVisuCusto")->SetVisibility(vqt::Visibility::Hidden);
    }
}

void GDRasterOptionPanel::BuildOutput(VQTDialog& frame, int row, const OutputNames& names, OutputControls& output)
{
    frame.AddAt<VQTDlgLabel>({row, 0}, names.label);
    output.quality = frame.AddAt<VQTDlgCombo>({row, 1}, names.quality, VQTDlgCombo::DropDown);
    output.quality->SetVisibleTextWidth(kComboWidth);
    for (const char* const key : kQualityKeys) output.quality->AppendLine(GetResourceValueFromKey(key));

    output.resolution = frame.AddAt<VQTDlgSpinner>({row, 3}, names.resolution, VQTDlgSpinner::Entry);
    output.resolution->SetMinMaxStep(kLowestResolution, kHighestResolution, 1);
    output.resolution->SetVisibleTextWidth(kWholeDots.width);
    output.resolution->SetFormat(kWholeDots);

    On(output.quality, VQTDlgCombo::GetComboSelectNotification(), [this] { RefreshRasterPanel(); });
    // The handler keeps a reference to display_ or print_, so these must stay in place for as long
    // as the spinner can notify. The number is stored apart from the spinner's value, so
    // RefreshOutput can show it again after a preset.
    On(output.resolution, VQTDlgSpinner::GetSpinnerModifyNotification(),
       [&output] { output.customResolution = static_cast<int>(output.resolution->GetValue()); });
}

void GDRasterOptionPanel::RefreshRasterPanel()
{
    if (const RenderingLine* const line = SelectedRendering(*rendering_)) {
        icon_->SetIconName(line->icon ? line->icon
                                      : VQTRscCatalog::BuildResource(GetResourceFilename(0), line->iconResource));
    } else {
        icon_->SetIconName({});
    }
    RefreshOutput(display_);
    RefreshOutput(print_);
}

void GDRasterOptionPanel::RefreshOutput(const OutputControls& output) const
{
    const int quality = output.quality->GetSelect();
    // Preset and customised are tested apart: for a negative index neither holds, and the spinner
    // is disabled and shows customResolution.
    const bool preset = quality >= 0 && quality < std::ssize(kPresetFactors);
    const bool customized = RasterQuality{quality} == RasterQuality::Customized;
    output.resolution->SetSensitivity(vqt::EnabledIf(customized));
    // A preset can be fractional, such as 0.25 * 145 = 36.25, and so gets two decimals; a
    // customised resolution is a whole number.
    output.resolution->SetFormat(customized ? kWholeDots : kFractionalDots);
    output.resolution->SetValue(preset ? baseResolution_ * kPresetFactors[quality] : output.customResolution);
}

void GDRasterOptionPanel::SetRasterValues(const RasterValues& values)
{
    const auto line = std::ranges::find_if(kRenderings, [&wanted = values.rendering](const RenderingLine& offered) {
        // A line without a light setting compares the wanted light with itself and so matches
        // either one. Shading without light passes over the line at index 1 and is found at index
        // 3.
        return offered.mode == wanted.mode && offered.lightSource.value_or(wanted.lightSource) == wanted.lightSource;
    });
    rendering_->SetSelect(static_cast<int>(line - kRenderings.begin()));

    const auto set = [](OutputControls& controls, const RasterValues::Output& output) {
        controls.quality->SetSelect(static_cast<int>(output.quality));
        controls.customResolution = std::clamp(output.resolution, kLowestResolution, kHighestResolution);
    };
    set(display_, values.display);
    set(print_, values.print);
    RefreshRasterPanel();
}

void GDRasterOptionPanel::GetRasterValues(RasterValues& values) const
{
    if (const RenderingLine* const line = SelectedRendering(*rendering_)) {
        // For hidden lines removed the light has no control, so the caller's setting is passed
        // through. Without a selection the caller's whole rendering stays as it was.
        values.rendering = {line->mode, line->lightSource.value_or(values.rendering.lightSource)};
    }
    const auto get = [](const OutputControls& controls) {
        // The number comes from the spinner, so a preset hands over its derived resolution and not
        // customResolution.
        return RasterValues::Output{RasterQuality{controls.quality->GetSelect()},
                                    WholeResolution(controls.resolution->GetValue())};
    };
    values.display = get(display_);
    values.print = get(print_);
}
