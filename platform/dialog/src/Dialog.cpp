#include "dialog/Dialog.h"

#include "dialog/Containers.h"
#include "dialog/Windows.h"
#include "runtime/Messages.h"

#include <algorithm>

VQT_DEFINE_PLATFORM_CLASS(VQTDialog, VQTCommand);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgFrame, VQTDialog);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgSplitter, VQTDialog);
VQT_DEFINE_PLATFORM_CLASS(VQTDlgToolsOptionsFrame, VQTDlgFrame);

namespace {

/// Widgets' notifications carry nothing but their class, so one C++ class serves them all.
class WidgetNotification final : public VQTNotification {
public:
    explicit WidgetNotification(std::string_view className)
        : class_(fct_RetrieveMetaObject({.name = className, .base = VQTNotification::MetaObject()}))
    {}

    const VQTMetaClass* GetMetaObject() const override { return class_; }

private:
    const VQTMetaClass* class_;
};

bool IsWindow(const VQTDialog* widget)
{
    return dynamic_cast<const VQTDlgWindow*>(widget) != nullptr;
}

bool HoldsOpenModalWindow(const VQTDialog* widget)
{
    return std::ranges::any_of(widget->GetChildren(), [](const VQTDialog* child) {
        if (!IsWindow(child)) return HoldsOpenModalWindow(child);
        return child->IsShown() && (child->GetStyle() & VQTDlgWindow::Modal) != 0;
    });
}

} // namespace

namespace vqt {

VQTString ResourceOwner::GetResourceFilename(int) const
{
    return {};
}

std::optional<VQTUnicodeString> ResourceOwner::FindResourceValue(std::string_view key) const
{
    for (int level = 0;; ++level) {
        const VQTString catalog = GetResourceFilename(level);
        if (catalog.empty()) return std::nullopt;
        if (auto text = VQTMsgCatalog::FindMessage(catalog, key)) return text;
    }
}

VQTUnicodeString ResourceOwner::GetResourceValueFromKey(std::string_view key, std::string_view defaultText) const
{
    if (auto text = FindResourceValue(key)) return *text;
    return VQTMsgCatalog::BuildMessage(GetResourceFilename(0), key, {}, defaultText);
}

} // namespace vqt

VQTDialog::VQTDialog(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTCommand(parent, std::move(name)), parent_(parent), style_(style)
{
    if (!parent) return;
    std::erase(parent->children_, vqt::Weak<VQTDialog>());
    parent->children_.emplace_back(this);
}

// Going through the queue makes it harmless for a child to have asked for its own destruction as well.
VQTDialog::~VQTDialog()
{
    for (VQTDialog* const child : GetChildren()) child->RequestDelayedDestruction();
}

std::vector<VQTDialog*> VQTDialog::GetChildren() const
{
    std::vector<VQTDialog*> children;
    for (const auto& child : children_) {
        if (child && !child.Get()->IsDestructionRequested()) children.push_back(child.Get());
    }
    return children;
}

VQTDialog* VQTDialog::FindDescendant(std::string_view name) const
{
    for (VQTDialog* const child : GetChildren()) {
        if (child->GetName() == name) return child;
        if (VQTDialog* const found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool VQTDialog::TakesInput() const
{
    if (!IsSensitive() || IsDestructionRequested()) return false;
    if (IsWindow(this)) return !HoldsOpenModalWindow(this);
    return IsShown() && (GetParent() ? GetParent()->TakesInput() : !HoldsOpenModalWindow(this));
}

std::optional<VQTUnicodeString> VQTDialog::FindText(std::string_view kind) const
{
    if (auto text = FindResourceValue(kind)) return text;
    const VQTString key = GetName() + "." + VQTString(kind);
    for (const VQTDialog* owner = GetParent(); owner; owner = owner->GetParent()) {
        if (auto text = owner->FindResourceValue(key)) return text;
    }
    return std::nullopt;
}

VQTUnicodeString VQTDialog::GetTitle() const
{
    return title_ ? *title_ : FindText("Title").value_or(GetName());
}

VQTUnicodeString VQTDialog::GetHelp() const
{
    return help_ ? *help_ : FindText("Help").value_or("");
}

VQTUnicodeString VQTDialog::GetShortHelp() const
{
    return shortHelp_ ? *shortHelp_ : FindText("ShortHelp").value_or("");
}

VQTUnicodeString VQTDialog::GetLongHelp() const
{
    return longHelp_ ? *longHelp_ : FindText("LongHelp").value_or("");
}

void VQTDialog::Attach(const vqt::Attachment& attachment, const std::vector<VQTDialog*>& children)
{
    for (VQTDialog* const child : children) {
        if (child && child->GetParent() == this) child->attachments_.push_back(attachment);
    }
}

void VQTDialog::SetVerticalAttachment(int tabulation, vqt::Attachment::Mode mode,
                                      const std::vector<VQTDialog*>& children)
{
    Attach({vqt::Attachment::Line::Vertical, tabulation, mode}, children);
}

void VQTDialog::SetHorizontalAttachment(int tabulation, vqt::Attachment::Mode mode,
                                        const std::vector<VQTDialog*>& children)
{
    Attach({vqt::Attachment::Line::Horizontal, tabulation, mode}, children);
}

void VQTDialog::Attach4Sides(VQTDialog* child)
{
    using enum vqt::Attachment::Mode;
    ResetAttachment(child);
    for (const auto line : {vqt::Attachment::Line::Vertical, vqt::Attachment::Line::Horizontal}) {
        Attach({line, 0, TopOrLeft}, {child});
        Attach({line, 1, BottomOrRight}, {child});
    }
}

void VQTDialog::ResetAttachment(VQTDialog* child)
{
    if (child && child->GetParent() == this) child->attachments_.clear();
}

void VQTDialog::On(VQTCommand* sender, std::string_view notificationClass, std::function<void()> reaction)
{
    AddAnalyseNotificationCB(sender, notificationClass,
                             [reaction = std::move(reaction)](VQTCommand*, VQTNotification*) { reaction(); });
}

void VQTDialog::Send(std::string_view notificationClass, vqt::Notify notify)
{
    if (notify == vqt::Notify::No) return;
    WidgetNotification notification(notificationClass);
    SendNotification(this, notification);
}

bool VQTDialog::SendIfTakesInput(std::string_view notificationClass)
{
    if (!TakesInput()) return false;
    Send(notificationClass);
    return true;
}

VQTDlgToolsOptionsFrame::VQTDlgToolsOptionsFrame(VQTDialog* parent, VQTString name, VQTUnicodeString title,
                                                 VQTDlgStyle style)
    : VQTDlgFrame(parent, std::move(name), style),
      options_(Add<VQTDlgFrame>("OptionsFrame", NoTitle | NoBorder | GridLayout))
{
    SetTitle(std::move(title));
    Attach4Sides(options_);
}
