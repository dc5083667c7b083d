/*
 * Turns a walk over a tree of reps into calls on a painter. `OpenRep` pushes a level with the
 * matrix, the look and the attributes imposed on children, and `CloseRep` pops it; in between, the
 * drawing methods place geometry by the innermost level and use the current pen. `Paint` walks the
 * tree twice, so that lines come after areas, while `PaintedBox` walks it once with a painter that
 * only gathers a box.
 */
#include "visualisation/Render.h"

#include "visualisation/CustomRep.h"
#include "visualisation/Paint.h"

VQT_DEFINE_PLATFORM_CLASS(VQTRender, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTPickingInsideRender, VQTRender);
VQT_DEFINE_PLATFORM_CLASS(VQTPickingInsidePolygonRender, VQTPickingInsideRender);

namespace {

using vqt::Inheritance;

/// Half the size of a marker on paper, in millimetres.
constexpr double kMarkerRadius = 1.0;

/// `own`, with the given attributes taken from `outer`.
VQTGraphicAttributeSet Inherit(VQTGraphicAttributeSet own, const VQTGraphicAttributeSet& outer, Inheritance taken)
{
    if (Includes(taken, Inheritance::Colour)) own.SetColorRGBA(outer.GetRgb());
    if (Includes(taken, Inheritance::Thickness)) own.SetThickness(outer.GetThickness());
    if (Includes(taken, Inheritance::LineType)) own.SetLineType(outer.GetLineType());
    // Priority is not part of the inheritance mask: it is taken from outside just where the set
    // has none of its own.
    if (own.GetPriority() == VQTDftVisualObjectTypes::None) own.SetPriority(outer.GetPriority());
    return own;
}

// Attributes equal to those of a freshly made set count as not chosen. `IsDrawable` then takes
// them from the rep, so a primitive that asks for the default colour gets the rep's colour.
Inheritance LeftAtDefault(const VQTGraphicAttributeSet& attributes)
{
    const VQTGraphicAttributeSet plain;
    return (attributes.GetRgb() == plain.GetRgb() ? Inheritance::Colour : Inheritance::None) |
           (attributes.GetThickness() == plain.GetThickness() ? Inheritance::Thickness : Inheritance::None) |
           (attributes.GetLineType() == plain.GetLineType() ? Inheritance::LineType : Inheritance::None);
}

// True if the two axes stay equally long and perpendicular, mirrored or not. Scaling by 2 both
// ways gives squared lengths 4 and 4 and passes; scaling only x gives 4 and 1 and fails. The
// tolerance is relative to the first squared length, so the scale itself does not matter.
bool KeepsCircles(const VQT3x3Matrix& matrix)
{
    constexpr double kTolerance = 1e-6;
    const double first = matrix.first.Dot(matrix.first);
    return std::abs(first - matrix.second.Dot(matrix.second)) <= kTolerance * first &&
           std::abs(matrix.first.Dot(matrix.second)) <= kTolerance * first;
}

void PaintMarker(vqt::Painter& painter, VQTMathPoint2D centre, vqt::PointSymbol symbol, const vqt::Pen& pen)
{
    constexpr double r = kMarkerRadius;
    const auto cross = [&](VQTMathVector2D arm) {
        painter.Stroke(std::array{centre - arm, centre + arm}, pen);
        painter.Stroke(std::array{centre - arm.Perpendicular(), centre + arm.Perpendicular()}, pen);
    };
    const auto fill = [&](vqt::Contour contour) { painter.Fill({&contour, 1}, pen.colour); };
    const auto corner = [&](double x, double y) { return centre + VQTMathVector2D{x, y}; };

    using enum vqt::PointSymbol;
    switch (symbol) {
    case Plus: return cross({r, 0});
    // The inner circle has half the radius; the outer one comes from the case below.
    case DoubleCircle: painter.StrokeArc({centre, r / 2}, pen); [[fallthrough]];
    case Circle: return painter.StrokeArc({centre, r}, pen);
    case Disc: return fill(vqt::Tessellate(vqt::Arc2D{centre, r}));
    case Square: return fill({corner(-r, -r), corner(r, -r), corner(r, r), corner(-r, r)});
    case Dot: return fill(vqt::Tessellate(vqt::Arc2D{centre, r / 3}));
    case SmallDot: return fill(vqt::Tessellate(vqt::Arc2D{centre, r / 6}));
    case Star: cross({r, 0}); [[fallthrough]];
    // A star is an upright cross plus this diagonal one. Symbols without a case of their own get
    // the diagonal cross alone.
    default: return cross({r, r});
    }
}

/// Gathers the box around what is painted, taken back from paper by `fromPaper`.
class BoxPainter final : public vqt::Painter {
public:
    explicit BoxPainter(const VQT3x3Matrix& fromPaper) : fromPaper_(fromPaper) {}

