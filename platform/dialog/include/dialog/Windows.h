#pragma once

#include "dialog/Dialog.h"

#include <map>

/// A widget with a place of its own on the screen. It starts hidden.
class VQTDlgWindow : public VQTDialog {
    VQT_DECLARE_CLASS(VQTDlgWindow);

    static constexpr VQTDlgStyle Modal = 0x200; ///< While it is shown, the window behind it takes no input.
    static constexpr VQTDlgStyle Floating = 0x4000;
    static constexpr VQTDlgStyle AutoResize = 0x40000;
    static constexpr VQTDlgStyle FixedSize = 0x80000;

    VQTDlgWindow(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0);

    static constexpr std::string_view GetWindCloseNotification() { return "VQTDlgWindCloseNotification"; }
    static constexpr std::string_view GetMDICloseNotification() { return "VQTDlgMDICloseNotification"; }

    /// The user clicks the close box. What becomes of the window is up to whoever hears of it.
    bool PressCloseBox() { return SendIfTakesInput(GetWindCloseNotification()); }
    /// The user closes the document window that this one belongs to.
    void CloseWithDocument() { Send(GetMDICloseNotification()); }
};

/// A window with a row of standard buttons, which only notify.
class VQTDlgDialog : public VQTDlgWindow {
    VQT_DECLARE_CLASS(VQTDlgDialog);

    static constexpr VQTDlgStyle OkButton = 0x400;
    static constexpr VQTDlgStyle CancelButton = 0x800;
    static constexpr VQTDlgStyle ApplyButton = 0x2000;
    static constexpr VQTDlgStyle NoHelpButton = 0x400000;
    static constexpr VQTDlgStyle ButtonsAtRight = 0x1000000;
    static constexpr VQTDlgStyle CloseButton = 0x10000000;

    enum class Button { Ok = 0x400, Cancel = 0x800, Apply = 0x2000, Close = 0x800000 };

    using VQTDlgWindow::VQTDlgWindow;

    static constexpr std::string_view GetDiaOKNotification() { return "VQTDlgDiaOKNotification"; }
    static constexpr std::string_view GetDiaCANCELNotification() { return "VQTDlgDiaCANCELNotification"; }
    static constexpr std::string_view GetDiaAPPLYNotification() { return "VQTDlgDiaAPPLYNotification"; }
    static constexpr std::string_view GetDiaCLOSENotification() { return "VQTDlgDiaCLOSENotification"; }

    bool PressOk() { return SendIfTakesInput(GetDiaOKNotification()); }
    bool PressCancel() { return SendIfTakesInput(GetDiaCANCELNotification()); }
    bool PressApply() { return SendIfTakesInput(GetDiaAPPLYNotification()); }
    bool PressClose() { return SendIfTakesInput(GetDiaCLOSENotification()); }

    void SetDefaultButton(Button button) { defaultButton_ = button; }
    std::optional<Button> GetDefaultButton() const { return defaultButton_; }

    void SetButtonTitle(Button button, VQTUnicodeString title) { buttonTitles_[button] = std::move(title); }
    VQTUnicodeString GetButtonTitle(Button button) const;

private:
    std::optional<Button> defaultButton_;
    std::map<Button, VQTUnicodeString> buttonTitles_;
};
