#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIDftGenSRMgr);

/// Remembers which 3D objects the user has hidden in a generated view. The view's result answers it.
///
/// A change puts the view out of date. Generation leaves out the edges of a hidden shape, part or body.
class VQTIDftGenSRMgr : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenSRMgr);

    virtual void Hide(const IUnknown* object) = 0;
    virtual void Show(const IUnknown* object) = 0;
    virtual bool IsHidden(const IUnknown* object) const = 0;
    virtual VQTListValVQTBaseUnknown_var GetHiddenObjects() const = 0;
    /// Shows all again.
    virtual void Reset() = 0;
};
