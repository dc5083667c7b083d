/*
 * Draws the symbols of geometric constraints, mostly as thin lines and circles in a bag. Each
 * constructor reduces the constrained elements to points, segments or a box, and returns early
 * when that fails, leaving the bag without the rest of the symbol. The line, stroke and circle
 * helpers all end in AddThin, which makes the part unpickable and adds it. AddMarker comes last,
 * since it recomputes the bounding box once it has added a marker.
 */
#include "ConstraintSymbolReps.h"

#include "Registration.h"
#include "drafting/ModelToolboxes.h"
#include "runtime/Log.h"

VQT_DEFINE_CLASS(VQTDrwCstConcentricRep, Implementation, VQT2DBagRep);
VQT_DEFINE_CLASS(VQTDrwCstFixTogetherRep, Implementation, VQT2DBagRep);
VQT_DEFINE_CLASS(VQTDrwCstParallelRep, Implementation, VQT2DBagRep);
VQT_DEFINE_CLASS(VQTDrwCstPerpendicularRep, Implementation, VQT2DBagRep);
VQT_DEFINE_CLASS(VQTDrwCstSymRep, Implementation, VQT2DBagRep);

using vqt::Assertion;
using vqt::Segment2D;

namespace {

const double kDraftingTolerance = GetDrwTolerance(DrwTolerance::Length);

VQTMathPoint2D MiddleOf(const Segment2D& segment)
{
    return segment.start.MidpointTo(segment.end);
}

VQTMathPoint2D CentreOf(const IDMPoint2D& point)
{
    return point.GetPoint();
}

VQTMathPoint2D CentreOf(const IDMCircle2D& circle)
{
    return circle.GetArc().centre;
}

// The overload is chosen by interface type: an arc of a circle read as a plain curve would give
// the middle of its ends here, not its centre.
std::optional<VQTMathPoint2D> CentreOf(const IDMCurve2D& curve)
{
    const std::optional<Segment2D> ends = GetCurveEnds(&curve);
    return ends ? std::optional(MiddleOf(*ends)) : std::nullopt;
}

std::optional<VQTMathPoint2D> CentreOf(const IDMEllipse2D& ellipse)
{
    const auto axis = ellipse.GetAxis();
    return axis ? std::optional(axis->centre) : std::nullopt;
}

/// That of the first circle among the two elements, or else of the first ellipse.
std::optional<VQTMathPoint2D> CommonCentre(const ConstrainedGeometry& geometry)
{
    const std::array elements{geometry.first, geometry.second};
    if (const auto circles = vqt::Select<IDMCircle2D>(elements); !circles.IsEmpty()) return CentreOf(*circles[1]);
    const auto ellipses = vqt::Select<IDMEllipse2D>(elements);
    return ellipses.IsEmpty() ? std::nullopt : CentreOf(*ellipses[1]);
}

/// A line, or the major axis of an ellipse.
struct Straight {
    Segment2D segment;
    VQTMathVector2D direction;

