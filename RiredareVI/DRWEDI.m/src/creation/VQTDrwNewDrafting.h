#pragma once

#include "VQTDrwNewDraftingNotifications.h"
#include "drafting/NewDrawing.h"

class VQTFrmEditor;

/// Turns the user's choice of standard, sheet style and orientation into a new drawing's first sheet and window.
///
/// By itself, its OK does that and its cancel throws the drawing away. When it is embedded in another dialog, both
/// only hide it and notify its father.
class VQTDrwNewDrafting final : public VQTDbuBaseNewDrawing {
    VQT_RESOURCE_FILE("VQTDrwNewDrafting", VQTDbuBaseNewDrawing);

    VQTDrwNewDrafting(VQTDialog* parent, const VQTString& name, VQTFrmEditor* editor, bool embedded);

    VQTNotification& GetPushOkNotification() { return pushOk_; }
    VQTNotification& GetPushCancelNotification() { return pushCancel_; }

    HRESULT ValidateNewDrawing();
    HRESULT CancelNewDrawing();

private:
    void OnPanelOk() override;
    void OnPanelCancel() override;
    HRESULT GetEmbeddedStandard(VQTUnicodeString& standard) override;
    void BuildPanel() override;

    void Leave(VQTNotification& notification, HRESULT (VQTDrwNewDrafting::*conclude)());
    HRESULT ApplySheetParameters();
    HRESULT JournalSheetParameters();
    HRESULT OpenWindow();
    /// Null once the editor has been closed.
    VQTFrmEditor* Editor() const;

    VQTDrwNewDraftingPushOk pushOk_{std::in_place};
    VQTDrwNewDraftingPushCancel pushCancel_{std::in_place};
    vqt::Weak<VQTFrmEditor> editor_;
    /// The one to go back to when the new drawing is cancelled.
    vqt::Weak<VQTFrmEditor> previousEditor_;
    VQTIDrawing_var drawing_;
    bool embedded_;
};
