#pragma once

#include "runtime/Forwarder.h"
#include "runtime/Text.h"

#include <memory>
#include <vector>

VQT_HANDLE(VQTIDrwTextProperties);

/// A success: the call has handed over an array, which the caller now owns.
inline constexpr HRESULT S_ARRAY_ALLOCATED = 0x00040201;
/// A success: the element has several texts, which disagree. The value is that of the first.
inline constexpr HRESULT S_TEXTS_DIFFER = 0x00040202;

/// What is drawn around the box of a text.
enum class VQTDftTextBoxDisplay { None = 1, ByStandard = 2, Rectangle = 3, Details = 4 };

namespace vqt {

struct TextColor {
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    unsigned alpha = 0;

    bool operator==(const TextColor&) const = default;
};

enum class Justification { Left = 1, Centre = 2, Right = 3 };

/// The point of a text's box that lies at the text's position.
enum class TextAnchor {
    TopLeft = 1,
    MiddleLeft,
    BottomLeft,
    TopCentre,
    MiddleCentre,
    BottomCentre,
    TopRight,
    MiddleRight,
    BottomRight,
};

enum class TextFrame { None = 0, Rectangle = 1, Circle = 2 };

/// The sign that stands before a text.
enum class TextSymbol { None = -1, Diameter = 0, Radius = 1, PlusMinus = 2 };

/// What the angle of a text is measured against.
enum class TextOrientation { Sheet = 0, View = 10, Fixed = 20 };

} // namespace vqt

/// The properties that a text stores: type, name, and the value until one is set. Each has a getter and a setter.
/// Lengths are millimetres on paper; colours are packed as 0xRRGGBBAA; ratios and factors are percentages.
#define VQT_STORED_TEXT_PROPERTIES(PROPERTY)                                                                           \
    PROPERTY(VQTUnicodeString, FontName, "Sans")                                                                       \
    PROPERTY(double, FontSize, 3.5)                                                                                    \
    PROPERTY(double, FontRatio, 100.0)                                                                                 \
    PROPERTY(double, FontSlant, 0.0)                                                                                   \
    PROPERTY(int, FontPitch, 0)                                                                                        \
    PROPERTY(bool, Bold, false)                                                                                        \
    PROPERTY(bool, Italic, false)                                                                                      \
    PROPERTY(bool, Underline, false)                                                                                   \
    PROPERTY(bool, Overline, false)                                                                                    \
    PROPERTY(bool, Strikethrough, false)                                                                               \
    PROPERTY(bool, Superscript, false)                                                                                 \
    PROPERTY(bool, Subscript, false)                                                                                   \
    PROPERTY(double, SuperscriptOffsetFactor, 60.0)                                                                    \
    PROPERTY(double, SuperscriptSizeFactor, 50.0)                                                                      \
    PROPERTY(double, SubscriptOffsetFactor, 30.0)                                                                      \
    PROPERTY(double, SubscriptSizeFactor, 50.0)                                                                        \
    PROPERTY(bool, Kerning, true)                                                                                      \
    PROPERTY(double, CharacterSpacing, 0.0)                                                                            \
    PROPERTY(int, LineSpacingMode, 0)                                                                                  \
    PROPERTY(double, LineSpacing, 2.0)                                                                                 \
    PROPERTY(double, WrappingWidth, 0.0)                                                                               \
    PROPERTY(vqt::Justification, Justification, vqt::Justification::Left)                                              \
    PROPERTY(vqt::TextAnchor, AnchorPoint, vqt::TextAnchor::BottomLeft)                                                \
    PROPERTY(vqt::TextFrame, FrameType, vqt::TextFrame::None)                                                          \
    PROPERTY(unsigned, FrameColor, 0xFF)                                                                               \
    PROPERTY(int, FrameThickness, 1)                                                                                   \
    PROPERTY(int, FrameLineType, 1)                                                                                    \
    PROPERTY(bool, FrameFill, false)                                                                                   \
    PROPERTY(unsigned, FrameFillColor, 0xFFFFFFFF)                                                                     \
    PROPERTY(double, FrameMargin, 1.0)                                                                                 \
    PROPERTY(vqt::TextSymbol, SymbolType, vqt::TextSymbol::None)                                                       \
    PROPERTY(bool, AutoFlip, false)                                                                                    \
    PROPERTY(int, Mirroring, 0)                                                                                        \
    PROPERTY(int, UnitDisplayMode, 0)                                                                                  \
    PROPERTY(int, ScaleMode, 0)                                                                                        \
    PROPERTY(VQTDftTextBoxDisplay, TextBoxDisplay, VQTDftTextBoxDisplay::None)                                         \
    PROPERTY(int, TextBackField, 0)                                                                                    \
    PROPERTY(int, BlankingMode, 0)

