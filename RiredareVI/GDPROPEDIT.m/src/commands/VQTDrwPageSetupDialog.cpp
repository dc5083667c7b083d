#include "VQTDrwPageSetupDialog.h"

#include "dialog/Containers.h"
#include "drafting/DrawingServices.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/PropertyToolbar.h"
#include "frame/ApplicationFrame.h"
#include "runtime/Log.h"
#include "runtime/Settings.h"

namespace {

bool IsLockedBy(std::string_view setting)
{
    return vqt::ReadSetting("DraftingOptions", setting, 0) != 0;
}

HRESULT Fail(std::string_view detail, std::source_location where = std::source_location::current())
{
    vqt::AssertionFailed(detail, where);
    return E_FAIL;
}

} // namespace

VQTDrwPageSetupDialog::VQTDrwPageSetupDialog(VQTDialog* parent, VQTString name, bool withBackground)
    : VQTFrmDialog(parent, std::move(name),
                   ButtonsAtRight | FixedSize | AutoResize | CancelButton | OkButton | Modal | GridLayout),
      drawing_(VQTDftEditorToolbox::GetActiveWorkingForm())
{
    if (!drawing_) Fail("Cant retrieve the drawing.");
    AddControls(withBackground);
    AddCallbacks();
    SetVisibility(vqt::Visibility::Shown);
}

void VQTDrwPageSetupDialog::AddControls(bool withBackground)
{
    chooser_ = AddAt<VQTDfuDlgStdAndSheetStylePgSetup>({.row = 1}, "stdAndStyleChooser", drawing_.Get());
    if (withBackground) {
        constexpr VQTDlgStyle kStyle = VQTDlgToolsOptionsFrame::NoIcon | VQTDlgToolsOptionsFrame::SpaceBelow;
        VQTDlgFrame* const options =
            AddAt<VQTDlgToolsOptionsFrame>({.row = 2}, "frmBack", "", kStyle)->GetOptionsFrame();
        options->SetGridColumnResizable(0);
        backgroundButton_ = options->AddAt<VQTDlgPushButton>({}, "BackgroundBtn");
    }
    auto* const frame = AddAt<VQTDlgFrame>({.row = 3}, "frameApplyOn", VQTDlgFrame::NoBorder | GridLayout);
    frame->AddAt<VQTDlgLabel>({.column = 0}, "labelApplyOn");
    scope_ = frame->AddAt<VQTDlgCombo>({.column = 1}, "comboApplyOn", VQTDlgCombo::DropDown);
}

void VQTDrwPageSetupDialog::AddCallbacks()
{
    On(this, GetDiaOKNotification(), [this] { OnOk(); });
    for (const std::string_view closing :
         {GetDiaCANCELNotification(), GetMDICloseNotification(), GetWindCloseNotification()}) {
        On(this, closing, [this] { RequestDelayedDestruction(); });
    }
    if (backgroundButton_) {
        On(backgroundButton_, VQTDlgPushButton::GetPushBActivateNotification(), [this] { OnBackground(); });
    }
    AddAnalyseNotificationCB(chooser_, VQTStdModifiedNotification::ClassName(), [this](auto*, VQTNotification* sent) {
        const auto* const choice = vqt::As<VQTStdModifiedNotification>(sent);
        if (!choice) {
            Fail("Invalid notification.");
        } else if (choice->standard != choice->previous &&
                   FAILED(ChangeStandard(choice->standard, choice->previous, Change::Switch))) {
            Fail("Cant switch the standard");
        }
    });
    AddAnalyseNotificationCB(chooser_, VQTStdUpgradeNotification::ClassName(), [this](auto*, VQTNotification* sent) {
        const auto* const wish = vqt::As<VQTStdUpgradeNotification>(sent);
        if (!wish) {
            Fail("Invalid notification.");
        } else if (FAILED(ChangeStandard(wish->standard, wish->standard, Change::Upgrade))) {
            Fail("Cant upgrade the standard");
        }
    });
}

VQTIDftStandardManager_var VQTDrwPageSetupDialog::FindStandardManager() const
{
    const VQTISpecObject_var drawing = VQTDftModelToolbox::FindDrawing(drawing_);
    const VQTIContainer_var container = drawing ? drawing->GetFeatContainer() : nullptr;
    if (!container) Fail(drawing ? "Cant find the drwcont." : "Cant find the drawing.");
    return container;
}

