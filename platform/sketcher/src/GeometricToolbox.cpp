/*
 * Adds two element types to sketches, an ellipse below the curves and a direction below the lines,
 * and measures points against curves. Both types are thin layers over stored geometry: AddEllipse
 * writes an outline from which GetAxis later reads the axis back, and a direction answers through
 * the line interface. ProjectPoint works directly on lines and circles and leaves other curves to
 * a nearest-point search, which IsPointOnCurve uses for everything but directions.
 */
#include "sketcher/GeometricToolbox.h"

#include "model/Feature.h"

namespace vqt {
namespace {

constexpr std::string_view kEllipseType = "2DEllipse";
constexpr std::string_view kDirectionType = "2DDirection";

/// An ellipse is kept as a closed polyline that starts at an end of its major axis and is halfway at the other.
class Ellipse final : public FeatureExtension<IDMEllipse2D> {
public:
    std::optional<Axis> GetAxis() const override
    {
        const std::vector<VQTMathPoint2D> points = Tessellate(GeometryOf(Self()).value_or(Polyline2D{}));
        if (points.empty()) return std::nullopt;
        // AddEllipse stores 97 points, so index 48 is half a turn from the first, and the midpoint
        // of the two is the centre.
        const VQTMathPoint2D centre = points.front().MidpointTo(points[points.size() / 2]);
        return Axis{centre, points.front() - centre};
    }
};

class Direction final : public FeatureExtension<VQTI2DDirection> {
public:
    VQTMathLine2D GetDirection() const override { return IDMLine2D_var(this)->GetLine(); }
};

const LateTypes kCurves{"2DCurve", {kEllipseType}};
const LateTypes kLines{"2DLine", {kDirectionType}};
const ExtensionOf<Ellipse> kEllipse{kEllipseType};
const ExtensionOf<Direction> kDirection{kDirectionType};

std::optional<VQTMathPoint2D> NearestPoint(const Curve2D& curve, VQTMathPoint2D point)
{
    const std::optional<double> parameter = NearestParameter(curve, point);
    const std::optional<CurvePoint> nearest = parameter ? Evaluate(curve, *parameter) : std::nullopt;
    return nearest ? std::optional(nearest->point) : std::nullopt;
}

} // namespace

IDMEllipse2D_var AddEllipse(VQTISketch* sketch, const IDMEllipse2D::Axis& axis, double ratio)
{
    constexpr int kSteps = 96;
    Polyline2D outline;
    for (int step = 0; step <= kSteps; ++step) {
        // The remainder gives step 96 the same angle as step 0, so the outline closes exactly,
        // without a rounding gap.
        const auto unit = VQTMathVector2D::AtAngle(2 * VQTPI * (step % kSteps) / kSteps);
        outline.points.push_back(axis.centre + unit.x * axis.major + unit.y * ratio * axis.major.Perpendicular());
    }
    return AddSketchElement(sketch, kEllipseType, outline);
}

VQTI2DDirection_var AddDirection(VQTISketch* sketch, const VQTMathLine2D& line)
{
    return AddSketchElement(sketch, kDirectionType, Segment2D{line.origin, line.EvalPoint(1)});
}

} // namespace vqt

std::optional<VQTMathPoint2D> VQTSktGeometricToolbox::ProjectPoint(const IDMCurve2D* curve, VQTMathPoint2D point)
{
    // Without stored geometry the line and circle readers would answer with default shapes, so
    // such a curve is turned away first.
    if (!curve || !curve->GetEndPoints()) return std::nullopt;
    if (const IDMLine2D_var line = curve) return line->GetLine().Project(point);
    if (const IDMCircle2D_var circle = curve)
        return circle->GetArc().PointAt((point - circle->GetArc().centre).Angle());
    return vqt::NearestPoint(curve->GetCurve(), point);
}

HRESULT VQTSktGeometricToolbox::IsPointOnCurve(const IDMCurve2D* curve, VQTMathPoint2D point)
{
    constexpr double kTolerance = 1e-3;
    if (!curve) return E_FAIL;
    const auto nearest =
        vqt::Answers<VQTI2DDirection>(curve) ? ProjectPoint(curve, point) : vqt::NearestPoint(curve->GetCurve(), point);
    if (!nearest) return E_FAIL;
    // S_FALSE is also a success code, so callers must compare with S_OK: a distance of 0.0005 is
    // on the curve, 0.002 is not.
    return nearest->DistanceTo(point) <= kTolerance ? S_OK : S_FALSE;
}
