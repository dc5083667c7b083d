#pragma once

#include "runtime/Forwarder.h"
#include "visualisation/Reps2D.h"

class VQTPathElement;
VQT_HANDLE(VQTIDrwVisProperties);
VQT_HANDLE(VQTIVisProperties);

enum class VQTVisPropertyType {
    Colour = 0,
    Opacity = 1,
    Symbol = 2,
    LineType = 3,
    Width = 4,
    Inheritance = 5, ///< Which of colour, line type and width an assembly imposes on its parts.
    Layer = 6,
    Show = 7,
    Pick = 8,
    All = 11,
};

/// The kind of geometry that a set of properties is meant for. Layer, show and pick are global.
enum class VQTVisGeomType { Global = 0, Line = 3, Point = 4, Assembly = 5 };

enum class VQTShowAttribut { Show = 0, NoShow = 1, ShowFree = 2, NoShowFree = 3 };

/// Values of visual properties, each of which may be absent.
class VQTVisPropertiesValues {
public:
    std::optional<vqt::Rgb> GetColor() const;
    void SetColor(vqt::Rgb colour) { At(Type::Colour) = static_cast<int>(vqt::ToColourWord(colour, 0) >> 8); }
    std::optional<int> GetLineType() const { return At(Type::LineType); }
    void SetLineType(int lineType) { At(Type::LineType) = lineType; }
    std::optional<int> GetWidth() const { return At(Type::Width); }
    void SetWidth(int width) { At(Type::Width) = width; }
    std::optional<vqt::PointSymbol> GetSymbolType() const { return As<vqt::PointSymbol>(Type::Symbol); }
    void SetSymbolType(vqt::PointSymbol symbol) { At(Type::Symbol) = static_cast<int>(symbol); }
    std::optional<int> GetLayer() const { return At(Type::Layer); }
    void SetLayer(int layer) { At(Type::Layer) = layer; }
    std::optional<VQTShowAttribut> GetShowAttr() const { return As<VQTShowAttribut>(Type::Show); }
    void SetShowAttr(VQTShowAttribut show) { At(Type::Show) = static_cast<int>(show); }
    /// False when the show attribute is absent.
    bool IsHidden() const;
    std::optional<vqt::PickMode> GetPickAttr() const { return As<vqt::PickMode>(Type::Pick); }
    void SetPickAttr(vqt::PickMode mode) { At(Type::Pick) = static_cast<int>(mode); }
    bool GetInheritance(VQTVisPropertyType type) const;
    void SetInheritance(VQTVisPropertyType type, bool imposed);

    bool Has(VQTVisPropertyType type) const;
    /// Takes over the values of that type which `other` has.
    void Take(const VQTVisPropertiesValues& other, VQTVisPropertyType type = VQTVisPropertyType::All);
    void Reset(VQTVisPropertyType type);

    /// As pairs of type and value, and back. Unknown types are dropped.
    std::vector<int> ToIntegers() const;
    static VQTVisPropertiesValues FromIntegers(std::span<const int> pairs);

    bool operator==(const VQTVisPropertiesValues&) const = default;

private:
    using Type = VQTVisPropertyType;
    static constexpr std::size_t kCount = static_cast<std::size_t>(Type::Pick) + 1;

    std::optional<int>& At(Type type) { return values_[static_cast<std::size_t>(type)]; }
    const std::optional<int>& At(Type type) const { return values_[static_cast<std::size_t>(type)]; }

    template <class Enum>
    std::optional<Enum> As(Type type) const
    {
        return At(type) ? std::optional(static_cast<Enum>(*At(type))) : std::nullopt;
    }

    std::array<std::optional<int>, kCount> values_;
};

namespace vqt {

/// What a read gives for a property that has never been set.
enum class Unset { Absent, Standard };
/// Whether a write tells the display.
enum class Redisplay { Yes, No };
enum class PropertyEditor { User, Program };

/// The success code of standard values that are an element's own, not the platform's.
inline constexpr HRESULT S_OWN_STANDARD = 0x00040203;

} // namespace vqt

/// An element's visual properties, by type of geometry. A geometry that the element does not have gives E_FAIL.
class VQTIVisProperties : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIVisProperties);

    using Values = VQTVisPropertiesValues;
    using Type = VQTVisPropertyType;
    using Geometry = VQTVisGeomType;

    /// Puts the values of that type into `values` and leaves the others. S_FALSE when none of them has been set.
    virtual HRESULT GetPropertiesAtt(Values& values, Type type, Geometry geometry,
                                     vqt::Unset unset = vqt::Unset::Absent) = 0;
    /// E_INVALIDARG when a single type is named and `values` lacks it.
    virtual HRESULT SetPropertiesAtt(const Values& values, Type type, Geometry geometry,
                                     vqt::Redisplay redisplay = vqt::Redisplay::Yes) = 0;
    virtual HRESULT ResetPropertiesAtt(Type type, Geometry geometry) = 0;

    // The same for the geometry that `GetSubTypeFromPath` names.
    virtual HRESULT GetProperties(Values& values, const VQTPathElement& path, Type type) = 0;
    virtual HRESULT SetProperties(const Values& values, const VQTPathElement& path, Type type) = 0;
    virtual HRESULT ResetProperties(const VQTPathElement& path, Type type) = 0;

    virtual HRESULT GetStandardProperties(Values& values, Type type, Geometry geometry) = 0;
    /// The geometry that carries a property for the picked part; left alone on failure.
    virtual HRESULT GetSubTypeFromPath(const VQTPathElement& path, Type type, Geometry& geometry) = 0;
    /// Each answers S_OK or E_FAIL.
    virtual HRESULT IsGeomTypeDefined(Geometry geometry) = 0;
    virtual HRESULT IsPropertyDefined(Geometry geometry, Type type) = 0;
    virtual bool IsEditableBy(vqt::PropertyEditor editor) = 0;
};

