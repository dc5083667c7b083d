/*
 * Gives 2D reps and graphic primitives their drawing and their boxes. Both work in the shape's own
 * coordinates, and the render does the placing. A custom rep holds a list of primitives and asks
 * the render about each before drawing it. Text is sized by an estimate from its letter count, and
 * text seen through a mirror is moved within its box so that it stays readable.
 */
#include "visualisation/CustomRep.h"
#include "visualisation/Render.h"

VQT_DEFINE_PLATFORM_CLASS(VQT2DLineRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQT2DArcCircleRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQT2DPointRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQT2DArrowSymbolRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQT2DCustomRep, VQT2DRep);

namespace {

VQT2DBoundingBox BoxAround(std::span<const VQTMathPoint2D> points)
{
    VQT2DBoundingBox box;
    for (const VQTMathPoint2D point : points) box.Add(point);
    return box;
}

/// The same arc with an end angle that is not below its start angle.
vqt::Arc2D Ascending(vqt::Arc2D arc)
{
    const double sweep = arc.endAngle - arc.startAngle;
    // Brings a negative sweep to the same end point going forward: from 350 to 10 degrees the
    // sweep of -340 becomes 20 and the end 370. A sweep of exactly one turn backwards becomes a
    // full circle.
    if (sweep < 0) arc.endAngle = arc.startAngle + std::fmod(sweep, 2 * VQTPI) + 2 * VQTPI;
    return arc;
}

std::vector<VQTMathPoint2D> EllipsePoints(const VQT3x3Matrix& placement, double startAngle, double endAngle)
{
    // 96 steps give 97 points, as both ends are included.
    constexpr int kSteps = 96;
    std::vector<VQTMathPoint2D> points;
    const vqt::Arc2D unit{.radius = 1};
    for (int step = 0; step <= kSteps; ++step)
        points.push_back(placement * unit.PointAt(std::lerp(startAngle, endAngle, double(step) / kSteps)));
    return points;
}

} // namespace

std::span<const VQTMathPoint2D> VQT2DLineRep::GetPoints() const
{
    // `points_` holds one of several containers, and the span looks into it without a copy, so it
    // must not outlive the rep or a change of its points.
    return std::visit([](const auto& points) { return std::span<const VQTMathPoint2D>(points); }, points_);
}

void VQT2DLineRep::ReverseLineRoute()
{
    std::visit([](auto& points) { std::ranges::reverse(points); }, points_);
}

void VQT2DLineRep::DrawShading(VQTRender& render) const
{
    render.DrawPolyline(GetPoints());
}

VQT2DBoundingBox VQT2DLineRep::ComputeBox() const
{
    return BoxAround(GetPoints());
}

void VQT2DArcCircleRep::DrawShading(VQTRender& render) const
{
    if (style_ == Style::Filled) render.DrawArea(std::array{vqt::Tessellate(Ascending(arc_))});
    // The angles are put in order first, because `DrawArc` draws nothing for an arc that ends
    // below its start.
    render.DrawArc(Ascending(arc_));
}

VQT2DBoundingBox VQT2DArcCircleRep::ComputeBox() const
{
    return vqt::BoxOf(Ascending(arc_));
}

void VQT2DPointRep::DrawShading(VQTRender& render) const
{
    render.DrawMarker(point_, symbol_);
}

vqt::Contour VQT2DArrowSymbolRep::Flanks() const
{
    const VQTMathVector2D back = -head_.length * head_.direction.Normalized();
    // Flanks that open to a straight line would be endless.
    constexpr double kWidestHalfAngle = vqt::ToRadians(80);
    // The length is measured along the arrow's axis, not along a flank. With length 3 and an angle
    // of 90 degrees, half the angle has tangent 1, so the flanks end 3 behind the tip and 3 to
    // either side.
    const VQTMathVector2D side = back.Perpendicular() * std::tan(std::min(std::abs(head_.angle) / 2, kWidestHalfAngle));
    return {head_.tip + back + side, head_.tip, head_.tip + back - side};
}

