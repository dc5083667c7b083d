#pragma once

#include "drafting/SheetSetup.h"
#include "frame/Dialogs.h"

/// Changes the standard of the active drawing, and the style, the orientation and the background of its sheets.
/// Nothing reaches the drawing before OK.
class VQTDrwPageSetupDialog final : public VQTFrmDialog {
    VQT_RESOURCE_FILE("VQTDrwPageSetupDialog", VQTFrmDialog);

    VQTDrwPageSetupDialog(VQTDialog* parent, VQTString name, bool withBackground);

    /// Fills the controls from the drawing and the settings.
    HRESULT Initialize();

private:
    enum class Change { Switch, Upgrade };
    enum Scope { kCurrentSheet = 0, kAllSheets = 1 };

    void AddControls(bool withBackground);
    void AddCallbacks();
    VQTIDftStandardManager_var FindStandardManager() const;
    HRESULT InitializeChooser(const VQTIDftStandardManager& manager);
    void ShowCurrentSheet(HRESULT (VQTDfuDlgStdAndSheetStylePgSetup::*show)(const VQTIDftSheetFormat&));

    void OnBackground();
    HRESULT ChangeStandard(const VQTUnicodeString& standard, const VQTUnicodeString& previous, Change change);
    HRESULT AcceptStandard(const VQTUnicodeString& standard, Change change);
    std::optional<vqt::Answer> Tell(const VQTString& name, VQTDlgStyle style);

    void OnOk();
    HRESULT CommitStandard();
    void ApplyStandardToEditor();
    HRESULT CommitSheets();
    void CommitSheet(const VQTISheet_var& sheet) const;

    VQTIDrawing_var drawing_;
    VQTDfuDlgStdAndSheetStylePgSetup* chooser_ = nullptr;
    VQTDlgPushButton* backgroundButton_ = nullptr;
    VQTDlgCombo* scope_ = nullptr;
    VQTDfuDlgBkgndViewCopier* copier_ = nullptr;
    bool switchRequested_ = false;
    bool upgradeRequested_ = false;
    bool standardsReinitialised_ = false;
};
