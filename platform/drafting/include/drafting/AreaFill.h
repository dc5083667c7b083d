#pragma once

#include "model/SpecObject.h"
#include "visualisation/GraphicAttributes.h"

VQT_HANDLE(VQTIDrawShape);
VQT_HANDLE(VQTIDrwAreaFill);
VQT_HANDLE(VQTIDrwMotifPattern);
VQT_HANDLE(VQTIDrwPattern);
VQT_HANDLE(VQTIGraphicMaterial);

/// An image that covers an area. It is printed in its mean colour.
struct VQTGraphicMaterial {
    VQTUnicodeString image;
    vqt::Rgb meanColour;

    bool operator==(const VQTGraphicMaterial&) const = default;
};

namespace vqt {

// Lengths are millimetres on paper; angles are degrees on the sheet.

struct HatchFamily {
    double offset = 0;
    double angle = 45;
    double pitch = 3;
    int lineType = kSolidLine;
    int thickness = kThinLine;
    ColourWord colour = 0;
};

struct HatchingPattern {
    std::vector<HatchFamily> families;
};

struct DottingPattern {
    double pitch = 3;
    ColourWord colour = 0;
    bool staggered = false;
};

struct ColouringPattern {
    ColourWord colour = 0;
};

struct MaterialPattern {
    std::optional<VQTGraphicMaterial> material;
};

/// Shows no more than the outline.
struct BlankPattern {};

using PatternDescription =
    std::variant<BlankPattern, HatchingPattern, DottingPattern, ColouringPattern, MaterialPattern>;

} // namespace vqt

class VQTIDrwPattern : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwPattern);

    /// Nothing for a pattern whose values are damaged.
    virtual std::optional<vqt::PatternDescription> GetDescription() const = 0;
};

/// A pattern that is a material image.
class VQTIDrwMotifPattern : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwMotifPattern);

    virtual std::optional<VQTGraphicMaterial> GetGraphicMaterial() const = 0;
};

/// A closed region with a pattern.
class VQTIDrawShape : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrawShape);

    /// In the view's coordinates. A contour inside another is a hole.
    virtual std::vector<vqt::Contour> GetContours() const = 0;
    /// May be empty.
    virtual VQTIDrwPattern_var GetPattern() const = 0;
    /// Fails where the shape lies in a 2D component that may paint no more.
    virtual HRESULT SetPattern(const vqt::PatternDescription& description) = 0;
};

/// A region that the user has filled.
class VQTIDrwAreaFill : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwAreaFill);

    /// The curves that bound it.
    virtual VQTListValVQTISpecObject_var GetSupportGeometry() const = 0;
    virtual void AddSupportGeometry(const IUnknown* curve) = 0;
    /// Moves the contours, but not the support geometry.
    virtual void Transform(const VQTMathTransformation2D& transformation) = 0;
    /// True when it rests on no curves.
    bool IsIsolated() const { return GetSupportGeometry().IsEmpty(); }
};

struct VQTDrwAreaFillServices {
    /// Empty for anything but an area fill.
    static VQTListValVQTISpecObject_var GetListSupportGeometry(const IUnknown* areaFill);
};

/// The materials that an element is displayed with, by name. They last for the session.
class VQTIGraphicMaterial : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIGraphicMaterial);

    virtual std::optional<VQTGraphicMaterial> GetMaterial(const VQTString& name) const = 0;
    virtual void SetMaterial(const VQTGraphicMaterial& material, const VQTString& name) = 0;
    virtual void RemoveMaterial(const VQTString& name) = 0;
};

namespace vqt {

inline constexpr std::string_view kGeneratedShapeType = "VQTEarlyGenShape";
/// A kind of generated shape that the user has drawn.
inline constexpr std::string_view kAreaFillType = "DrwAreaFill";

/// Adds a region without pattern: an area fill to a view, or a generated shape to a view's result. Empty where the view
/// is a 2D component that may paint no more.
VQTIDrawShape_var AddAreaFill(const IUnknown* holder, const std::vector<Contour>& contours);

} // namespace vqt