void VQT2DArrowSymbolRep::DrawShading(VQTRender& render) const
{
    using enum vqt::ArrowSymbol;
    if (head_.symbol == None) return;
    vqt::Contour outline = Flanks();
    if (head_.symbol == Filled) render.DrawArea({&outline, 1});
    // A blanked head is filled with white to cover what lies under it.
    if (head_.symbol == Blanked) render.DrawArea({&outline, 1}, vqt::kWhite);
    // The areas above close by themselves, but a polyline needs its first point repeated. Other
    // symbols keep the side opposite the tip open.
    if (head_.symbol == Filled || head_.symbol == Blanked || head_.symbol == Closed) outline.push_back(outline.front());
    render.DrawPolyline(outline);
}

VQT2DBoundingBox VQT2DArrowSymbolRep::ComputeBox() const
{
    return BoxAround(Flanks());
}

VQT2DRep_var vqt::MakeCurveRep(const Curve2D& curve)
{
    if (const auto* segment = std::get_if<Segment2D>(&curve)) return Make<VQT2DLineRep>(segment->start, segment->end);
    if (const auto* point = std::get_if<VQTMathPoint2D>(&curve)) return Make<VQT2DPointRep>(*point);
    if (const auto* arc = std::get_if<Arc2D>(&curve))
        return Make<VQT2DArcCircleRep>(arc->centre, arc->radius, arc->startAngle, arc->endAngle);
    // Curves with no rep of their own are split into points once, here, so their fineness does not
    // follow the scale they are later shown at.
    return Make<VQT2DLineRep>(Tessellate(curve));
}

void VQT2DLineGP::Draw(VQTRender& render) const
{
    render.DrawPolyline(points_);
}

VQT2DBoundingBox VQT2DLineGP::GetBoundingBox() const
{
    return BoxAround(points_);
}

void VQT2DMarkerGP::Draw(VQTRender& render) const
{
    render.DrawMarker(point_, symbol_);
}

void VQT2DArcCircleGP::Draw(VQTRender& render) const
{
    render.DrawArc(arc_);
}

VQT2DArcEllipseGP::VQT2DArcEllipseGP(const VQT3x3Matrix& placement, double startAngle, double endAngle)
    : outline_(EllipsePoints(placement, startAngle, endAngle))
{}

double vqt::EstimateTextWidth(std::string_view text, double height)
{
    constexpr double kLetterWidth = 0.85;
    // In UTF-8, the bytes after the first of a letter have the form 10xxxxxx and are not counted.
    // A text of one plain letter and one two-byte letter is 3 bytes but 2 letters, 17 wide at
    // height 10.
    const auto startsLetter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    return kLetterWidth * height * static_cast<double>(std::ranges::count_if(text, startsLetter));
}

vqt::Contour vqt::EstimateTextOutline(const TextRun& run)
{
    const VQTMathVector2D along = EstimateTextWidth(run.text, run.height) * VQTMathVector2D::AtAngle(run.angle);
    const VQTMathVector2D up = run.height * VQTMathVector2D::AtAngle(run.angle).Perpendicular();
    // The order matters to `PlaceText`, which uses corner 1 as the right end of the base line and
    // corner 3 as the top left.
    return {run.anchor, run.anchor + along, run.anchor + along + up, run.anchor + up};
}

bool vqt::ReadsUpright(VQTMathVector2D baseLine)
{
    constexpr double kUpright = 1e-9;
    const VQTMathVector2D way = baseLine.Normalized();
    // Text that runs straight up counts as upright, text that runs straight down or to the left
    // does not. The tolerance keeps rounding in x from deciding for a vertical line.
    return way.x > kUpright || (way.x >= -kUpright && way.y >= 0);
}

vqt::TextRun vqt::PlaceText(const TextRun& run, const VQTMathTransformation2D& placement)
{
    const VQTMathVector2D along = placement * VQTMathVector2D::AtAngle(run.angle);
    // The height grows by as much as the placement stretches the base line.
    TextRun placed{run.text, placement * run.anchor, run.height * along.Norm(), along.Angle(), run.colour};
    if (placement.Determinant() >= 0) return placed;

    // Glyphs are never shown from behind. The run fills the image of its box instead, read along the image of its base
    // line from the image of its top left corner, or the other way from the image of its base line's right end,
    // whichever reads upright.
    const Contour corners = EstimateTextOutline(run);
    if (ReadsUpright(along)) {
        // Mirrored in the x axis, a run at the origin with height 2 has its top left at (0, 2),
        // which lands on (0, -2). Starting there, the upright glyphs fill the mirrored box from -2
        // to 0.
        placed.anchor = placement * corners[3];
    } else {
        placed.anchor = placement * corners[1];
        placed.angle = (-along).Angle();
    }
    return placed;
}