/// The visual properties that drafting gives to elements of the sketcher. Who answers it answers its base too.
class VQTIDrwVisProperties : public VQTIVisProperties {
    VQT_INTERFACE(VQTIDrwVisProperties, VQTIVisProperties);
};

#define VQT_FORWARD_VIS_PROPERTIES                                                                                     \
    VQT_FORWARD(HRESULT, GetPropertiesAtt,                                                                             \
                (VQTVisPropertiesValues & v, VQTVisPropertyType t, VQTVisGeomType g, vqt::Unset u), (v, t, g, u))      \
    VQT_FORWARD(HRESULT, SetPropertiesAtt,                                                                             \
                (const VQTVisPropertiesValues& v, VQTVisPropertyType t, VQTVisGeomType g, vqt::Redisplay n),           \
                (v, t, g, n))                                                                                          \
    VQT_FORWARD(HRESULT, ResetPropertiesAtt, (VQTVisPropertyType t, VQTVisGeomType g), (t, g))                         \
    VQT_FORWARD(HRESULT, GetProperties, (VQTVisPropertiesValues & v, const VQTPathElement& p, VQTVisPropertyType t),   \
                (v, p, t))                                                                                             \
    VQT_FORWARD(HRESULT, SetProperties,                                                                                \
                (const VQTVisPropertiesValues& v, const VQTPathElement& p, VQTVisPropertyType t), (v, p, t))           \
    VQT_FORWARD(HRESULT, ResetProperties, (const VQTPathElement& p, VQTVisPropertyType t), (p, t))                     \
    VQT_FORWARD(HRESULT, GetStandardProperties, (VQTVisPropertiesValues & v, VQTVisPropertyType t, VQTVisGeomType g),  \
                (v, t, g))                                                                                             \
    VQT_FORWARD(HRESULT, GetSubTypeFromPath, (const VQTPathElement& p, VQTVisPropertyType t, VQTVisGeomType& g),       \
                (p, t, g))                                                                                             \
    VQT_FORWARD(HRESULT, IsGeomTypeDefined, (VQTVisGeomType g), (g))                                                   \
    VQT_FORWARD(HRESULT, IsPropertyDefined, (VQTVisGeomType g, VQTVisPropertyType t), (g, t))                          \
    VQT_FORWARD(bool, IsEditableBy, (vqt::PropertyEditor e), (e))

VQT_BEGIN_FORWARDER(VQTIVisProperties)
    VQT_FORWARD_VIS_PROPERTIES
VQT_END_FORWARDER

VQT_BEGIN_FORWARDER(VQTIDrwVisProperties)
    VQT_FORWARD_VIS_PROPERTIES
VQT_END_FORWARDER

/// Keeps the properties in the attributes of the feature that it extends. A subclass says which geometries it has.
class VQTExtIVisProperties : public vqt::Implements<VQTIVisProperties> {
    VQT_DECLARE_CLASS(VQTExtIVisProperties);

    HRESULT GetPropertiesAtt(Values& values, Type type, Geometry geometry,
                             vqt::Unset unset = vqt::Unset::Absent) override;
    HRESULT SetPropertiesAtt(const Values& values, Type type, Geometry geometry,
                             vqt::Redisplay redisplay = vqt::Redisplay::Yes) override;
    HRESULT ResetPropertiesAtt(Type type, Geometry geometry) override;
    HRESULT GetProperties(Values& values, const VQTPathElement& path, Type type) override;
    HRESULT SetProperties(const Values& values, const VQTPathElement& path, Type type) override;
    HRESULT ResetProperties(const VQTPathElement& path, Type type) override;
    /// Answers with `GetOneStandardProperty`.
    HRESULT GetStandardProperties(Values& values, Type type, Geometry geometry) override;
    HRESULT GetSubTypeFromPath(const VQTPathElement& path, Type type, Geometry& geometry) override;
    HRESULT IsPropertyDefined(Geometry geometry, Type type) override;
    bool IsEditableBy(vqt::PropertyEditor editor) override;

    /// Shown, pickable and black; lines are solid and of medium width, points are crosses.
    virtual HRESULT GetOneStandardProperty(Values& values, Type type, Geometry geometry);
};

namespace vqt {

/// The properties of an element with one kind of geometry besides the global one:
///
///     const ExtensionOf<PlainVisProperties<VQTVisGeomType::Line>> kCurveProperties{"2DLine"};
template <VQTVisGeomType kGeometry>
class PlainVisProperties : public VQTExtIVisProperties {
public:
    HRESULT IsGeomTypeDefined(Geometry geometry) override
    {
        return geometry == Geometry::Global || geometry == kGeometry ? S_OK : E_FAIL;
    }
};

/// What a feature's attributes hold, whether or not it answers `VQTIVisProperties`.
VQTVisPropertiesValues StoredVisProperties(const IUnknown* element, VQTVisGeomType geometry);
/// Fails for anything but a feature. Tells nobody.
HRESULT StoreVisProperties(const IUnknown* element, VQTVisGeomType geometry, const VQTVisPropertiesValues& values);
/// Dispatches the kind of modification that goes with a change of that property.
void AnnounceVisProperty(const IUnknown* element, VQTVisPropertyType type);

} // namespace vqt

/// Whether the element has point properties of its own.
bool IsPointPropertyDefined(const IUnknown* element);
