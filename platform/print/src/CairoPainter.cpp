/*
 * Draws pages through cairo and measures texts with the same font. PaintStacked clears the surface
 * to white, turns the y axis upwards and hands over page after page. PaintPage clips to the page's
 * area and lets the page paint itself into a CairoPainter. That painter leaves lines in cairo's
 * current path while the pen stays the same, and strokes them together once the pen changes, the
 * run is full, or a fill or text follows. Whoever uses the painter must call StrokeRun at the end,
 * or the last lines are lost.
 */
#include "CairoPainter.h"

#include "print/PrintableText.h"

namespace vqt {
namespace {

using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;

constexpr const char* kFontFamily = "DejaVu Sans";
constexpr double kCapitalHeightOfFont = 0.729;

// Stroking many lines at once halves the time; longer runs lose it again where cairo looks for their crossings.
constexpr int kLinesPerRun = 256;

// Cairo's font size is not the height of a capital, hence the division: capitals 7.29 high need a
// font size of 10. OutlineOf selects its font here too, so measured and drawn texts agree.
void SelectFont(cairo_t* context, double capitalHeight)
{
    cairo_select_font_face(context, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, capitalHeight / kCapitalHeightOfFont);

    // Hinting would make a text's length depend on the device.
    cairo_font_options_t* const options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

class CairoPainter final : public Painter {
public:
    explicit CairoPainter(cairo_t* context) : context_(context)
    {
        cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
        cairo_set_fill_rule(context_, CAIRO_FILL_RULE_EVEN_ODD);
    }

    // A line of more than two points that ends where it began is closed, so that its ends meet in
    // a join instead of two caps.
    void Stroke(std::span<const VQTMathPoint2D> points, const Pen& pen) override
    {
        JoinRun(pen);
        Trace(points);
        if (points.size() > 2 && points.front() == points.back()) cairo_close_path(context_);
    }

    void StrokeArc(const Arc2D& arc, const Pen& pen) override
    {
        JoinRun(pen);
        // Without a new subpath, cairo would draw a line from the end of the previous shape to the
        // start of the arc.
        cairo_new_sub_path(context_);
        cairo_arc(context_, arc.centre.x, arc.centre.y, arc.radius, arc.startAngle, arc.endAngle);
    }

    void Fill(std::span<const Contour> contours, Rgb colour) override
    {
        // The gathered lines share cairo's path with the contours. Stroking them first keeps them
        // out of the fill, and below it.
        StrokeRun();
        for (const Contour& contour : contours) Trace(contour);
        SetColour(colour);
        cairo_fill(context_);
    }

    void Write(const TextRun& run) override
    {
        StrokeRun();
        cairo_save(context_);
        cairo_translate(context_, run.anchor.x, run.anchor.y);
        cairo_rotate(context_, run.angle);
        // The page's y axis points upwards, which would show the letters upside down, so it is
        // turned back for the text.
        cairo_scale(context_, 1, -1);
        SelectFont(context_, run.height);
        SetColour(run.colour);
        cairo_move_to(context_, 0, 0);
        cairo_show_text(context_, ToPrintableUtf8(run.text).c_str());
        // cairo_restore does not bring back an earlier path, so the point that the text leaves
        // behind is removed here.
        cairo_new_path(context_);
        cairo_restore(context_);
    }

    /// Draws the lines that have been gathered.
    void StrokeRun()
    {
        if (std::exchange(linesInRun_, 0) == 0) return;
        SetColour(pen_.colour);
        cairo_set_line_width(context_, pen_.width);
        // Round ends would close the short gaps of a wide dashed line.
        cairo_set_line_cap(context_, pen_.dashes.empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_dash(context_, pen_.dashes.data(), static_cast<int>(pen_.dashes.size()), 0);
        cairo_stroke(context_);
    }

private:
    void JoinRun(const Pen& pen)
    {
        // The old run has to be stroked before pen_ changes, since StrokeRun reads its colour,
        // width and dashes from there.
        if (linesInRun_ == kLinesPerRun || pen != pen_) StrokeRun();
        pen_ = pen;
        ++linesInRun_;
    }

    void Trace(std::span<const VQTMathPoint2D> points)
    {
        cairo_move_to(context_, points.front().x, points.front().y);
        for (const VQTMathPoint2D point : points.subspan(1)) cairo_line_to(context_, point.x, point.y);
    }

    void SetColour(Rgb colour)
    {
        cairo_set_source_rgb(context_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
    }

    cairo_t* context_;
    Pen pen_;
    int linesInRun_ = 0;
};

void PaintPage(cairo_t* context, const Page& page)
{
    const VQTMathVector2D extent = page.clip.high - page.clip.low;
    cairo_rectangle(context, page.clip.low.x, page.clip.low.y, extent.x, extent.y);
    cairo_clip(context);

    CairoPainter painter(context);
    page.Paint(painter);
    painter.StrokeRun();
}

} // namespace

void Check(cairo_status_t status)
{
    if (status != CAIRO_STATUS_SUCCESS) throw PrintFailure(cairo_status_to_string(status));
}

VQTMathVector2D StackedSize(Pages pages)
{
    VQTMathVector2D size;
    for (const Page& page : pages) size = {std::max(size.x, page.width), size.y + page.height};
    return size;
}

void PaintStacked(cairo_surface_t* surface, Pages pages, double unitsPerMillimetre)
{
    const CairoContext owned(cairo_create(surface));
    cairo_t* const context = owned.get();

    // On a page that is still transparent, cairo takes some forty times as long over scattered strokes.
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);

    cairo_scale(context, unitsPerMillimetre, -unitsPerMillimetre);
    for (const Page& page : pages) {
        // This shift stands before the save, so it adds up from page to page while the clip is
        // undone. Pages 297 and 210 high put their origins 297 and then 507 below the top.
        cairo_translate(context, 0, -page.height);
        cairo_save(context);
        PaintPage(context, page);
        cairo_restore(context);
    }
    // A cairo context keeps its first error and ignores later calls, so one check after all the
    // drawing is enough.
    Check(cairo_status(context));
}

Contour OutlineOf(const TextRun& run)
{
    constexpr double kMeasuringHeight = 100;
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 0, 0));
    const CairoContext context(cairo_create(surface.get()));
    SelectFont(context.get(), kMeasuringHeight);
    cairo_text_extents_t extents{};
    cairo_text_extents(context.get(), ToPrintableUtf8(run.text).c_str(), &extents);

    const auto place = VQTMathTransformation2D::Placement(run.anchor, run.angle, run.height / kMeasuringHeight);
    // Cairo's y axis points downwards here. A y_bearing of -75 and a height of 104 give a top of
    // max(100, 75) = 100 and a bottom of min(0, 75 - 104) = -29. For a text 5 high, these become 5
    // and -1.45.
    const double top = std::max(kMeasuringHeight, -extents.y_bearing);
    const double bottom = std::min(0.0, -extents.y_bearing - extents.height);
    Contour corners{{0, bottom}, {extents.x_advance, bottom}, {extents.x_advance, top}, {0, top}};
    for (VQTMathPoint2D& corner : corners) corner = place * corner;
    return corners;
}

} // namespace vqt