/// The operations on top of the stored properties: name, parameters, arguments.
#define VQT_DERIVED_TEXT_OPERATIONS(OPERATION)                                                                         \
    /* Has the text drawn anew; with a value other than 0 it is brought up to date first. */                           \
    OPERATION(Refresh, (const int& update), (update))                                                                  \
    OPERATION(GetFontRGBA, (vqt::TextColor & color) const, (color))                                                    \
    OPERATION(SetFontRGBA, (const vqt::TextColor& color), (color))                                                     \
    /* The same colour, packed. */                                                                                     \
    OPERATION(GetFontColor, (unsigned& packed) const, (packed))                                                        \
    OPERATION(SetFontColor, (const unsigned& packed), (packed))                                                        \
    OPERATION(IsWrapped, (bool& wrapped) const, (wrapped))                                                             \
    /* -1 for an element that offers no choice of frames. */                                                           \
    OPERATION(GetSupportedFrameCount, (int& count) const, (count))                                                     \
    OPERATION(GetOrderedSupportedFrameNames, (VQTListValVQTUnicodeString & names) const, (names))                      \
    OPERATION(GetFrameName, (VQTUnicodeString & name) const, (name))                                                   \
    OPERATION(SetFrameName, (const VQTUnicodeString& name), (name))                                                    \
    OPERATION(GetSupportedSymbols, (std::vector<vqt::TextSymbol> & symbols) const, (symbols))                          \
    OPERATION(GetSupportedSymbols, (VQTListValVQTUnicodeString & names) const, (names))                                \
    OPERATION(GetSymbolName, (VQTUnicodeString & name) const, (name))                                                  \
    OPERATION(SetSymbolName, (const VQTUnicodeString& name), (name))                                                   \
    OPERATION(CopyPropertiesFrom, (const VQTIDrwTextProperties_var& source), (source))                                 \
    /* `values` must point to an empty array. */                                                                       \
    OPERATION(GetSupportedOrientations, (int& count, std::unique_ptr<vqt::TextOrientation[]>* values) const,           \
              (count, values))

/// Applies `VQT_TEXT_OPERATION`, as it is defined at the place of use, to every operation of the interface.
#define VQT_TEXT_OPERATIONS                                                                                            \
    VQT_STORED_TEXT_PROPERTIES(VQT_TEXT_ACCESSORS) VQT_DERIVED_TEXT_OPERATIONS(VQT_TEXT_OPERATION)
#define VQT_TEXT_ACCESSORS(Type, Name, initial)                                                                        \
    VQT_TEXT_OPERATION(Get##Name, (Type & value) const, (value))                                                       \
    VQT_TEXT_OPERATION(Set##Name, (const Type& value), (value))

/// The font, frame and layout of an annotation's text. Setters do not redraw the text; `Refresh` does.
class VQTIDrwTextProperties : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwTextProperties);

#define VQT_TEXT_OPERATION(name, parameters, arguments) virtual HRESULT name parameters = 0;
    VQT_TEXT_OPERATIONS
#undef VQT_TEXT_OPERATION
};

#define VQT_TEXT_OPERATION(name, parameters, arguments) VQT_FORWARD(HRESULT, name, parameters, arguments)
VQT_BEGIN_FORWARDER(VQTIDrwTextProperties)
    VQT_TEXT_OPERATIONS
VQT_END_FORWARDER
#undef VQT_TEXT_OPERATION

/// Keeps the text properties in the attributes of the feature that it extends.
class VQTDrwExtITextProperties : public vqt::Implements<VQTIDrwTextProperties> {
public:
#define VQT_TEXT_OPERATION(name, parameters, arguments) HRESULT name parameters override;
    VQT_TEXT_OPERATIONS
#undef VQT_TEXT_OPERATION

    /// Takes over every stored property of `source`.
    virtual HRESULT SetValue(const VQTIDrwTextProperties_var& source, bool refresh);

protected:
    static HRESULT HandOver(std::initializer_list<vqt::TextOrientation> orientations, int& count,
                            std::unique_ptr<vqt::TextOrientation[]>* values);
};
