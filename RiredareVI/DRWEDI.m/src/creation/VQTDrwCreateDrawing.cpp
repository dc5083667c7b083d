/*
 * Builds and runs the dialog in which the user picks the first views of a new drawing, with a
 * summary of the sheet's standard, style, orientation and projection method.
 * BuildCreateDrawingDialog has to run before Initialize, since it creates the controls that
 * Initialize fills. The choice sits in configuration_; a press also writes it to the settings,
 * from where Initialize reads it back. The embedded panel for standard and style is held weakly:
 * its OK runs Initialize again, its cancel restores the state that was stored when the Apply
 * button opened it.
 */
#include "VQTDrwCreateDrawing.h"

#include "LoadTimeSwitches.h"
#include "runtime/Log.h"
#include "runtime/Settings.h"

namespace {

using Mode = vqt::Attachment::Mode;

constexpr VQTDlgStyle kDialogStyle = VQTDlgDialog::ButtonsAtRight | VQTDlgDialog::NoHelpButton |
                                     VQTDlgDialog::AutoResize | VQTDlgDialog::ApplyButton | VQTDlgDialog::CancelButton |
                                     VQTDlgDialog::OkButton | VQTDlgDialog::Modal;
static_assert(kDialogStyle == 0x1442E00);

// Callers leave the reason out when they find the panel gone or the controls not built; they name
// one when a call on the panel has failed.
void ReportFatal(const std::string& operation, const std::string& reason = "use of destroyed command")
{
    VQTSysLogAbend(">>> VQTDrwCreateDrawing::" + operation + " - FATAL ERROR, " + reason + ".\n");
}

// Developer dialogs win: with both switches set, the choices are push buttons.
bool UsesCheckButtons()
{
    return kSwitches.checkButtonConfigurations && !kSwitches.developerDialogs;
}

// These two are withheld whenever allConfigurations_ is false. AllViews is not one of them,
// because RestrictChoices decides on it by a setting.
bool IsPredefinedArrangement(ViewConfiguration configuration)
{
    return configuration == ViewConfiguration::FrontBottomRight || configuration == ViewConfiguration::FrontTopLeft;
}

// Tells the two kinds of control apart by their type. A check button keeps one icon and shows the
// choice by its state. A push button shows it by the icon alone: Drw_Empty gives IP_Drw_Empty when
// chosen, otherwise I_Drw_EmptyP2 together with IP_Drw_Empty and IF_Drw_Empty.
void ShowChoice(VQTDlgControl& choice, const std::string& icon, bool chosen)
{
    if (auto* const checkButton = dynamic_cast<VQTDlgCheckButton*>(&choice)) {
        checkButton->SetIconName("I_" + icon);
        checkButton->SetState(vqt::CheckedIf(chosen));
    } else if (chosen) {
        choice.SetIconName("IP_" + icon);
    } else {
        choice.SetIconName("I_" + icon + "P2", "IP_" + icon, "IF_" + icon);
    }
}

VQTDlgFrame* AddFrame(VQTDialog& parent, const char* name)
{
    return parent.Add<VQTDlgFrame>(name, VQTDlgFrame::NoBorder);
}

void AddSpacer(VQTDialog& parent, const char* name)
{
    parent.Add<VQTDlgLabel>(name)->SetTitle("     ");
}

void PutInRow(VQTDialog& parent, int row, const std::vector<VQTDialog*>& children)
{
    parent.SetHorizontalAttachment(row, Mode::TopOrLeft, children);
}

} // namespace

// The panel is created as embedded, so its OK and cancel only hide it and send a notification,
// instead of concluding the new drawing.
VQTDrwCreateDrawing::VQTDrwCreateDrawing(VQTDialog* parent, const VQTString& name, VQTFrmEditor* editor,
                                         bool allConfigurations)
    : VQTFrmDialog(parent, name, kDialogStyle), subPanel_(Add<VQTDrwNewDrafting>("subPanel", editor, true)),
      allConfigurations_(allConfigurations)
{
    if (FAILED(GetSubPanel()->InitializePanel())) vqt::AssertionFailed("Can't initialize panel");
}

void VQTDrwCreateDrawing::BuildCreateDrawingDialog()
{
    // The controls have to exist first: ShowChoices and ShowDescription dereference them
    // unchecked. Until Initialize runs, the choices show the members' initial values, Empty and
    // first angle.
    BuildChoices();
    BuildSummary();
    ShowChoices();
    ShowDescription();

    On(GetSubPanel(), GetSubPanel()->GetPushOkNotification().IsA(), [this] { PanelValidatedNotification(); });
    On(GetSubPanel(), GetSubPanel()->GetPushCancelNotification().IsA(), [this] { NeedRollbackNotification(); });
    On(this, GetDiaAPPLYNotification(), [this] { PushModifyNotification(); });
    AddAnalyseNotificationCB(this, GetDiaOKNotification(),
                             [this](VQTCommand*, VQTNotification* ok) { OnCreateDrawingOk(*ok); });

    // Apply opens the panel for standard and sheet style here, so it gets a title of its own.
    SetButtonTitle(Button::Apply, GetResourceValueFromKey("BAPPLY"));
    Show();
}

