/*
 * Draws a view with a middle strip cut out and the two remaining sides moved by offsets along one
 * direction. The model keeps a break under the view, with a child sketch that holds the two lines
 * and their offsets; GetGap turns these into a BreakGap, a plain value that does all the geometry.
 * The free functions at the end find the gap from a view or one of its elements and map points
 * between the unbroken and the drawn view, changing nothing if there is no break. A view has one
 * break at most, so creating one replaces the last.
 */
#include "drafting/BrokenView.h"

#include "drafting/Generation.h"
#include "model/Structure.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"
#include "visualisation/Rep.h"

namespace vqt {
namespace {

constexpr std::string_view kBreakType = "DrwBreakView";
constexpr std::string_view kBrokenLinesType = "DrwBrokenLines";

using structure::kBreak;
// Together with the direction, this belongs to the break itself. The offsets and both curve links
// are stored on the lines child.
constexpr ChildAttribute kLines{"BrokenLines"};
constexpr Attribute<VQTMathVector2D> kDirection{"Direction", {1, 0}};
constexpr Attribute<std::vector<double>> kOffsets{"Offsets"};
constexpr LinkAttribute kFirstCurves{"FirstCurves"};
constexpr LinkAttribute kSecondCurves{"SecondCurves"};

std::optional<VQTMathPoint2D> MiddleOfFirst(const VQTListValVQTISpecObject_var& curves)
{
    // These lists count from 1, so the first curve is at index 1. No curve, or a curve without end
    // points, gives no middle and thus no gap.
    const IDMCurve2D_var curve = curves.IsEmpty() ? nullptr : curves[1];
    const std::optional<Segment2D> ends = curve ? curve->GetEndPoints() : std::nullopt;
    return ends ? std::optional(ends->start.MidpointTo(ends->end)) : std::nullopt;
}

class BreakView final : public FeatureExtension<VQTIDrwBreakView> {
public:
    VQTMathVector2D GetDirection() const override { return Self().Get(kDirection); }

    // Places each line by projecting the middle of its first curve onto the direction. If anything
    // is missing or incomplete, there is no gap and the view is drawn unbroken.
    std::optional<BreakGap> GetGap() const override
    {
        const VQTIDrwBrokenLines_var lines = Self().GetChild(kLines);
        const auto offsets = lines ? lines->GetOffsets() : std::nullopt;
        if (!offsets) return std::nullopt;
        const auto curves = lines->GetCurves();
        const auto first = MiddleOfFirst(curves[0]);
        const auto second = MiddleOfFirst(curves[1]);
        if (!first || !second) return std::nullopt;

        // Only a direction of length 1 makes the projections true distances, comparable with the
        // offsets.
        const VQTMathVector2D along = GetDirection().Normalized();
        const double from = along.Dot(first->FromOrigin());
        const double to = along.Dot(second->FromOrigin());
        const auto [firstOffset, secondOffset] = *offsets;
        // The lines may have been given in either order, but a gap must run upwards. Each offset
        // moves with its line: a first line at 80 with offset -5 and a second at 50 with offset 5
        // give a gap from 50 to 80, with 5 before and -5 after.
        return from <= to ? BreakGap{along, from, to, firstOffset, secondOffset}
                          : BreakGap{along, to, from, secondOffset, firstOffset};
    }
};

class BrokenLines final : public FeatureExtension<VQTIDrwBrokenLines> {
public:
    std::array<VQTListValVQTISpecObject_var, 2> GetCurves() const override
    {
        return {Select<VQTISpecObject>(Self().GetLinks(kFirstCurves)),
                Select<VQTISpecObject>(Self().GetLinks(kSecondCurves))};
    }

