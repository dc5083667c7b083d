/*
 * Runs the callout page: it loads the selected callouts into a set of values, shows these in the
 * controls and carries each edit to the copies in the preview. LoadCallouts makes the copies,
 * reads them and marks the controls on whose values they disagree. After that, a change in a
 * control updates the values and RefreshPreview writes them to the copies. The selected callouts
 * are written only by ApplyToCallout, from the same values. Spinners work in metres and radians,
 * the values in millimetres and degrees, so each transfer converts.
 */
#include "VQTDrwFrameCallout.h"

#include "model/Knowledge.h"
#include "model/Undo.h"
#include "visualisation/Viewer.h"

using vqt::ArrowSymbol;
using vqt::kMillimetresPerMetre;
using vqt::ProfileStyle;
using vqt::Sensitivity;

namespace {

constexpr double kMetresPerMillimetre = 1 / kMillimetresPerMetre;
/// The bits of a style word that outlast the choice of a preset.
constexpr int kKeptByPresets = 0xFFF0;
constexpr vqt::Rgb kPreviewBackground{150, 250, 150};

/// In the order of the icon box.
constexpr std::array kArrowSymbols{ArrowSymbol::Filled, ArrowSymbol::Blanked, ArrowSymbol::Closed, ArrowSymbol::Open};

void Enable(std::initializer_list<VQTDialog*> controls)
{
    for (VQTDialog* control : controls) control->SetSensitivity(Sensitivity::Enabled);
}

// A disabled control fails this test as well as an undetermined one, so neither is read as a
// user's choice.
bool IsDetermined(const VQTDialog* control)
{
    return control->GetSensitivity() == Sensitivity::Enabled;
}

// Entry 0 is not taken over, and the target then keeps its value. Only `value` is written, so the
// record of whether the loaded callouts agreed is left alone.
void ReadIfDetermined(const vqt::IndexCombo* combo, Gathered<int>& target)
{
    if (IsDetermined(combo->GetCombo()) && combo->GetSelect() != 0) target.value = combo->GetSelect();
}

// The unit kind of the spinner decides between angle and length. If no magnitude or display unit
// is found, the help text stays as it was.
void ShowValueInHelp(VQTDlgSpinner* spinner)
{
    const VQTICkeMagnitude_var magnitude = spinner->GetUnit() == vqt::ControlUnit::Angle
                                               ? VQTParmDictionary::AngleType()
                                               : VQTParmDictionary::LengthType();
    if (const VQTICkeUnit_var unit = magnitude ? magnitude->DisplayUnit() : nullptr)
        spinner->SetShortHelp(unit->Display(spinner->GetValue()));
}

double Read(VQTDlgSpinner* spinner)
{
    ShowValueInHelp(spinner);
    return spinner->GetValue();
}

void Show(VQTDlgSpinner* spinner, double value)
{
    spinner->SetValue(value);
    ShowValueInHelp(spinner);
}

} // namespace

void VQTDrwFrameCallout::OnChange(VQTDialog* control, std::string_view notification, std::function<void()> reaction)
{
    // An IndexCombo wraps the combo that holds the sensitivity, so that inner combo is the one to
    // enable; other controls are enabled themselves.
    const auto* const table = dynamic_cast<vqt::IndexCombo*>(control);
    On(control, notification, [this, field = table ? table->GetCombo() : control, reaction = std::move(reaction)] {
        // Enabling must come before the reaction, because ReadIfDetermined ignores a control that
        // is still undetermined and the user's first choice would be lost. The preview comes last,
        // when the values are up to date.
        Enable({field});
        reaction();
        RefreshPreview();
    });
}

