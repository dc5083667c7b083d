/*
 * Draws the symbol of a tangency: a double stroke along the common tangent at the point of
 * contact. FindTouch supplies the point and the direction, from a stored curve parameter if there
 * is one and otherwise from a distance query. If one element is a line, AddAuxiliaryLines then
 * extends the line and an arc to that point with dashed figures. The box and the marker come last,
 * as they depend on the results of both steps.
 */
#include "ConstraintSymbolReps.h"
#include "Registration.h"
#include "drafting/ModelToolboxes.h"
#include "runtime/Log.h"

VQT_DEFINE_CLASS(VQTDrwCstTangentRep, Implementation, VQT2DBagRep);

using vqt::CurvePoint;

namespace {

/// Where the whole line touches the whole circle.
std::optional<CurvePoint> TouchOfExtensions(const IDMLine2D_var& line, const IDMCircle2D_var& circle)
{
    if (!line || !circle) return std::nullopt;
    const VQTMathLine2D whole = line->GetLine();
    const vqt::Arc2D arc = circle->GetArc();
    // The line touches the full circle when the centre is one radius away. With radius 10 and the
    // centre 10 from the line the difference is 0, and the contact is the foot of the centre on
    // the line.
    if (std::abs(whole.DistanceTo(arc.centre) - arc.radius) > GetDrwTolerance(DrwTolerance::Length))
        return std::nullopt;
    return CurvePoint{whole.Project(arc.centre), whole.direction};
}

std::optional<CurvePoint> FindTouch(const VQTIDrwEltInView_var& constraint, const ConstrainedGeometry& geometry)
{
    const IDMCurve2D_var first = geometry.first;
    const IDMCurve2D_var second = geometry.second;
    if (!first || !second) return std::nullopt;
    // A stored parameter is taken before any search, the first curve's before the second's.
    if (geometry.firstParameter) return vqt::Evaluate(first->GetCurve(), *geometry.firstParameter);
    if (geometry.secondParameter) return vqt::Evaluate(second->GetCurve(), *geometry.secondParameter);

    const VQTI2DGeometricOperators_var operators = constraint ? constraint->GetView() : nullptr;
    const auto approach = operators ? operators->GetMinimumDistance(*first, *second) : std::nullopt;
    if (!approach) return std::nullopt;
    if (approach->distance <= GetDrwTolerance(DrwTolerance::Length))
        return vqt::Evaluate(first->GetCurve(), approach->onFirst);
    // The curves themselves stay apart, so their extensions are tried. Anything but a line with a
    // circle comes out empty from the casts and gives no touch.
    return vqt::Answers<IDMLine2D>(first) ? TouchOfExtensions(first, second) : TouchOfExtensions(second, first);
}

} // namespace

VQTDrwCstTangentRep::VQTDrwCstTangentRep(const VQTBaseUnknown_var& constraint, double size) : ConstraintSymbolRep(size)
{
    VQT_REQUIRE_HANDLER_OR(constraint);
    const ConstrainedGeometry geometry = GetConstrainedGeometry(constraint);
    const std::optional<CurvePoint> touch = FindTouch(constraint, geometry);
    if (!touch) return;

    // The far corner for the box. Without a line among the elements it stays at the touch itself.
    std::optional<VQTMathPoint2D> reach = touch->point;
    if (vqt::Answers<IDMLine2D>(geometry.first)) {
        reach = AddAuxiliaryLines(geometry.first, geometry.second, touch->point);
    } else if (vqt::Answers<IDMLine2D>(geometry.second)) {
        reach = AddAuxiliaryLines(geometry.second, geometry.first, touch->point);
    }
    if (!reach) return;

    // Normalised because the strokes need a direction of unit length, while the derivative has the
    // length of the curve's parametrisation.
    const VQTMathPoint2D strokeStart = AddDoubleStroke(touch->point, touch->derivative.Normalized());
    SetBoxAround({touch->point, *reach}, 1);
    AddMarker(strokeStart + Sized(-1, 1), constraint);
}

std::optional<VQTMathPoint2D> VQTDrwCstTangentRep::AddAuxiliaryLines(const IDMCurve2D_var& line,
                                                                     const IDMCurve2D_var& other, VQTMathPoint2D touch)
{
    if (const IDMCircle2D_var circle = other) {
        const std::optional<vqt::Segment2D> ends = GetCurveEnds(other);
        if (!ends) return std::nullopt;
        // Ends that lie apart mean an arc, which is completed by its whole circle in dashes. A
        // full circle needs no addition.
        if (ends->start.DistanceTo(ends->end) > GetDrwTolerance(DrwTolerance::Length))
            AddCircle(circle->GetArc().centre, circle->GetArc().radius, vqt::kDashedLine);
    }

    const std::optional<vqt::Segment2D> ends = GetCurveEnds(line);
    if (!ends) return std::nullopt;
    const VQTMathPoint2D nearer = NearerEnd(*ends, touch);
    // The product is positive when both ends lie on the same side of the touch. Ends at 2 and 5
    // along the line give 10, and the gap from 2 is dashed; ends at -3 and 4 give -12, and the
    // line already covers the touch.
    if ((ends->start - touch).Dot(ends->end - touch) > 0) AddLine(nearer, touch, vqt::kDashedLine);
    return nearer;
}
