#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTISpecEvents);

/// Passes updates from one feature on to another, for as long as both are in the session. Every feature answers it.
class VQTISpecEvents : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISpecEvents);

    /// The event that a feature raises at the end of `VQTISpecObject::Update`.
    static constexpr std::string_view Updated() { return "FeatureUpdated"; }

    /// Has this feature updated whenever `source` has been, in place of any earlier source. Null is none.
    virtual void ConnectTo(const VQTISpecEvents* source) = 0;
};