HRESULT VQTDrwPageSetupDialog::Initialize()
{
    if (!drawing_) return Fail("Corrupted internal state.");

    const VQTIDftStandardManager_var manager = FindStandardManager();
    const HRESULT result = manager ? InitializeChooser(*manager) : E_FAIL;
    chooser_->SetSwitchStandardAvailibility(!IsLockedBy("DrwLockSwitchStandard"));
    if (backgroundButton_) backgroundButton_->SetSensitivity(vqt::EnabledIf(!IsLockedBy("DrwLockBackgroundView")));

    scope_->ClearLines();
    for (const char* const key : {"currentSheet", "allSheets"}) scope_->AppendLine(GetResourceValueFromKey(key));
    scope_->SetSelect(kCurrentSheet);
    return result;
}

HRESULT VQTDrwPageSetupDialog::InitializeChooser(const VQTIDftStandardManager& manager)
{
    if (FAILED(chooser_->InitializeChooserStandards())) return E_FAIL;

    const VQTUnicodeString standard = manager.GetStandardName();
    const HRESULT result = chooser_->InitializeChooserStyles(standard);
    ShowCurrentSheet(&VQTDfuDlgStdAndSheetStylePgSetup::SetChooserWithSheetProperties);
    // Only a standard that is described by a file has a newer version to be upgraded to.
    chooser_->SetUpgradeAvailibility(!IsLockedBy("DrwLockUpdateStandard") &&
                                     manager.GetAvailableStandards().Contains(standard));
    return FAILED(result) ? Fail("Cant manage to find a current standard.") : result;
}

void VQTDrwPageSetupDialog::ShowCurrentSheet(
    HRESULT (VQTDfuDlgStdAndSheetStylePgSetup::*show)(const VQTIDftSheetFormat&))
{
    const VQTIDftSheetFormat_var sheet = drawing_->GetCurrentSheet();
    if (!sheet) {
        Fail("No current sheet.");
    } else if (FAILED((chooser_->*show)(*sheet))) {
        Fail("Cant set the chooser with the current sheet format.");
    }
}

void VQTDrwPageSetupDialog::OnBackground()
{
    if (copier_) return copier_->Reopen();
    copier_ = Add<VQTDfuDlgBkgndViewCopier>("InsertBView", drawing_.Get());
    if (FAILED(copier_->GetInternalStatus())) std::exchange(copier_, nullptr)->RequestDelayedDestruction();
}

std::optional<vqt::Answer> VQTDrwPageSetupDialog::Tell(const VQTString& name, VQTDlgStyle style)
{
    return vqt::ShowNotifyBox({.name = name,
                               .style = style,
                               .title = GetResourceValueFromKey(name + "Title"),
                               .text = GetResourceValueFromKey(name + "Message"),
                               .parent = this});
}

HRESULT VQTDrwPageSetupDialog::ChangeStandard(const VQTUnicodeString& standard, const VQTUnicodeString& previous,
                                              Change change)
{
    if (!drawing_) return Fail("Invalid internal data.");
    if (Tell("UpdateStandardWarning", VQTDlgNotify::Warning | VQTDlgNotify::OkCancel) != vqt::Answer::Ok) {
        chooser_->SetCurrentStandard(previous);
        return S_OK;
    }

    const VQTIDftStandardManager_var manager = FindStandardManager();
    const int version = manager ? manager->GetStandardVersion() : -1;
    if (version < 0) {
        Fail("Cant get the standard version.");
        return Fail("Cant check wether the standard is switchable.");
    }
    if (VQTAnnStandardServices(standard).IsSwitchable(version)) return AcceptStandard(standard, change);

    Tell("InvalidStandardError", VQTDlgNotify::Error);
    return FAILED(chooser_->InitializeChooserStyles(previous)) ? Fail("Failed to set the chooser standard back.")
                                                               : S_OK;
}

