#pragma once

#include "print/Page.h"
#include "visualisation/Painter.h"

#include <numeric>
#include <span>
#include <string>

// Each writer turns pages, at least one, into the bytes of a file, or throws `PrintFailure`.

namespace vqt {

using Pages = std::span<const Page>;

struct DocumentInfo {
    std::string title;
    std::string creator;
};

enum class CgmVersion { One = 1, Three = 3 };

std::string WritePdf(Pages pages, const DocumentInfo& info);
std::string WritePostScript(Pages pages, const DocumentInfo& info);
std::string WriteSvg(Pages pages);
std::string WriteCgm(Pages pages, const DocumentInfo& info, CgmVersion version);
std::string WriteHpgl2(Pages pages);
std::string WriteJpeg(Pages pages, int dotsPerInch);
std::string WriteTiff(Pages pages, int dotsPerInch);

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr Rgb kPaperColour{255, 255, 255};

/// The length after which a dash pattern repeats.
inline double CycleOf(std::span<const double> dashes)
{
    return std::accumulate(dashes.begin(), dashes.end(), 0.0);
}

} // namespace vqt
