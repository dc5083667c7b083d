/*
 * Turns a graphic attribute set into a pen: a colour, a width in millimetres and a dash pattern.
 * PenOf looks up width and dashes in the constant tables, and an index outside them still gives a
 * pen.
 */
#include "visualisation/GraphicAttributes.h"

#include <array>

namespace vqt {
namespace {

/// In millimetres, from thickness 1.
constexpr std::array kWidths{0.18, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0, 2.6};

// kLineTypes holds spans over these arrays, not copies, so they must live as long as it does.
constexpr std::array kShortDashes{1.5, 1.0};
constexpr std::array kDots{0.5, 1.0};
constexpr std::array kChain{8.0, 1.5, 1.0, 1.5};
constexpr std::array kDoubleChain{8.0, 1.5, 1.0, 1.5, 1.0, 1.5};
constexpr std::array kDashes{3.0, 1.5};
constexpr std::array kLongDashes{8.0, 2.0};

/// From line type 0.
constexpr std::array<std::span<const double>, 8> kLineTypes{
    {{}, {}, kShortDashes, kDots, kChain, kDoubleChain, kDashes, kLongDashes}};

} // namespace

Rgb ToRgb(int red, int green, int blue)
{
    const auto clamped = [](int component) { return static_cast<std::uint8_t>(std::clamp(component, 0, 255)); };
    return {clamped(red), clamped(green), clamped(blue)};
}

Pen PenOf(const VQTGraphicAttributeSet& attributes)
{
    // Thickness counts from 1: 3 gives kWidths[2], 0.5 mm, while 0 is raised to 1 and 12 lowered
    // to 8, 2.6 mm.
    const auto thickness = std::clamp<std::size_t>(attributes.GetThickness(), 1, kWidths.size());
    // A negative line type wraps to a huge unsigned value, and so ends up solid below.
    const auto lineType = static_cast<std::size_t>(attributes.GetLineType());
    return {.colour = attributes.GetRgb(),
            .width = kWidths[thickness - 1],
            .dashes = kLineTypes[lineType < kLineTypes.size() ? lineType : kSolidLine]};
}

} // namespace vqt

vqt::Rgb VQTGraphicAttributeSet::GetRgb() const
{
    switch (colourIndex_) {
    case vqt::kTrueColour: return vqt::ToRgb(colourWord_);
    case vqt::kAnalysisColour: return {255, 128, 0};
    case vqt::kPlaceholderColour: return vqt::kRed;
    default: return vqt::kBlack;
    }
}
