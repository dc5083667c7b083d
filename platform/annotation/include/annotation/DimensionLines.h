#pragma once

#include "annotation/Record.h"
#include "math/Geometry2D.h"

#include <cstdint>

VQT_HANDLE(VQTIDrwDimDimensionLine);
VQT_HANDLE(VQTIDrwDimDimensionLineLinear);
VQT_HANDLE(VQTIDrwDimExtensionLine);
VQT_HANDLE(VQTIDrwDimExtensionLineLinear);
VQT_HANDLE(VQTIDrwDimFunnel);
VQT_HANDLE(VQTIEarlySpec);

/// Along what a dimension measures.
enum class VQTDrwDimOrientation { Undefined = 0, Horizontal = 1, Vertical = 2, Auto = 3, UserDefined = 4, TrueDim = 5 };

/// The line that carries the value. Its ends are numbered from 1; the third is that of its leader.
class VQTIDrwDimDimensionLine : public vqt::Record<VQTIDrwDimDimensionLine> {
    VQT_INTERFACE(VQTIDrwDimDimensionLine);

    enum class Kind { OnePart = 0, TwoParts = 1, LeaderOnePart = 2, LeaderTwoParts = 3 };

    static constexpr Field<VQTDrwDimOrientation> kOrientation{"Orientation", VQTDrwDimOrientation::Auto};
    static constexpr Field<VQTMathVector2D> kDirection{"Direction", {1, 0}};
    static constexpr Field<Kind> kKind{"Kind"};
    /// How many sides of a diameter the line reaches.
    static constexpr Field<int> kSideCount{"SideCount", 2};
    static constexpr Field<int> kSymbolSide{"SymbolSide"};
    static constexpr Field<int> kSecondPartReference{"SecondPartReference"};
    static constexpr Field<int> kSecondPartOrientation{"SecondPartOrientation"};
    static constexpr Field<int> kColour{"Colour"};
    static constexpr Field<double> kThickness{"Thickness", 0.13};

    /// Its two ends, and the point that the value stands at.
    static constexpr std::array<Field<VQTMathPoint2D>, 3> kPoints{{{"Start"}, {"End"}, {"Anchor"}}};
    static constexpr std::array<Field<int>, 3> kEndColours{{{"EndColour1"}, {"EndColour2"}, {"EndColour3"}}};
    /// A leader ends in the symbol of the second end.
    static constexpr std::array<Field<int>, 2> kSymbolTypes{{{"SymbolType1", 1}, {"SymbolType2", 1}}};
    static constexpr std::array<Field<double>, 2> kSymbolSizes{{{"SymbolSize1", 3.0}, {"SymbolSize2", 3.0}}};
};

/// Answered by a dimension line that is straight.
class VQTIDrwDimDimensionLineLinear : public vqt::Record<VQTIDrwDimDimensionLineLinear> {
    VQT_INTERFACE(VQTIDrwDimDimensionLineLinear);

    static constexpr Field<bool> kForeshortened{"Foreshortened"};
};

/// The two lines that run from the geometry to the dimension line. They are numbered from 1.
class VQTIDrwDimExtensionLine : public vqt::Record<VQTIDrwDimExtensionLine> {
    VQT_INTERFACE(VQTIDrwDimExtensionLine);

    static constexpr Field<int> kColour{"Colour"};
    static constexpr Field<double> kThickness{"Thickness", 0.13};
    static constexpr std::array<Field<double>, 2> kOverruns{{{"Overrun1", 2.0}, {"Overrun2", 2.0}}};
    static constexpr std::array<Field<double>, 2> kGaps{{{"Gap1"}, {"Gap2"}}};
    static constexpr std::array<Field<int>, 2> kVisibilities{{{"Visibility1", 1}, {"Visibility2", 1}}};
    /// Where each line starts, and a point of the dimension line, at which both end.
    static constexpr std::array<Field<VQTMathPoint2D>, 2> kStarts{{{"Start1"}, {"Start2"}}};
    static constexpr Field<VQTMathPoint2D> kEnd{"End"};

    /// Leaves out the stretch between two points, which must differ.
    virtual HRESULT AddInterruption(int line, VQTMathPoint2D from, VQTMathPoint2D to) = 0;
    virtual HRESULT RemoveInterruptions(int line) = 0;
    /// Nothing for a number that names no line.
    virtual std::optional<int> CountInterruptions(int line) const = 0;
};

/// Answered by extension lines that are straight.
class VQTIDrwDimExtensionLineLinear : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwDimExtensionLineLinear);

    /// In degrees from the perpendicular to the dimension line, which a line must still meet.
    virtual double GetSlant() const = 0;
    virtual HRESULT SetSlant(double degrees) = 0;

    /// Empty until it has been switched on.
    virtual VQTIDrwDimFunnel_var GetFunnel() const = 0;
    /// Stays off where the line lies in a component that has no room for one element more.
    virtual void SwitchFunnelOn() = 0;
};

/// A jog that makes room for the value.
class VQTIDrwDimFunnel : public vqt::Record<VQTIDrwDimFunnel> {
    VQT_INTERFACE(VQTIDrwDimFunnel);

    /// Any other code stands for both lines.
    enum class Side { First = 0, Second = 1 };

    static constexpr Field<Side> kSide{"Side"};
    static constexpr Field<int> kMode{"Mode"};
    static constexpr Field<double> kAngle{"Angle"};
    static constexpr Field<double> kHeight{"Height"};
    static constexpr Field<double> kWidth{"Width"};
};

/// Names a block of attributes, and the attribute that holds its state.
struct VQTDrwAttributeBlock {
    std::string_view name;
    vqt::AttributeKey stateKey;
};

using VQTDrwDimensionLineBlock = VQTDrwAttributeBlock;
using VQTDrwExtensionLineBlock = VQTDrwAttributeBlock;

/// The state of both is the shape of the line: 0 if it is straight, 1 if it is circular.
inline constexpr VQTDrwDimensionLineBlock DimensionLineBlock{"DimLine", "Shape"};
inline constexpr VQTDrwExtensionLineBlock ExtensionLineBlock{"ExtensionLine", "Shape"};

/// Reads attributes by the blocks into which earlier editions grouped them.
class VQTIEarlySpec : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIEarlySpec);

    /// 0 for a block that the feature does not have.
    virtual std::uint8_t GetBlockState(const VQTDrwAttributeBlock& block) const = 0;
};
