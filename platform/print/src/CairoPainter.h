#pragma once

#include "Writers.h"

#include <cairo.h>
#include <memory>

namespace vqt {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

/// Throws `PrintFailure` for anything but success.
void Check(cairo_status_t status);

/// The paper that holds the pages below each other.
VQTMathVector2D StackedSize(Pages pages);

/// Draws the pages below each other, from the surface's top left corner.
void PaintStacked(cairo_surface_t* surface, Pages pages, double unitsPerMillimetre);

/// The corners of the area that a text covers, descenders included.
Contour OutlineOf(const TextRun& run);

} // namespace vqt
