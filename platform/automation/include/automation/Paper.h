#pragma once

#include <string_view>

enum class VqtPaperSize { Letter, Legal, A0, A1, A2, A3, A4, A, B, C, D, E, F, User };
enum class VqtPaperOrientation { Portrait, Landscape, BestFit };

namespace vqt {

/// Upright, in millimetres.
struct PaperFormat {
    VqtPaperSize size;
    std::string_view name;
    double width;
    double height;
};

/// Null for the user's own size, and for a code that names none.
const PaperFormat* FindPaperFormat(VqtPaperSize size);
const PaperFormat* FindPaperFormat(std::string_view name);
/// The first size that has these sides, either way round.
VqtPaperSize PaperSizeOf(double width, double height);
/// The named size where it has these sides, since sides alone do not tell a letter from an A; or else the first.
VqtPaperSize PaperSizeOf(double width, double height, VqtPaperSize named);

} // namespace vqt
