#pragma once

#include "VQTDrwNewDrafting.h"
#include "ViewConfiguration.h"
#include "dialog/Editors.h"

/// Lets the user choose the first views of a new drawing, and leads to the panel for its standard and sheet style.
/// Its OK goes on to its father.
class VQTDrwCreateDrawing final : public VQTFrmDialog {
    VQT_RESOURCE_FILE("VQTDrwCreateDrawing", VQTFrmDialog);

    /// A 2D layout as the source of the views does not allow `allConfigurations`.
    VQTDrwCreateDrawing(VQTDialog* parent, const VQTString& name, VQTFrmEditor* editor, bool allConfigurations);

    void BuildCreateDrawingDialog();
    /// Shows the stored configuration and what is chosen in the panel.
    void Initialize();

    /// Null once the panel has been destroyed.
    VQTDrwNewDrafting* GetSubPanel() const { return subPanel_.Get(); }
    ViewConfiguration GetConfiguration() const { return configuration_; }

private:
    void BuildChoices();
    void BuildSummary();
    VQTDlgControl& ChoiceOf(ViewConfiguration configuration) const;
    void RestrictChoices();
    void ShowChoices();
    HRESULT BuildDecription(VQTUnicodeString& text) const;
    void ShowDescription();
    void Show();

    void PushDrawingNotification(ViewConfiguration pressed);
    void PushModifyNotification();
    void NeedRollbackNotification();
    void PanelValidatedNotification();
    void OnCreateDrawingOk(VQTNotification& notification);

    vqt::Weak<VQTDrwNewDrafting> subPanel_;
    std::array<VQTDlgControl*, kViewConfigurations.size()> choices_{};
    VQTDlgLabel* orientationIcon_ = nullptr;
    VQTDlgLabel* projectionIcon_ = nullptr;
    VQTDlgEditor* description_ = nullptr;
    ViewConfiguration configuration_ = ViewConfiguration::Empty;
    bool thirdAngle_ = false;
    bool allConfigurations_;
};