    VQTMathLine2D Line() const { return VQTMathLine2D::Through(segment.start, segment.end); }
    bool IsDegenerate() const { return segment.start == segment.end; }
    VQTMathPoint2D Project(VQTMathPoint2D point) const
    {
        // Two equal points define no line to project on, so the point itself is the answer.
        return IsDegenerate() ? segment.start : Line().Project(point);
    }
};

std::optional<Straight> StraightOf(const VQTBaseUnknown_var& element)
{
    if (const IDMLine2D_var line = element) {
        std::optional<Segment2D> ends = GetCurveEnds(line);
        if (!ends) return std::nullopt;
        // An element that has a direction of its own ends at that direction's point for parameter
        // 1 instead of at the curve's end; the start is kept.
        if (const VQTI2DDirection_var axis = line) ends->end = axis->GetDirection().EvalPoint(1);
        return Straight{*ends, line->GetLine().direction.Normalized()};
    }
    const IDMEllipse2D_var ellipse = element;
    const auto axis = ellipse ? ellipse->GetAxis() : std::nullopt;
    if (!axis) return std::nullopt;
    // With centre (0,0) and major axis (3,0) the segment runs from (3,0) to (-3,0), so its middle
    // is the centre of the ellipse.
    return Straight{{axis->centre + axis->major, axis->centre - axis->major}, axis->major.Normalized()};
}

/// The direction from a corner to a segment: to its middle, unless that is the corner itself.
VQTMathVector2D LegTowards(const Segment2D& segment, VQTMathPoint2D corner)
{
    // A zero vector has no direction, so a target within tolerance of the corner is passed over.
    // For the segment (0,0) to (4,0) and the corner (2,0), the middle is at distance 0, the start
    // is taken and the result is (-1,0).
    for (const VQTMathPoint2D target : {MiddleOf(segment), segment.start}) {
        if (corner.DistanceTo(target) > kDraftingTolerance) return (target - corner).Normalized();
    }
    return (segment.end - corner).Normalized();
}

/// The points that two elements of one kind are mirrored by.
template <class Kind, class... FurtherKinds>
std::optional<Segment2D> ReferencePoints(const ConstrainedGeometry& geometry)
{
    const vqt::Ref<Kind> first = geometry.first;
    const vqt::Ref<Kind> second = geometry.second;
    // Both elements must answer the same kind; otherwise the next kind in the list is tried, so
    // the more specific kinds have to come before IDMCurve2D. Once a pair matches, a missing
    // centre ends the search with an assertion and no result.
    if (first && second) {
        const std::optional<VQTMathPoint2D> start = CentreOf(*first);
        const std::optional<VQTMathPoint2D> end = CentreOf(*second);
        if (start && end) return Segment2D{*start, *end};
        vqt::AssertionFailed(Assertion::BoolIsFalse);
    } else if constexpr (sizeof...(FurtherKinds) > 0) {
        return ReferencePoints<FurtherKinds...>(geometry);
    }
    return std::nullopt;
}

VQTMathBox2D BoxOfGroup(const VQTI2DFixTogether& group)
{
    // The box stays empty for a group without elements, and the caller then draws nothing. An
    // element that is neither curve nor point is reported and left out.
    VQTMathBox2D box;
    for (const VQTBaseUnknown_var& element : group.GetElements()) {
        if (const IDMCurve2D_var curve = element) {
            const VQTMathBox2D own = vqt::BoxOf(curve->GetCurve());
            if (own.IsEmpty()) vqt::AssertionFailed(Assertion::BoolIsFalse);
            box.Add(own);
        } else if (const IDMPoint2D_var point = element) {
            box.Add(point->GetPoint());
        } else {
            vqt::AssertionFailed(Assertion::BoolIsFalse, "Not a curve nor a point");
        }
    }
    return box;
}

} // namespace

VQTMathPoint2D NearerEnd(const Segment2D& ends, VQTMathPoint2D point)
{
    // A point equally far from both ends gets the start.
    return point.DistanceTo(ends.start) <= point.DistanceTo(ends.end) ? ends.start : ends.end;
}

void ConstraintSymbolRep::AddThin(const VQTRep_var& part, int lineType)
{
    part->SetPickMode(vqt::PickMode::Unpickable);
    part->SetThickness(vqt::kThinLine);
    part->SetLineType(lineType);
    AddChild(part);
}

void ConstraintSymbolRep::AddLine(VQTMathPoint2D from, VQTMathPoint2D to, int lineType)
{
    AddThin(vqt::Make<VQT2DLineRep>(from, to), lineType);
}

void ConstraintSymbolRep::AddCircle(VQTMathPoint2D centre, double radius, int lineType, VQT2DArcCircleRep::Style style)
{
    AddThin(vqt::Make<VQT2DArcCircleRep>(centre, radius, 0, 2 * VQTPI, style), lineType);
}

void ConstraintSymbolRep::AddStroke(VQTMathPoint2D centre, VQTMathVector2D direction)
{
    // With a direction of unit length the stroke is twice the size long, centred on the given
    // point.
    AddLine(centre - size_ * direction, centre + size_ * direction);
}

VQTMathPoint2D ConstraintSymbolRep::AddDoubleStroke(VQTMathPoint2D centre, VQTMathVector2D direction)
{
    // The strokes lie half a size apart. With size 4, centre (0,0) and direction (1,0) they run
    // from x = -4 to x = 4, one at y = 1 and one at y = -1. The point returned is the start of the
    // first, from which the parallel symbol places its marker.
    const VQTMathVector2D aside = 0.25 * size_ * direction.Perpendicular();
    AddStroke(centre + aside, direction);
    AddStroke(centre - aside, direction);
    return centre + aside - size_ * direction;
}

