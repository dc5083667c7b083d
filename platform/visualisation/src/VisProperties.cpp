/*
 * Keeps the graphic properties of an element as optional integers, one set per geometry, and
 * stores each set in a feature attribute as a flat list of type and value pairs. Layer, show and
 * pick belong to the Global geometry, the other types to lines, points or assemblies.
 * VQTExtIVisProperties reads by laying stored values over the platform's standard, and writes by
 * merging into what is stored and then announcing the change. The variants that take a path first
 * choose a geometry and then do the same.
 */
#include "visualisation/VisProperties.h"

#include "model/Feature.h"
#include "visualisation/VisuEvents.h"

VQT_DEFINE_PLATFORM_CLASS(VQTExtIVisProperties, VQTBaseUnknown);

namespace {

using Values = VQTVisPropertiesValues;
using Type = VQTVisPropertyType;
using Geometry = VQTVisGeomType;

// Expand picks an entry by the numeric value of its type, so the order here must be that of the
// enumeration.
constexpr std::array kSingleTypes{Type::Colour,      Type::Opacity, Type::Symbol, Type::LineType, Type::Width,
                                  Type::Inheritance, Type::Layer,   Type::Show,   Type::Pick};

/// The single types that `type` stands for.
std::span<const Type> Expand(Type type)
{
    if (type == Type::All) return kSingleTypes;
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the list gives an empty span: Has is then false, and Take and Reset do
    // nothing.
    return index < kSingleTypes.size() ? std::span(kSingleTypes).subspan(index, 1) : std::span<const Type>();
}

bool IsGlobal(Type type)
{
    return type == Type::Layer || type == Type::Show || type == Type::Pick;
}

// Stored models are read back by these names. A changed name would leave the properties stored
// under the old one unread.
vqt::AttributeKey KeyOf(Geometry geometry)
{
    switch (geometry) {
    case Geometry::Line: return "LineProperties";
    case Geometry::Point: return "PointProperties";
    case Geometry::Assembly: return "AssemblyProperties";
    default: return "GlobalProperties";
    }
}

// Opacity, inheritance and layer have no standard, so they can remain unset even when standard
// values are asked for.
Values PlatformStandard(Geometry geometry)
{
    Values values;
    if (geometry == Geometry::Global) {
        values.SetShowAttr(VQTShowAttribut::Show);
        values.SetPickAttr(vqt::PickMode::Pickable);
        return values;
    }
    values.SetColor(vqt::kBlack);
    if (geometry == Geometry::Point) {
        values.SetSymbolType(vqt::PointSymbol::Cross);
    } else {
        values.SetLineType(vqt::kSolidLine);
        values.SetWidth(vqt::kMediumLine);
    }
    return values;
}

} // namespace

std::optional<vqt::Rgb> Values::GetColor() const
{
    const std::optional<int> packed = At(Type::Colour);
    // The colour is stored without the low byte of a ColourWord: 0x123456 is shifted to 0x12345600
    // before it is converted.
    return packed ? std::optional(vqt::ToRgb(static_cast<vqt::ColourWord>(*packed) << 8)) : std::nullopt;
}

bool Values::IsHidden() const
{
    return GetShowAttr() == VQTShowAttribut::NoShow || GetShowAttr() == VQTShowAttribut::NoShowFree;
}

bool Values::GetInheritance(Type type) const
{
    // One integer holds a bit per type, at the position of the type's number. Unset reads as no
    // bit set.
    return (At(Type::Inheritance).value_or(0) >> static_cast<int>(type) & 1) != 0;
}

void Values::SetInheritance(Type type, bool imposed)
{
    const int flag = 1 << static_cast<int>(type);
    // The bit is cleared and then set if wanted, which leaves the others alone. With bits 5 and a
    // type numbered 2 the flag is 4: 5 & ~4 is 1, and imposing it gives 5 again. Clearing a bit in
    // an unset value stores 0, which then counts as set.
    At(Type::Inheritance) = (At(Type::Inheritance).value_or(0) & ~flag) | (imposed ? flag : 0);
}

