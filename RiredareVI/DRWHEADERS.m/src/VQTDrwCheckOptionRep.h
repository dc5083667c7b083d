#pragma once

#include "VQTDrwCheckOptionHeader.h"
#include "frame/CommandRep.h"

/// Ties one widget to a check-option header. It may outlive the header; a tick then does nothing.
class VQTDrwCheckOptionRep : public VQTCmdStarterRep {
    VQT_DECLARE_CLASS(VQTDrwCheckOptionRep);

    /// The widget may notify others of the new state; the header itself does not take it for a tick.
    void SetCheckState(vqt::CheckState state, vqt::Notify notify);

protected:
    VQTDrwCheckOptionRep(VQTCmdStarter* starter, VQTDialog* parent, VQTDrwCheckOptionHeader& header,
                         VQTDlgToggle& widget, const VQTString& icon);

    /// Ends the widget, if it still is a `Widget`; else logs `complaint`.
    template <class Widget>
    void DestroyWidget(std::string_view complaint);

private:
    void OnWidgetModified(const VQTDlgToggle& widget) const;

    vqt::Weak<VQTDrwCheckOptionHeader> header_;
    bool settingState_ = false;
};

class VQTDrwCheckOptionRepMenu final : public VQTDrwCheckOptionRep {
    VQT_DECLARE_CLASS(VQTDrwCheckOptionRepMenu);

    VQTDrwCheckOptionRepMenu(VQTCmdStarter* starter, VQTDialog* parent, VQTDrwCheckOptionHeader& header,
                             const VQTString& icon);
    ~VQTDrwCheckOptionRepMenu() override;
};

class VQTDrwCheckOptionRepTBar final : public VQTDrwCheckOptionRep {
    VQT_DECLARE_CLASS(VQTDrwCheckOptionRepTBar);

    VQTDrwCheckOptionRepTBar(VQTCmdStarter* starter, VQTDialog* parent, VQTDrwCheckOptionHeader& header,
                             const VQTString& icon, bool namedCheck);
    ~VQTDrwCheckOptionRepTBar() override;
};
