#pragma once

#include "math/Geometry2D.h"

#include <span>
#include <variant>
#include <vector>

namespace vqt {

/// Its parameter runs from 0 to 1.
struct Segment2D {
    VQTMathPoint2D start;
    VQTMathPoint2D end;

    bool operator==(const Segment2D&) const = default;
};

/// A circle, or the part of it that runs counter-clockwise from one angle to a greater one. Its parameter is the angle.
struct Arc2D {
    VQTMathPoint2D centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 2 * VQTPI;

    VQTMathPoint2D PointAt(double angle) const { return centre + radius * VQTMathVector2D::AtAngle(angle); }
    bool operator==(const Arc2D&) const = default;
};

/// Stands in for every other curve.
struct Polyline2D {
    std::vector<VQTMathPoint2D> points;

    bool operator==(const Polyline2D&) const = default;
};

/// The plane geometry of sketched and of generated elements alike.
using Curve2D = std::variant<VQTMathPoint2D, Segment2D, Arc2D, Polyline2D>;

/// The curve as a run of points, close enough for display. Never empty, except for a polyline without points.
std::vector<VQTMathPoint2D> Tessellate(const Curve2D& curve);

VQTMathBox2D BoxOf(const Curve2D& curve);

/// Arcs stay arcs, so the transformation is expected to keep angles; it may mirror.
Curve2D Transformed(const Curve2D& curve, const VQTMathTransformation2D& transformation);

/// Whether the curve holds no infinity and no NaN, which a file could not store.
bool AllFinite(const Curve2D& curve);

/// A curve as the numbers that a feature stores, and back. Numbers that describe no curve give nothing.
std::vector<double> ToReals(const Curve2D& curve);
std::optional<Curve2D> CurveFromReals(std::span<const double> reals);

} // namespace vqt
