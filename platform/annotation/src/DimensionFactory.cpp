/*
 * Measures picked geometry and builds a dimension from the result. Each element of a definition
 * becomes a plane curve, and the dimension type selects the formula that turns the curves into a
 * value, two points and a direction. The feature is created only after that has succeeded, so a
 * definition that can't be measured leaves nothing behind. The result is then written to the parts
 * of the dimension, with the position last, because placing the dimension reads the direction and
 * the points just stored.
 */
#include "annotation/DimensionFactory.h"

#include "DimensionModel.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

using Orientation = VQTDimensionDefinition::Orientation;

constexpr ChildAttribute kDimensions{"Dimensions"};
/// Between the geometry and the line of a new dimension.
constexpr double kClearance = 10;

// The pick matters where the curve alone is ambiguous: it selects the half of a line that bounds
// an angle, and the side of a circle to which a radius points.
struct PickedCurve {
    Curve2D curve;
    VQTMathPoint2D pick;
};

std::optional<Curve2D> CurveOf(const IUnknown* element)
{
    const Feature* const feature = As<Feature>(element);
    return feature && !feature->IsNull() ? GeometryOf(*feature) : std::nullopt;
}

VQTMathPoint2D CentreOf(const Curve2D& curve)
{
    // An arc has its own centre, which is not the middle of its box: a quarter circle of radius 2
    // about (0, 0) has a box whose middle is (1, 1).
    if (const auto* const arc = std::get_if<Arc2D>(&curve)) return arc->centre;
    const VQTMathBox2D box = BoxOf(curve);
    return box.low.MidpointTo(box.high);
}

std::optional<VQTMathLine2D> LineOf(const Curve2D& curve)
{
    const auto* const segment = std::get_if<Segment2D>(&curve);
    // A segment whose ends coincide has no direction, so it does not count as a line.
    if (!segment || segment->start == segment->end) return std::nullopt;
    return VQTMathLine2D::Through(segment->start, segment->end);
}

VQTMathVector2D DirectionFor(const Orientation& orientation, VQTMathVector2D natural)
{
    switch (orientation.measuring) {
    case VQTDrwDimOrientation::Horizontal: return {1, 0};
    case VQTDrwDimOrientation::Vertical: return {0, 1};
    // The angle is in degrees and counts from the reference line: a reference at 30 with an angle
    // of 15 gives a direction at 45. Without a usable line it counts from the x axis.
    case VQTDrwDimOrientation::UserDefined: {
        const std::optional<Curve2D> reference = CurveOf(orientation.reference);
        const std::optional<VQTMathLine2D> line = reference ? LineOf(*reference) : std::nullopt;
        return VQTMathVector2D::AtAngle((line ? line->direction.Angle() : 0) + ToRadians(orientation.angle));
    }
    // Coinciding points leave a zero vector, which can't be normalised, so the x axis stands in.
    default: return natural.Norm() > 0 ? natural.Normalized() : VQTMathVector2D{1, 0};
    }
}

/// From centre to centre; where one of the two is a line, at right angles to that.
Measurement MeasureDistance(const Curve2D& first, const Curve2D& second, const Orientation& orientation)
{
    VQTMathPoint2D from = CentreOf(first);
    VQTMathPoint2D to = CentreOf(second);
    // The first line found is the base, and the other curve's centre is projected onto it. For
    // segments from (0, 0) to (10, 0) and from (0, 5) to (4, 5), the points are (2, 0) and (2, 5),
    // and the natural direction gives 5.
    if (const auto firstLine = LineOf(first)) {
        from = firstLine->Project(to);
    } else if (const auto secondLine = LineOf(second)) {
        to = secondLine->Project(from);
    }
    return MeasureAlong(from, to, DirectionFor(orientation, to - from));
}

std::optional<Measurement> MeasureLength(const Curve2D& curve, const Orientation& orientation, bool alongCurve)
{
    const std::vector<VQTMathPoint2D> points = Tessellate(curve);
    if (points.size() < 2) return std::nullopt;
    Measurement length =
        MeasureAlong(points.front(), points.back(), DirectionFor(orientation, points.back() - points.front()));
    if (!alongCurve) return length;

    // Only the value changes for a length along the curve; the points and direction still describe
    // the straight connection of the ends.
    length.value = 0;
    if (const auto* const arc = std::get_if<Arc2D>(&curve)) {
        // Radius times sweep in radians is exact, where a sum over the tessellated points would be
        // a little short. A half circle of radius 2 gives 2 pi, though its ends are only 4 apart.
        length.value = arc->radius * (arc->endAngle - arc->startAngle);
    } else {
        for (std::size_t i = 1; i < points.size(); ++i) length.value += points[i - 1].DistanceTo(points[i]);
    }
    return length;
}

