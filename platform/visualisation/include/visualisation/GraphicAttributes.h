#pragma once

#include "visualisation/Painter.h"

/// What a rep shows. Material images and area fills lie under everything else.
enum class VQTDftVisualObjectTypes : std::uint8_t {
    None = 0, ///< The rep has the priority of its parent.
    MaterialImage = 1,
    Callout = 4,
    Constraint = 6,
    AreaFill = 11,
    GeneratedEdge = 12,
    GeneratedPoint = 13,
    EditedCalloutArrow = 15,
};

namespace vqt {

// Line types and thicknesses are indexes into the tables of `PenOf`.
inline constexpr int kZigzagLine = 0; ///< The visu computes the teeth; the pen is solid.
inline constexpr int kSolidLine = 1;
inline constexpr int kShortDashedLine = 2;
inline constexpr int kDottedLine = 3;
inline constexpr int kChainLine = 4;
inline constexpr int kDashedLine = 6;

inline constexpr int kThinLine = 1;
inline constexpr int kMediumLine = 2;
inline constexpr int kThickestLine = 16;

// Colour indexes.
inline constexpr int kAnalysisColour = 245;
inline constexpr int kPlaceholderColour = 247;
inline constexpr int kTrueColour = 255; ///< The colour word holds the colour.

inline constexpr std::uint8_t kOpaque = 255;
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};

/// Red in the highest byte, opacity in the lowest.
using ColourWord = std::uint32_t;

constexpr ColourWord ToColourWord(Rgb colour, std::uint8_t alpha = kOpaque)
{
    return ColourWord{colour.red} << 24 | ColourWord{colour.green} << 16 | ColourWord{colour.blue} << 8 | alpha;
}

constexpr Rgb ToRgb(ColourWord word)
{
    return {static_cast<std::uint8_t>(word >> 24), static_cast<std::uint8_t>(word >> 16),
            static_cast<std::uint8_t>(word >> 8)};
}

/// Components outside 0 to 255 are clamped.
Rgb ToRgb(int red, int green, int blue);

enum class ShowMode : std::uint8_t { Shown = 0, Hidden = 1 };
enum class PickMode : std::uint8_t { Unpickable = 0, Pickable = 1 };

/// The attributes that a rep imposes on all below it. Where several reps impose one, the outermost wins.
enum class Inheritance : std::uint16_t {
    None = 0,
    Colour = 0x1004,
    Thickness = 0x10,
    LineType = 0x40,
    ColourAndThickness = Colour | Thickness,
    All = Colour | Thickness | LineType,
};

constexpr Inheritance operator|(Inheritance a, Inheritance b)
{
    return static_cast<Inheritance>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(Inheritance mode, Inheritance part)
{
    return (mode | part) == mode;
}

} // namespace vqt

/// The look of a rep or of a primitive. It starts thin, solid, black, shown and pickable.
class VQTGraphicAttributeSet {
public:
    int GetLineType() const { return lineType_; }
    void SetLineType(int lineType) { lineType_ = Narrow(lineType); }
    int GetThickness() const { return thickness_; }
    void SetThickness(int thickness) { thickness_ = Narrow(thickness); }

    int GetColor() const { return colourIndex_; }
    void SetColor(int index) { colourIndex_ = Narrow(index); }
    vqt::ColourWord GetColorRGBA() const { return colourWord_; }
    /// Also selects `vqt::kTrueColour`.
    void SetColorRGBA(vqt::Rgb colour, std::uint8_t alpha = vqt::kOpaque)
    {
        colourIndex_ = vqt::kTrueColour;
        colourWord_ = vqt::ToColourWord(colour, alpha);
    }
    /// The colour that the index stands for.
    vqt::Rgb GetRgb() const;

    bool IsHidden() const { return show_ == vqt::ShowMode::Hidden; }
    void SetShowMode(vqt::ShowMode mode) { show_ = mode; }
    vqt::PickMode GetPickMode() const { return pick_; }
    void SetPickMode(vqt::PickMode mode) { pick_ = mode; }

    VQTDftVisualObjectTypes GetPriority() const { return priority_; }
    void SetPriority(VQTDftVisualObjectTypes priority) { priority_ = priority; }

    bool operator==(const VQTGraphicAttributeSet&) const = default;

private:
    static std::uint8_t Narrow(int index) { return static_cast<std::uint8_t>(std::clamp(index, 0, 255)); }

    vqt::ColourWord colourWord_ = vqt::ToColourWord(vqt::kBlack);
    std::uint8_t colourIndex_ = vqt::kTrueColour;
    std::uint8_t lineType_ = vqt::kSolidLine;
    std::uint8_t thickness_ = vqt::kThinLine;
    vqt::ShowMode show_ = vqt::ShowMode::Shown;
    vqt::PickMode pick_ = vqt::PickMode::Pickable;
    VQTDftVisualObjectTypes priority_ = VQTDftVisualObjectTypes::None;
};

namespace vqt {

/// An unknown line type is solid; an unknown thickness is the nearest known one.
Pen PenOf(const VQTGraphicAttributeSet& attributes);

} // namespace vqt
