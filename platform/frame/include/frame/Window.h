#pragma once

#include "dialog/Windows.h"

class VQTFrmEditor;
class VQTViewer;

/// A window on the document of an editor. It is in the layout from its creation until its destruction is requested.
class VQTFrmWindow : public VQTDlgWindow {
    VQT_DECLARE_CLASS(VQTFrmWindow);

    VQTFrmWindow(VQTString name, VQTFrmEditor* editor);

    /// Raised by the layout, with the window as sender. Its editor no longer counts it by then.
    static constexpr std::string_view WINDOW_DELETED() { return "WINDOW_DELETED"; }

    VQTFrmEditor* GetEditor() const { return editor_.Get(); }

    /// Null for a window that has none.
    virtual VQTViewer* GetViewer() { return viewer_.Get(); }
    void SetViewer(VQTViewer* viewer);

    /// What the title bar shows.
    VQTUnicodeString GetBaseName() const { return GetTitle(); }
    void SetBaseName(VQTUnicodeString name) { SetTitle(std::move(name)); }

    void RequestDelayedDestruction() override;

private:
    vqt::Weak<VQTFrmEditor> editor_;
    vqt::Weak<VQTViewer> viewer_;
};

/// The document windows of the application. It publishes the events of windows and editors.
class VQTFrmLayout final : public VQTEventSubscriber {
    VQT_DECLARE_CLASS(VQTFrmLayout);

    /// Null once the layout has been dismissed.
    static VQTFrmLayout* GetCurrentLayout();
    /// Has the rest of the session run without a layout, as a batch does.
    static void Dismiss();

    /// Oldest first.
    std::vector<VQTFrmWindow*> GetWindowList() const;

    VQTFrmWindow* GetCurrentWindow() const { return current_.Get(); }
    /// Brings a window to the front, and activates its editor unless that is the current one.
    void SetCurrentWindow(VQTFrmWindow* window);

private:
    friend class VQTFrmWindow;

    std::vector<vqt::Weak<VQTFrmWindow>> windows_;
    vqt::Weak<VQTFrmWindow> current_;
    bool dismissed_ = false;
};