    const VQTMathBox2D& GetBox() const { return box_; }

    void Stroke(std::span<const VQTMathPoint2D> points, const vqt::Pen&) override
    {
        for (const VQTMathPoint2D point : points) box_.Add(fromPaper_ * point);
    }

    // A render hands over arcs only under a map that keeps circles, and so does its inverse.
    void StrokeArc(const vqt::Arc2D& arc, const vqt::Pen&) override
    {
        box_.Add(vqt::BoxOf(vqt::Transformed(arc, fromPaper_)));
    }

    void Fill(std::span<const vqt::Contour> contours, vqt::Rgb) override
    {
        // The corners are enough for a box, so the closing edge is left out.
        for (const vqt::Contour& contour : contours) Stroke(contour, {});
    }

    void Write(const vqt::TextRun& run) override { Stroke(vqt::EstimateTextOutline(run), {}); }

private:
    VQT3x3Matrix fromPaper_;
    VQTMathBox2D box_;
};

} // namespace

bool VQTRender::OpenRep(const VQTRep& rep)
{
    const Level& outer = levels_.back();
    const VQTGraphicAttributeSet& own = rep.GetGraphicAttributeSet();
    // Copied now because the push below may move the levels and leave `outer` dangling.
    const bool withinInstance = outer.showsInstance;
    // The rep's own look gives way only to what its ancestors impose. Its own inheritance mode
    // joins the mask for its children: a red bag that imposes colour stays red itself and turns a
    // blue child red.
    levels_.push_back({outer.matrix, Inherit(own, outer.look, outer.imposed), outer.imposed | rep.GetInheritanceMode(),
                       rep.ShowsInstance() || (withinInstance && rep.IsSharedByInstances()), outer.unpickable});
    pen_ = vqt::PenOf(levels_.back().look);

    // Asked before the tests for hidden reps, in the same order as in
    // `VQT2DBagRep::ComputeBoxWithin`, so that both charge the budget for the same reps.
    if (!budget_->Admits(rep, withinInstance)) return false;
    if ((rep.IsHidden() || rep.IsFiltered()) && !ShowsHidden()) return false;
    if (!IsPicking()) return !rep.IsPickOnly();
    // What cannot be picked is walked as the paint walks it, drawing nothing, so that a pick goes through the same
    // reps as the paint and stops at the same element.
    Level& level = levels_.back();
    level.unpickable = level.unpickable || own.GetPickMode() != vqt::PickMode::Pickable;
    return !level.unpickable || !rep.IsPickOnly();
}

void VQTRender::CloseRep()
{
    // This also drops the matrix changes made since the rep was opened, so no drawing code has to
    // undo them. The level was pushed even if `OpenRep` returned false, hence every open needs its
    // close.
    levels_.pop_back();
}

void VQTRender::MultiplyMatrix(const VQT3x3Matrix& matrix)
{
    // Multiplied from the right: the matrix added last is the first to act on a point.
    levels_.back().matrix = levels_.back().matrix * matrix;
}

