#pragma once

#include "annotation/Record.h"
#include "math/Geometry2D.h"

VQT_HANDLE(VQTIDrwDimFake);
VQT_HANDLE(VQTIDrwDimFormat);
VQT_HANDLE(VQTIDrwDimFrame);
VQT_HANDLE(VQTIDrwDimFrameStyle);
VQT_HANDLE(VQTIDrwDimTextFrame);
VQT_HANDLE(VQTIDrwDimTextLayout);
VQT_HANDLE(VQTIDrwDimTexts);
VQT_HANDLE(VQTIDrwDimTolerance);
VQT_HANDLE(VQTIDrwDimToleranceAlphaNum);
VQT_HANDLE(VQTIDrwDimToleranceNum);
VQT_HANDLE(VQTIDrwDimValue);
VQT_HANDLE(VQTIDrwDimValuePart);

// A value has two parts: the main one, and the dual one that shows the same measure in another format.
// An array of two fields has one for each.

/// What a dimension measures, and where that is written.
class VQTIDrwDimValue : public vqt::Record<VQTIDrwDimValue> {
    VQT_INTERFACE(VQTIDrwDimValue);

    /// Millimetres or radians.
    static constexpr Field<double> kMeasure{"Measure"};
    /// From the place at which it would stand by itself: along the dimension line, and across it.
    static constexpr Field<VQTMathVector2D> kOffset{"Offset"};
    static constexpr Field<int> kInOut{"InOut"};
    static constexpr Field<int> kReference{"Reference"};
    static constexpr Field<int> kOrientation{"Orientation"};
    static constexpr Field<double> kAngle{"Angle"};

    static constexpr PartField<VQTIDrwDimFake> kFake{"Fake"};
    static constexpr std::array<PartField<VQTIDrwDimValuePart>, 2> kParts{{{"MainPart"}, {"DualPart"}}};
};

/// What is shown in place of the measure.
class VQTIDrwDimFake : public vqt::Record<VQTIDrwDimFake> {
    VQT_INTERFACE(VQTIDrwDimFake);

    static constexpr Field<int> kMode{"Mode"};
    static constexpr std::array<Field<VQTUnicodeString>, 2> kTexts{{{"MainText"}, {"DualText"}}};
};

class VQTIDrwDimValuePart : public vqt::Record<VQTIDrwDimValuePart> {
    VQT_INTERFACE(VQTIDrwDimValuePart);

    static constexpr PartField<VQTIDrwDimTexts> kTexts{"Texts"};
    static constexpr PartField<VQTIDrwDimFormat> kFormat{"Format"};
    /// Only the main part has these two.
    static constexpr PartField<VQTIDrwDimTolerance> kTolerance{"Tolerance"};
    static constexpr PartField<VQTIDrwDimFrame> kFrame{"Frame"};
};

class VQTIDrwDimFormat : public vqt::Record<VQTIDrwDimFormat> {
    VQT_INTERFACE(VQTIDrwDimFormat);

    static constexpr Field<VQTUnicodeString> kName{"Name", "mm"};
    static constexpr Field<int> kNotation{"Notation"};
    static constexpr Field<int> kUnit{"Unit"};
    static constexpr Field<double> kPrecision{"Precision", 0.01};
    static constexpr Field<int> kRounding{"Rounding"};
    /// The range of the unit's factors that are shown, as in degrees, minutes and seconds.
    static constexpr Field<int> kFirstFactor{"FirstFactor", 3};
    static constexpr Field<int> kLastFactor{"LastFactor", 3};
};

/// The texts around a part of the value.
class VQTIDrwDimTexts : public vqt::Record<VQTIDrwDimTexts> {
    VQT_INTERFACE(VQTIDrwDimTexts);

    static constexpr Field<VQTUnicodeString> kPrefix{"Prefix"};
    static constexpr Field<VQTUnicodeString> kSuffix{"Suffix"};
    static constexpr Field<VQTUnicodeString> kBefore{"Before"};
    static constexpr Field<VQTUnicodeString> kAfter{"After"};
    static constexpr Field<VQTUnicodeString> kUpper{"Upper"};
    static constexpr Field<VQTUnicodeString> kLower{"Lower"};
    /// That of the main part holds for both.
    static constexpr PartField<VQTIDrwDimTextLayout> kLayout{"Layout"};
};

class VQTIDrwDimTextLayout : public vqt::Record<VQTIDrwDimTextLayout> {
    VQT_INTERFACE(VQTIDrwDimTextLayout);

    enum class Underline { Off = 1, On = 2 };

    static constexpr Field<int> kAlignment{"Alignment"};
    static constexpr std::array<Field<Underline>, 2> kUnderlines{
        {{"MainUnderline", Underline::Off}, {"DualUnderline", Underline::Off}}};
    static constexpr PartField<VQTIDrwDimTextFrame> kFrame{"Frame"};
};

class VQTIDrwDimTextFrame : public vqt::Record<VQTIDrwDimTextFrame> {
    VQT_INTERFACE(VQTIDrwDimTextFrame);

    static constexpr Field<int> kExtent{"Extent"};
};

class VQTIDrwDimFrame : public vqt::Record<VQTIDrwDimFrame> {
    VQT_INTERFACE(VQTIDrwDimFrame);

    static constexpr PartField<VQTIDrwDimFrameStyle> kStyle{"Style"};
};

class VQTIDrwDimFrameStyle : public vqt::Record<VQTIDrwDimFrameStyle> {
    VQT_INTERFACE(VQTIDrwDimFrameStyle);

    static constexpr Field<int> kShape{"Shape"};
    static constexpr Field<int> kExtent{"Extent"};
};

/// A tolerance also answers the two interfaces below, which hold its bounds.
class VQTIDrwDimTolerance : public vqt::Record<VQTIDrwDimTolerance> {
    VQT_INTERFACE(VQTIDrwDimTolerance);

    enum class Kind { None = 0, Numeric = 1, AlphaNumeric = 2, Combined = 4 };

    static constexpr Field<Kind> kKind{"Kind"};
    static constexpr Field<VQTUnicodeString> kName{"Name"};
    static constexpr Field<int> kMode{"Mode"};
};

class VQTIDrwDimToleranceNum : public vqt::Record<VQTIDrwDimToleranceNum> {
    VQT_INTERFACE(VQTIDrwDimToleranceNum);

    static constexpr Field<double> kUpper{"UpperValue"};
    static constexpr Field<double> kLower{"LowerValue"};
};

class VQTIDrwDimToleranceAlphaNum : public vqt::Record<VQTIDrwDimToleranceAlphaNum> {
    VQT_INTERFACE(VQTIDrwDimToleranceAlphaNum);

    static constexpr Field<VQTUnicodeString> kUpper{"UpperText"};
    static constexpr Field<VQTUnicodeString> kLower{"LowerText"};
};
