#pragma once

#include "print/PrintImage.h"

#include <stdexcept>

namespace vqt {

/// Ends a print. Its text is the reason, which the device logs.
class PrintFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An image laid out on paper. Its coordinates are millimetres from the paper's lower left corner.
struct Page {
    /// Throws `PrintFailure` if the parameters leave no paper to print on.
    static Page LayOut(VQTPrintImage_var image, const VQTPrintParameters& parameters);

    /// Draws the image where it belongs. Leaves out what is not finite, or absurdly far from the paper.
    void Paint(Painter& painter) const;

    VQTPrintImage_var image;
    VQTPrintParameters parameters;
    double width = 0;
    double height = 0;
    VQTMathTransformation2D placement;
    /// Nothing may show outside it.
    VQTMathBox2D clip;
    /// Empty unless the parameters ask for one.
    std::string title;
};

} // namespace vqt
