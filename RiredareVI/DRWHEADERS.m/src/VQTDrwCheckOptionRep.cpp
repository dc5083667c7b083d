#include "VQTDrwCheckOptionRep.h"

#include "runtime/Log.h"
#include "runtime/ScopeExit.h"

VQT_DEFINE_CLASS(VQTDrwCheckOptionRep, Implementation, VQTCmdStarterRep);
VQT_DEFINE_CLASS(VQTDrwCheckOptionRepMenu, Implementation, VQTDrwCheckOptionRep);
VQT_DEFINE_CLASS(VQTDrwCheckOptionRepTBar, Implementation, VQTDrwCheckOptionRep);

VQTDrwCheckOptionRep::VQTDrwCheckOptionRep(VQTCmdStarter* starter, VQTDialog* parent, VQTDrwCheckOptionHeader& header,
                                           VQTDlgToggle& widget, const VQTString& icon)
    : VQTCmdStarterRep(starter, parent, &header), header_(&header)
{
    widget.SetIconName(icon);
    AddAnalyseNotificationCB(&widget, widget.GetModifyNotification(),
                             [this, &widget](VQTCommand*, VQTNotification*) { OnWidgetModified(widget); });
    widget.SetFather(this);
    SetDialog(&widget);
}

void VQTDrwCheckOptionRep::SetCheckState(vqt::CheckState state, vqt::Notify notify)
{
    auto* const widget = vqt::As<VQTDlgToggle>(GetDialog());
    if (!widget) return;
    const auto setting = vqt::ScopedValue(settingState_, true);
    widget->SetState(state, notify);
}

void VQTDrwCheckOptionRep::OnWidgetModified(const VQTDlgToggle& widget) const
{
    if (header_ && !settingState_) header_.Get()->GetChkModifyNotification_ForGenericHeader(widget.GetState());
}

template <class Widget>
void VQTDrwCheckOptionRep::DestroyWidget(std::string_view complaint)
{
    VQTDialog* const dialog = GetDialog();
    if (!dialog) return;
    if (!vqt::Answers<Widget>(dialog)) {
        vqt::AssertionFailed(complaint);
        return;
    }
    dialog->SetFather(nullptr);
    dialog->RequestDelayedDestruction();
}

VQTDrwCheckOptionRepMenu::VQTDrwCheckOptionRepMenu(VQTCmdStarter* starter, VQTDialog* parent,
                                                   VQTDrwCheckOptionHeader& header, const VQTString& icon)
    : VQTDrwCheckOptionRep(starter, parent, header, *new VQTDlgCheckItem(parent, "widget" + header.GetID()), icon)
{}

VQTDrwCheckOptionRepMenu::~VQTDrwCheckOptionRepMenu()
{
    DestroyWidget<VQTDlgCheckItem>({});
}

VQTDrwCheckOptionRepTBar::VQTDrwCheckOptionRepTBar(VQTCmdStarter* starter, VQTDialog* parent,
                                                   VQTDrwCheckOptionHeader& header, const VQTString& icon,
                                                   bool namedCheck)
    : VQTDrwCheckOptionRep(starter, parent, header,
                           *new VQTDlgCheckButton(parent, (namedCheck ? "check" : "widget") + header.GetID()), icon)
{}

VQTDrwCheckOptionRepTBar::~VQTDrwCheckOptionRepTBar()
{
    DestroyWidget<VQTDlgCheckButton>("It is not a VQTDlgCheckButton???");
}
