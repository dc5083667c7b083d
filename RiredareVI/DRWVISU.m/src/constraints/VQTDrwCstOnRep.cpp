/*
 * Draws the symbol of a constraint that places two elements on each other. The constructor sorts
 * the elements into points and curves and then handles two points, two curves or one of each. The
 * figure is a filled dot in a ring, dashed lines to the ends of a curve, or both. Elements beyond
 * the drawing's extent get no figure, but the inactive marker is still attempted. For two curves,
 * the projections of their ends decide whether there is a common point to put the dot on.
 */
#include "ConstraintSymbolReps.h"
#include "DetailPreconditions.h"
#include "Registration.h"
#include "drafting/ModelToolboxes.h"
#include "runtime/Log.h"

VQT_DEFINE_CLASS(VQTDrwCstOnRep, Implementation, VQT2DBagRep);

using vqt::Segment2D;

namespace {

bool IsWithinExtent(VQTMathPoint2D point)
{
    return !IsOutsideDrwTolerance(point.x, point.y);
}

std::optional<Segment2D> EndsWithinExtent(const IDMCurve2D_var& curve)
{
    const std::optional<Segment2D> ends = GetCurveEnds(curve);
    // Both ends must lie within the extent; one outside is enough to give nothing.
    return ends && IsWithinExtent(ends->start) && IsWithinExtent(ends->end) ? ends : std::nullopt;
}

/// S_OK or S_FALSE, unless it cannot be told.
HRESULT IsProjectionOnCurve(VQTMathPoint2D point, const IDMCurve2D* curve)
{
    // The test is made on the foot of the point, so a gap between the point and the curve does not
    // count against it.
    const std::optional<VQTMathPoint2D> projection = VQTSktGeometricToolbox::ProjectPoint(curve, point);
    if (!projection) return vqt::AssertionFailed("Failed to project point");
    const HRESULT onCurve = VQTSktGeometricToolbox::IsPointOnCurve(curve, *projection);
    return FAILED(onCurve) ? vqt::AssertionFailed("Failed to test point on curve") : onCurve;
}

bool IsOpen(const Segment2D& ends)
{
    const VQTMathVector2D gap = ends.end - ends.start;
    // The larger of the two gaps decides. A full circle has its start on its end, giving 0, and is
    // not open.
    return std::max(std::abs(gap.x), std::abs(gap.y)) > GetDrwTolerance(DrwTolerance::Length);
}

} // namespace

VQTDrwCstOnRep::VQTDrwCstOnRep(const VQTBaseUnknown_var& constraint, double size, Mode mode) : ConstraintSymbolRep(size)
{
    const ConstrainedGeometry geometry = GetConstrainedGeometry(constraint);
    const std::array elements{geometry.first, geometry.second};
    // These lists count from one: `points[1]` is the first point among the two elements, whichever
    // position it had.
    const auto points = vqt::Select<IDMPoint2D>(elements);
    const auto curves = vqt::Select<IDMCurve2D>(elements);

    if (points.Size() == 2) {
        const VQTMathPoint2D point = points[1]->GetPoint();
        // The two points should coincide, so the first stands for both.
        if (IsWithinExtent(point)) AddOnSymbol(point);
        AddMarker(point + Sized(0, 1.5), constraint);
    } else if (curves.Size() == 2) {
        BuildCurveCurveSymbol(curves[1], curves[2]);
        if (const std::optional<Segment2D> ends = curves[1]->GetEndPoints()) {
            AddMarker(ends->start + Sized(1.5, 1), constraint);
        } else {
            vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
        }
    } else if (!points.IsEmpty() && !curves.IsEmpty()) {
        const VQTMathPoint2D point = points[1]->GetPoint();
        if (IsWithinExtent(point))
            mode == Mode::SymbolOnly ? AddOnSymbol(point) : BuildPointCurveSymbol(point, curves[1]);
        AddMarker(point + Sized(1.5, 0.5), constraint);
    }
}

void VQTDrwCstOnRep::AddOnSymbol(VQTMathPoint2D point)
{
    AddCircle(point, size_ / 3, vqt::kSolidLine, VQT2DArcCircleRep::Style::Filled);
    AddCircle(point, size_ / 2);
    SetBoxAround({point}, 0.5);
    SetPickMode(vqt::PickMode::Unpickable);
}

void VQTDrwCstOnRep::AddExtensionLine(VQTMathPoint2D point, const Segment2D& ends)
{
    const VQTMathPoint2D end = NearerEnd(ends, point);
    AddLine(point, end, vqt::kDashedLine);
    SetBoxAround({point, end}, 0);
    SetPickMode(vqt::PickMode::Unpickable);
}

void VQTDrwCstOnRep::BuildCurveCurveSymbol(const IDMCurve2D_var& first, const IDMCurve2D_var& second)
{
    const std::optional<Segment2D> a = EndsWithinExtent(first);
    const std::optional<Segment2D> b = EndsWithinExtent(second);
    if (!a || !b) return;

    // The order sets the preference: the start of the first curve wins over its end, and both win
    // over the ends of the second.
    const std::pair<VQTMathPoint2D, const IDMCurve2D*> candidates[] = {
        {a->start, second}, {a->end, second}, {b->start, first}, {b->end, first}};
    std::optional<VQTMathPoint2D> shared;
    // The loop goes on after a match, so a failed test on a later candidate still suppresses the
    // whole figure.
    for (const auto& [end, other] : candidates) {
        const HRESULT onOther = IsProjectionOnCurve(end, other);
        if (FAILED(onOther)) {
            vqt::AssertionFailed("Failed to check point belongs to curve");
            return;
        }
        if (onOther == S_OK && !shared) shared = end;
    }

    // GetCurveEnds gives a direction's origin as both ends, so `b->start` is that origin. The ends
    // of the other curve are passed swapped: NearerEnd prefers the start on a tie, which here is
    // `a->end`.
    if (vqt::Answers<VQTI2DDirection>(second)) return AddExtensionLine(b->start, {a->end, a->start});
    if (shared && !vqt::Answers<VQTI2DDirection>(first)) return AddOnSymbol(*shared);
    // Reached when the first curve is a direction, whose origin is then `a->start`, or when no end
    // is shared.
    AddExtensionLine(a->start, {b->end, b->start});
}

void VQTDrwCstOnRep::BuildPointCurveSymbol(VQTMathPoint2D point, const IDMCurve2D_var& curve)
{
    const HRESULT onCurve = VQTSktGeometricToolbox::IsPointOnCurve(curve, point);
    if (const VQTI2DDirection_var axis = curve) {
        const VQTMathPoint2D reference = axis->GetDirection().origin;
        // With the origin as both ends NearerEnd has a single answer. S_FALSE passes as a success,
        // so a point off the axis is joined too.
        if (SUCCEEDED(onCurve)) AddExtensionLine(point, {reference, reference});
        return;
    }

    const std::optional<Segment2D> ends = EndsWithinExtent(curve);
    if (!ends) return;
    if (vqt::Answers<IDMLine2D>(curve)) {
        // A point beyond the ends of a line gets the dashed line without a dot, a point on it the
        // dot alone, and a failed test neither.
        if (onCurve == S_FALSE) AddExtensionLine(point, *ends);
        if (onCurve != S_OK) return;
    } else if (vqt::Answers<IDMCircle2D>(curve) && IsOpen(*ends)) {
        // An open arc is joined to both ends, by two calls that each name one end twice, and gets
        // the dot as well. A full circle gets the dot alone.
        AddExtensionLine(point, {ends->start, ends->start});
        AddExtensionLine(point, {ends->end, ends->end});
    }
    AddOnSymbol(point);
}
