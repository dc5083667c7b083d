/*
 * Places the arrows and texts of a callout from the profile of its definition. Both layouts find
 * the view first, turn the profile into points of that view, and then put text beyond those points
 * in multiples of its own height. Sizes given on paper are divided by the scale of the view, so
 * that they look the same at every scale. A layout that lacks its view, direction or profile
 * returns early and leaves the markup where it was.
 */
#include "CalloutLayout.h"

#include "annotation/TextProperties.h"
#include "model/Feature.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

/// Details are labelled at their upper right, where an open circle has its opening.
constexpr double kLabelAngle = 45;

// Falls back to 1 without a make-up, so callers can divide by the result.
double ScaleAt(const IUnknown* element)
{
    const VQTIDftViewMakeUp_var makeUp = MakeUpOfMarkup(element);
    return makeUp ? makeUp->GetScale() : 1.0;
}

/// Centres a text `gap` of its own heights beyond a point.
void PlaceText(const VQTIDrwAnnotation_var& text, VQTMathPoint2D point, VQTMathVector2D outwards, double gap)
{
    const VQTIDrwTextProperties_var properties = text;
    double height = 0;
    // The height is a paper size, so it is divided by the scale: a gap of 0.9 with height 5 in a
    // view at 0.5 gives 0.9 * 5 / 0.5 = 9 units of the view.
    if (properties && SUCCEEDED(properties->GetFontSize(height)))
        text->SetPosition(point + gap * height / ScaleAt(text) * outwards);
}

// `sight` must have length 1, as it is multiplied by the arrow length. The arrow always points
// along it; the anchor decides whether its tip or its tail touches the profile.
void PlaceEnd(const VQTIDrwMarkupArrow_var& arrow, const VQTIDrwAnnotation_var& text, VQTMathPoint2D end,
              VQTMathVector2D sight, CalloutAnchor anchor)
{
    const VQTMathVector2D outwards = anchor == CalloutAnchor::Iso ? -sight : sight;
    // The end of the arrow away from the profile, which the text must clear. Without an arrow it
    // is the profile's end itself.
    const VQTMathPoint2D farEnd = end + (arrow ? arrow->GetLength() * SizeFactorOf(*arrow) : 0.0) * outwards;
    if (arrow) {
        // An arrow's position is its tip. For Iso the tip touches the profile and the tail reaches
        // back; otherwise the tail touches it and the tip lies one length ahead.
        arrow->SetPosition(anchor == CalloutAnchor::Iso ? end : farEnd);
        arrow->SetAngle(ToDegrees(sight.Angle()));
    }
    PlaceText(text, farEnd, outwards, 0.9);
}

/// The point of a profile that lies farthest in a direction.
std::optional<VQTMathPoint2D> Outermost(const VQTISketch& sketch, VQTMathVector2D direction)
{
    std::vector<VQTMathPoint2D> points;
    const auto curves = sketch.GetComponents<IDMCurve2D>();
    // A lone circle is solved exactly from the angle; other profiles are only as exact as their
    // tessellation. Components are counted from 1.
    if (const IDMCircle2D_var circle = curves.Size() == 1 ? curves[1] : nullptr)
        return circle->GetArc().PointAt(direction.Angle());
    for (const IDMCurve2D_var& curve : curves) std::ranges::copy(Tessellate(curve->GetCurve()), back_inserter(points));
    if (points.empty()) return std::nullopt;
    return std::ranges::max(points, {}, [&](VQTMathPoint2D point) { return direction.Dot(point.FromOrigin()); });
}

} // namespace

VQTIView_var ViewOfCallout(const VQTIDrwCallout& callout)
{
    // The callout's own view takes precedence over the one known to the definition.
    if (const VQTIView_var view = VQTIDrwEltInView_var(&callout)->GetView()) return view;
    const VQTIViewDefinition_var definition = callout.GetDefinition();
    return definition ? definition->GetCalloutView() : nullptr;
}

