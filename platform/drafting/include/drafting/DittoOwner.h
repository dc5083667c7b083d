#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIDittoOwner);

/// Answered by a view.
class VQTIDittoOwner : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDittoOwner);

    /// The instances of details that lie in it, oldest first.
    virtual VQTListValVQTBaseUnknown_var GetDittos() const = 0;
};
