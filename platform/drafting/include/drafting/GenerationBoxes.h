#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIDftGenBox3D);

/// A box in space that limits what a view is generated from.
class VQTIDftGenBox3D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenBox3D);

    enum class Kind { BackPlane = 0, Slice = 1, Clipping = 2 };

    virtual Kind GetBoxKind() const = 0;
};

namespace vqt {

/// The boxes of a generative specification.
List<VQTIDftGenBox3D_var> BoxesOf(const IUnknown* specification);

/// Empty for a view that is not generated.
VQTIDftGenBox3D_var AddBox(const IUnknown* specification, VQTIDftGenBox3D::Kind kind);

} // namespace vqt