void ConstraintSymbolRep::SetBoxAround(std::initializer_list<VQTMathPoint2D> points, double margin)
{
    VQT2DBoundingBox box;
    for (const VQTMathPoint2D point : points)
        box.Add(VQT2DBoundingBox{point - Sized(margin, margin), point + Sized(margin, margin)});
    SetBoundingElement(box);
}

void ConstraintSymbolRep::AddMarker(VQTMathPoint2D position, const VQTBaseUnknown_var& constraint)
{
    const auto marker = vqt::Make<VQT2DCustomRep>();
    // Any result other than S_OK, even another success code, leaves the marker out, and a box set
    // earlier by SetBoxAround then stands.
    if (AddInactiveMarker(marker, position, constraint, size_) != S_OK) return;
    AddChild(marker);
    ComputeBoundingElement();
}

VQTDrwCstConcentricRep::VQTDrwCstConcentricRep(const VQTBaseUnknown_var& constraint, double size)
    : ConstraintSymbolRep(size)
{
    const std::optional<VQTMathPoint2D> centre = CommonCentre(GetConstrainedGeometry(constraint));
    if (!centre) return;
    AddCircle(*centre, 0.25 * size);
    AddCircle(*centre, 0.5 * size);
    // The margin counts in sizes, so 0.5 just encloses the outer circle, whose radius is half the
    // size.
    SetBoxAround({*centre}, 0.5);
    SetPickMode(vqt::PickMode::Unpickable);
    AddMarker(*centre + Sized(0, 1.5), constraint);
}

VQTDrwCstFixTogetherRep::VQTDrwCstFixTogetherRep(const VQTI2DFixTogether* group, double size)
    : ConstraintSymbolRep(size)
{
    if (!group) vqt::AssertionFailed(Assertion::OnPointer);
    // A missing group is treated like an empty one: no box, hence no symbol.
    const VQTMathBox2D box = group ? BoxOfGroup(*group) : VQTMathBox2D();
    if (box.IsEmpty()) return;
    const VQTMathPoint2D centre = box.low.MidpointTo(box.high);

    constexpr VQTMathVector2D kClip[] = {{0.35, 0.75}, {0.35, -0.75}, {0, -1},    {-0.35, -0.75}, {-0.35, 1},
                                         {0.25, 1},    {0.25, -0.5},  {0, -0.75}, {-0.25, -0.5},  {-0.25, 0.75}};
    std::vector<VQTMathPoint2D> points;
    for (const VQTMathVector2D point : kClip) points.push_back(VQTMathPoint2D{} + size * point);
    // The outline is built around the origin because the matrix of its bag turns it and moves it
    // to the centre of the group. Its box, too, is given in those local coordinates.
    const auto outline = vqt::Make<VQT2DLineRep>(std::move(points));
    outline->SetBoundingElement({{-0.5 * size, -size}, {0.5 * size, size}});

    constexpr double kHalfRoot2 = std::numbers::sqrt2 / 2;
    const auto clip = vqt::Make<VQT2DBagRep>();
    clip->AddChild(outline);
    clip->SetMatrix(VQT3x3Matrix{{kHalfRoot2, -0.5}, {0.5, kHalfRoot2}, centre.FromOrigin()});
    AddChild(clip);
    AddMarker(centre + Sized(-0.5, 1), group);
}

VQTDrwCstParallelRep::VQTDrwCstParallelRep(const VQTBaseUnknown_var& constraint, double size)
    : ConstraintSymbolRep(size)
{
    const ConstrainedGeometry geometry = GetConstrainedGeometry(constraint);
    const std::optional<Straight> first = StraightOf(geometry.first);
    const std::optional<Straight> second = StraightOf(geometry.second);
    if (!first || !second) return;

    // For lines from (0,0) to (4,0) and from (6,2) to (10,2) the middles are (2,0) and (8,2), the
    // centre is (5,1) and the feet are (5,0) and (5,2). The dashed path thus follows each line
    // from its middle to its foot and crosses between the feet, with the double stroke halfway.
    const Segment2D middles{MiddleOf(first->segment), MiddleOf(second->segment)};
    const VQTMathPoint2D centre = MiddleOf(middles);
    const Segment2D feet{first->Project(centre), second->Project(centre)};
    AddLine(feet.start, middles.start, vqt::kDashedLine);
    AddLine(feet.end, middles.end, vqt::kDashedLine);
    AddLine(feet.start, feet.end, vqt::kDashedLine);
    // Only the first element's direction is used; the second is taken to be parallel to it.
    const VQTMathPoint2D strokeStart = AddDoubleStroke(centre, first->direction);
    SetBoxAround({middles.start, middles.end}, 1);
    AddMarker(strokeStart + Sized(-0.5, 1), constraint);
}

