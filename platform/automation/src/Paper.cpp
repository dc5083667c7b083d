/*
 * Maps paper codes and names to sides in millimetres and finds the code that fits given sides, in
 * either orientation.
 */
#include "automation/Paper.h"

#include <algorithm>
#include <cmath>

namespace {

using enum VqtPaperSize;

// Each entry has the shorter side first, as HasSides expects. Order matters too: A stands before
// Letter, which has the same sides, so a search by sides alone answers A.
constexpr vqt::PaperFormat kPaperFormats[] = {
    {A0, "A0 ISO", 841, 1189},      {A1, "A1 ISO", 594, 841},    {A2, "A2 ISO", 420, 594},
    {A3, "A3 ISO", 297, 420},       {A4, "A4 ISO", 210, 297},    {A, "A ANSI", 215.9, 279.4},
    {B, "B ANSI", 279.4, 431.8},    {C, "C ANSI", 431.8, 558.8}, {D, "D ANSI", 558.8, 863.6},
    {E, "E ANSI", 863.6, 1117.6},   {F, "F ANSI", 711.2, 1016},  {Letter, "Letter", 215.9, 279.4},
    {Legal, "Legal", 215.9, 355.6},
};

constexpr double kPaperTolerance = 0.5;

bool HasSides(const vqt::PaperFormat& format, double width, double height)
{
    const auto [shorter, longer] = std::minmax(width, height);
    // The tolerance applies to both deviations together: 210.3 by 297.3 is about 0.42 off and
    // still A4, while 210.4 by 297.4 is about 0.57 off and is not.
    return std::hypot(format.width - shorter, format.height - longer) < kPaperTolerance;
}

} // namespace

const vqt::PaperFormat* vqt::FindPaperFormat(VqtPaperSize size)
{
    const PaperFormat* const found = std::ranges::find(kPaperFormats, size, &PaperFormat::size);
    return found == std::end(kPaperFormats) ? nullptr : found;
}

const vqt::PaperFormat* vqt::FindPaperFormat(std::string_view name)
{
    const PaperFormat* const found = std::ranges::find(kPaperFormats, name, &PaperFormat::name);
    return found == std::end(kPaperFormats) ? nullptr : found;
}

VqtPaperSize vqt::PaperSizeOf(double width, double height)
{
    const PaperFormat* const found =
        std::ranges::find_if(kPaperFormats, [&](const PaperFormat& format) { return HasSides(format, width, height); });
    return found == std::end(kPaperFormats) ? User : found->size;
}

VqtPaperSize vqt::PaperSizeOf(double width, double height, VqtPaperSize named)
{
    const PaperFormat* const paper = FindPaperFormat(named);
    // The named code is preferred if it fits; otherwise the sides decide.
    return paper && HasSides(*paper, width, height) ? named : PaperSizeOf(width, height);
}
