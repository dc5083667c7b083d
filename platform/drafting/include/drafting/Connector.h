#pragma once

#include "runtime/Ref.h"

VQT_HANDLE(VQTIDrwConnector);
VQT_HANDLE(VQTIProduct);

/// Stands, in a view, for geometry that a constraint or an annotation is attached to.
class VQTIDrwConnector : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwConnector);

    /// A 2D element or a part of a 3D shape; empty while that is not in the session.
    virtual VQTBaseUnknown_var GetLinkedGeometry() const = 0;
};

struct VQTCntrUtilities {
    /// The linked geometry if that is 2D, else what the connector's view has generated from it, if anything.
    static VQTBaseUnknown_var GetIDMxxx2DElt(const VQTIDrwConnector& connector);
    /// The first product by which the connector's view shows the linked geometry; empty if that is not 3D.
    static VQTIProduct_var GetProduct(const VQTIDrwConnector& connector);
};

namespace vqt {

/// Empty where `view` is a 2D component that may paint no more.
VQTIDrwConnector_var CreateConnector(const IUnknown* view, const IUnknown* geometry);

} // namespace vqt
