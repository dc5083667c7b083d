#pragma once

#include "model/SpecObject.h"

VQT_HANDLE(VQTIDftOrdering);

/// The order of a drawing's sheets, or of a sheet's views.
class VQTIDftOrdering : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftOrdering);

    /// Whether the list names own elements only, each once, and leaves the main and background views where they are.
    virtual bool CanReorder(const VQTListValVQTISpecObject_var& order) const = 0;
    /// The listed elements exchange their places; the others keep theirs.
    virtual HRESULT Reorder(const VQTListValVQTISpecObject_var& order) = 0;
};
