/*
 * Draws the fillings and outlines of regions. Hatching and dotting share TurnedRegion, which turns
 * the contours until the rows of the pattern run along x, cuts the rows at the contours and turns
 * the resulting points back. Both must ask IsCoarserThan before they walk the rows, and draw a
 * plain area if it says no. Colouring and perforated polygons are plain areas from the start, and
 * VQTDrwShapeRep draws just the outlines.
 */
#include "drafting/PatternReps.h"

#include "visualisation/Render.h"

#include <ranges>

VQT_DEFINE_PLATFORM_CLASS(VQTDrwHatchingRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwDottingRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwColoringRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwShapeRep, VQT2DRep);
VQT_DEFINE_PLATFORM_CLASS(VQT2DPerforatedPolygonRep, VQT2DRep);

namespace {

// A pattern that is finer than this is drawn as a solid fill, which is what it would look like.
constexpr double kMostLines = 20'000;
// Far lower than for lines, since dots grow with the square: 500 rows of 500 dots are already
// 250,000.
constexpr double kMostDotsAcross = 500;

/// A region turned so that the rows of its pattern run along x.
class TurnedRegion {
public:
    TurnedRegion(std::vector<vqt::Contour> contours, double degrees)
        : contours_(std::move(contours)), back_(VQT3x3Matrix::Placement({}, vqt::ToRadians(degrees), 1))
    {
        const VQT3x3Matrix turn = VQT3x3Matrix::Placement({}, -vqt::ToRadians(degrees), 1);
        for (vqt::Contour& contour : contours_) {
            for (VQTMathPoint2D& point : contour) box_.Add(point = turn * point);
        }
    }

    // Measures by the diagonal, which is at least the height and the width. A pitch of zero or
    // less gives false, which keeps it out of the divisions in ForEachStretch.
    bool IsCoarserThan(double pitch, double mostRows) const
    {
        return pitch > 0 && (box_.IsEmpty() || (box_.high - box_.low).Norm() / pitch <= mostRows);
    }

    VQTMathPoint2D TurnBack(double x, double y) const { return back_ * VQTMathPoint2D{x, y}; }

    /// Calls `visit(y, from, to)` for each stretch of each row that lies inside.
    void ForEachStretch(double pitch, double offset, const auto& visit) const
    {
        if (box_.IsEmpty()) return;
        // Rows are counted from the offset, not from the edge of the box, so regions with the same
        // pattern line up. With a lower edge at 3, an offset of 1 and a pitch of 4, the first row
        // is number 1, at y = 5.
        const double first = std::ceil((box_.low.y - offset) / pitch);
        // The last row may lie above the box, where it meets no edge and yields nothing.
        for (int row = 0; row <= (box_.high.y - box_.low.y) / pitch; ++row) {
            const double y = offset + (first + row) * pitch;
            const std::vector<double> crossings = CrossingsAt(y);
            // Sorted crossings pair up as entry and exit, which leaves holes blank: 0, 4, 6 and 10
            // give the stretches 0 to 4 and 6 to 10.
            for (std::size_t exit = 1; exit < crossings.size(); exit += 2) {
                if (crossings[exit - 1] < crossings[exit]) visit(y, crossings[exit - 1], crossings[exit]);
            }
        }
    }

private:
    std::vector<double> CrossingsAt(double y) const
    {
        std::vector<double> crossings;
        for (const vqt::Contour& contour : contours_) {
            for (std::size_t index = 0; index < contour.size(); ++index) {
                const VQTMathPoint2D a = contour[index];
                const VQTMathPoint2D b = contour[(index + 1) % contour.size()];
                // An end that lies on the row counts as below it, so a contour passing through a
                // corner crosses once. Level edges do not count at all, which rules out a division
                // by zero.
                if ((a.y > y) != (b.y > y)) crossings.push_back(std::lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
            }
        }
        // A NaN among the values would break the ordering that the sort needs.
        std::erase_if(crossings, [](double x) { return !std::isfinite(x); });
        std::ranges::sort(crossings);
        return crossings;
    }

    std::vector<vqt::Contour> contours_;
    VQT3x3Matrix back_;
    VQT2DBoundingBox box_;
};

} // namespace

vqt::RegionRep::RegionRep(std::vector<Contour> contours, const VQTGraphicAttributeSet& attributes)
    : contours_(std::move(contours))
{
    SetGraphicAttributeSet(attributes);
}

VQT2DBoundingBox vqt::RegionRep::ComputeBox() const
{
    VQT2DBoundingBox box;
    for (const VQTMathPoint2D point : contours_ | std::views::join) box.Add(point);
    return box;
}

void VQTDrwHatchingRep::DrawShading(VQTRender& render) const
{
    if (!OkToDraw(render)) return;
    const TurnedRegion region(GetContours(), lines_.angle);
    // For picking, the last family answers for the whole area, so the gaps between the lines can
    // be hit too.
    if ((render.IsPicking() && isLast_) || !region.IsCoarserThan(lines_.pitch, kMostLines))
        return render.DrawArea(GetContours());
    region.ForEachStretch(lines_.pitch, lines_.offset, [&](double y, double from, double to) {
        render.DrawPolyline(std::array{region.TurnBack(from, y), region.TurnBack(to, y)});
    });
}

void VQTDrwDottingRep::DrawShading(VQTRender& render) const
{
    if (!OkToDraw(render)) return;
    const double pitch = grid_.pitch;
    const TurnedRegion region(GetContours(), grid_.angle);
    if (render.IsPicking() || !region.IsCoarserThan(pitch, kMostDotsAcross)) return render.DrawArea(GetContours());

    region.ForEachStretch(pitch, 0, [&](double y, double from, double to) {
        // The rows have no offset here, so y / pitch is the row number. For odd rows below zero
        // fmod gives -1, hence the comparison with 0 and not with 1.
        const bool shifted = grid_.staggered && std::fmod(std::round(y / pitch), 2) != 0;
        const double shift = shifted ? pitch / 2 : 0;
        // The first place of the grid at or after the start of the stretch: with a pitch of 2, a
        // shift of 1 and a start at 3.5, that is 5.
        const double first = shift + pitch * std::ceil((from - shift) / pitch);
        for (int dot = 0; dot * pitch < to - first; ++dot)
            render.DrawMarker(region.TurnBack(first + dot * pitch, y), vqt::PointSymbol::SmallDot);
    });
}

void VQTDrwColoringRep::DrawShading(VQTRender& render) const
{
    render.DrawArea(GetContours());
}

void VQTDrwShapeRep::DrawShading(VQTRender& render) const
{
    // Taken as a copy, because the first point is added at the end to close the outline.
    for (vqt::Contour outline : GetContours()) {
        if (!outline.empty()) outline.push_back(outline.front());
        render.DrawPolyline(outline);
    }
}

void VQT2DPerforatedPolygonRep::DrawShading(VQTRender& render) const
{
    render.DrawArea(GetContours(), material_.meanColour);
}
