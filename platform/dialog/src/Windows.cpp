#include "dialog/Windows.h"

#include "dialog/Notify.h"
#include "runtime/Messages.h"
#include "runtime/SessionLocal.h"

#include <deque>

VQT_DEFINE_PLATFORM_CLASS(VQTDlgWindow, VQTDialog);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgDialog, VQTDlgWindow);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgNotify, VQTDlgWindow);

namespace {

struct Conversation {
    std::deque<vqt::Answer> answers;
    std::vector<vqt::ShownBox> shown;
};

Conversation& TheConversation()
{
    return vqt::SessionLocal<Conversation>();
}

std::string_view TitleKey(VQTDlgDialog::Button button)
{
    switch (button) {
    case VQTDlgDialog::Button::Ok: return "OK";
    case VQTDlgDialog::Button::Cancel: return "Cancel";
    case VQTDlgDialog::Button::Apply: return "Apply";
    case VQTDlgDialog::Button::Close: break;
    }
    return "Close";
}

} // namespace

VQTDlgWindow::VQTDlgWindow(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTDialog(parent, std::move(name), style)
{
    SetVisibility(vqt::Visibility::Hidden);
}

VQTUnicodeString VQTDlgDialog::GetButtonTitle(Button button) const
{
    const auto own = buttonTitles_.find(button);
    return own != buttonTitles_.end() ? own->second : VQTMsgCatalog::BuildMessage("VQTDlgDialog", TitleKey(button));
}

vqt::Answer VQTDlgNotify::DisplayBlocked(const VQTUnicodeString& text, const VQTUnicodeString& title)
{
    auto& [answers, shown] = TheConversation();
    shown.push_back({GetName(), GetStyle(), title, text, GetParent() ? GetParent()->GetName() : VQTString()});

    if (!(GetStyle() & (OkCancel | YesNo))) return vqt::Answer::Ok;
    if (answers.empty()) return GetStyle() & YesNo ? vqt::Answer::No : vqt::Answer::Cancel;
    const vqt::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void vqt::QueueAnswer(Answer answer)
{
    TheConversation().answers.push_back(answer);
}

std::vector<vqt::ShownBox> vqt::TakeShownBoxes()
{
    return std::exchange(TheConversation().shown, {});
}
