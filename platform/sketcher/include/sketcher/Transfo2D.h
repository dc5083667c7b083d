#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTITransfo2D);

/// Works on plane geometry, sketched or generated, and on dittos.
class VQTITransfo2D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTITransfo2D);

    /// Sketches a copy of each element over it, in the sketch that it lies in, also where it is an instance's own.
    /// A copied instance gets copies of the instance's own elements. Other elements are passed over.
    virtual VQTListValVQTBaseUnknown_var Duplicate(const VQTListValVQTBaseUnknown_var& elements) = 0;
};

VQTITransfo2D_var VQTSkuCreateTransfo2D();