VQT3x3Matrix VQT2DGeometricTextGP::Placement() const
{
    const VQTMathVector2D anchor{anchor_ == Anchor::BaseLeft ? 0 : vqt::EstimateTextWidth(text_, height_) / 2,
                                 anchor_ == Anchor::Centre ? height_ / 2 : 0};
    // The text is first shifted so that its anchor lies at the origin, then turned and moved to
    // the position; the other way round it would not turn about its anchor. A centred text 17 wide
    // and 10 high shifts by (-8.5, -5).
    return VQT3x3Matrix::Placement(position_, angle_, 1) * VQT3x3Matrix::Translation(-anchor);
}

void VQT2DGeometricTextGP::Draw(VQTRender& render) const
{
    render.DrawText(text_, Placement() * VQTMathPoint2D{}, height_, angle_);
}

VQT2DBoundingBox VQT2DGeometricTextGP::GetBoundingBox() const
{
    return VQT2DBoundingBox{{0, 0}, {vqt::EstimateTextWidth(text_, height_), height_}}.Transformed(Placement());
}

void VQT2DTextBlockGP::Draw(VQTRender& render) const
{
    // Seen through a mirror, the block is first turned over within its box, about the axis that leaves it reading
    // upright, so that each line keeps its place, its side of its underline and its justification. A turn over undoes
    // itself.
    const VQT3x3Matrix& shown = render.GetMatrix();
    const std::optional<VQT3x3Matrix> turn =
        shown.Determinant() < 0 ? TurnOver(vqt::ReadsUpright(shown * frame_.first)) : std::nullopt;
    if (turn) render.MultiplyMatrix(*turn);
    for (const auto& part : parts_) part->Draw(render);
    // The turn opened no level of its own, so without this the primitives drawn next in the same
    // rep would come out turned over.
    if (turn) render.MultiplyMatrix(*turn);
}

VQT2DBoundingBox VQT2DTextBlockGP::GetBoundingBox() const
{
    VQT2DBoundingBox parts;
    for (const auto& part : parts_) parts.Add(part->GetBoundingBox());
    VQT2DBoundingBox box = parts;
    for (const bool alongTheLines : {true, false}) {
        // The box is not told how the block will be seen, so it covers the block as it stands and
        // after either turn.
        if (const std::optional<VQT3x3Matrix> turn = TurnOver(alongTheLines)) box.Add(parts.Transformed(*turn));
    }
    return box;
}

std::optional<VQT3x3Matrix> VQT2DTextBlockGP::TurnOver(bool alongTheLines) const
{
    const std::optional<VQT3x3Matrix> toBox = frame_.Inverse();
    if (!toBox) return std::nullopt;
    const VQT3x3Matrix over =
        alongTheLines ? VQT3x3Matrix{{1, 0}, {0, -1}, {0, size_.y}} : VQT3x3Matrix{{-1, 0}, {0, 1}, {size_.x, 0}};
    // Read from the right: into the block's own box, over, and back. With a height of 10, a turn
    // along the lines takes (2, 3) to (2, 7), and a second one takes it back.
    return frame_ * over * *toBox;
}

void VQT2DCustomRep::AddGP(std::shared_ptr<const VQTGraphicPrimitive> primitive,
                           const VQTGraphicAttributeSet& attributes)
{
    // Null primitives never get in, so the loops over the entries use them without a test.
    if (primitive) entries_.push_back({std::move(primitive), attributes});
}

std::shared_ptr<const VQTGraphicPrimitive> VQT2DCustomRep::GetGeomElement(int index) const
{
    return index >= 0 && index < std::ssize(entries_) ? entries_[index].primitive : nullptr;
}

void VQT2DCustomRep::DrawShading(VQTRender& render) const
{
    if (!OkToDraw(render)) return;
    for (int index = 0; const auto& [primitive, attributes] : entries_) {
        // The index counts refused entries as well, so that the one a pick reports fits
        // `GetGeomElement`.
        if (render.IsDrawable(attributes, index++)) primitive->Draw(render);
    }
}

VQT2DBoundingBox VQT2DCustomRep::ComputeBox() const
{
    VQT2DBoundingBox box;
    for (const Entry& entry : entries_) box.Add(entry.primitive->GetBoundingBox());
    return box;
}