void VQTDrwFrameCallout::Subscribe()
{
    // The tables are static because the reactions use them long after this method has returned.
    // Their order is that of the preset buttons, and a button without an entry would read past the
    // end.
    static constexpr SectionPreset kSectionPresets[] = {
        {.middle = {{.lineType = 1, .thickness = 1}}, .cornerThickness = 1, .layout = ProfileStyle::kEndsAndMiddles},
        {.middle = {{.lineType = 4, .thickness = 1}}, .cornerThickness = 4, .layout = ProfileStyle::kEndsAndMiddles},
        {.middle = {}, .cornerThickness = 4, .layout = ProfileStyle::kEndsOnly},
        {.middle = {}, .cornerThickness = 4, .layout = ProfileStyle::kFirstEndOnly},
    };
    static constexpr int kDetailKinds[] = {vqt::DetailKind::kLeader, vqt::DetailKind::kOpenWithArrows,
                                           vqt::DetailKind::kOpen};
    constexpr auto pressed = VQTDlgPushButton::GetPushBActivateNotification();
    constexpr auto selected = VQTDlgCombo::GetComboSelectNotification();
    constexpr auto spun = VQTDlgSpinner::GetSpinnerModifyNotification();

    for (std::size_t index = 0; index < sectionPresets_.size(); ++index)
        On(sectionPresets_[index], pressed, [this, index] { OnSectionStyle(kSectionPresets[index]); });
    for (std::size_t index = 0; index < detailPresets_.size(); ++index)
        On(detailPresets_[index], pressed, [this, index] { OnDetailStyle(kDetailKinds[index]); });

    // One reaction serves all the line controls. It reads each of them again, which does no harm
    // to mixed values because undetermined combos and spinners are skipped.
    const auto readLines = [this] { OnLineAttributeModified(); };
    for (VQTDialog* combo : std::initializer_list<VQTDialog*>{cornerThickness_, sectionThickness_, sectionLineType_,
                                                              detailLineType_, detailThickness_}) {
        OnChange(combo, selected, readLines);
    }
    OnChange(cornerLength_, spun, readLines);
    // Whichever of the pair the user clicks, this one changes.
    OnChange(isoAnchor_, VQTDlgRadioButton::GetRadBModifyNotification(), readLines);

    OnChange(arrowSymbol_, VQTDlgIconBox::GetSelectNotification(), [this] { OnArrowSymbolSelected(); });
    // The spinner gives metres: 0.01 becomes an arrow length of 10 mm.
    OnChange(arrowLength_, spun, [this] { values_.arrowLength.value = Read(arrowLength_) * kMillimetresPerMetre; });
    OnChange(headLength_, spun, [this] { values_.headLength.value = Read(headLength_) * kMillimetresPerMetre; });
    // The spinner gives radians. UpdateControls converts back with the same kPi, so an angle
    // survives the round trip; with another constant it would drift from the spinner's limits.
    OnChange(headAngle_, spun, [this] { values_.headAngle.value = Read(headAngle_) * 180 / kPi; });
    OnChange(arrowThickness_, selected, [this] { values_.arrowThickness.value = arrowThickness_->GetSelect(); });
    OnChange(arrowPosition_, selected, [this] {
        values_.arrowPosition.value =
            arrowPosition_->GetSelect() == 0 ? vqt::ArrowPosition::Start : vqt::ArrowPosition::Middle;
    });
    // Subscribed without OnChange, so the handler has to refresh the preview itself.
    On(scaleLink_, VQTDlgCheckButton::GetChkBModifyNotification(), [this] { OnScaleLinkModified(); });
}

void VQTDrwFrameCallout::OnSectionStyle(const SectionPreset& preset)
{
    // A preset without middle pieces leaves their line type and thickness, and the state of those
    // controls, untouched.
    if (preset.middle) {
        Enable({sectionThickness_->GetCombo(), sectionLineType_->GetCombo()});
        values_.sectionLineType.value = preset.middle->lineType;
        values_.sectionThickness.value = preset.middle->thickness;
    }
    Enable({cornerThickness_->GetCombo()});
    values_.cornerThickness.value = preset.cornerThickness;
    // The mask clears the lowest four bits, and any above the sixteenth, before the layout is
    // added: 0x0023 becomes 0x0020 plus the layout. Without the mask, the layouts of successive
    // presets would add up.
    values_.styleWord = (values_.styleWord & kKeptByPresets) + preset.layout;
    // From here on the style word is written to every profile callout, until the next load resets
    // the flag.
    values_.styleChosen = true;
    UpdateControls();
    RefreshPreview();
}

void VQTDrwFrameCallout::OnDetailStyle(int kind)
{
    Enable({detailThickness_->GetCombo(), detailLineType_->GetCombo()});
    values_.detailKind = kind;
    values_.detailThickness.value = 1;
    values_.detailLineType.value = 1;
    // Allows Write to change the type code and to add or remove leaders. Until it is set, each
    // detail callout keeps its own kind.
    values_.detailKindChosen = true;
    UpdateControls();
    RefreshPreview();
}

