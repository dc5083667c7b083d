#pragma once

#include "frame/CommandAccess.h"
#include "runtime/Command.h"

class VQTDialog;

/// What shows an item of a toolbar or a menu: it is the father of one widget.
class VQTCmdRep : public VQTCommand {
    VQT_DECLARE_CLASS(VQTCmdRep);

    /// Null once the widget has ended with its parent.
    VQTDialog* GetDialog() const { return dialog_.Get(); }
    void SetDialog(VQTDialog* dialog);

protected:
    VQTCmdRep(VQTDialog* parent, VQTString name);

private:
    vqt::Weak<VQTDialog> dialog_;
};

/// The rep of a starter's header.
class VQTCmdStarterRep : public VQTCmdRep {
    VQT_DECLARE_CLASS(VQTCmdStarterRep);

    VQTCmdStarterRep(VQTCmdStarter* starter, VQTDialog* parent, VQTCommandHeader* header);
};
