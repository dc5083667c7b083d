/*
 * Decides which generation controls can be used, from the selected views, the current mode and the
 * flags gathered while loading. UpdateGenerationSensitivities goes over all of them in a fixed
 * order, in which broad rules come first and exceptions follow. The two smaller updates at the end
 * serve single toggles and style previews. Some steps also remove mode lines or change a
 * selection, so they do more than enable and disable.
 */
#include "AngleField.h"
#include "GenerationPart.h"
#include "LoadTimeSwitches.h"
#include "ViewGeneration.h"
#include "drafting/DrawingContainer.h"

using vqt::DressUp;
using vqt::EnabledIf;

namespace {

/// From this generation version on, approximate views can show wireframe and points.
constexpr int kApproximateWireframeVersion = 5020000;

} // namespace

bool GenerationPart::IsBlocked() const
{
    const SelectedViews::Counts& counts = views_.counts;
    return views_.locked || counts.nonGenerative != 0 || counts.unavailable != 0 || !views_.AreAllDrawingViews();
}

// Later steps override earlier ones.
void GenerationPart::UpdateGenerationSensitivities()
{
    // The order matters for controls touched more than once. In raster mode the colour button is
    // disabled with the other dress-up, enabled by UpdateForInexactMode, and disabled again at the
    // end if styles are in use.
    const bool editable = !IsBlocked() && !styleRemoved_;
    const bool dress = editable && mode_ == ViewMode::Exact;

    OfferDifferingStyles();
    controls_.sizeFilter.Enable(editable);
    controls_.size->SetSensitivity(EnabledIf(editable && controls_.sizeFilter->IsChecked()));
    UpdateModeChoice();
    UpdateDressUpButtons(dress);
    UpdateDependentControls(dress);
    if (!IsBlocked() && mode_ != ViewMode::Exact) UpdateForInexactMode();

    // Comes after UpdateDependentControls, which could otherwise enable the projected wireframe
    // again.
    if (controls_.occlusion->IsChecked()) {
        controls_.Button(DressUp::Points3D).Enable(false);
        controls_.projectedWireframe->SetSensitivity(vqt::Sensitivity::Disabled);
    }
    if (usesStyles_) {
        controls_.style->SetSensitivity(EnabledIf(editable));
        controls_.resetStyle->SetSensitivity(EnabledIf(editable));
        controls_.Button(DressUp::Colors3D).Enable(false);
    }
}

void GenerationPart::OfferDifferingStyles()
{
    const auto differs = [this](const VQTIDftGenViewStyle_var& style) {
        // Comparing with the first style is enough to find any difference. With no styles the
        // search never calls this, so front() is not reached on an empty list.
        return style->GetStyleName() != viewStyles_.front()->GetStyleName();
    };
    if (std::ranges::none_of(viewStyles_, differs)) return;

    controls_.style->FillStyles();
    controls_.style->InsertLine(0, "");
}

void GenerationPart::UpdateModeChoice()
{
    if (mode_ != ViewMode::Mixed) controls_.RemoveMixedModeLine();

    if (IsBlocked() || views_.counts.fromLayout != 0 || views_.counts.fromAnnotationViews != 0) {
        controls_.mode->SetSensitivity(vqt::Sensitivity::Disabled);
        controls_.modeOptions->SetSensitivity(vqt::Sensitivity::Disabled);
        return;
    }

    const bool extremeScale = VQTDrawingTolerances::GetSessionScaleFactor() != 1.0;
    controls_.mode->SetSensitivity(EnabledIf(!extremeScale || kSwitches.extremeScaleKeepsMode));
    // At a session scale of 100 the combo is disabled while the switch is off. With the switch on
    // it stays usable, but an exact or approximate view loses the raster and tessellated lines.
    restricted_ |= extremeScale && kSwitches.extremeScaleKeepsMode;

    if (exactOnly_) {
        OfferExactModeOnly();
    } else if (restricted_ && (mode_ == ViewMode::Exact || mode_ == ViewMode::Approximate)) {
        controls_.RemoveModeLines({ViewMode::Raster, ViewMode::Tessellated});
        controls_.SelectMode(mode_);
    }

    // Taken from the combo and not from mode_, because OfferExactModeOnly changes the selection
    // without changing mode_.
    const ViewMode selected = controls_.GetSelectedMode();
    controls_.modeOptions->SetSensitivity(EnabledIf(selected != ViewMode::Exact && selected != ViewMode::Tessellated));
}

