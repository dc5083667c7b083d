#pragma once

#include "dialog/Dialog.h"

namespace vqt {

enum class CheckState { Checked = 0x40000, Unchecked = 0x80000, Mixed = 0x100000 };

constexpr CheckState CheckedIf(bool condition)
{
    return condition ? CheckState::Checked : CheckState::Unchecked;
}

struct Icons {
    VQTString normal;
    VQTString selected;
    VQTString focused;
    VQTString disabled;

    bool operator==(const Icons&) const = default;
};

} // namespace vqt

/// A leaf of the widget tree.
class VQTDlgControl : public VQTDialog {
    VQT_DECLARE_CLASS(VQTDlgControl);

    using VQTDialog::VQTDialog;

    /// Replaces all four icons.
    void SetIconName(VQTString normal, VQTString selected = {}, VQTString focused = {}, VQTString disabled = {});
    const vqt::Icons& GetIcons() const { return icons_; }
    const VQTString& GetIconName() const { return icons_.normal; }

    /// In characters; 0 leaves it to the toolkit.
    void SetVisibleTextWidth(int width) { textWidth_ = width; }
    int GetVisibleTextWidth() const { return textWidth_; }

private:
    vqt::Icons icons_;
    int textWidth_ = 0;
};

/// Shows its title or its icon.
class VQTDlgLabel : public VQTDlgControl {
    VQT_DECLARE_CLASS(VQTDlgLabel);

    using VQTDlgControl::VQTDlgControl;
};

class VQTDlgSeparator : public VQTDlgControl {
    VQT_DECLARE_CLASS(VQTDlgSeparator);

    using VQTDlgControl::VQTDlgControl;
};

class VQTDlgPushButton : public VQTDlgControl {
    VQT_DECLARE_CLASS(VQTDlgPushButton);

    static constexpr VQTDlgStyle NoBorder = 0x80000;

    using VQTDlgControl::VQTDlgControl;

    static constexpr std::string_view GetPushBActivateNotification() { return "VQTDlgPushBActivateNotification"; }

    /// Inside an icon box this chooses the button.
    bool Press();
};

/// What check buttons, check items and radio buttons share. They start unchecked, and notify changes only.
class VQTDlgToggle : public VQTDlgControl {
    VQT_DECLARE_CLASS(VQTDlgToggle);

    virtual void SetState(vqt::CheckState state, vqt::Notify notify = vqt::Notify::No);
    vqt::CheckState GetState() const { return state_; }
    bool IsChecked() const { return state_ == vqt::CheckState::Checked; }

    /// The user's click.
    bool Click();
    /// The user clicks until the control is checked, or unchecked.
    bool Tick(bool checked = true);

    std::string_view GetModifyNotification() const { return notification_; }

protected:
    VQTDlgToggle(VQTDialog* parent, VQTString name, VQTDlgStyle style, std::string_view notification);

    virtual vqt::CheckState StateAfterClick() const { return vqt::CheckedIf(!IsChecked()); }

private:
    vqt::CheckState state_ = vqt::CheckState::Unchecked;
    std::string_view notification_;
};

class VQTDlgCheckButton : public VQTDlgToggle {
    VQT_DECLARE_CLASS(VQTDlgCheckButton);

    VQTDlgCheckButton(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0);

    static constexpr std::string_view GetChkBModifyNotification() { return "VQTDlgChkBModifyNotification"; }
};

/// A check button in a menu.
class VQTDlgCheckItem : public VQTDlgToggle {
    VQT_DECLARE_CLASS(VQTDlgCheckItem);

    VQTDlgCheckItem(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0);

    static constexpr std::string_view GetChkIModifyNotification() { return "VQTDlgChkIModifyNotification"; }
};

/// Checking one unchecks the other radio buttons of its parent; the one that goes off notifies first.
class VQTDlgRadioButton : public VQTDlgToggle {
    VQT_DECLARE_CLASS(VQTDlgRadioButton);

    VQTDlgRadioButton(VQTDialog* parent, VQTString name, VQTDlgStyle style = 0);

    static constexpr std::string_view GetRadBModifyNotification() { return "VQTDlgRadBModifyNotification"; }

    void SetState(vqt::CheckState state, vqt::Notify notify = vqt::Notify::No) override;

protected:
    vqt::CheckState StateAfterClick() const override { return vqt::CheckState::Checked; }
};