std::optional<Measurement> MeasureAngle(const PickedCurve& first, const PickedCurve& second)
{
    const auto firstLine = LineOf(first.curve);
    const auto secondLine = LineOf(second.curve);
    const auto vertex = firstLine && secondLine ? firstLine->Intersect(*secondLine) : std::nullopt;
    // Curves that are not lines, or lines without an intersection, enclose no angle.
    if (!vertex) return std::nullopt;

    const auto pickedHalf = [&](const VQTMathLine2D& line, VQTMathPoint2D pick) {
        // The vertex splits each line into two halves. A negative product means that the pick lies
        // on the half against the line's direction, so the direction is reversed.
        return line.direction.Dot(pick - *vertex) < 0 ? -line.direction : line.direction;
    };
    const VQTMathVector2D from = pickedHalf(*firstLine, first.pick);
    const VQTMathVector2D to = pickedHalf(*secondLine, second.pick);
    const double angle = std::atan2(from.Cross(to), from.Dot(to));
    // The arctangent is negative for clockwise turns, so a full turn is added and the angle runs
    // counter-clockwise from the first half to the second. From (1, 0) to (0, -1) it is 3 pi/2,
    // not -pi/2. Swapping the elements therefore gives the rest of the circle.
    return Measurement{angle < 0 ? angle + 2 * VQTPI : angle, *vertex + kClearance * from, *vertex + kClearance * to,
                       (to - from).Normalized()};
}

std::optional<Measurement> MeasureCircle(const PickedCurve& picked, const Orientation& orientation, bool across)
{
    const auto* const arc = std::get_if<Arc2D>(&picked.curve);
    if (!arc) return std::nullopt;
    const VQTMathVector2D direction = DirectionFor(orientation, picked.pick - arc->centre);
    const VQTMathVector2D radius = arc->radius * direction;
    // A diameter spans both sides of the centre, a radius only one: with centre (0, 0), radius 5
    // and direction (1, 0), the points are (-5, 0) and (5, 0), or (0, 0) and (5, 0).
    return MeasureAlong(across ? arc->centre - radius : arc->centre, arc->centre + radius, direction);
}

std::optional<Measurement> MeasureSlope(const Curve2D& curve)
{
    std::optional<Measurement> slope = LineOf(curve) ? MeasureLength(curve, {}, false) : std::nullopt;
    // Absolute values make the slope independent of the way the line was drawn and keep it from 0
    // to pi/2: equal parts of x and y give pi/4 whatever their signs.
    if (slope) slope->value = std::atan2(std::abs(slope->direction.y), std::abs(slope->direction.x));
    return slope;
}

std::optional<Measurement> Measure(const VQTDimensionDefinition& definition)
{
    std::vector<PickedCurve> curves;
    for (const auto& [geometry, pick] : definition.GetDimElements()) {
        std::optional<Curve2D> curve = CurveOf(geometry);
        // One element without a curve fails the whole definition, even if the formula would not
        // have used it.
        if (!curve) return std::nullopt;
        curves.push_back({*std::move(curve), pick});
    }
    if (curves.empty()) return std::nullopt;

    const Orientation& orientation = definition.GetDimLineOrientation();
    using enum VQTDrwDimType;
    // These types need only the first curve and return from here; the types that fall through need
    // two.
    switch (definition.GetType()) {
    case Length: return MeasureLength(curves[0].curve, orientation, false);
    case LengthCurvilinear: return MeasureLength(curves[0].curve, orientation, true);
    case Slope: return MeasureSlope(curves[0].curve);
    case Radius:
    case RadiusTangent:
    case RadiusEdge:
    case RadiusFillet:
    case RadiusTorus: return MeasureCircle(curves[0], orientation, false);
    case Diameter:
    case DiameterTangent:
    case DiameterEdge:
    case DiameterTorus: return MeasureCircle(curves[0], orientation, true);
    default: break;
    }

    if (curves.size() < 2) return std::nullopt;
    if (definition.GetType() == Angle) return MeasureAngle(curves[0], curves[1]);
    Measurement distance = MeasureDistance(curves[0].curve, curves[1].curve, orientation);
    // Only the value is halved: curves 8 apart give 4, while the points keep their full distance.
    if (definition.GetType() == RadiusCylinder) distance.value /= 2;
    return distance;
}

