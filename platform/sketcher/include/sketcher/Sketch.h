#pragma once

#include "math/Curve2D.h"
#include "math/Geometry3D.h"
#include "model/SpecObject.h"

VQT_HANDLE(IDMCircle2D);
VQT_HANDLE(IDMCurve2D);
VQT_HANDLE(IDMLine2D);
VQT_HANDLE(IDMPoint2D);
VQT_HANDLE(VQTI2DCircle);
VQT_HANDLE(VQTI2DCurve);
VQT_HANDLE(VQTI2DLine);
VQT_HANDLE(VQTI2DWFGeometry);
VQT_HANDLE(VQTISketch);

// The IDM interfaces read plane geometry, sketched or generated. The VQTI2D ones belong to sketched elements alone.

class IDMPoint2D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IDMPoint2D);

    virtual VQTMathPoint2D GetPoint() const = 0;
};

/// Lines and circles answer it too.
class IDMCurve2D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IDMCurve2D);

    virtual vqt::Curve2D GetCurve() const = 0;
    /// Nothing for an element that holds no geometry.
    virtual std::optional<vqt::Segment2D> GetEndPoints() const = 0;
};

class IDMLine2D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IDMLine2D);

    virtual VQTMathLine2D GetLine() const = 0;
};

class IDMCircle2D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IDMCircle2D);

    virtual vqt::Arc2D GetArc() const = 0;
};

/// A sketched point or curve.
class VQTI2DWFGeometry : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DWFGeometry);

    virtual vqt::Curve2D GetGeometry() const = 0;
    /// Fails for geometry of another kind.
    virtual HRESULT SetGeometry(const vqt::Curve2D& geometry) = 0;
};

class VQTI2DCurve : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DCurve);

    /// The sketched point at an end of the curve, made on the first request; empty where making it would take a
    /// component past what may be painted.
    virtual IDMPoint2D_var GetStartPoint() = 0;
    virtual IDMPoint2D_var GetEndPoint() = 0;
};

class VQTI2DLine : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DLine);

    virtual vqt::Segment2D GetSegment() const = 0;
};

class VQTI2DCircle : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DCircle);

    virtual vqt::Arc2D GetCircle() const = 0;
};

/// Plane geometry on a plane in space: the profile of a callout, or a view.
class VQTISketch : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISketch);

    /// The absolute axis. For a view it is the projection plane.
    virtual VQTMathPlane GetPlane() const = 0;
    virtual void SetPlane(const VQTMathPlane& plane) = 0;

    virtual VQTI2DWFGeometry_var AddGeometry(const vqt::Curve2D& geometry) = 0;

    /// The sketch's own elements, of any sort, that answer an interface.
    virtual VQTListValVQTISpecObject_var GetComponents(const IID& iid) const = 0;

    template <class Interface>
    vqt::List<vqt::Ref<Interface>> GetComponents() const
    {
        return vqt::Select<Interface>(GetComponents(Interface::ClassId()));
    }

    /// Moves all sketched geometry.
    virtual void Transform(const VQTMathTransformation2D& transformation) = 0;
    /// Grows with every change of the plane or the geometry.
    virtual int GetModificationCount() const = 0;

    virtual void OpenEdition() = 0;
    virtual void CloseEdition() = 0;
    virtual bool IsInEdition() const = 0;
};

namespace vqt {

inline constexpr std::string_view kSketchType = "Sketch";
/// The base of "2DPoint" and of "2DCurve", which in turn is that of "2DLine" and "2DCircle".
inline constexpr std::string_view kSketchGeometryType = "2DGeometry";

/// Holds `ToReals` of the geometry, in sketched and in generated elements.
inline constexpr Attribute<std::vector<double>> kGeometry{"Geometry"};
inline constexpr Attribute<VQTMathPlane> kPlane{"Plane"};

std::optional<Curve2D> GeometryOf(const Feature& element);

/// `VQTISketch::AddGeometry` for a kind of the type that it would choose, such as an ellipse.
VQTI2DWFGeometry_var AddSketchElement(VQTISketch* sketch, std::string_view type, const Curve2D& geometry);

/// The late types of a family of elements that keep their geometry in `kGeometry`. Line and circle are kinds of curve.
struct GeometryTypes {
    std::string_view point;
    std::string_view curve;
    std::string_view line;
    std::string_view circle;

    std::string_view For(const Curve2D& geometry) const;
};

/// Has a family of elements answer the IDM interfaces.
struct GeometryExtensions {
    explicit GeometryExtensions(const GeometryTypes& types);
};

/// Has further types answer `VQTISketch`.
struct SketchExtension {
    SketchExtension(std::initializer_list<std::string_view> types);
};

} // namespace vqt