VQTIDftViewMakeUp_var MakeUpOfMarkup(const IUnknown* element)
{
    const Ref<Feature> feature = element;
    // The callout is sought before the view, because a copied callout may have no view above it
    // and must go through its definition.
    const VQTIDrwCallout_var callout = feature->FindUpwards<VQTIDrwCallout>();
    const VQTIView_var view = callout ? ViewOfCallout(*callout) : feature->FindUpwards<VQTIView>();
    return view ? view->GetMakeUp() : nullptr;
}

double SizeFactorOf(const VQTIDrwMarkupArrow& arrow)
{
    const VQTIDrwProfileCallout_var callout = VQTISpecObject_var(&arrow)->GetFather();
    const bool keepsSize = callout && (KindWordOf(*callout) & ProfileStyle::kScaleMask) != 0;
    // At a view scale of 0.5 the factor is 2, so an arrow length of 10 takes 20 units of the view
    // and still measures 10 on paper.
    return keepsSize ? 1 / ScaleAt(&arrow) : 1.0;
}

void LayOut(const VQTIDrwProfileCallout& callout)
{
    const Ref<VQTIDirectedDefinition> definition = callout.GetDefinition();
    const VQTIView_var view = ViewOfCallout(callout);
    const auto direction = definition ? definition->GetDirection() : std::nullopt;
    if (!view || !direction) return;

    const VQTDrwCoordConverter converter(view);
    std::vector<VQTMathPoint2D> points;
    for (const VQTMathPoint point : definition->GetProfilePoints()) points.push_back(converter.SpaceToView(point));
    // The segments below read the second and the last but one point, so two points are the
    // minimum. With exactly two, both ends use the same segment.
    if (points.size() < 2) return;

    // Each arrow stands at right angles to its own segment, and both on the same side of the profile.
    const VQTMathVector2D first = (points[1] - points[0]).Normalized().Perpendicular();
    const VQTMathVector2D last = (points.back() - points[points.size() - 2]).Normalized().Perpendicular();
    // The side is decided once, from the first segment, and applied to both ends. A first normal
    // of (0, 1) against a direction of (0, -1) in the view gives -1, which turns both normals
    // round.
    const double side = first.Dot(converter.SpaceToView(*direction)) < 0 ? -1 : 1;
    PlaceEnd(callout.GetFirstArrow(), callout.GetFirstText(), points.front(), side * first, callout.GetAnchor());
    PlaceEnd(callout.GetSecondArrow(), callout.GetSecondText(), points.back(), side * last, callout.GetAnchor());
}

void LayOut(const VQTIDrwDetailCallout& callout)
{
    const VQTIDetail_var definition = callout.GetDefinition();
    const VQTISketch_var sketch = definition ? definition->GetProfileSketch() : nullptr;
    const auto outwards = VQTMathVector2D::AtAngle(ToRadians(kLabelAngle));
    const auto point = sketch ? Outermost(*sketch, outwards) : std::nullopt;
    if (!point) return;

    const bool hasLeader = KindWordOf(callout) == DetailKind::kLeader;
    const bool hasOpening = !hasLeader && sketch->GetComponents<IDMCurve2D>().Size() == 1;
    // With a leader the text stands well clear to leave room for it; in an opening it is centred
    // on the profile point itself.
    PlaceText(callout.GetFirstText(), *point, outwards, hasLeader ? 2.5 : hasOpening ? 0.0 : 0.9);

    const VQTIDrwEltWithLeader_var text = callout.GetFirstText();
    if (const VQTIDrwLeader_var leader = text ? text->GetLeader(1) : nullptr) leader->SetTip(*point);
    if (const VQTIDrwMarkupArrow_var arrow = callout.GetFirstArrow()) {
        arrow->SetPosition(*point);
        // Turned by half a circle, to 225 degrees, the arrow points inwards with its tip on the
        // profile and its tail at the upper right.
        arrow->SetAngle(kLabelAngle + 180);
    }
}

} // namespace vqt
