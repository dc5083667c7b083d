/*
 * Reads a binary portable pixmap and answers questions about it in millimetres, with the origin at
 * the lower left. The constructor splits the header from the pixel bytes, and the colour lookups
 * all go through `PixelData`, which turns the rows over. `BoxOf` and `Spans` together check where
 * a colour lies on the page.
 */
#pragma once

#include "math/Geometry2D.h"
#include "support/SessionTest.h"
#include "visualisation/Painter.h"

#include <sstream>

/// What another program made of a file, at four pixels to the millimetre.
class Scan {
public:
    static constexpr double kPixelsPerMillimetre = 4;

    explicit Scan(const std::string& portablePixmap)
    {
        std::istringstream stream(portablePixmap);
        std::string line;
        std::getline(stream, line);
        while (stream.peek() == '#') std::getline(stream, line);
        stream >> width_ >> height_ >> line;
        // The stream stands just behind the header's last number, and the one whitespace character
        // after it is skipped. If the header cannot be read, `pixels_` stays empty and a lookup
        // throws from `at`.
        if (stream) pixels_ = portablePixmap.substr(static_cast<std::size_t>(stream.tellg()) + 1);
    }

    VQTMathVector2D Size() const { return VQTMathVector2D{1.0 * width_, 1.0 * height_} / kPixelsPerMillimetre; }

    vqt::Rgb At(VQTMathPoint2D point) const
    {
        return Pixel(static_cast<int>(point.x * kPixelsPerMillimetre),
                     static_cast<int>(point.y * kPixelsPerMillimetre));
    }

    /// The colour of a pixel as it stands in the file.
    vqt::Rgb ExactlyAt(VQTMathPoint2D point) const
    {
        const char* const pixel = PixelData(static_cast<int>(point.x * kPixelsPerMillimetre),
                                            static_cast<int>(point.y * kPixelsPerMillimetre));
        const auto channel = [pixel](int index) { return static_cast<std::uint8_t>(pixel[index]); };
        return {channel(0), channel(1), channel(2)};
    }

    VQTMathBox2D BoxOf(vqt::Rgb colour) const
    {
        VQTMathBox2D box;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (Pixel(x, y) != colour) continue;
                // Takes the pixel's centre: pixel 0 counts as 0.125 mm.
                box.Add(VQTMathPoint2D{(x + 0.5) / kPixelsPerMillimetre, (y + 0.5) / kPixelsPerMillimetre});
            }
        }
        return box;
    }

private:
    // The file stores the top row first while y runs upwards. In an image 4 wide and 3 high, pixel
    // (1, 0) starts at byte 3 * (2 * 4 + 1) = 27.
    const char* PixelData(int x, int y) const { return &pixels_.at(3UL * ((height_ - 1 - y) * width_ + x)); }

    /// Each channel is rounded to all or nothing.
    vqt::Rgb Pixel(int x, int y) const
    {
        const char* const pixel = PixelData(x, y);
        // Tests the top bit, so 127 becomes 0 and 128 becomes 255.
        const auto channel = [pixel](int index) -> std::uint8_t { return pixel[index] & 0x80 ? 255 : 0; };
        return {channel(0), channel(1), channel(2)};
    }

    int width_ = 0;
    int height_ = 0;
    std::string pixels_;
};

inline constexpr double kScanTolerance = 0.5;

MATCHER_P4(Spans, left, bottom, right, top, "")
{
    *result_listener << "spans " << arg.low.x << ' ' << arg.low.y << ' ' << arg.high.x << ' ' << arg.high.y;
    return arg.low.DistanceTo({1.0 * left, 1.0 * bottom}) < kScanTolerance &&
           arg.high.DistanceTo({1.0 * right, 1.0 * top}) < kScanTolerance;
}

// Commands that put out a scan of the file named after them.
inline const std::string kScanPdf = "pdftoppm -r 101.6 ";
// Both commands use 101.6 dots per inch, which over 25.4 mm is 4 pixels per millimetre. They must
// change together with `kPixelsPerMillimetre`.
inline const std::string kScanPostScript = "gs -q -dBATCH -dNOPAUSE -dEPSCrop -r101.6 -sDEVICE=ppmraw -sOutputFile=- ";
