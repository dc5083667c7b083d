/*
 * Turns plane curves, held as a variant of point, segment, arc and polyline, into point runs,
 * boxes, transformed copies and flat lists of numbers, and reads them back from such lists. Curves
 * other than arcs go through Tessellate, whose points describe them exactly. Arcs branch off
 * first, because their points only approximate them. CurveThrough closes the circle by turning
 * points back into the simplest kind that holds them.
 */
#include "math/Curve2D.h"

#include <algorithm>
#include <cmath>

namespace vqt {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

using Points = std::vector<VQTMathPoint2D>;

constexpr double kFullTurn = 2 * VQTPI;
constexpr int kStepsPerTurn = 96;

// An arc is the only curve that is stored as an odd count of numbers.
constexpr std::size_t kRealsOfArc = 5;

// Kept between zero and one full turn: an end angle at or before the start gives an arc without
// length, not one that wraps round.
double SweepOf(const Arc2D& arc)
{
    const double sweep = arc.endAngle - arc.startAngle;
    return sweep > 0 ? std::min(sweep, kFullTurn) : 0;
}

Points PointsOf(const Arc2D& arc)
{
    const double sweep = SweepOf(arc);
    // A quarter turn takes 0.25 * 96 = 24 steps and so 25 points. The minimum of one keeps the
    // division by steps valid for an arc without length, which yields its start twice.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kFullTurn * kStepsPerTurn)));
    Points points;
    for (int step = 0; step <= steps; ++step) points.push_back(arc.PointAt(arc.startAngle + sweep * step / steps));
    return points;
}

/// The ends of an arc, and those of its points that lie furthest along an axis.
Points ExtremesOf(const Arc2D& arc)
{
    constexpr double quarter = kFullTurn / 4;
    const double end = arc.startAngle + SweepOf(arc);
    Points points{arc.PointAt(arc.startAngle), arc.PointAt(end)};
    for (int turn = 0; turn < 4; ++turn) {
        // The first multiple of a quarter turn at or after the start, then the next three. For an
        // arc from 0.3 to 2 the candidates are about 1.57, 3.14, 4.71 and 6.28, and only 1.57 lies
        // before the end.
        const double angle = (std::ceil(arc.startAngle / quarter) + turn) * quarter;
        if (angle < end) points.push_back(arc.PointAt(angle));
    }
    return points;
}

// Expects a transformation that keeps circles round, since the radius is scaled by the length of
// the first axis alone.
Arc2D TransformedArc(const Arc2D& arc, const VQTMathTransformation2D& transformation)
{
    // A mirror reverses the sense of rotation, so the image of the old end has to become the new
    // start for the angles to keep rising. Mirroring y sends an arc from 0 to 1 to one that starts
    // in the direction of -1.
    const double leadingAngle = transformation.Determinant() < 0 ? arc.endAngle : arc.startAngle;
    const double start = (transformation * VQTMathVector2D::AtAngle(leadingAngle)).Angle();
    return {transformation * arc.centre, arc.radius * transformation.first.Norm(), start, start + SweepOf(arc)};
}

Curve2D CurveThrough(Points points)
{
    // No points at all end up as an empty polyline.
    if (points.size() == 1) return points[0];
    if (points.size() == 2) return Segment2D{points[0], points[1]};
    return Polyline2D{std::move(points)};
}

} // namespace

std::vector<VQTMathPoint2D> Tessellate(const Curve2D& curve)
{
    return std::visit(Overloaded{
                          [](VQTMathPoint2D point) { return Points{point}; },
                          [](const Segment2D& segment) {
                              return Points{segment.start, segment.end};
                          },
                          [](const Arc2D& arc) { return PointsOf(arc); },
                          [](const Polyline2D& polyline) { return polyline.points; },
                      },
                      curve);
}

VQTMathBox2D BoxOf(const Curve2D& curve)
{
    const auto* const arc = std::get_if<Arc2D>(&curve);
    VQTMathBox2D box;
    for (const VQTMathPoint2D point : arc ? ExtremesOf(*arc) : Tessellate(curve)) box.Add(point);
    return box;
}

Curve2D Transformed(const Curve2D& curve, const VQTMathTransformation2D& transformation)
{
    if (const auto* const arc = std::get_if<Arc2D>(&curve)) return TransformedArc(*arc, transformation);
    Points points = Tessellate(curve);
    for (VQTMathPoint2D& point : points) point = transformation * point;
    return CurveThrough(std::move(points));
}

std::vector<double> ToReals(const Curve2D& curve)
{
    if (const auto* const arc = std::get_if<Arc2D>(&curve)) {
        return {arc->centre.x, arc->centre.y, arc->radius, arc->startAngle, arc->endAngle};
    }
    const Points points = Tessellate(curve);
    std::vector<double> reals;
    reals.reserve(2 * points.size());
    for (const VQTMathPoint2D point : points) reals.insert(reals.end(), {point.x, point.y});
    return reals;
}

bool AllFinite(const Curve2D& curve)
{
    return std::ranges::all_of(ToReals(curve), [](double real) { return std::isfinite(real); });
}

// The count alone decides the kind: two numbers are a point, four a segment, five an arc, and six
// or more in pairs a polyline. A polyline of two points therefore comes back from ToReals as a
// segment.
std::optional<Curve2D> CurveFromReals(std::span<const double> reals)
{
    if (reals.size() == 4) return Segment2D{{reals[0], reals[1]}, {reals[2], reals[3]}};
    if (reals.size() == kRealsOfArc) return Arc2D{{reals[0], reals[1]}, reals[2], reals[3], reals[4]};
    if (reals.empty() || reals.size() % 2 != 0) return std::nullopt;
    Points points;
    for (std::size_t i = 0; i < reals.size(); i += 2) points.push_back({reals[i], reals[i + 1]});
    return CurveThrough(std::move(points));
}

} // namespace vqt
