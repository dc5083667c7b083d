/*
 * Lets the user pick a drafting standard, one of its sheet styles and an orientation. The widgets
 * hold the whole state: the getters read the selected text back and look it up by name on each
 * call. Changes run one way, from standard to style to orientation, so a later step overwrites
 * what an earlier choice had put there. Without a current standard the getters answer nullopt.
 */
#include "drafting/StandardChooser.h"

VQTDbuDlgStdAndSheetStyleChooser::VQTDbuDlgStdAndSheetStyleChooser(VQTDialog* parent, VQTString name)
    : VQTDlgFrame(parent, std::move(name), NoTitle | NoBorder | GridLayout),
      standards_(AddAt<VQTDlgCombo>({.row = 0, .columnSpan = 2}, "comboStandard", VQTDlgCombo::DropDown)),
      styles_(AddAt<VQTDlgCombo>({.row = 1, .columnSpan = 2}, "comboSheetStyle", VQTDlgCombo::DropDown)),
      portrait_(AddAt<VQTDlgRadioButton>({.row = 2, .column = 0}, "radioPortrait")),
      landscape_(AddAt<VQTDlgRadioButton>({.row = 2, .column = 1}, "radioLandscape"))
{
    for (const vqt::Standard& standard : vqt::AvailableStandards()) standards_->AppendLine(standard.name);
    // A new standard puts its first style and that style's orientation forward, so an orientation
    // set by hand is lost.
    On(standards_, VQTDlgCombo::GetComboSelectNotification(), [this] { ShowStyles(); });
    On(styles_, VQTDlgCombo::GetComboSelectNotification(),
       [this] { ShowOrientation(GetCurrentSheetStyle()->format.orientation); });
}

HRESULT VQTDbuDlgStdAndSheetStyleChooser::ShowChoice(std::string_view standard, std::string_view style,
                                                     std::optional<SheetOrientation> orientation)
{
    // Leaves the styles and the orientation alone when the standard cannot be selected.
    if (!standards_->SetSelect(standard)) return E_FAIL;
    // The list must hold the styles of this standard before one of them can be selected by name.
    ShowStyles();
    styles_->SetSelect(style);
    // Comes last because ShowStyles has already set the orientation of the first style; an
    // explicit orientation wins over the one of the style.
    ShowOrientation(orientation.value_or(GetCurrentSheetStyle()->format.orientation));
    return S_OK;
}

void VQTDbuDlgStdAndSheetStyleChooser::ShowStyles()
{
    styles_->ClearLines();
    for (const vqt::SheetStyle& style : GetCurrentStandard()->sheetStyles) styles_->AppendLine(style.name);
    styles_->SetSelect(0);
    ShowOrientation(GetCurrentSheetStyle()->format.orientation);
}

void VQTDbuDlgStdAndSheetStyleChooser::ShowOrientation(SheetOrientation orientation)
{
    (orientation == SheetOrientation::Landscape ? landscape_ : portrait_)->SetState(vqt::CheckState::Checked);
}

const vqt::Standard* VQTDbuDlgStdAndSheetStyleChooser::GetCurrentStandard() const
{
    return vqt::FindStandard(standards_->GetLine(standards_->GetSelect()));
}

// Looks the name up within the current standard, so two standards may use the same style name.
const vqt::SheetStyle* VQTDbuDlgStdAndSheetStyleChooser::GetCurrentSheetStyle() const
{
    const vqt::Standard* const standard = GetCurrentStandard();
    return standard ? standard->FindSheetStyle(styles_->GetLine(styles_->GetSelect())) : nullptr;
}

std::optional<VQTUnicodeString> VQTDbuDlgStdAndSheetStyleChooser::GetDrawingStandard() const
{
    const vqt::Standard* const standard = GetCurrentStandard();
    return standard ? std::optional(standard->name) : std::nullopt;
}

std::optional<VQTUnicodeString> VQTDbuDlgStdAndSheetStyleChooser::GetSheetStyle() const
{
    const vqt::SheetStyle* const style = GetCurrentSheetStyle();
    return style ? std::optional(style->name) : std::nullopt;
}

std::optional<SheetOrientation> VQTDbuDlgStdAndSheetStyleChooser::GetSheetOrientation() const
{
    // With no standard the buttons would still read as portrait, so this has to be settled first.
    if (!GetCurrentStandard()) return std::nullopt;
    return landscape_->IsChecked() ? SheetOrientation::Landscape : SheetOrientation::Portrait;
}

std::optional<VQTUnicodeString> VQTDbuDlgStdAndSheetStyleChooser::GetFormatNameForCurrentSheetStyle() const
{
    const vqt::SheetStyle* const style = GetCurrentSheetStyle();
    return style ? std::optional(style->format.name) : std::nullopt;
}

std::optional<double> VQTDbuDlgStdAndSheetStyleChooser::GetScaleForCurrentSheetStyle() const
{
    // The sheet styles of all standards are at full size.
    return GetCurrentSheetStyle() ? std::optional(1.0) : std::nullopt;
}