void VQTDrwFrameCallout::OnLineAttributeModified()
{
    ReadIfDetermined(sectionThickness_, values_.sectionThickness);
    ReadIfDetermined(sectionLineType_, values_.sectionLineType);
    ReadIfDetermined(cornerThickness_, values_.cornerThickness);
    // The undetermined case is skipped, so a mixed corner length does not get replaced by what the
    // spinner happens to show.
    if (IsDetermined(cornerLength_)) values_.cornerLength.value = Read(cornerLength_) * kMillimetresPerMetre;
    values_.anchor.value = isoAnchor_->IsChecked() ? vqt::CalloutAnchor::Iso : vqt::CalloutAnchor::Ansi;
    ReadIfDetermined(detailThickness_, values_.detailThickness);
    ReadIfDetermined(detailLineType_, values_.detailLineType);
}

void VQTDrwFrameCallout::OnArrowSymbolSelected()
{
    const int selection = arrowSymbol_->GetSelect();
    // The selection can lie outside the table, for example when it is negative; the symbol then
    // stays as it was. std::ssize keeps the comparison signed.
    if (selection >= 0 && selection < std::ssize(kArrowSymbols)) values_.arrowSymbol.value = kArrowSymbols[selection];
}

void VQTDrwFrameCallout::OnScaleLinkModified()
{
    values_.styleChosen = true;
    // The bit is cleared first, so the outcome depends on the check box alone and the other bits
    // of the word survive.
    values_.styleWord &= ~ProfileStyle::kScaleLink;
    if (scaleLink_->IsChecked()) values_.styleWord |= ProfileStyle::kScaleLink;
    RefreshPreview();
}

// Carries the values to the controls and changes no value. LoadCallouts relies on this running
// before MarkUndetermined, and the presets use it to show what they have just set.
void VQTDrwFrameCallout::UpdateControls()
{
    sectionThickness_->SetSelect(values_.sectionThickness.value);
    sectionLineType_->SetSelect(values_.sectionLineType.value);
    detailThickness_->SetSelect(values_.detailThickness.value);
    detailLineType_->SetSelect(values_.detailLineType.value);
    cornerThickness_->SetSelect(values_.cornerThickness.value);
    Show(cornerLength_, values_.cornerLength.value * kMetresPerMillimetre);
    (values_.anchor.value == vqt::CalloutAnchor::Ansi ? ansiAnchor_ : isoAnchor_)->SetState(vqt::CheckState::Checked);

    const auto symbol = std::ranges::find(kArrowSymbols, values_.arrowSymbol.value);
    // A symbol that is missing from the table is shown as the first icon, but its value is not
    // changed, so it is still the one written to the callouts.
    arrowSymbol_->SetSelect(symbol == kArrowSymbols.end() ? 0 : static_cast<int>(symbol - kArrowSymbols.begin()));
    Show(arrowLength_, values_.arrowLength.value * kMetresPerMillimetre);
    Show(headLength_, values_.headLength.value * kMetresPerMillimetre);
    Show(headAngle_, values_.headAngle.value * kPi / 180);
    // Positions that differ between callouts leave the selection alone, so that no single one is
    // shown as common to them.
    if (values_.arrowPosition.IsUniform())
        arrowPosition_->SetSelect(values_.arrowPosition.value == vqt::ArrowPosition::Middle ? 1 : 0);
    arrowThickness_->SetSelect(values_.arrowThickness.value);
}

// Only marks controls, and never enables one: a control whose values agree keeps its present
// state. The index combos are marked on their inner combo, the same one that OnChange later
// enables.
void VQTDrwFrameCallout::MarkUndetermined()
{
    const std::pair<bool, VQTDialog*> controls[] = {
        {values_.sectionThickness.IsUniform(), sectionThickness_->GetCombo()},
        {values_.sectionLineType.IsUniform(), sectionLineType_->GetCombo()},
        {values_.cornerThickness.IsUniform(), cornerThickness_->GetCombo()},
        {values_.cornerLength.IsUniform(), cornerLength_},
        {values_.anchor.IsUniform(), anchors_},
        {values_.arrowSymbol.IsUniform(), arrowSymbol_},
        {values_.arrowLength.IsUniform(), arrowLength_},
        {values_.headLength.IsUniform(), headLength_},
        {values_.headAngle.IsUniform(), headAngle_},
        {values_.detailThickness.IsUniform(), detailThickness_->GetCombo()},
        {values_.detailLineType.IsUniform(), detailLineType_->GetCombo()},
        {values_.arrowPosition.IsUniform(), arrowPosition_},
        {values_.arrowThickness.IsUniform(), arrowThickness_->GetCombo()},
    };
    for (const auto& [uniform, control] : controls) {
        if (!uniform) control->SetSensitivity(Sensitivity::Undetermined);
    }
}