bool Values::Has(Type type) const
{
    // For All, a single set value is enough.
    return std::ranges::any_of(Expand(type), [this](Type single) { return At(single).has_value(); });
}

// A value missing in the other set leaves the own one as it is, so this overlays and does not
// copy.
void Values::Take(const Values& other, Type type)
{
    for (const Type single : Expand(type)) {
        if (other.At(single)) At(single) = other.At(single);
    }
}

void Values::Reset(Type type)
{
    for (const Type single : Expand(type)) At(single).reset();
}

std::vector<int> Values::ToIntegers() const
{
    std::vector<int> pairs;
    for (const Type type : kSingleTypes) {
        // Unset types are skipped: a set with just type 4 at value 2 gives {4, 2}.
        if (At(type)) pairs.insert(pairs.end(), {static_cast<int>(type), *At(type)});
    }
    return pairs;
}

Values Values::FromIntegers(std::span<const int> pairs)
{
    Values values;
    for (; pairs.size() >= 2; pairs = pairs.subspan(2)) {
        // The cast turns a negative number into a huge one, so a single comparison rejects both
        // ends. Unknown types are dropped, a last integer without a partner is ignored, and a
        // repeated type takes its last value.
        if (static_cast<std::size_t>(pairs[0]) < kCount) values.values_[pairs[0]] = pairs[1];
    }
    return values;
}

Values vqt::StoredVisProperties(const IUnknown* element, Geometry geometry)
{
    const Feature* const feature = As<Feature>(element);
    // An element that is no feature, or an attribute of another kind, reads as nothing set.
    const auto* const pairs = feature ? std::get_if<std::vector<int>>(&feature->GetValue(KeyOf(geometry))) : nullptr;
    return pairs ? Values::FromIntegers(*pairs) : Values();
}

HRESULT vqt::StoreVisProperties(const IUnknown* element, Geometry geometry, const Values& values)
{
    Feature* const feature = As<Feature>(element);
    if (!feature) return E_FAIL;
    // Equal values leave the feature untouched, yet count as success.
    if (values == StoredVisProperties(element, geometry)) return S_OK;
    // With nothing left to store the attribute becomes an empty value rather than an empty list.
    feature->SetValue(KeyOf(geometry), values.Has(Type::All) ? AttributeValue(values.ToIntegers()) : AttributeValue());
    return S_OK;
}

void vqt::AnnounceVisProperty(const IUnknown* element, Type type)
{
    switch (type) {
    case Type::Show: return Announce<VQTModifyShowAttribut>(element);
    case Type::Pick: return Announce<VQTModifyPickAttribut>(element);
    case Type::Layer: return Announce<VQTModifyLayerFilter>(element);
    // Type::All comes here too; VQTExtIVisu applies the whole set again for any of these
    // notifications.
    default: return Announce<VQTModifyVisProperties>(element);
    }
}

bool IsPointPropertyDefined(const IUnknown* element)
{
    return vqt::StoredVisProperties(element, Geometry::Point).Has(Type::All);
}

// S_OK means that something was stored for the type, S_FALSE that at most a standard value was
// given. Both pass SUCCEEDED, so a caller that needs the difference must compare the result.
HRESULT VQTExtIVisProperties::GetPropertiesAtt(Values& values, Type type, Geometry geometry, vqt::Unset unset)
{
    if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
    // The standard goes in first, so that stored values overwrite it.
    if (unset == vqt::Unset::Standard) GetStandardProperties(values, type, geometry);
    const Values stored = vqt::StoredVisProperties(this, geometry);
    values.Take(stored, type);
    return stored.Has(type) ? S_OK : S_FALSE;
}

