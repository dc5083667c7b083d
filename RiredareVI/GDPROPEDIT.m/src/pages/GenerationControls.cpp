/*
 * Builds the controls for the generation settings of a view and translates between their state and
 * the values they stand for. The constructor adds one frame after another to the page; AddDressUp
 * pairs a check button with a mark that tells of an overloaded value. The getters and setters turn
 * fillet, wireframe, symbol and mode choices into enum values or numbers and back, with GetValue
 * as the common way to read a dress-up. Positions carry meaning here: the order of the radios for
 * fillets and of the mode lines follows the codes of their enums.
 */
#include "GenerationControls.h"

#include "drafting/GenerationTolerance.h"
#include "runtime/Messages.h"

using vqt::DressUp;
using vqt::FilletRepresentation;

namespace {

constexpr std::string_view kModeCatalog = "VQTDrwOptViewFrm";
// In the order of the ViewMode codes: the code is the index here and, until lines are removed, the
// line in the combo.
constexpr std::array kModeKeys{"ExactView", "TSRView", "HRV", "PictureView"};
constexpr int kModeCount = static_cast<int>(kModeKeys.size());
constexpr double kLargestSizeFilter = 1e12;

VQTUnicodeString ModeText(ViewMode mode)
{
    if (mode == ViewMode::Mixed) return " ";
    return VQTMsgCatalog::BuildMessage(kModeCatalog, kModeKeys.at(static_cast<std::size_t>(mode)));
}

double LengthTolerance(double base)
{
    return VQTDftGenEScaleServices::GetDftGenTolerance(VQTDftGenEScaleServices::Tolerance::Length, base);
}

} // namespace

// Serves both as the step of the size spinner and as the difference above which
// GenerationPart::ApplyFilters sees a change.
double SizeFilterTolerance()
{
    return LengthTolerance(0.001);
}

GenerationControls::GenerationControls(VQTDialog& page)
{
    BuildDressUpFrame(page);
    BuildFilletFrame(page);
    BuildGenerationModeFrame(page);
    BuildPointsFrame(page);
    BuildStyleFrame(page);

    // Comes after the frames, since they fill marks through AddDressUp.
    const VQTUnicodeString help = page.GetResourceValueFromKey("GVSOverloadHelp", "Parameter overloaded by user");
    for (VQTDlgLabel* const mark : marks) mark->SetShortHelp(help);
}

/// The mark takes the cell, and the button the one to its right.
void GenerationControls::AddDressUp(VQTDialog& frame, DressUp dressUp, VQTString name, int row, int column)
{
    Button(dressUp) = CheckField(frame, {row, column + 1}, std::move(name));
    marks.at(static_cast<std::size_t>(dressUp)) = frame.AddAt<VQTDlgLabel>({row, column}, "* ");
    ShowMark(dressUp, false);
}

void GenerationControls::BuildDressUpFrame(VQTDialog& page)
{
    VQTDlgFrame& frame = AddSection(page, 4, "dressupTitle", "generativeParamsFrame");
    AddDressUp(frame, DressUp::HiddenLines, "hiddenLinesChkBtn", 0, 0);
    AddDressUp(frame, DressUp::AxisLines, "axisChkBtn", 1, 0);
    AddDressUp(frame, DressUp::CenterLines, "centerLinesChkBtn", 0, 2);
    AddDressUp(frame, DressUp::Threads, "threadChkBtn", 1, 2);
    AddDressUp(frame, DressUp::Specification3D, "uncutSpecChkBtn", 0, 4);
    AddDressUp(frame, DressUp::Colors3D, "3DColorsChkBtn", 0, 6);
}

void GenerationControls::BuildFilletFrame(VQTDialog& page)
{
    VQTDlgFrame& frame = *page.AddAt<VQTDlgFrame>({6, 0}, "filletFrame", kSectionStyle);
    AddDressUp(frame, DressUp::Fillets, "boundFilletChkBtn", 0, 0);
    // The order follows the codes of FilletRepresentation, counted from 1: GetFilletChoice adds 1
    // to the position and SetFilletChoice takes it off again.
    filletRadios = {
        frame.AddAt<VQTDlgRadioButton>({0, 2}, "boundaryRdBtn"),
        frame.AddAt<VQTDlgRadioButton>({1, 2}, "ficFilletRdBtn"),
        frame.AddAt<VQTDlgRadioButton>({2, 2}, "originaledgeFilletRdBtn"),
        frame.AddAt<VQTDlgRadioButton>({3, 2}, "projoriginaledgeFilletRdBtn"),
    };
    EnableFilletRadios(false);
}

