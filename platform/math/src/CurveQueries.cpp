/*
 * Answers questions about plane curves by parameter: the valid range, the point and direction at a
 * parameter, the parameter nearest to a point, and the closest approach of two curves. The
 * parameter is the angle on an arc, the share from 0 to 1 on a segment, and the segment index plus
 * share on a polyline. RangeOf is the gate for the other queries: it is empty for a polyline
 * without points, and they then return nothing. ClosestApproach is built from the other three.
 */
#include "math/CurveQueries.h"

namespace vqt {
namespace {

double NearestOn(const Segment2D& segment, VQTMathPoint2D point)
{
    const VQTMathVector2D span = segment.end - segment.start;
    const double square = span.Dot(span);
    // Projects the point onto the line and clamps to the ends. From (0, 0) to (4, 0), the point
    // (1, 3) gives 4 / 16 = 0.25. A segment without length gives 0 instead of dividing by zero.
    return square > 0 ? std::clamp(span.Dot(point - segment.start) / square, 0.0, 1.0) : 0.0;
}

double NearestOn(const Arc2D& arc, VQTMathPoint2D point)
{
    // The remainder keeps the sign of the difference, so a negative one is raised by a full turn
    // to place the angle at or after the start. With a start of 3 and a direction of -3, the turn
    // is -6 + 6.28 = 0.28 and the angle 3.28.
    const double turn = std::fmod((point - arc.centre).Angle() - arc.startAngle, 2 * VQTPI);
    const double angle = arc.startAngle + (turn < 0 ? turn + 2 * VQTPI : turn);
    if (angle <= arc.endAngle) return angle;
    // The direction falls in the gap of the arc, where one of the two ends must be nearest.
    const bool startIsNearer =
        point.DistanceTo(arc.PointAt(arc.startAngle)) < point.DistanceTo(arc.PointAt(arc.endAngle));
    return startIsNearer ? arc.startAngle : arc.endAngle;
}

double NearestOn(const Polyline2D& polyline, VQTMathPoint2D point)
{
    double nearest = 0;
    double least = std::numeric_limits<double>::max();
    for (std::size_t index = 0; index + 1 < polyline.points.size(); ++index) {
        const Segment2D segment{polyline.points[index], polyline.points[index + 1]};
        const double share = NearestOn(segment, point);
        const double distance = point.DistanceTo(segment.start + share * (segment.end - segment.start));
        if (distance >= least) continue;
        least = distance;
        // Index plus share is the parameter that Evaluate expects: 1.25 is a quarter of the way
        // along the second segment.
        nearest = static_cast<double>(index) + share;
    }
    return nearest;
}

double NearestOn(VQTMathPoint2D, VQTMathPoint2D)
{
    return 0;
}

} // namespace

std::optional<ParameterRange> RangeOf(const Curve2D& curve)
{
    if (const auto* arc = std::get_if<Arc2D>(&curve)) return ParameterRange{arc->startAngle, arc->endAngle};
    const auto* const polyline = std::get_if<Polyline2D>(&curve);
    if (!polyline) return ParameterRange{0, std::holds_alternative<Segment2D>(curve) ? 1.0 : 0.0};
    if (polyline->points.empty()) return std::nullopt;
    return ParameterRange{0, static_cast<double>(polyline->points.size() - 1)};
}

// The second value of the result is the change of position per unit of parameter, so its length is
// the arc's radius or the length of the segment.
std::optional<CurvePoint> Evaluate(const Curve2D& curve, double parameter)
{
    if (!RangeOf(curve) || !std::isfinite(parameter)) return std::nullopt;
    if (const auto* arc = std::get_if<Arc2D>(&curve))
        return CurvePoint{arc->PointAt(parameter), arc->radius * VQTMathVector2D::AtAngle(parameter).Perpendicular()};

    const std::vector<VQTMathPoint2D> points = Tessellate(curve);
    if (points.size() < 2) return CurvePoint{points.front(), {}};
    // Stopping at the last segment lets the end parameter work: with three points, 2 gives index 1
    // and a share of 1. Parameters outside the range continue the first or last segment in a
    // straight line.
    const double whole = std::clamp(std::floor(parameter), 0.0, static_cast<double>(points.size() - 2));
    const auto index = static_cast<std::size_t>(whole);
    const VQTMathVector2D span = points[index + 1] - points[index];
    return CurvePoint{points[index] + (parameter - whole) * span, span};
}

std::optional<double> NearestParameter(const Curve2D& curve, VQTMathPoint2D point)
{
    if (!RangeOf(curve)) return std::nullopt;
    return std::visit([point](const auto& shape) { return NearestOn(shape, point); }, curve);
}

std::optional<Approach> ClosestApproach(const Curve2D& first, const Curve2D& second)
{
    std::optional<ParameterRange> range = RangeOf(first);
    if (!range || !RangeOf(second)) return std::nullopt;

    // Samples the first curve, and again between the neighbours of the best sample, until that is exact enough.
    constexpr int kSamples = 64;
    constexpr int kRounds = 6;
    std::optional<Approach> best;
    for (int round = 0; round < kRounds; ++round) {
        for (int sample = 0; sample <= kSamples; ++sample) {
            const double onFirst = std::lerp(range->low, range->high, double(sample) / kSamples);
            const std::optional<CurvePoint> from = Evaluate(first, onFirst);
            // Reading the result directly is valid because the range of the second curve was
            // checked above.
            const double onSecond = from ? *NearestParameter(second, from->point) : 0;
            const std::optional<CurvePoint> to = Evaluate(second, onSecond);
            if (!from || !to) return std::nullopt;
            const double distance = from->point.DistanceTo(to->point);
            if (!best || distance < best->distance) best = {distance, onFirst, onSecond};
        }
        const double step = (range->high - range->low) / kSamples;
        // Two steps remain of 64, so each round narrows the range to a 32nd or less. In the sixth
        // round a step is at most 1 / 2^31 of the first range. The limits keep the search on the
        // curve when the best sample is an end.
        range = {std::max(range->low, best->onFirst - step), std::min(range->high, best->onFirst + step)};
    }
    return best;
}

} // namespace vqt
