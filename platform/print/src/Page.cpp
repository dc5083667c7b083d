/*
 * Lays an image out on paper and filters what it draws on the way to a file format. LayOut settles
 * the paper's size, the placement that maps the image to it, and the clip area, or throws
 * PrintFailure if no usable page results. Paint then runs the image through a PlacingPainter,
 * which moves shapes into the paper's coordinates, drops those that are out of range, adapts
 * colours and passes the rest to the writer's painter. The writers rely on this: several take the
 * first point of a shape without looking whether there is one.
 */
#include "print/Page.h"

#include "CairoPainter.h"
#include "runtime/Text.h"
#include "visualisation/CustomRep.h"

namespace vqt {
namespace {

// Limits in millimetres that keep every number within what all the formats can express.
constexpr double kShortestLength = 0.01;
constexpr double kLongestPaper = 100'000;
// Even this distance is 50 million units of 0.01 mm, well within a 32-bit coordinate.
constexpr double kFarthest = 500'000;
constexpr double kTallestText = 2'000;

using Transformation = VQTMathTransformation2D;
using ColourMode = VQTPrintParameters::ColourMode;

/// False for what is not a number.
bool IsWithin(double value, double lowest, double highest)
{
    // Comparisons with NaN are false, so the checks built on this function also reject broken
    // coordinates.
    return value >= lowest && value <= highest;
}

bool IsNearPaper(VQTMathPoint2D point)
{
    return IsWithin(point.x, -kFarthest, kFarthest) && IsWithin(point.y, -kFarthest, kFarthest);
}

bool IsPaperLength(double length)
{
    return IsWithin(length, kShortestLength, kLongestPaper);
}

/// The grey of the same luminance, in the encoding of the screen's colours.
std::uint8_t GreyOf(Rgb colour)
{
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The channels are made linear, weighted and encoded again. The weights add up to 1, so greys
    // and white keep their value, while pure red has a luminance of 0.2126 and becomes grey 127.
    const double luminance = 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
    const double encoded = luminance <= 0.0031308 ? 12.92 * luminance : 1.055 * std::pow(luminance, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(255 * encoded));
}

/// The paper's colour stays, so that what clears the paper clears it in every mode.
Rgb InMode(Rgb colour, ColourMode mode)
{
    switch (mode) {
    case ColourMode::Colour: break;
    case ColourMode::GreyScale: {
        const std::uint8_t grey = GreyOf(colour);
        return {grey, grey, grey};
    }
    // Everything but the paper's colour turns black, however light it is.
    case ColourMode::Monochrome: return colour == kPaperColour ? colour : Rgb{};
    }
    return colour;
}

/// Stands between an image and a writer, which therefore gets only sound shapes, in the paper's coordinates.
class PlacingPainter final : public Painter {
public:
    PlacingPainter(const Page& page, Painter& writer) : page_(page), writer_(writer) {}

    void Stroke(std::span<const VQTMathPoint2D> points, const Pen& pen) override
    {
        // One point out of range drops the whole line, not just a part of it.
        if (points.empty() || !Place(points, line_)) return;
        // A single point is doubled, so that writers get a start and an end.
        if (line_.size() == 1) line_.push_back(line_.front());
        writer_.Stroke(line_, OnPaper(pen));
    }

    void StrokeArc(const Arc2D& arc, const Pen& pen) override
    {
        // Placements scale both axes alike, so a circle remains a circle and an arc can stay an
        // arc.
        const Arc2D placed = std::get<Arc2D>(Transformed(arc, page_.placement));
        const bool sound = IsNearPaper(placed.centre) && IsWithin(placed.radius, kShortestLength, kFarthest);
        if (sound && placed.endAngle > placed.startAngle) writer_.StrokeArc(placed, OnPaper(pen));
    }

    void Fill(std::span<const Contour> contours, Rgb colour) override
    {
        std::vector<Contour> placed;
        for (const Contour& contour : contours) {
            // Contours of fewer than three points have no area and are skipped. A point out of
            // range gives up the entire fill, because leaving out one contour could fill a hole.
            if (contour.size() >= 3 && !Place(contour, placed.emplace_back())) return;
        }
        // Fills use InMode directly: the setting that prints white lines and texts in black must
        // not blacken white areas.
        if (!placed.empty()) writer_.Fill(placed, InMode(colour, page_.parameters.GetColourMode()));
    }

    void Write(const TextRun& run) override
    {
        TextRun placed = PlaceText(run, page_.placement);
        placed.colour = OnPaper(run.colour);
        if (run.text.empty() || !IsNearPaper(placed.anchor) ||
            !IsWithin(placed.height, kShortestLength, kTallestText)) {
            return;
        }
        // The area behind the text is cleared first, or it would cover the letters. It is measured
        // on the placed text, and so already in paper coordinates.
        if (page_.parameters.GetTextBlanking()) writer_.Fill(std::array{OutlineOf(placed)}, kPaperColour);
        writer_.Write(placed);
    }

private:
    bool Place(std::span<const VQTMathPoint2D> points, Contour& placed) const
    {
        placed.clear();
        for (const VQTMathPoint2D point : points) placed.push_back(page_.placement * point);
        return std::ranges::all_of(placed, IsNearPaper);
    }

