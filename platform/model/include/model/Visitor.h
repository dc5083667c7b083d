#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIVisitor);

/// Is shown the objects of a walk, one by one.
class VQTIVisitor : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIVisitor);

    /// A failure ends the walk and becomes its result.
    virtual HRESULT Visit(IUnknown* object) = 0;
};
