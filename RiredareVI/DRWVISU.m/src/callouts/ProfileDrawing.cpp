/*
 * Draws a section or a projection callout: the line through its corners, then an arrow with its
 * text at the first point and, unless the layout has only a first end, at the last one. The line
 * comes first because drawing it may move the outer points, and the ends are placed at the moved
 * ones. Each segment is split into two end pieces and a middle, and the callout's kind word
 * decides which of them appear.
 */
#include "ProfileDrawing.h"

#include "annotation/Text.h"
#include "drafting/GenerationTolerance.h"
#include "drafting/ModelToolboxes.h"
#include "visualisation/Toolboxes.h"

using vqt::ProfileStyle;

std::vector<VQTMathPoint2D> ProfileInView(std::span<const VQTMathPoint> corners, const VQTMathPlane& plane,
                                          const VQTIView& view)
{
    const VQTDrwCoordConverter converter(&view);
    std::vector<VQTMathPoint2D> points;
    // Project gives the corner's place within the plane, and EvalPoint turns that back into a
    // point in space, which is what the converter takes.
    for (const VQTMathPoint corner : corners)
        points.push_back(converter.SpaceToView(plane.EvalPoint(plane.Project(corner))));
    return points;
}

void ProfileDrawing::Draw(VQT2DBagRep& bag)
{
    // While the profile is being edited, its sketch is shown in place of the line.
    if (callout.GetTypeCode() >= 0) DrawSegments(bag);
    DrawEnd(bag, {callout.GetFirstArrow(), callout.GetFirstText(), points.front()});
    if (Layout() != ProfileStyle::kFirstEndOnly)
        DrawEnd(bag, {callout.GetSecondArrow(), callout.GetSecondText(), points.back()});
}

int ProfileDrawing::KindWord() const
{
    return vqt::KindWordOf(callout);
}

double ProfileDrawing::EndLengthInView() const
{
    using Services = VQTDftGenEScaleServices;
    // The end length is divided by the view's scale if a scale bit is set: a length of 10 in a
    // view of scale 2 becomes 5. Without the bit or a make-up the scale counts as 1.
    const bool keepsSize = (KindWord() & ProfileStyle::kScaleMask) != 0;
    const VQTIDftViewMakeUp_var makeUp = keepsSize ? VQTDftModelToolbox::FindMakeup(&view) : nullptr;
    const double scale = makeUp ? makeUp->GetScale() : 1.0;
    const double least = Services::GetDftGenTolerance(Services::Tolerance::Length, VQTEpsilon);
    // A scale too close to zero to divide by gives no end length.
    return std::abs(scale) > least ? callout.GetEndLength() / scale : 0.0;
}

void ProfileDrawing::DrawSegments(VQT2DBagRep& bag)
{
    const double endLength = EndLengthInView();
    const bool acrossArrows = callout.GetArrowPosition() == vqt::ArrowPosition::Middle;
    // Needs at least one point, or the unsigned subtraction would wrap round. With a single point,
    // last is 0 and the loop does not run.
    const std::size_t last = points.size() - 1;
    const std::size_t lastDrawn = Layout() == ProfileStyle::kFirstEndOnly ? std::min<std::size_t>(last, 1) : last;

    for (std::size_t index = 1; index <= lastDrawn; ++index) {
        // These are references into points, so the lengthening below outlasts the loop and also
        // moves the ends that Draw reads afterwards. With an end length of 10 the line starts 5
        // before its first corner.
        VQTMathPoint2D& start = points[index - 1];
        VQTMathPoint2D& end = points[index];
        const VQTMathVector2D along = (end - start).Normalized();
        if (acrossArrows && index == 1) start = start - endLength / 2 * along;
        if (acrossArrows && index == last) end = end + endLength / 2 * along;
        DrawSegment(bag, {start, end}, along, endLength);
    }
}

void ProfileDrawing::DrawSegment(VQT2DBagRep& bag, vqt::Segment2D segment, VQTMathVector2D along,
                                 double endLength) const
{
    const auto drawPiece = [&](vqt::Segment2D piece, const VQTGraphicAttributeSet& attributes) {
        if (broken) piece = TranslateWithBroken(&callout, piece);
        tint.AddPiece(bag, vqt::Make<VQT2DLineRep>(piece.start, piece.end), attributes);
    };
    const VQTGraphicAttributeSet ends = CalloutAttributes(callout.GetEndThickness(), callout.GetEndLineType());
    // Two end pieces need room: with an end length of 10, a segment of 15 is drawn whole in the
    // style of the ends, and one of 25 keeps a middle of 5.
    if (2 * endLength > segment.start.DistanceTo(segment.end)) return drawPiece(segment, ends);

    const vqt::Segment2D middle{segment.start + endLength * along, segment.end - endLength * along};
    drawPiece({segment.start, middle.start}, ends);
    if (Layout() != ProfileStyle::kFirstEndOnly) drawPiece({segment.end, middle.end}, ends);
    if (Layout() == ProfileStyle::kEndsAndMiddles)
        drawPiece(middle, CalloutAttributes(callout.GetThickness(), callout.GetLineType()));
}

void ProfileDrawing::DrawEnd(VQT2DBagRep& bag, const End& end) const
{
    // An end whose arrow cannot be drawn shows nothing, not even its text.
    if (!vqt::Answers<VQTI2DGeoVisu>(end.arrow)) return;
    const auto endBag = vqt::Make<VQT2DBagRep>();

    VQTRep* const arrow = vqt::RepOf(end.arrow);
    const bool edited = callout.GetTypeCode() < 0;
    tint.Add(*endBag, arrow, edited ? VQTDftVisualObjectTypes::EditedCalloutArrow : VQTDftVisualObjectTypes::Callout);
    const bool hidden = VQTDftVisPropertiesToolbox::GetShowMode(end.arrow) == vqt::ShowMode::Hidden;
    // In data older than this version the arrow's hidden mode is not carried over to its
    // representation.
    if (arrow && hidden && version >= vqt::DataVersion::kHidesArrows) arrow->SetShowMode(vqt::ShowMode::Hidden);

    if (vqt::Answers<VQTIDrwSimpleText>(end.text)) tint.Add(*endBag, vqt::RepOf(end.text));
    if (vqt::Answers<VQTIDrwText>(end.text)) tint.Add(*endBag, vqt::RepOf(end.text));

    // Arrow and text share one bag, so a break moves both by the shift found at a single point.
    if (broken)
        TranslateBagRepWithPoint(*endBag, endsFollow == EndsFollow::Line ? end.point : end.arrow->GetPosition(),
                                 &callout);
    bag.AddChild(endBag);
}
