#pragma once

#include "Registration.h"
#include "drafting/DrawingEditor.h"

/// The editor of a drawing document. While it is active the sketcher works with the drafting settings, and its windows
/// follow undo and redo.
class VQT_EXPORT VQTDrwFrmEditor : public VQTDfuFrmEditor {
    VQT_DECLARE_CLASS(VQTDrwFrmEditor);

    explicit VQTDrwFrmEditor(VQTDocument* document);

    void Init() override;
    void Activate() override;
    void Deactivate() override;
    /// Filled for the current selection. Null in the application "DMU".
    VQTCmdContainer* GetContextualMenu() override;

    /// Opens the new-drafting panel. The result is always null: the window comes when the panel is confirmed.
    virtual VQTFrmWindow* CreatePanel(const VQTString& name);

    /// Opens a window on the drawing. A failure after that leaves the window open, and in `window`.
    virtual HRESULT InstanciateDraftingWindow(VQTBaseUnknown* drawing, VQTFrmWindow*& window);

    /// Opens the window at once, without the panel, and makes it the current one. The standard has no effect.
    VQTFrmWindow* CreateDefaultWindowforMacro(const VQTUnicodeString& standard);

protected:
    void OnAfterUndoRedo(const vqt::Event& event);
    void OnWindowClosed(const vqt::Event& event);
};

/// The title of a new drawing's window: the document's name less as many characters as its extension has.
VQTUnicodeString WindowTitleOf(const VQTDocument& document);
