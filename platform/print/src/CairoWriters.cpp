/*
 * Turns pages into PDF, PostScript or SVG by letting cairo stream a document into a string. PDF
 * and PostScript get a sheet per page, sized in points, while SVG gets one drawing in millimetres
 * with the pages below each other. All three paint through PaintStacked and end with Finish,
 * before which the bytes are incomplete.
 */
#include "CairoPainter.h"
#include "print/PrintableText.h"
#include "runtime/Text.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>

namespace vqt {
namespace {

// Paper of 210 by 297 mm comes to about 595.28 by 841.89 points.
constexpr double kPointsPerMillimetre = 72 / kMillimetresPerInch;

cairo_status_t AppendToString(void* bytes, const unsigned char* data, unsigned length)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

VQTMathVector2D SizeInPoints(const Page& page)
{
    return VQTMathVector2D{page.width, page.height} * kPointsPerMillimetre;
}

// The surface must have the page's size before this call, because showing the page ends it and
// later settings apply to the next one.
void ShowPage(cairo_surface_t* surface, const Page& page)
{
    PaintStacked(surface, {&page, 1}, kPointsPerMillimetre);
    cairo_surface_show_page(surface);
}

void Finish(cairo_surface_t* surface)
{
    // Finishing writes what cairo still holds back, which can itself fail, so the status is read
    // afterwards.
    cairo_surface_finish(surface);
    Check(cairo_surface_status(surface));
}

void AddComment(cairo_surface_t* postScript, const std::string& keyword, const std::string& value)
{
    // Cairo rejects comments of more than 255 characters, keyword and percent signs included. The
    // cut comes after the conversion to Latin-1, where a character is a single byte and cannot be
    // split.
    constexpr std::size_t kLongestValue = 200;
    if (value.empty()) return;
    const std::string comment = "%%" + keyword + ": " + ToPrintableLatin1(value).substr(0, kLongestValue);
    cairo_ps_surface_dsc_comment(postScript, comment.c_str());
}

/// Unless it is told, cairo gives a document the box of its first page's ink, not that of all its paper.
void NameDocumentBox(cairo_surface_t* postScript, Pages pages)
{
    VQTMathVector2D size;
    for (const Page& page : pages) {
        const VQTMathVector2D each = SizeInPoints(page);
        // The pages lie on separate sheets, so both directions take the largest value; StackedSize
        // adds up the heights instead.
        size = {std::max(size.x, each.x), std::max(size.y, each.y)};
    }
    const auto box = [](double width, double height) {
        return "0 0 " + FormatNumber(width) + " " + FormatNumber(height);
    };
    // The plain box takes whole numbers and is rounded up so as not to cut the paper: 595.28 by
    // 841.89 becomes 596 by 842.
    AddComment(postScript, "BoundingBox", box(std::ceil(size.x), std::ceil(size.y)));
    AddComment(postScript, "HiResBoundingBox", box(size.x, size.y));
}

} // namespace

std::string WritePdf(Pages pages, const DocumentInfo& info)
{
    // Declared before the surface, and so destroyed after it: if an exception passes through,
    // destroying the surface may still write to this string.
    std::string bytes;
    const VQTMathVector2D first = SizeInPoints(pages.front());
    const CairoSurface owned(cairo_pdf_surface_create_for_stream(&AppendToString, &bytes, first.x, first.y));
    cairo_surface_t* const surface = owned.get();

    for (const auto& [key, value] :
         {std::pair(CAIRO_PDF_METADATA_TITLE, info.title), std::pair(CAIRO_PDF_METADATA_CREATOR, info.creator)}) {
        if (!value.empty()) cairo_pdf_surface_set_metadata(surface, key, ToPrintableUtf8(value).c_str());
    }
    int number = 0;
    for (const Page& page : pages) {
        // Counted before the title is looked at, because untitled pages take a number too. If the
        // second of three pages has no title, the outline points to pages 1 and 3.
        ++number;
        const VQTMathVector2D size = SizeInPoints(page);
        cairo_pdf_surface_set_size(surface, size.x, size.y);
        ShowPage(surface, page);
        if (page.title.empty()) continue;
        cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, ToPrintableUtf8(page.title).c_str(),
                                      ("page=" + std::to_string(number)).c_str(), {});
    }
    Finish(surface);
    return bytes;
}

std::string WritePostScript(Pages pages, const DocumentInfo& info)
{
    std::string bytes;
    const VQTMathVector2D first = SizeInPoints(pages.front());
    const CairoSurface owned(cairo_ps_surface_create_for_stream(&AppendToString, &bytes, first.x, first.y));
    cairo_surface_t* const surface = owned.get();

    // Encapsulated PostScript holds a single page.
    cairo_ps_surface_set_eps(surface, pages.size() == 1);
    NameDocumentBox(surface, pages);
    AddComment(surface, "Title", info.title);
    for (const Page& page : pages) {
        const VQTMathVector2D size = SizeInPoints(page);
        // cairo counts PostScript pages in whole points from the top; the paper's lower left corner must be the origin.
        cairo_ps_surface_set_size(surface, std::ceil(size.x), std::ceil(size.y));
        // A height of 841.89 points gets a sheet of 842, and the drawing moves down by 0.11 to
        // stand on its lower edge.
        cairo_surface_set_device_offset(surface, 0, std::ceil(size.y) - size.y);
        ShowPage(surface, page);
    }
    Finish(surface);
    return bytes;
}

std::string WriteSvg(Pages pages)
{
    std::string bytes;
    const VQTMathVector2D size = StackedSize(pages);
    const CairoSurface surface(cairo_svg_surface_create_for_stream(&AppendToString, &bytes, size.x, size.y));
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_MM);
    // The document's unit is the millimetre, so the pages are drawn at a scale of 1.
    PaintStacked(surface.get(), pages, 1);
    Finish(surface.get());
    return bytes;
}

} // namespace vqt
