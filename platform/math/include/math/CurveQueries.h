#pragma once

#include "math/Curve2D.h"

// The parameter of a polyline is the index of its points; a single point has the parameter 0.

namespace vqt {

struct ParameterRange {
    double low = 0;
    double high = 0;
};

struct CurvePoint {
    VQTMathPoint2D point;
    VQTMathVector2D derivative;
};

/// Where two curves come nearest to each other.
struct Approach {
    double distance;
    double onFirst;
    double onSecond;
};

// Each gives nothing for a polyline without points.

std::optional<ParameterRange> RangeOf(const Curve2D& curve);
std::optional<CurvePoint> Evaluate(const Curve2D& curve, double parameter);
/// Within the curve's range.
std::optional<double> NearestParameter(const Curve2D& curve, VQTMathPoint2D point);
std::optional<Approach> ClosestApproach(const Curve2D& first, const Curve2D& second);

} // namespace vqt
