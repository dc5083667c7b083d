#pragma once

#include "automation/Forwarding.h"

VQT_HANDLE(VQTICallTrac2);
VQT_HANDLE(VQTIGenTrac);

/// Tells the macro recorder how a script gets from one object to another.
class VQTIGenTrac : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIGenTrac);

    /// The call that hands out `child`; empty when this object is not the way to it.
    virtual VQTICallTrac2_var GiveTrace(VQTBaseDispatch* child) = 0;
};

// The recorder itself makes this call, so it does not pass the hooks.
VQT_BEGIN_FORWARDER(VQTIGenTrac)
    VQTICallTrac2_var GiveTrace(VQTBaseDispatch * child) override
    {
        return vqt::Callee<Class>(VQTIGenTrac::MetaObject(), this->Target())->GiveTrace(child);
    }
VQT_END_FORWARDER
