#pragma once

#include "runtime/Events.h"
#include "runtime/Text.h"

class VQTDialog;
VQT_HANDLE(VQTCmdWorkbench);

/// What the user sees of the application: its main window, its status bar, its cursor and its workbench.
class VQTApplicationFrame final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTApplicationFrame);

    /// Raised when the current workshop has become another. The workshop answers by setting its workbench.
    static constexpr std::string_view WorkshopChanged() { return "WorkshopChanged"; }

    /// Null once the frame has been dismissed.
    static VQTApplicationFrame* GetFrame();
    /// Has the rest of the session run without a frame, as a batch does.
    static void Dismiss();

    /// Null once that window has been destroyed.
    VQTDialog* GetMainWindow() const { return mainWindow_.Get(); }

    const VQTString& GetApplicationName() const { return applicationName_; }
    void SetApplicationName(VQTString name) { applicationName_ = std::move(name); }

    const VQTString& GetCurrentWorkshop() const { return workshop_; }
    void SetCurrentWorkshop(const VQTString& workshop);

    /// The name of the workbench; empty if there is none.
    VQTString GetCurrentWorkbench() const;
    VQTCmdWorkbench* GetWorkbench() const { return workbench_; }
    void SetWorkbench(VQTCmdWorkbench* workbench);

    /// The text of the status bar.
    const VQTUnicodeString& GetMessage() const { return message_; }
    void SetMessage(VQTUnicodeString message) { message_ = std::move(message); }

    /// The cursor stays busy until the application is idle again.
    void SetBusyCursor(bool busy = true) { busy_ = busy; }
    bool IsCursorBusy() const { return busy_; }

private:
    VQTApplicationFrame();

    vqt::Weak<VQTDialog> mainWindow_;
    VQTString applicationName_ = "Drafting";
    VQTString workshop_;
    VQTCmdWorkbench_var workbench_;
    VQTUnicodeString message_;
    bool busy_ = false;
};

namespace vqt {

/// The frame's main window; null without a frame.
VQTDialog* GetMainWindow();

/// Sets the busy cursor, if there is a frame.
void SetBusyCursor();

/// What the host does between two actions of the user: delayed destructions run, and the cursor is normal again.
void Idle();

} // namespace vqt
