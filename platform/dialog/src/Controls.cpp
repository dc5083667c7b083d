#include "dialog/Controls.h"

#include "dialog/Lists.h"

#include <algorithm>

VQT_DEFINE_PLATFORM_CLASS(VQTDlgControl, VQTDialog);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgLabel, VQTDlgControl);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgSeparator, VQTDlgControl);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgPushButton, VQTDlgControl);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgToggle, VQTDlgControl);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgCheckButton, VQTDlgToggle);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgCheckItem, VQTDlgToggle);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgRadioButton, VQTDlgToggle);

using vqt::CheckState;
using vqt::Notify;

void VQTDlgControl::SetIconName(VQTString normal, VQTString selected, VQTString focused, VQTString disabled)
{
    icons_ = {std::move(normal), std::move(selected), std::move(focused), std::move(disabled)};
}

bool VQTDlgPushButton::Press()
{
    auto* const box = dynamic_cast<VQTDlgIconBox*>(GetParent());
    if (!box) return SendIfTakesInput(GetPushBActivateNotification());

    const std::vector<VQTDialog*> buttons = box->GetChildren();
    return TakesInput() && box->Choose(static_cast<int>(std::ranges::find(buttons, this) - buttons.begin()));
}

VQTDlgToggle::VQTDlgToggle(VQTDialog* parent, VQTString name, VQTDlgStyle style, std::string_view notification)
    : VQTDlgControl(parent, std::move(name), style), notification_(notification)
{}

void VQTDlgToggle::SetState(CheckState state, Notify notify)
{
    if (std::exchange(state_, state) != state) Send(notification_, notify);
}

bool VQTDlgToggle::Click()
{
    if (!TakesInput()) return false;
    SetState(StateAfterClick(), Notify::Yes);
    return true;
}

bool VQTDlgToggle::Tick(bool checked)
{
    // Two clicks lead from any of three states to any other.
    const CheckState wanted = vqt::CheckedIf(checked);
    for (int clicks = 0; clicks < 2 && state_ != wanted; ++clicks) Click();
    return state_ == wanted;
}

VQTDlgCheckButton::VQTDlgCheckButton(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTDlgToggle(parent, std::move(name), style, GetChkBModifyNotification())
{}

VQTDlgCheckItem::VQTDlgCheckItem(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTDlgToggle(parent, std::move(name), style, GetChkIModifyNotification())
{}

VQTDlgRadioButton::VQTDlgRadioButton(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTDlgToggle(parent, std::move(name), style, GetRadBModifyNotification())
{}

void VQTDlgRadioButton::SetState(CheckState state, Notify notify)
{
    if (state == GetState()) return;

    // Nobody is told before the whole group has its new state.
    VQTDlgToggle::SetState(state, Notify::No);
    if (IsChecked() && GetParent()) {
        for (VQTDialog* const sibling : GetParent()->GetChildren()) {
            auto* const radio = dynamic_cast<VQTDlgRadioButton*>(sibling);
            if (radio && radio != this) radio->SetState(CheckState::Unchecked, notify);
        }
    }
    Send(GetRadBModifyNotification(), notify);
}