void GenerationControls::BuildPointsFrame(VQTDialog& page)
{
    VQTDlgFrame& points = *page.AddAt<VQTDlgFrame>({6, 1}, "3DPointsFrame", kSectionStyle);
    AddDressUp(points, DressUp::Points3D, "3DPointsChkBtn", 0, 0);
    modelSymbol = points.AddAt<VQTDlgRadioButton>({0, 2}, "3DSymbolRdBtn");
    userSymbol = points.AddAt<VQTDlgRadioButton>({1, 2}, "UsrSymbolRdBtn");
    symbol = points.AddAt<VQTComboSymbol>({1, 3}, "comboSymbol");
    symbol->GetCombo()->SetVisibleTextWidth(5);
    symbol->SetSelect(1);

    VQTDlgFrame& wireframe = *points.AddAt<VQTDlgFrame>({.row = 2, .columnSpan = 3}, "3DWireframeFrame", kSectionStyle);
    AddDressUp(wireframe, DressUp::Wireframe, "3DWireframeChkBtn", 0, 0);
    hiddenWireframe = wireframe.AddAt<VQTDlgRadioButton>({0, 2}, "3DWireframeHLRRdBtn");
    projectedWireframe = wireframe.AddAt<VQTDlgRadioButton>({1, 2}, "3DWireframeProjectionRdBtn");
}

void GenerationControls::BuildGenerationModeFrame(VQTDialog& page)
{
    VQTDlgFrame& frame = AddSection(page, 11, "generationModeTitle", "generationModeFrame");
    sizeFilter = CheckField(frame, {0, 1}, "DrwGenerationForBox");
    size = frame.AddAt<VQTDlgSpinner>({0, 2}, "spinGenBox", VQTDlgSpinner::Entry | VQTDlgSpinner::Real);
    size->SetMinMaxStep(0.0, LengthTolerance(kLargestSizeFilter), SizeFilterTolerance());
    size->SetControlUnitToCkeLength(5);
    size->SetVisibleTextWidth(5);

    occlusion = CheckField(frame, {1, 1}, "OcclusionCullingChkBtn");
    occlusion->SetTitle(VQTMsgCatalog::BuildMessage(kModeCatalog, "OcclusionCullingChkBtn"));

    frame.AddAt<VQTDlgLabel>({2, 1}, "Combolabel");
    mode = frame.AddAt<VQTDlgCombo>({2, 2}, "combViewMod", VQTDlgCombo::DropDown);
    for (int code = 0; code < kModeCount; ++code) mode->AppendLine(ModeText(ViewMode{code}));
    // The mixed line goes last, at index kModeCount, where RemoveMixedModeLine expects it.
    mode->AppendLine(ModeText(ViewMode::Mixed));
    modeOptions = frame.AddAt<VQTDlgPushButton>({2, 3}, "GenerationModeOption");
}

void GenerationControls::BuildStyleFrame(VQTDialog& page)
{
    styleFrame = &AddSection(page, 13, "GVSTitle", "gvsFrame");
    style =
        styleFrame->AddAt<VQTDrwGVSCombo>({.row = 1, .rowSpan = 2, .columnSpan = 2}, "gvscombo", VQTDlgCombo::DropDown);
    style->SetVisibleTextWidth(15);
    resetStyle = styleFrame->AddAt<VQTDlgPushButton>({.row = 4, .columnSpan = 2}, "buttonResetStyle");
    removeStyle = styleFrame->AddAt<VQTDlgPushButton>({.row = 5, .columnSpan = 2}, "buttonRemoveStyle");
}

void GenerationControls::ShowMark(DressUp dressUp, bool shown)
{
    // The symbol and the 3D points share one mark, so the later of two calls for them decides
    // whether it shows.
    if (dressUp == DressUp::PointSymbol) dressUp = DressUp::Points3D;
    marks.at(static_cast<std::size_t>(dressUp))->SetVisibility(vqt::ShownIf(shown));
}