void VQTDrwFrameCallout::LoadCallouts(const VQTListValVQTBaseUnknown_var& callouts)
{
    preview_.Clear();
    // A fresh set also drops the reference values, so the new callouts are compared with each
    // other and not with those of an earlier load.
    values_ = {};

    ArrowUse use;
    bool hasProfiles = false;
    bool hasDetails = false;
    for (const VQTBaseUnknown_var& callout : callouts) {
        // Tested before copying, so that no copy is made of a callout the page cannot edit.
        if (!vqt::Answers<VQTIDrwProfileCallout>(callout) && !vqt::Answers<VQTIDrwDetailCallout>(callout)) continue;
        // The values are read from the copy. If no copy could be made, both conversions below give
        // null and the callout contributes nothing.
        const VQTBaseUnknown_var copy = preview_.ShowCopyOf(callout, viewer_->GetMain2DViewpoint());
        if (const VQTIDrwProfileCallout_var profile = copy) {
            values_.Read(*profile);
            hasProfiles = use.arrowed = true;
        } else if (const VQTIDrwDetailCallout_var detail = copy) {
            values_.Read(*detail);
            use.NoteTextOf(*detail, values_.detailKind);
            hasDetails = true;
        }
    }

    // Has to follow the loop, since agreement is known only once the last callout has been read.
    // The sensitivity of whole parts is set after that of single controls.
    UpdateControls();
    MarkUndetermined();
    sectionPart_->SetSensitivity(vqt::EnabledIf(hasProfiles));
    detailPart_->SetSensitivity(vqt::EnabledIf(hasDetails));
    if (use.IsLeadersOnly()) arrowPart_->SetSensitivity(Sensitivity::Disabled);
    viewer_->SetBackgroundColor(kPreviewBackground);
    scaleLink_->SetState(vqt::CheckedIf((values_.styleWord & ProfileStyle::kScaleMask) != 0));
}

// The two tests are independent, and a callout of neither kind is left unchanged yet still answers
// true. That matters to CommitEditor, which stops at the first false.
bool VQTDrwFrameCallout::ApplyToCallout(const VQTBaseUnknown_var& object) const
{
    if (!vqt::Answers<VQTIDrwCallout>(object)) return false;
    if (const VQTIDrwProfileCallout_var profile = object) values_.Apply(*profile);
    if (const VQTIDrwDetailCallout_var detail = object) values_.Apply(*detail);
    return true;
}

void VQTDrwFrameCallout::RefreshPreview()
{
    ArrowUse use;
    bool hasProfiles = false;
    for (const VQTBaseUnknown_var& copy : preview_.GetCopies()) {
        // Lives for one turn of the loop and so covers the changes to this copy, keeping them out
        // of the undo log.
        const vqt::UnrecordedChanges scratch(copy);
        if (const VQTIDrwProfileCallout_var profile = copy) {
            values_.Preview(*profile);
            hasProfiles = use.arrowed = true;
        } else if (const VQTIDrwDetailCallout_var detail = copy) {
            values_.Preview(*detail);
            // Noted after the preview has been written, so it sees the text as the new values have
            // left it.
            use.NoteTextOf(*detail, values_.detailKind);
        }
    }
    EnableArrowControls(use, hasProfiles);
}

void VQTDrwFrameCallout::EnableArrowControls(const ArrowUse& use, bool hasProfiles)
{
    // A profile callout is enough to keep the arrow controls. Without one they go when the details
    // have only leaders or the kind is kOpen: choosing kOpen for a lone detail gives !(false ||
    // true), so the part is disabled and the method returns.
    const bool hasArrows = hasProfiles || !(use.IsLeadersOnly() || values_.detailKind == vqt::DetailKind::kOpen);
    arrowPart_->SetSensitivity(vqt::EnabledIf(hasArrows));
    if (!hasArrows) return;

    // The arrows at the opening of a detail's circle are heads without shafts.
    const bool headsOnly = values_.detailKind == vqt::DetailKind::kOpenWithArrows;
    // With profiles in the preview the shaft controls stay usable even for kOpenWithArrows, as the
    // arrows of the profiles have shafts.
    arrowShaft_->SetSensitivity(vqt::EnabledIf(hasProfiles || !headsOnly));
    Enable({headLength_, headAngle_});
    if (!headsOnly) Enable({arrowLength_});
}