bool VQTRender::IsInPass() const
{
    using enum VQTDftVisualObjectTypes;
    if (levels_.back().unpickable) return false;
    const VQTDftVisualObjectTypes priority = levels_.back().look.GetPriority();
    const bool isArea = priority == MaterialImage || priority == AreaFill;
    // Compared with the opposite pass, so a pass that is neither `Areas` nor `Lines` lets both
    // kinds through. The rep's priority decides the kind, not the geometry being drawn.
    return options_.pass != (isArea ? Pass::Lines : Pass::Areas);
}

bool VQTRender::IsDrawable(const VQTGraphicAttributeSet& attributes, int)
{
    const Level& level = levels_.back();
    // A primitive with its own colour and a default thickness keeps the colour, unless an ancestor
    // imposes one, and takes the rep's thickness.
    pen_ = vqt::PenOf(Inherit(attributes, level.look, level.imposed | LeftAtDefault(attributes)));
    if (attributes.IsHidden() && !ShowsHidden()) return false;
    return !IsPicking() || attributes.GetPickMode() == vqt::PickMode::Pickable;
}

void VQTRender::DrawPolyline(std::span<const VQTMathPoint2D> points)
{
    if (!IsInPass() || points.size() < 2) return;
    placed_.clear();
    for (const VQTMathPoint2D point : points) placed_.push_back(levels_.back().matrix * point);
    painter_.Stroke(placed_, pen_);
}

void VQTRender::DrawArc(const vqt::Arc2D& arc)
{
    // The negated comparison drops empty and reversed arcs as well as NaN angles. Callers have to
    // put the angles in ascending order first.
    if (!IsInPass() || !(arc.endAngle > arc.startAngle)) return;
    const VQT3x3Matrix& matrix = levels_.back().matrix;
    // An uneven scale makes an ellipse, which an `Arc2D` cannot hold, and `std::get` below would
    // throw. The arc is therefore split in its own coordinates and its points are placed one by
    // one.
    if (!KeepsCircles(matrix)) return DrawPolyline(vqt::Tessellate(arc));
    painter_.StrokeArc(std::get<vqt::Arc2D>(vqt::Transformed(arc, matrix)), pen_);
}

void VQTRender::DrawArea(std::span<const vqt::Contour> contours, vqt::Rgb colour)
{
    if (!IsInPass() || contours.empty()) return;
    std::vector<vqt::Contour> placed(contours.begin(), contours.end());
    for (vqt::Contour& contour : placed) {
        for (VQTMathPoint2D& point : contour) point = levels_.back().matrix * point;
    }
    painter_.Fill(placed, colour);
}

void VQTRender::DrawText(std::string_view text, VQTMathPoint2D anchor, double height, double angle)
{
    if (!IsInPass() || text.empty()) return;
    painter_.Write(vqt::PlaceText({text, anchor, height, angle, pen_.colour}, levels_.back().matrix));
}

void VQTRender::DrawMarker(VQTMathPoint2D point, vqt::PointSymbol symbol)
{
    // Only the centre goes through the matrix. The symbol keeps its size on paper at any scale.
    if (IsInPass()) PaintMarker(painter_, levels_.back().matrix * point, symbol, {pen_.colour, pen_.width, {}});
}

void vqt::Paint(const VQTRep& rep, Painter& painter)
{
    for (const VQTRender::Pass pass : {VQTRender::Pass::Areas, VQTRender::Pass::Lines}) {
        VQTRender render(painter, {.pass = pass});
        rep.Draw(&render);
    }
}

VQTMathBox2D vqt::PaintedBox(const VQTRep& rep, const VQTMathTransformation2D& placement, UnfoldingBudget* budget)
{
    // Painting on paper and mapping back gives markers their true extent: at scale 2, a circle
    // marker at x = 5 is painted from 9 to 11 and comes back as 4.5 to 5.5. A placement without an
    // inverse is left out in both directions.
    const std::optional<VQT3x3Matrix> fromPaper = placement.Inverse();
    BoxPainter painter(fromPaper.value_or(VQT3x3Matrix{}));
    VQTRender render(painter, {.budget = budget});
    if (fromPaper) render.MultiplyMatrix(placement);
    rep.Draw(&render);
    return painter.GetBox();
}
