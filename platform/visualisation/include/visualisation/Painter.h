#pragma once

#include "math/Curve2D.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vqt {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

/// How a line looks on paper, after every inheritance has been resolved.
struct Pen {
    Rgb colour;
    double width = 0.25; ///< In millimetres.
    /// The lengths of dash, gap, dash, gap... in millimetres; empty for a solid line. It points into a static table.
    std::span<const double> dashes;

    bool operator==(const Pen& other) const
    {
        return colour == other.colour && width == other.width && std::ranges::equal(dashes, other.dashes);
    }
};

/// One line of text. The anchor is the left end of its base line.
struct TextRun {
    std::string_view text;
    VQTMathPoint2D anchor;
    double height = 3.5; ///< Of a capital letter, in millimetres.
    double angle = 0;    ///< In radians, counter-clockwise.
    Rgb colour;
};

using Contour = std::vector<VQTMathPoint2D>;

/// Receives what a walk of a rep tree draws. Coordinates are millimetres on the sheet, with y pointing up.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void Stroke(std::span<const VQTMathPoint2D> points, const Pen& pen) = 0;
    virtual void StrokeArc(const Arc2D& arc, const Pen& pen) = 0;
    /// Fills by the even-odd rule, so that inner contours are holes.
    virtual void Fill(std::span<const Contour> contours, Rgb colour) = 0;
    virtual void Write(const TextRun& run) = 0;
};

} // namespace vqt
