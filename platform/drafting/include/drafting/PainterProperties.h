#pragma once

#include "runtime/Ref.h"

class VQTSO;
VQT_HANDLE(VQTIDrwPainterProperties);

/// What the format painter asks of the element whose look it copies.
class VQTIDrwPainterProperties : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwPainterProperties);

    /// Paints the paths of the set, and removes those from it that cannot be painted.
    virtual HRESULT ApplyToTargets(VQTSO* targets) = 0;
};