void GenerationPart::OfferExactModeOnly()
{
    controls_.RemoveModeLines({ViewMode::Raster, ViewMode::Approximate, ViewMode::Tessellated});
    controls_.SelectMode(ViewMode::Exact);
    previousMode_ = ViewMode::Exact;
}

void GenerationPart::UpdateDressUpButtons(bool dress)
{
    for (CheckField& button : controls_.buttons) button.Enable(dress);
    controls_.occlusion.Enable(dress);
    controls_.Button(DressUp::Colors3D).Enable(dress && allValuesRead_);

    // The lowest version decides: with views at 5030000 and 5010000 both buttons stay off in
    // approximate mode. A version of 0, when no view has a result, keeps them off too.
    const bool approximable = mode_ == ViewMode::Approximate && lowestVersion_ >= kApproximateWireframeVersion;
    for (const DressUp dressUp : {DressUp::Wireframe, DressUp::Points3D}) {
        controls_.Button(dressUp).Enable(!unfolded_ && (approximable || dress));
    }
    if (unfolded_) OfferExactModeOnly();
}

void GenerationPart::UpdateDependentControls(bool dress)
{
    const bool approximate = mode_ == ViewMode::Approximate;
    const bool wireframe = controls_.IsChecked(DressUp::Wireframe);
    if (wireframe && approximate) {
        // Approximate mode cannot show the projected wireframe, so a projected choice is replaced
        // here and not merely disabled.
        controls_.hiddenWireframe->SetState(vqt::CheckState::Checked, vqt::Notify::Yes);
        controls_.EnableWireframeRadios(true, false);
    } else {
        const bool enabled = dress && wireframe && !unfolded_;
        controls_.EnableWireframeRadios(enabled, enabled);
    }

    controls_.EnableFilletRadios(dress && controls_.IsChecked(DressUp::Fillets));

    const bool symbols =
        allValuesRead_ && controls_.IsChecked(DressUp::Points3D) && (approximate || (dress && !unfolded_));
    controls_.EnableSymbolRadios(symbols);
    // Only disables the symbol combo. Enabling it also depends on the user symbol being chosen,
    // which UpdatePointsSymbolSensitivity checks.
    if (!symbols) controls_.symbol->SetSensitivity(vqt::Sensitivity::Disabled);
}

void GenerationPart::UpdateForInexactMode()
{
    // UpdateDressUpButtons has just disabled these two, as it enables the full dress-up for exact
    // mode alone.
    controls_.Button(DressUp::HiddenLines).Enable(true);
    controls_.Button(DressUp::Specification3D).Enable(true);
    if (mode_ == ViewMode::Raster) controls_.Button(DressUp::Colors3D).Enable(true);
    // Without this return, none_of would be true for the empty list and the angle field would be
    // enabled. Otherwise a single view that refuses rotation disables it.
    if (views_.generated.IsEmpty()) return;
    angle_.Enable(std::ranges::none_of(views_.generated, IsRotationRefused));
}

void GenerationPart::UpdatePointsSymbolSensitivity()
{
    const bool enabled = allValuesRead_ && controls_.IsChecked(DressUp::Points3D);
    controls_.EnableSymbolRadios(enabled);
    controls_.symbol->SetSensitivity(EnabledIf(enabled && controls_.userSymbol->IsChecked()));
}

void GenerationPart::UpdateFilletRadioSensitivity()
{
    const CheckField& fillets = controls_.Button(DressUp::Fillets);
    // A checked button that is itself disabled keeps its radio buttons off, so the button's
    // sensitivity must be up to date before this is called.
    controls_.EnableFilletRadios(fillets->IsChecked() && fillets->IsSensitive());
}