    std::optional<std::array<double, 2>> GetOffsets() const override
    {
        const std::vector<double> offsets = Self().Get(kOffsets);
        // Offsets that were not set come back as an empty list, and any count other than two is
        // treated in the same way, as no offsets.
        return offsets.size() == 2 ? std::optional(std::array{offsets[0], offsets[1]}) : std::nullopt;
    }
};

const LateTypes kTypes{kFeatureType, {kBreakType, kBrokenLinesType}};
const ExtensionOf<BreakView> kBreakView{kBreakType};
const ExtensionOf<BrokenLines> kBrokenLines{kBrokenLinesType};
// Lets CreateBreakCallout use the lines feature as a sketch and add its two segments.
const SketchExtension kLinesAsSketch{kBrokenLinesType};

/// The runs of a polyline on which `reach`, a linear measure, is not positive.
template <class Reach>
std::vector<Polyline2D> RunsWithin(const std::vector<VQTMathPoint2D>& points, Reach reach)
{
    std::vector<Polyline2D> runs;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const bool inside = reach(points[index]) <= 0;
        const bool wasInside = index > 0 && reach(points[index - 1]) <= 0;
        // The run must be opened before the crossing is added below, since an entry puts its
        // crossing point first in the new run.
        if (inside && !wasInside) runs.emplace_back();
        if (index > 0 && inside != wasInside) {
            const VQTMathPoint2D from = points[index - 1];
            // The share of the way to the crossing, by linear interpolation: a reach that goes
            // from -2 to 6 crosses zero at -2 / (-2 - 6) = 0.25. One end is at most zero and the
            // other is above it, so the divisor is never zero.
            const double share = reach(from) / (reach(from) - reach(points[index]));
            runs.back().points.push_back(from + share * (points[index] - from));
        }
        if (inside) runs.back().points.push_back(points[index]);
    }
    return runs;
}

std::optional<BreakGap> GapOf(const IUnknown* viewOrElement)
{
    const Feature* const feature = As<Feature>(viewOrElement);
    // The search goes upwards, so an element of a view gets the gap of the view that holds it.
    const VQTIDrwBreakView_var viewBreak = feature ? BreakOf(feature->FindUpwards<VQTIView>()) : nullptr;
    return viewBreak ? viewBreak->GetGap() : std::nullopt;
}

} // namespace

// The shift is constant on each side and changes evenly across the gap. With a gap from 50 to 80
// and offsets 5 and -5, a point at 40 moves by 5, one at 57.5 by 2.5 and one at 90 by -5. If both
// limits are equal, one of the two returns before the division applies.
VQTMathVector2D BreakGap::ShiftAt(VQTMathPoint2D point) const
{
    const double distance = DistanceOf(point);
    if (distance <= from) return offsetBefore * direction;
    if (distance >= to) return offsetAfter * direction;
    return std::lerp(offsetBefore, offsetAfter, (distance - from) / (to - from)) * direction;
}

// Undoes ShiftAt. The limits are moved first, because the given point is already shifted: with the
// same gap they become 55 and 75, so a point drawn at 60 is a quarter of the way, has a shift of
// 2.5 and goes back to 57.5. This needs offsets that leave the moved limits in order.
VQTMathPoint2D BreakGap::Unshifted(VQTMathPoint2D drawn) const
{
    const double distance = DistanceOf(drawn);
    const double drawnFrom = from + offsetBefore;
    const double drawnTo = to + offsetAfter;
    if (distance <= drawnFrom) return drawn - offsetBefore * direction;
    if (distance >= drawnTo) return drawn - offsetAfter * direction;
    return drawn - std::lerp(offsetBefore, offsetAfter, (distance - drawnFrom) / (drawnTo - drawnFrom)) * direction;
}

// Cuts out what lies between the lines and shifts the rest. With a gap from 50 to 80 and offsets 5
// and -5, a segment from 0 to 100 along the direction becomes two, from 5 to 55 and from 75 to 95.
// A curve wholly inside the gap leaves nothing.
std::vector<Curve2D> BreakGap::Break(const Curve2D& curve) const
{
    const std::vector<VQTMathPoint2D> points = Tessellate(curve);
    std::vector<Curve2D> parts;
    const auto keepSide = [&](double offset, auto reach) {
        const auto shift = VQTMathTransformation2D::Translation(offset * direction);
        // A curve whose points are all on one side is moved as it is, so that an arc stays an arc;
        // only curves that are cut turn into polylines or segments.
        if (std::ranges::all_of(points, [&](VQTMathPoint2D point) { return reach(point) <= 0; }))
            return parts.push_back(Transformed(curve, shift));
        for (const Polyline2D& run : RunsWithin(points, reach)) {
            const bool straight = run.points.size() == 2;
            // A curve that only starts or ends on a break line yields the same point twice, which
            // would draw as a segment without length.
            if (straight && run.points[0] == run.points[1]) continue;
            parts.push_back(Transformed(straight ? Curve2D(Segment2D{run.points[0], run.points[1]}) : run, shift));
        }
    };
    keepSide(offsetBefore, [this](VQTMathPoint2D point) { return DistanceOf(point) - from; });
    keepSide(offsetAfter, [this](VQTMathPoint2D point) { return to - DistanceOf(point); });
    return parts;
}

