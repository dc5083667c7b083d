#pragma once

#include "math/CurveQueries.h"
#include "sketcher/Sketch.h"

VQT_HANDLE(IDMEllipse2D);
VQT_HANDLE(VQTI2DDirection);
VQT_HANDLE(VQTI2DGeometricOperators);

class IDMEllipse2D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IDMEllipse2D);

    struct Axis {
        VQTMathPoint2D centre;
        /// From the centre to one end of the major axis.
        VQTMathVector2D major;
    };

    virtual std::optional<Axis> GetAxis() const = 0;
};

/// An axis: a line without ends.
class VQTI2DDirection : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DDirection);

    /// Its origin is the axis's reference point.
    virtual VQTMathLine2D GetDirection() const = 0;
};

/// Every sketch answers it.
class VQTI2DGeometricOperators : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DGeometricOperators);

    virtual std::optional<vqt::Approach> GetMinimumDistance(const IDMCurve2D& first,
                                                            const IDMCurve2D& second) const = 0;
};

struct VQTSktGeometricToolbox {
    /// Projects onto the whole line or circle that a curve is a part of.
    static std::optional<VQTMathPoint2D> ProjectPoint(const IDMCurve2D* curve, VQTMathPoint2D point);
    /// S_OK for a point on the curve itself, S_FALSE for any other, E_FAIL without a curve.
    static HRESULT IsPointOnCurve(const IDMCurve2D* curve, VQTMathPoint2D point);
};

namespace vqt {

/// `ratio` is that of the minor axis to the major.
IDMEllipse2D_var AddEllipse(VQTISketch* sketch, const IDMEllipse2D::Axis& axis, double ratio);
VQTI2DDirection_var AddDirection(VQTISketch* sketch, const VQTMathLine2D& line);

} // namespace vqt
