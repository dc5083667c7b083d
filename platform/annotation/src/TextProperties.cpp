/*
 * Stores the properties of an annotation's text as attributes of its feature and offers them by
 * value, by name and as lists of what is supported. The accessors of the plain properties are
 * generated from the list `VQT_STORED_TEXT_PROPERTIES`, which also drives the copying in
 * `SetValue`. Frames and symbols are translated between code and name by two tables. The font
 * colour is written apart from that list: it is kept packed in one number, and its other accessors
 * go through `GetFontRGBA` and `SetFontRGBA`. Setters only store; telling others of the change is
 * left to `Refresh`.
 */
#include "annotation/TextProperties.h"

#include "annotation/Annotation.h"
#include "model/Feature.h"
#include "model/ModelEvents.h"

namespace {

using vqt::TextFrame;
using vqt::TextSymbol;

template <class Code>
struct Named {
    Code code;
    std::string_view name;
};

// The tables are the single source for the supported names, their number and their order. A code
// without an entry here can't be turned into a name.
constexpr Named<TextFrame> kFrames[] = {
    {TextFrame::None, "None"}, {TextFrame::Rectangle, "Rectangle"}, {TextFrame::Circle, "Circle"}};
constexpr Named<TextSymbol> kSymbols[] = {{TextSymbol::None, "None"},
                                          {TextSymbol::Diameter, "Diameter"},
                                          {TextSymbol::Radius, "Radius"},
                                          {TextSymbol::PlusMinus, "PlusMinus"}};

// Leaves `name` as it was when the table has no such code.
template <class Code, std::size_t count>
HRESULT NameOf(const Named<Code> (&table)[count], Code code, VQTUnicodeString& name)
{
    const auto* const entry = std::ranges::find(table, code, &Named<Code>::code);
    if (entry == std::end(table)) return E_FAIL;
    name = entry->name;
    return S_OK;
}

// Names have to match exactly, including upper and lower case.
template <class Code, std::size_t count>
std::optional<Code> CodeOf(const Named<Code> (&table)[count], std::string_view name)
{
    const auto* const entry = std::ranges::find(table, name, &Named<Code>::name);
    return entry == std::end(table) ? std::nullopt : std::optional(entry->code);
}

template <class Code, std::size_t count>
HRESULT ListNames(const Named<Code> (&table)[count], VQTListValVQTUnicodeString& names)
{
    names.RemoveAll();
    for (const Named<Code>& entry : table) names.Append(VQTUnicodeString(entry.name));
    return S_OK;
}

// When the text is not a feature, `value` keeps what the caller put there, so callers that go on
// to use it give it a start value.
template <class T>
HRESULT Read(const IUnknown* text, const vqt::Attribute<T>& attribute, T& value)
{
    const auto* const feature = vqt::As<vqt::Feature>(text);
    if (feature) value = feature->Get(attribute);
    return feature ? S_OK : E_UNEXPECTED;
}

template <class T>
HRESULT Write(const IUnknown* text, const vqt::Attribute<T>& attribute, const T& value)
{
    auto* const feature = vqt::As<vqt::Feature>(text);
    if (feature) feature->Set(attribute, value);
    return feature ? S_OK : E_UNEXPECTED;
}

// In the layout of `Pack` this is red, green and blue 0 with alpha 255.
constexpr vqt::Attribute<unsigned> kFontColor{"TextFontColor", 0xFF};

unsigned Pack(const vqt::TextColor& color)
{
    // Red takes the highest byte and alpha the lowest: {1, 2, 3, 4} becomes 0x01020304. Each
    // component has to fit in eight bits, or it runs into its neighbour; `SetFontRGBA` checks this
    // before it packs.
    return color.red << 24 | color.green << 16 | color.blue << 8 | color.alpha;
}

vqt::TextColor Unpack(unsigned packed)
{
    // The shifts bind tighter than the masks. 0x01020304 gives back {1, 2, 3, 4}.
    return {packed >> 24, packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF};
}

const vqt::ExtensionOf<VQTDrwExtITextProperties> kTextProperties{vqt::kAnnotationType};

} // namespace