class DimensionOwner final : public FeatureExtension<VQTIDrwAnnotationFactory, VQTIDrwDimContainer> {
public:
    VQTIDrwDimDimension_var CreateDimension(VQTDrwDimType type) override
    {
        if (Self().IsNull()) return nullptr;
        const auto make = [&]() -> Feature& {
            Feature& dimension = Self().CreateChild(kDimensions, kDimensionType);
            dimension.Set(VQTIDrwDimDimension::kType, type);
            VQTDrwAnnComponentServices::SetVersionNumber(&dimension, VQTDrwAnnComponentServices::kCurrentVersion);
            CreateDimensionParts(dimension, type != VQTDrwDimType::Angle && type != VQTDrwDimType::LengthCurvilinear);
            return dimension;
        };
        // The count covers everything that the callback creates: the dimension itself and its
        // parts.
        return AddElementWithinBounds(Self(), make, 1 + kDimensionParts);
    }

    VQTListValVQTBaseUnknown_var ListDimensions() const override
    {
        return Select<VQTBaseUnknown>(Self().GetChildren(kDimensions));
    }
};

} // namespace

DimensionOwnerExtension::DimensionOwnerExtension(std::initializer_list<std::string_view> types)
{
    // The temporary attaches the extension in its constructor. This gives other source files a way
    // to make their types owners of dimensions, although the extension class is local to this one.
    ExtensionOf<DimensionOwner>{types};
}

Measurement MeasureAlong(VQTMathPoint2D from, VQTMathPoint2D to, VQTMathVector2D direction)
{
    // The length of the connection as seen along the direction, which must be a unit vector. From
    // (0, 0) to (3, 4) it is 3 along (1, 0) and 5 along (0.6, 0.8). The absolute value makes the
    // order of the points irrelevant.
    return {std::abs(direction.Dot(to - from)), from, to, direction};
}

void ApplyMeasurement(VQTIDrwDimDimension& dimension, const Measurement& measurement)
{
    const auto& [measure, from, to, direction] = measurement;
    if (const VQTIDrwDimValue_var value = dimension.Get(VQTIDrwDimDimension::kValue)) {
        value->Set(VQTIDrwDimValue::kMeasure, measure);
    }
    if (const VQTIDrwDimExtensionLine_var lines = dimension.Get(VQTIDrwDimDimension::kExtensionLine)) {
        lines->Set(VQTIDrwDimExtensionLine::kStarts[0], from);
        lines->Set(VQTIDrwDimExtensionLine::kStarts[1], to);
    }
    if (const VQTIDrwDimDimensionLine_var line = dimension.Get(VQTIDrwDimDimension::kLine)) {
        // Direction and ends must be stored before SetPosition is called, which projects these
        // ends onto a line with this direction.
        line->Set(VQTIDrwDimDimensionLine::kDirection, direction);
        line->Set(VQTIDrwDimDimensionLine::kPoints[0], from);
        line->Set(VQTIDrwDimDimensionLine::kPoints[1], to);
    }
    // The position lies off the middle of the points, at right angles to the direction, by the
    // clearance. The first flag takes the dimension line along, the second records this place as
    // the initial position too.
    dimension.SetPosition(from.MidpointTo(to) + kClearance * direction.Perpendicular(), true, true);
}

} // namespace vqt

void VQTDimensionDefinition::SetDimElement(std::size_t number, Element element)
{
    // Elements may be set in any order: setting number 2 first makes the list three long, with
    // default elements at 0 and 1 until they are filled.
    if (number >= elements_.size()) elements_.resize(number + 1);
    elements_[number] = std::move(element);
}

VQTIDrwDimDimension_var VQTDrwDimFactory::CreateDimension(const VQTDimensionDefinition& definition) const
{
    const std::optional<vqt::Measurement> measurement = vqt::Measure(definition);
    if (!measurement || !std::isfinite(measurement->value)) return nullptr;
    const VQTIDrwDimDimension_var dimension = factory_->CreateDimension(definition.GetType());
    if (!dimension) return nullptr;

    for (const auto& element : definition.GetDimElements()) {
        // These links are what GetAnalysisType later resolves to tell whether the dimension is
        // still up to date.
        vqt::As<vqt::Feature>(dimension.Get())->AppendLink(vqt::kMeasuredElements, element.geometry);
    }
    // The orientation for measuring has already done its work; the line stores the one for
    // representation, which GetAnalysisType compares with TrueDim.
    dimension->Get(VQTIDrwDimDimension::kLine)
        ->Set(VQTIDrwDimDimensionLine::kOrientation, definition.GetDimLineOrientation().representation);
    vqt::ApplyMeasurement(*dimension, *measurement);
    return dimension;
}
