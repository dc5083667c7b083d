/*
 * Computes the points of a zigzag along a segment or an arc. Both entry points pass the length and
 * a function that places a point to the shared Zigzag.
 */
#include "drafting/Zigzag.h"

namespace {

// In millimetres on paper.
constexpr double kToothLength = 4;
constexpr double kToothHeight = 1;
constexpr double kLongestZigzag = 1e5;

/// `pointAt` takes the fraction of the length and the distance on paper to the side.
HRESULT Zigzag(double length, std::vector<VQTMathPoint2D>& points, const auto& pointAt)
{
    points.clear();
    // Written as a negation so that NaN is refused too. The points are already cleared, so a
    // failure leaves none behind.
    if (!(length > 0 && length < kLongestZigzag)) return E_FAIL;
    // Each full tooth gives two peaks: a length of 10 holds 2 teeth, so 4 peaks at fractions
    // 0.125, 0.375, 0.625 and 0.875, and 6 points with both ends.
    const int peaks = 2 * static_cast<int>(length / kToothLength);
    if (peaks == 0) return S_FALSE;

    points.push_back(pointAt(0, 0));
    for (int peak = 0; peak < peaks; ++peak)
        points.push_back(pointAt((peak + 0.5) / peaks, peak % 2 == 0 ? kToothHeight : -kToothHeight));
    points.push_back(pointAt(1, 0));
    return S_OK;
}

} // namespace

HRESULT VQTDrwComputingToolbox::ComputeLineicZigzagPoints(const vqt::Segment2D& line,
                                                          std::vector<VQTMathPoint2D>& points, double scale)
{
    const VQTMathVector2D along = line.end - line.start;
    const VQTMathVector2D side = along.Normalized().Perpendicular();
    // The length is scaled to paper to count the teeth, and the offset is scaled back to the
    // line's own units.
    return Zigzag(along.Norm() * scale, points, [&](double fraction, double offset) {
        return line.start + fraction * along + offset / scale * side;
    });
}

HRESULT VQTDrwComputingToolbox::ComputeCircularZigzagPoints(const vqt::Arc2D& arc, std::vector<VQTMathPoint2D>& points)
{
    return Zigzag(arc.radius * (arc.endAngle - arc.startAngle), points, [&](double fraction, double offset) {
        const double angle = std::lerp(arc.startAngle, arc.endAngle, fraction);
        return arc.centre + (arc.radius + offset) * VQTMathVector2D::AtAngle(angle);
    });
}