HRESULT VQTDrwPageSetupDialog::AcceptStandard(const VQTUnicodeString& standard, Change change)
{
    if (!std::exchange(standardsReinitialised_, true) && FAILED(chooser_->InitializeChooserStandards())) {
        Fail("Cant manage to reinitialize the chooser.");
    }
    if (FAILED(chooser_->InitializeChooserStyles(standard))) return Fail("Failed to set the chooser.");

    chooser_->SetUpgradeAvailibility(false);
    if (change == Change::Upgrade) {
        upgradeRequested_ = true;
        ShowCurrentSheet(&VQTDfuDlgStdAndSheetStylePgSetup::SetChooserWithUpgradedSheetProperties);
    } else {
        switchRequested_ = true;
        scope_->SetSelect(kAllSheets);
        scope_->SetSensitivity(vqt::Sensitivity::Disabled);
    }
    return S_OK;
}

void VQTDrwPageSetupDialog::OnOk()
{
    vqt::SetBusyCursor();
    if (FAILED(CommitStandard())) Fail("Unable to modify the standard properly");
    if (FAILED(CommitSheets())) Fail("Unable to update sheets properly");
    RequestDelayedDestruction();
}

HRESULT VQTDrwPageSetupDialog::CommitStandard()
{
    using Toolbox = VQTDbiStandardSwitchToolbox;

    VQT_REQUIRE_HANDLER(drawing_);
    if (!switchRequested_ && !upgradeRequested_) return S_OK;

    const std::optional<VQTUnicodeString> standard = chooser_->GetDrawingStandard();
    if (!standard) return vqt::AssertionFailed("Cant get the chosen standard.");
    const auto type = switchRequested_ ? Toolbox::ImportType::Switch : Toolbox::ImportType::Upgrade;
    if (Toolbox::CheckStdCanBeImported(drawing_, *standard, type) != S_OK) {
        return vqt::AssertionFailed("The standard cannot be imported.");
    }
    const HRESULT imported =
        switchRequested_ ? Toolbox::ImportDftStandard(drawing_, *standard) : Toolbox::UpgradeDftStandard(drawing_);
    if (imported != S_OK) return vqt::AssertionFailed("Cant import the standard.");

    ApplyStandardToEditor();
    return S_OK;
}

void VQTDrwPageSetupDialog::ApplyStandardToEditor()
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (const VQTIDrwPropTBManager_var toolbars = editor) {
        toolbars->ReloadFromStandard();
    } else {
        Fail(editor ? "Unable to retrieve the tbmanager" : "Internal error");
    }

    if (const auto widths = VQTDrwGraphicStandardAccess::GetGraphicValues(drawing_)) {
        VQTDfuViewerToolbox::ApplyThicknessAndLinetypesOnDrawing(drawing_, *widths);
    } else {
        Fail("Unable to retrieve graphic props");
    }
    for (VQTISheet* sheet : vqt::Select<VQTISheet>(drawing_->GetSheetList())) {
        VQTDfuViewerToolbox::ApplyBackgroundColorOnViewer(sheet);
    }

    if (editor) {
        VQTDftEditorToolbox::EmptyUndoLog(editor);
    } else {
        Fail("Internal error");
        Fail("Unable to empty the undo log");
    }
}

HRESULT VQTDrwPageSetupDialog::CommitSheets()
{
    VQT_REQUIRE_HANDLER(drawing_);
    switch (scope_->GetSelect()) {
    case kCurrentSheet: CommitSheet(drawing_->GetCurrentSheet()); return S_OK;
    case kAllSheets:
        for (const VQTISpecObject_var& sheet : drawing_->GetSheetList()) CommitSheet(sheet);
        return S_OK;
    default: return Fail("Unknown choice for apply to.");
    }
}

void VQTDrwPageSetupDialog::CommitSheet(const VQTISheet_var& sheet) const
{
    const VQTIDftSheetFormat_var format = sheet;
    VQT_REQUIRE_HANDLER_OR(format);

    if (copier_ && !copier_->IsCancelled()) copier_->CopyBackgroundView(*sheet);
    const VQTUnicodeString style = chooser_->GetSheetStyle().value_or("");
    if (!style.empty() && FAILED(VQTDftStandardToolbox::ApplyStyle(sheet, "Sheet", style))) {
        Fail("Unable to apply sheet style");
    }
    if (FAILED(format->SetOrientation(chooser_->GetSheetOrientation().value_or(SheetOrientation::Landscape)))) {
        Fail("Unable to set sheet orientation");
    }
    VQTDfsVisuEventsToolbox::DispatchModify(sheet, VQTIDftSheetFormat::ClassId());
}