    /// Of a line or a text.
    Rgb OnPaper(Rgb colour) const
    {
        const bool inBlack = colour == kPaperColour && page_.parameters.GetWhitePixel();
        return InMode(inBlack ? Rgb{} : colour, page_.parameters.GetColourMode());
    }

    /// A pen keeps its width and its dashes at any scale.
    Pen OnPaper(const Pen& pen) const
    {
        // An unusable width, be it zero, not a number or too large, becomes the thinnest line, and
        // the line is still drawn.
        const double width = IsWithin(pen.width, kShortestLength, kTallestText) ? pen.width : kShortestLength;
        return {OnPaper(pen.colour), width, pen.dashes};
    }

    const Page& page_;
    Painter& writer_;
    Contour line_;
};

VQTMathBox2D WithinMargins(const VQTPrintParameters& parameters)
{
    const auto [width, height] = parameters.GetCurrentForm();
    const auto [left, right, top, bottom] = parameters.GetMargins();
    // The y axis points upwards, so the bottom margin belongs to the low corner: 210 by 297 mm
    // with margins of 10 leave (10, 10) to (200, 287).
    return {{left, bottom}, {width - right, height - top}};
}

Transformation PlaceWithin(const VQTMathBox2D& area, const VQTMathBox2D& image, const VQTPrintParameters& parameters)
{
    using enum VQTPrintParameters::MapToPaper;

    // The rotation's value counts quarter turns. The size is taken after turning, as a quarter
    // turn swaps width and height.
    const double angle = static_cast<int>(parameters.GetRotation()) * VQTPI / 2;
    const VQTMathBox2D turned = image.Transformed(Transformation::Placement({}, angle, 1));
    const VQTMathVector2D size = turned.high - turned.low;
    const VQTMathVector2D room = area.high - area.low;

    double scale = parameters.GetMapToPaper() == ByScale ? parameters.GetScale() : 1;
    VQTMathVector2D offset = parameters.GetPosition().FromOrigin();
    if (parameters.GetMapToPaper() == FitToPage) {
        // The tighter direction decides, and the image is centred in the other. An image of 380 by
        // 277 in a room of 190 by 277 gets a scale of 0.5 and is moved up by 69.25.
        scale = std::min(room.x / size.x, room.y / size.y);
        offset = (room - scale * size) / 2;
    }
    // Written as a negation to catch NaN as well. An image without any extent gives an infinite
    // scale when fitted, which the second test finds.
    if (!(scale > 0) || !std::isfinite(scale)) throw PrintFailure("the scale is not a positive number");
    // Turning and scaling move the image's low corner. Subtracting where it ends up puts it at the
    // area's corner plus the offset.
    return Transformation::Placement(area.low + offset - scale * turned.low.FromOrigin(), angle, scale);
}

/// An empty intersection comes out as a box without area.
VQTMathBox2D Intersection(const VQTMathBox2D& area, const VQTMathBox2D& other)
{
    // Both corners are clamped into the area. If the other box lies wholly to the right of an area
    // that ends at 200, both get x = 200, which leaves no width.
    const auto within = [&area](VQTMathPoint2D point) {
        return VQTMathPoint2D{std::fmin(std::fmax(point.x, area.low.x), area.high.x),
                              std::fmin(std::fmax(point.y, area.low.y), area.high.y)};
    };
    return {within(other.low), within(other.high)};
}

void RequirePaper(double width, double height)
{
    if (IsPaperLength(width) && IsPaperLength(height)) return;
    throw PrintFailure("there is no paper of " + FormatNumber(width) + " by " + FormatNumber(height) + " mm");
}

} // namespace

Page Page::LayOut(VQTPrintImage_var image, const VQTPrintParameters& parameters)
{
    // Has to be read before the next statement moves `image` away.
    const VQTMathBox2D box = image->GetBox();
    Page page{.image = std::move(image), .parameters = parameters};
    if (parameters.GetUseImageTitle()) page.title = page.image->GetDescription();

    if (parameters.GetUseImageFormat()) {
        page.width = box.high.x - box.low.x;
        page.height = box.high.y - box.low.y;
        RequirePaper(page.width, page.height);
        // Moves the image's low corner to the paper's origin: a box that starts at (50, 20) is
        // shifted by (-50, -20).
        if (!parameters.GetSaveWithImageReferentialKept()) page.placement.translation = -box.low.FromOrigin();
        page.clip = box.Transformed(page.placement);
        return page;
    }

    page.width = parameters.GetCurrentForm().width;
    page.height = parameters.GetCurrentForm().height;
    RequirePaper(page.width, page.height);
    const VQTMathBox2D area = WithinMargins(parameters);
    // Margins wider than the form give a negative length, which fails this test.
    if (!IsPaperLength(area.high.x - area.low.x) || !IsPaperLength(area.high.y - area.low.y) ||
        !IsNearPaper(area.low)) {
        throw PrintFailure("the margins leave no room");
    }
    page.placement = PlaceWithin(area, box, parameters);
    // Nothing is drawn in the margins, nor outside the image's box if that is smaller than the
    // area.
    page.clip = Intersection(area, box.Transformed(page.placement));
    return page;
}

void Page::Paint(Painter& painter) const
{
    PlacingPainter placing(*this, painter);
    image->Paint(placing);
}

} // namespace vqt