HRESULT VQTExtIVisProperties::SetPropertiesAtt(const Values& values, Type type, Geometry geometry,
                                               vqt::Redisplay redisplay)
{
    if (FAILED(IsGeomTypeDefined(geometry)) || FAILED(IsPropertyDefined(geometry, type))) return E_FAIL;
    // A single type without a value is refused; removing one is left to ResetPropertiesAtt.
    if (type != Type::All && !values.Has(type)) return E_INVALIDARG;

    Values stored = vqt::StoredVisProperties(this, geometry);
    for (const Type single : Expand(type)) {
        // With All, types foreign to the geometry are passed over: a colour in the values does not
        // get into the Global set, nor a layer into that of a line.
        if (SUCCEEDED(IsPropertyDefined(geometry, single))) stored.Take(values, single);
    }
    if (FAILED(vqt::StoreVisProperties(this, geometry, stored))) return E_FAIL;
    // The announcement is made even if the stored values were already equal.
    if (redisplay == vqt::Redisplay::Yes) vqt::AnnounceVisProperty(this, type);
    return S_OK;
}

HRESULT VQTExtIVisProperties::ResetPropertiesAtt(Type type, Geometry geometry)
{
    if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
    Values stored = vqt::StoredVisProperties(this, geometry);
    stored.Reset(type);
    if (FAILED(vqt::StoreVisProperties(this, geometry, stored))) return E_FAIL;
    vqt::AnnounceVisProperty(this, type);
    return S_OK;
}

HRESULT VQTExtIVisProperties::GetProperties(Values& values, const VQTPathElement& path, Type type)
{
    Geometry geometry{};
    return SUCCEEDED(GetSubTypeFromPath(path, type, geometry)) ? GetPropertiesAtt(values, type, geometry) : E_FAIL;
}

HRESULT VQTExtIVisProperties::SetProperties(const Values& values, const VQTPathElement& path, Type type)
{
    Geometry geometry{};
    return SUCCEEDED(GetSubTypeFromPath(path, type, geometry)) ? SetPropertiesAtt(values, type, geometry) : E_FAIL;
}

HRESULT VQTExtIVisProperties::ResetProperties(const VQTPathElement& path, Type type)
{
    Geometry geometry{};
    return SUCCEEDED(GetSubTypeFromPath(path, type, geometry)) ? ResetPropertiesAtt(type, geometry) : E_FAIL;
}

HRESULT VQTExtIVisProperties::GetStandardProperties(Values& values, Type type, Geometry geometry)
{
    return GetOneStandardProperty(values, type, geometry);
}

HRESULT VQTExtIVisProperties::GetOneStandardProperty(Values& values, Type type, Geometry geometry)
{
    if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
    values.Take(PlatformStandard(geometry), type);
    return S_OK;
}

HRESULT VQTExtIVisProperties::GetSubTypeFromPath(const VQTPathElement&, Type type, Geometry& geometry)
{
    for (const Geometry candidate : {Geometry::Global, Geometry::Point, Geometry::Line, Geometry::Assembly}) {
        // Type::All does not count as global, so like a colour it gets the first defined of Point,
        // Line and Assembly. Layer, show and pick can get Global alone.
        if (IsGlobal(type) != (candidate == Geometry::Global) || FAILED(IsGeomTypeDefined(candidate))) continue;
        geometry = candidate;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT VQTExtIVisProperties::IsPropertyDefined(Geometry geometry, Type type)
{
    if (FAILED(IsGeomTypeDefined(geometry))) return E_FAIL;
    // All fits each defined geometry. Otherwise both sides must agree: Layer with Global passes,
    // Layer with Line fails, Colour with Line passes.
    return type == Type::All || IsGlobal(type) == (geometry == Geometry::Global) ? S_OK : E_FAIL;
}

bool VQTExtIVisProperties::IsEditableBy(vqt::PropertyEditor)
{
    return SUCCEEDED(IsGeomTypeDefined(Geometry::Global));
}