void VQTDrwCreateDrawing::BuildChoices()
{
    VQTDlgFrame* const options = AddFrame(*this, "frameOptions");
    auto* const comment = options->Add<VQTDlgLabel>("labelComment");
    VQTDlgFrame* const types = AddFrame(*options, "frameDrawingType");
    auto* const workbench = options->Add<VQTDlgLabel>("_labelWkb");
    workbench->SetTitle("");

    for (const ViewConfigurationFacts& facts : kViewConfigurations) {
        // A reference into choices_, so that the assignments below fill the slot at the
        // configuration's number, where ChoiceOf looks for it.
        VQTDlgControl*& choice = choices_[static_cast<std::size_t>(facts.configuration)];
        // Holds the configuration by value, since the callback runs long after the loop has ended.
        const auto choose = [this, pressed = facts.configuration] { PushDrawingNotification(pressed); };
        if (UsesCheckButtons()) {
            choice = types->Add<VQTDlgCheckButton>(facts.control);
            On(choice, VQTDlgCheckButton::GetChkBModifyNotification(), choose);
            continue;
        }
        choice = types->Add<VQTDlgPushButton>(facts.control, VQTDlgPushButton::NoBorder);
        // In a restricted dialog the two arrangements get no callback as push buttons. As check
        // buttons they do, and there RestrictChoices keeps them from being pressed by disabling
        // them.
        if (allConfigurations_ || !IsPredefinedArrangement(facts.configuration)) {
            On(choice, VQTDlgPushButton::GetPushBActivateNotification(), choose);
        }
    }

    PutInRow(*this, 0, {options});
    PutInRow(*options, 0, {comment});
    PutInRow(*options, 1, {types, workbench});
    PutInRow(*types, 0, types->GetChildren());
}

void VQTDrwCreateDrawing::BuildSummary()
{
    VQTDlgFrame* const parameters = AddFrame(*this, "frameParameters");
    AddSpacer(*parameters, "labelBeforeIcon");
    orientationIcon_ = parameters->Add<VQTDlgLabel>("labelOrientationIcon");
    AddSpacer(*parameters, "labelAfterIcon");

    VQTDlgFrame* const comments = AddFrame(*parameters, "_frameComments");
    description_ = comments->Add<VQTDlgEditor>("_editorDescription", VQTDlgEditor::ReadOnly | VQTDlgEditor::WordWrap |
                                                                         VQTDlgEditor::Multiline);
    description_->SetVisibleTextHeight(4);
    description_->SetVisibleTextWidth(18);
    AddSpacer(*comments, "labelIconsSpace");

    VQTDlgFrame* const projection = AddFrame(*comments, "pModRefProjFrame");
    auto* const referenceIcon = projection->Add<VQTDlgLabel>("labelProjRef");
    referenceIcon->SetIconName("I_WizardReference");
    projectionIcon_ = projection->Add<VQTDlgLabel>("labelProjMode");

    PutInRow(*this, 1, {parameters});
    PutInRow(*parameters, 0, parameters->GetChildren());
    PutInRow(*comments, 0, comments->GetChildren());
    projection->SetVerticalAttachment(0, Mode::TopOrLeft, {projectionIcon_, referenceIcon});
}

// Runs again after each OK of the panel, as the standard, projection method and orientation may
// have changed there. The order counts: thirdAngle_ has to be settled before the icons are drawn,
// and a forbidden configuration has to be replaced before it is shown and stored.
void VQTDrwCreateDrawing::Initialize()
{
    if (!subPanel_ || !description_) return ReportFatal("Initialize");

    if (const auto method = GetSubPanel()->GetProjectionMethodForCurrentSheetStyle()) {
        // Each method other than first angle is shown as third angle.
        thirdAngle_ = *method != ProjectionMethod::FirstAngle;
    } else {
        ReportFatal("Initialize", "cant retrieve the sheet projection method");
    }
    projectionIcon_->SetIconName(thirdAngle_ ? "I_WizardANSI" : "I_WizardISO");

    configuration_ = ReadViewConfiguration();
    if (!allConfigurations_) RestrictChoices();
    // Takes the same way as a press, so the configuration is also written back: a stored
    // FrontTopLeft, 3, is 0 in the settings once a restricted dialog has been initialized.
    PushDrawingNotification(configuration_);
    ShowDescription();

    const auto orientation = GetSubPanel()->GetSheetOrientation();
    if (!orientation) ReportFatal("Initialize", "cant retrieve the sheet orientation");
    // An empty optional is not equal to Landscape, so a missing orientation gives the portrait
    // icon.
    orientationIcon_->SetIconName(orientation == SheetOrientation::Landscape ? "I32_Landscape" : "I32_Portrait");
}