VQTDrwCstPerpendicularRep::VQTDrwCstPerpendicularRep(const VQTBaseUnknown_var& constraint, double size)
    : ConstraintSymbolRep(size)
{
    const ConstrainedGeometry geometry = GetConstrainedGeometry(constraint);
    const std::optional<Straight> first = StraightOf(geometry.first);
    const std::optional<Straight> second = StraightOf(geometry.second);
    // Line needs two distinct points, so degenerate elements have to be turned away before the
    // intersection. Lines that do not cross give no symbol either.
    if (!first || !second || first->IsDegenerate() || second->IsDegenerate()) return;
    const std::optional<VQTMathPoint2D> crossing = first->Line().Intersect(second->Line());
    if (!crossing) return;

    const VQTMathPoint2D corner = *crossing;
    const VQTMathVector2D u = LegTowards(first->segment, corner);
    const VQTMathVector2D v = LegTowards(second->segment, corner);
    // For a corner at (0,0), legs along (1,0) and (0,1) and size 2, the knee is (2,2). The solid
    // legs reach (4,0) and (0,4), the square closes at (2,0) and (0,2), and dashed lines lead on
    // from the leg ends to the middles of the elements.
    const VQTMathPoint2D knee = corner + size * u + size * v;
    AddLine(corner, corner + 2 * size * u);
    AddLine(corner, corner + 2 * size * v);
    AddLine(knee, corner + size * u);
    AddLine(knee, corner + size * v);
    AddLine(corner + 2 * size * u, MiddleOf(first->segment), vqt::kDashedLine);
    AddLine(corner + 2 * size * v, MiddleOf(second->segment), vqt::kDashedLine);
    SetBoxAround({MiddleOf(first->segment), MiddleOf(second->segment), corner}, 1);
    // Unlike those of the other symbols, this distance is in the units of the view.
    AddMarker(knee + 1.5 * u, constraint);
}

VQTDrwCstSymRep::VQTDrwCstSymRep(const VQTBaseUnknown_var& constraint, double size) : ConstraintSymbolRep(size)
{
    const ConstrainedGeometry geometry = GetConstrainedGeometry(constraint);
    const auto mirrored = ReferencePoints<IDMPoint2D, IDMCircle2D, IDMEllipse2D, IDMCurve2D>(geometry);
    if (!mirrored || !geometry.third) return;

    const VQTMathPoint2D centre = MiddleOf(*mirrored);
    // For points (0,0) and (10,0) and size 2 the centre is (5,0) and the inner points are (4,0)
    // and (6,0). Dotted lines run inwards from the mirrored points to these, leaving a gap of one
    // size in between.
    const Segment2D inner{centre + 0.5 * size * (mirrored->start - centre).Normalized(),
                          centre + 0.5 * size * (mirrored->end - centre).Normalized()};
    AddLine(mirrored->start, inner.start, vqt::kDottedLine);
    AddLine(mirrored->end, inner.end, vqt::kDottedLine);

    const IDMLine2D_var axis = geometry.third;
    // A third element that is not a line gives no direction for the strokes, so the symbol ends
    // with the two dotted lines, without its own box or a marker.
    if (!axis) return;
    const VQTMathVector2D direction = axis->GetLine().direction.Normalized();
    AddStroke(inner.start, direction);
    AddStroke(inner.end, direction);
    SetBoxAround({mirrored->start, mirrored->end}, 0);
    SetPickMode(vqt::PickMode::Unpickable);
    AddMarker(inner.end + Sized(1.5, 1), constraint);
}