FilletRepresentation GenerationControls::GetFilletChoice() const
{
    const auto checked = std::ranges::find_if(filletRadios, &VQTDlgRadioButton::IsChecked);
    // None is the answer when no radio is checked; the third radio, at position 2, gives code 3.
    if (checked == filletRadios.end()) return FilletRepresentation::None;
    return static_cast<FilletRepresentation>(checked - filletRadios.begin() + 1);
}

vqt::WireframeRepresentation GenerationControls::GetWireframeChoice() const
{
    using enum vqt::WireframeRepresentation;
    return projectedWireframe->IsChecked() ? Projected : HiddenLinesRemoved;
}

int GenerationControls::GetPointSymbol() const
{
    return userSymbol->IsChecked() ? symbol->GetSelect() : vqt::kSymbolOf3DModel;
}

int GenerationControls::GetValue(DressUp dressUp) const
{
    // The symbol comes first because it has no check button to ask. For the rest an unchecked
    // button gives 0; a checked fillet button with the second radio gives 2, and a plain button
    // such as the one for threads gives 1.
    if (dressUp == DressUp::PointSymbol) return GetPointSymbol();
    if (!IsChecked(dressUp)) return 0;
    if (dressUp == DressUp::Fillets) return static_cast<int>(GetFilletChoice());
    return dressUp == DressUp::Wireframe ? static_cast<int>(GetWireframeChoice()) : 1;
}

void GenerationControls::SetFilletChoice(FilletRepresentation representation)
{
    // None has no radio, so it is raised to Boundaries and the position code - 1 does not fall
    // below the first radio.
    const int code = static_cast<int>(std::max(representation, FilletRepresentation::Boundaries));
    filletRadios.at(code - 1)->SetState(vqt::CheckState::Checked);
}

void GenerationControls::SetPointSymbol(int number)
{
    const bool ofModel = number == vqt::kSymbolOf3DModel;
    (ofModel ? modelSymbol : userSymbol)->SetState(vqt::CheckState::Checked);
    // For the symbol of the model the combo keeps its last selection, which GetPointSymbol returns
    // again once the user symbol is chosen.
    if (!ofModel) symbol->SetSelect(number);
}

void GenerationControls::EnableFilletRadios(bool enabled)
{
    for (VQTDlgRadioButton* const radio : filletRadios) radio->SetSensitivity(vqt::EnabledIf(enabled));
}

void GenerationControls::EnableSymbolRadios(bool enabled)
{
    for (VQTDlgRadioButton* const radio : {modelSymbol, userSymbol}) radio->SetSensitivity(vqt::EnabledIf(enabled));
}

void GenerationControls::EnableWireframeRadios(bool hiddenLinesRemoved, bool projected)
{
    hiddenWireframe->SetSensitivity(vqt::EnabledIf(hiddenLinesRemoved));
    projectedWireframe->SetSensitivity(vqt::EnabledIf(projected));
}

ViewMode GenerationControls::GetSelectedMode() const
{
    // The text is compared rather than the index, because RemoveModeLines shifts the lines. Text
    // that fits no mode, such as the blank of the mixed line, reads as Mixed.
    const VQTUnicodeString text = mode->GetLine(mode->GetSelect());
    for (int code = 0; code < kModeCount; ++code) {
        if (text == ModeText(ViewMode{code})) return ViewMode{code};
    }
    return ViewMode::Mixed;
}

void GenerationControls::SelectMode(ViewMode selected)
{
    mode->SetSelect(ModeText(selected));
}

void GenerationControls::RemoveMixedModeLine()
{
    // The index fits the mixed line only while the four mode lines stand above it, so this cannot
    // follow RemoveModeLines.
    mode->RemoveLine(kModeCount);
}

void GenerationControls::RemoveModeLines(std::initializer_list<ViewMode> modesFromLastToFirst)
{
    // A combo with fewer than four lines has already lost some of its modes and is left alone.
    if (mode->GetLineCount() < kModeCount) return;
    // Removing from the end keeps the smaller indexes valid. Taking out 3 and then 1 leaves the
    // modes 0 and 2; with 1 first, mode 3 would have moved up to index 2 and been missed.
    for (const ViewMode removed : modesFromLastToFirst) mode->RemoveLine(static_cast<int>(removed));
}