VQTDlgControl& VQTDrwCreateDrawing::ChoiceOf(ViewConfiguration configuration) const
{
    return *choices_[static_cast<std::size_t>(configuration)];
}

void VQTDrwCreateDrawing::RestrictChoices()
{
    // Disabling the control is not enough: the forbidden configuration may be the one read from
    // the settings, and would then stay chosen. It falls back to Empty.
    const auto forbid = [this](ViewConfiguration configuration) {
        ChoiceOf(configuration).SetSensitivity(vqt::Sensitivity::Disabled);
        if (configuration_ == configuration) configuration_ = ViewConfiguration::Empty;
    };
    forbid(ViewConfiguration::FrontBottomRight);
    forbid(ViewConfiguration::FrontTopLeft);
    // The views of a 2D layout can be extracted in the exact generation mode only.
    if (vqt::ReadSetting("DraftingOptions", "DrwGenerationModeVal", 0) != 0) forbid(ViewConfiguration::AllViews);
}

// Goes through all the choices and not just the new one, because the one chosen before has to lose
// its mark and a change of thirdAngle_ affects the icons.
void VQTDrwCreateDrawing::ShowChoices()
{
    for (const ViewConfigurationFacts& facts : kViewConfigurations) {
        ShowChoice(ChoiceOf(facts.configuration), thirdAngle_ ? facts.thirdAngleIcon : facts.firstAngleIcon,
                   facts.configuration == configuration_);
    }
}

// The style is asked for only if there is a standard, so a failure of either leaves it empty and
// gives E_FAIL. The text is filled in that case too, but ShowDescription then keeps the previous
// one on display.
HRESULT VQTDrwCreateDrawing::BuildDecription(VQTUnicodeString& text) const
{
    const auto standard = subPanel_ ? GetSubPanel()->GetDrawingStandard() : std::nullopt;
    const auto style = standard ? GetSubPanel()->GetCurrentStyleDescription() : std::nullopt;
    if (!style) ReportFatal("BuildDecription", "unable to retrieve a description from the subpanel");

    text = GetResourceValueFromKey("Standard") + " " + standard.value_or("") + "\r\n" + style.value_or("");
    return style ? S_OK : E_FAIL;
}

void VQTDrwCreateDrawing::ShowDescription()
{
    VQTUnicodeString text;
    if (SUCCEEDED(BuildDecription(text))) description_->SetText(text);
}

void VQTDrwCreateDrawing::Show()
{
    SetVisibility(vqt::Visibility::Shown);
    SetDefaultButton(Button::Ok);
}

// Check buttons exclude each other only through ShowChoices, which sets the state of each from
// configuration_. A press on the one already checked therefore leaves it checked.
void VQTDrwCreateDrawing::PushDrawingNotification(ViewConfiguration pressed)
{
    configuration_ = pressed;
    ShowChoices();
    StoreViewConfiguration(configuration_);
    Show();
}

void VQTDrwCreateDrawing::PushModifyNotification()
{
    if (!subPanel_) return ReportFatal("PushModifyNotification");
    // Has to come before the panel is shown, since this is the state that NeedRollbackNotification
    // goes back to.
    if (FAILED(GetSubPanel()->StoreState())) ReportFatal("PushModifyNotification", "cant store the initial state");
    GetSubPanel()->SetVisibility(vqt::Visibility::Shown);
    Show();
}

void VQTDrwCreateDrawing::NeedRollbackNotification()
{
    if (!subPanel_) return ReportFatal("NeedRollbackNotification");
    if (FAILED(GetSubPanel()->RestoreState())) ReportFatal("NeedRollbackNotification", "rollback failed");
}

void VQTDrwCreateDrawing::PanelValidatedNotification()
{
    Initialize();
    Show();
}

void VQTDrwCreateDrawing::OnCreateDrawingOk(VQTNotification& notification)
{
    if (!subPanel_) {
        ReportFatal("OnCreateDrawingOk");
    } else if (FAILED(GetSubPanel()->SavePreferences())) {
        ReportFatal("OnCreateDrawingOk", "cant save the preferences");
    }
    // Stored before the OK is passed on, because the father may answer it by ending this dialog. A
    // failure to save the preferences does not hold the OK back.
    StoreViewConfiguration(configuration_);
    SendNotification(GetFather(), notification);
}