VQTIDrwBreakView_var BreakOf(const VQTIView* view)
{
    const Feature* const feature = As<Feature>(view);
    return feature ? feature->GetChild(kBreak) : nullptr;
}

HRESULT RemoveBreak(VQTIView* view)
{
    // S_FALSE tells the caller that there was nothing to remove. Past this test the view is known
    // to be a feature, which the code below depends on.
    if (!BreakOf(view)) return S_FALSE;
    // The callouts belong to the view and not to the break, so unsetting the break would leave
    // them behind.
    for (const LifeCycleObject_var callout : Select<VQTIDrwBreakViewCallout>(view->GetCallouts())) callout->Remove();
    As<Feature>(view)->Unset(kBreak.key);
    InvalidateView(view);
    return S_OK;
}

namespace {

/// What a break takes the place of: the view's break and its callouts, with all that they hold.
std::int64_t HeldByBreakOf(VQTIView& view)
{
    std::int64_t elements = ElementsWithin(BreakOf(&view));
    for (const VQTIDrwBreakViewCallout* callout : Select<VQTIDrwBreakViewCallout>(view.GetCallouts()))
        elements += ElementsWithin(callout);
    return elements;
}

} // namespace

VQTIDrwBreakViewCallout_var CreateBreakCallout(VQTIView* view, VQTMathVector2D direction, const BreakLine& first,
                                               const BreakLine& second)
{
    // The break, its sketch of two lines and its callout count among what a component paints, less what they replace.
    constexpr std::int64_t kBreakElements = 5;
    // The limit is checked before the old break is removed, so a refusal leaves the view as it
    // was. Only the net growth counts: replacing a break that holds 5 elements asks for 0 more.
    // The feature test comes first because it also guards the dereference of the view.
    if (!As<Feature>(view) || !MayGrowBy(view, kBreakElements - HeldByBreakOf(*view))) return nullptr;
    RemoveBreak(view);
    Feature& viewBreak = Ref<Feature>(view)->CreateChild(kBreak, kBreakType);
    viewBreak.Set(kDirection, direction);

    Feature& lines = viewBreak.CreateChild(kLines, kBrokenLinesType);
    const VQTISketch_var sketch = &lines;
    lines.SetLink(kFirstCurves, sketch->AddGeometry(first.segment));
    lines.SetLink(kSecondCurves, sketch->AddGeometry(second.segment));
    // Stored in the same order as the curve links above, since GetGap pairs the offsets with the
    // lines by position.
    lines.Set(kOffsets, {first.offset, second.offset});

    const VQTIDrwBreakViewCallout_var callout = AddCallout(view, kBreakCalloutType, &lines);
    callout->SetTypeCode(1);
    callout->SetLineType(kZigzagLine);
    // Displaying the callout writes its thickness back, which must not count as a change of the document.
    callout->SetThickness(callout->GetThickness());
    // Done last, when the break, its lines and its callout are all in place.
    InvalidateView(view);
    return callout;
}

} // namespace vqt

VQTMathPoint2D GetPointInBrokenView(const IUnknown* view, VQTMathPoint2D point)
{
    const std::optional<vqt::BreakGap> gap = vqt::GapOf(view);
    return gap ? point + gap->ShiftAt(point) : point;
}

// The inverse of GetPointInBrokenView, for taking a point of the drawn view back to the model's
// geometry.
VQTMathPoint2D GetPointInUnbrokenView(const IUnknown* view, VQTMathPoint2D point)
{
    const std::optional<vqt::BreakGap> gap = vqt::GapOf(view);
    return gap ? gap->Unshifted(point) : point;
}

vqt::Segment2D TranslateWithBroken(const IUnknown* view, vqt::Segment2D segment)
{
    // Moves just the two ends. A segment that spans the gap stays in one piece, stretched or
    // shortened, where BreakGap::Break would cut it in two.
    return {GetPointInBrokenView(view, segment.start), GetPointInBrokenView(view, segment.end)};
}

// Moves the whole bag rigidly by the shift found at one point, so its shape is kept even where it
// reaches across a break line.
void TranslateBagRepWithPoint(VQT2DBagRep& bag, VQTMathPoint2D point, const IUnknown* view)
{
    const VQTMathVector2D shift = GetPointInBrokenView(view, point) - point;
    // The translation multiplies from the left, so it applies after the matrix that the bag
    // already has and is not scaled or turned by it.
    bag.SetMatrix(VQT3x3Matrix::Translation(shift) * bag.GetMatrix().value_or(VQT3x3Matrix()));
}