// An entry named `Size` would yield the attribute `kSize` with the key `TextSize`, plus `GetSize`
// and `SetSize`. The name is thus part of the stored key: renaming an entry also changes where its
// value is looked up.
#define VQT_DEFINE_ACCESSORS(Type, Name, initial)                                                                      \
    constexpr vqt::Attribute<Type> k##Name{"Text" #Name, initial};                                                     \
    HRESULT VQTDrwExtITextProperties::Get##Name(Type& value) const                                                     \
    {                                                                                                                  \
        return Read(this, k##Name, value);                                                                             \
    }                                                                                                                  \
    HRESULT VQTDrwExtITextProperties::Set##Name(const Type& value)                                                     \
    {                                                                                                                  \
        return Write(this, k##Name, value);                                                                            \
    }
VQT_STORED_TEXT_PROPERTIES(VQT_DEFINE_ACCESSORS)

HRESULT VQTDrwExtITextProperties::SetValue(const VQTIDrwTextProperties_var& source, bool refresh)
{
    if (!source) return E_INVALIDARG;
// A property that the source can't give is passed over and keeps its present value here. An entry
// added to the list is copied without further work.
#define VQT_COPY(Type, Name, initial)                                                                                  \
    if (Type value{}; SUCCEEDED(source->Get##Name(value))) Set##Name(value);
    // The colour is not in the list and is copied by itself, through the pair that a class may
    // replace.
    VQT_STORED_TEXT_PROPERTIES(VQT_COPY)
    if (vqt::TextColor color; SUCCEEDED(source->GetFontRGBA(color))) SetFontRGBA(color);
    // Without `refresh` the values change silently, which lets a caller make several changes and
    // announce them once.
    return refresh ? Refresh(0) : S_OK;
}

HRESULT VQTDrwExtITextProperties::CopyPropertiesFrom(const VQTIDrwTextProperties_var& source)
{
    return SetValue(source, true);
}

HRESULT VQTDrwExtITextProperties::Refresh(const int& update)
{
    // The feature is updated only if `update` is not 0 and the object is a spec object. In the
    // other cases the change is just announced, as with the 0 that `SetValue` passes.
    if (const VQTISpecObject_var feature = this; feature && update != 0) {
        feature->Update();
    } else {
        vqt::AnnounceModified(this);
    }
    return S_OK;
}

HRESULT VQTDrwExtITextProperties::GetFontRGBA(vqt::TextColor& color) const
{
    // The start value makes the colour all zeros, not undefined, when the read fails.
    unsigned packed = 0;
    const HRESULT result = Read(this, kFontColor, packed);
    color = Unpack(packed);
    return result;
}

HRESULT VQTDrwExtITextProperties::SetFontRGBA(const vqt::TextColor& color)
{
    // Checking the largest component covers all four. 255 passes; a blue of 256, shifted by 8,
    // would set the lowest bit of green.
    if (std::max({color.red, color.green, color.blue, color.alpha}) > 0xFF) return E_INVALIDARG;
    return Write(this, kFontColor, Pack(color));
}

// These two store nothing themselves, so that a class which keeps its colour elsewhere replaces only the pair above.
HRESULT VQTDrwExtITextProperties::GetFontColor(unsigned& packed) const
{
    vqt::TextColor color;
    const HRESULT result = GetFontRGBA(color);
    packed = Pack(color);
    return result;
}

HRESULT VQTDrwExtITextProperties::SetFontColor(const unsigned& packed)
{
    // Unpacked components are single bytes, so the range check in `SetFontRGBA` doesn't refuse
    // them.
    return SetFontRGBA(Unpack(packed));
}

HRESULT VQTDrwExtITextProperties::IsWrapped(bool& wrapped) const
{
    // Wrapping has no flag of its own: a width above 0 means wrapped. If the width can't be read
    // it stays 0, and the answer is false along with the failure.
    double width = 0;
    const HRESULT result = GetWrappingWidth(width);
    wrapped = width > 0;
    return result;
}

HRESULT VQTDrwExtITextProperties::GetSupportedFrameCount(int& count) const
{
    count = std::size(kFrames);
    return S_OK;
}

HRESULT VQTDrwExtITextProperties::GetOrderedSupportedFrameNames(VQTListValVQTUnicodeString& names) const
{
    return ListNames(kFrames, names);
}

HRESULT VQTDrwExtITextProperties::GetFrameName(VQTUnicodeString& name) const
{
    // A failure to read the type is handed on as it is; E_FAIL from `NameOf` means that the stored
    // type has no entry in the table.
    TextFrame frame{};
    const HRESULT result = GetFrameType(frame);
    return FAILED(result) ? result : NameOf(kFrames, frame, name);
}

HRESULT VQTDrwExtITextProperties::SetFrameName(const VQTUnicodeString& name)
{
    // An unknown name is refused before anything is stored, so the present frame stays.
    const std::optional<TextFrame> frame = CodeOf(kFrames, name);
    return frame ? SetFrameType(*frame) : E_INVALIDARG;
}

HRESULT VQTDrwExtITextProperties::GetSupportedSymbols(std::vector<TextSymbol>& symbols) const
{
    // The caller's list is replaced, not extended.
    symbols.clear();
    for (const Named<TextSymbol>& entry : kSymbols) symbols.push_back(entry.code);
    return S_OK;
}

HRESULT VQTDrwExtITextProperties::GetSupportedSymbols(VQTListValVQTUnicodeString& names) const
{
    return ListNames(kSymbols, names);
}

HRESULT VQTDrwExtITextProperties::GetSymbolName(VQTUnicodeString& name) const
{
    TextSymbol symbol{};
    const HRESULT result = GetSymbolType(symbol);
    return FAILED(result) ? result : NameOf(kSymbols, symbol, name);
}

HRESULT VQTDrwExtITextProperties::SetSymbolName(const VQTUnicodeString& name)
{
    const std::optional<TextSymbol> symbol = CodeOf(kSymbols, name);
    return symbol ? SetSymbolType(*symbol) : E_INVALIDARG;
}

HRESULT VQTDrwExtITextProperties::GetSupportedOrientations(int& count,
                                                           std::unique_ptr<vqt::TextOrientation[]>* values) const
{
    // The sheet is the one orientation offered here, so `count` becomes 1.
    return HandOver({vqt::TextOrientation::Sheet}, count, values);
}

HRESULT VQTDrwExtITextProperties::HandOver(std::initializer_list<vqt::TextOrientation> orientations, int& count,
                                           std::unique_ptr<vqt::TextOrientation[]>* values)
{
    // The caller has to pass an empty pointer: an array it already holds is neither replaced nor
    // freed. On refusal `count` is left alone too.
    if (!values || *values) return E_FAIL;
    count = static_cast<int>(orientations.size());
    *values = std::make_unique<vqt::TextOrientation[]>(orientations.size());
    std::ranges::copy(orientations, values->get());
    // Success is reported by this code and not by S_OK. The array then belongs to the caller's
    // pointer.
    return S_ARRAY_ALLOCATED;
}
