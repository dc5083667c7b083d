#pragma once

#include "math/Geometry2D.h"
#include "runtime/Ref.h"

#include <optional>

VQT_HANDLE(VQTIPathObject);
VQT_HANDLE(VQTIPathObjectFactory);

/// Stands for an element as it is seen through others, such as a line through the dittos around it. It is no feature:
/// its late type is "VQTPathObject", or the kind of that "VQTPath2DLine" if the element is a line.
class VQTIPathObject : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPathObject);

    /// The element, then what it is seen through. Nothing once one of them has been removed from the model.
    virtual std::optional<VQTListValVQTBaseUnknown_var> GetPath() const = 0;
};

/// Every feature answers it.
class VQTIPathObjectFactory : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPathObjectFactory);

    /// Empty entries are left out.
    virtual VQTIPathObject_var CreatePathObject(const VQTListValVQTBaseUnknown_var& path) = 0;
};

namespace vqt {

/// The placement that the items of a path from `from` on give what comes before them on the sheet: the matrices of
/// their reps, the outermost applied last. Nothing when none of their reps has a matrix.
std::optional<VQTMathTransformation2D> PlacementAlong(const VQTListValVQTBaseUnknown_var& path, int from);

} // namespace vqt
