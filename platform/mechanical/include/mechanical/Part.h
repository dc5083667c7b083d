#pragma once

#include "math/Transformation3D.h"
#include "model/SpecObject.h"

VQT_HANDLE(VQTEdge);
VQT_HANDLE(VQTIBasicTool);
VQT_HANDLE(VQTIPrtContainer);
VQT_HANDLE(VQTIPrtPart);

namespace vqt {

struct Segment3D {
    static constexpr bool kAllReals = true;

    VQTMathPoint start;
    VQTMathPoint end;
};

/// Centred on the origin of its plane.
struct Arc3D {
    static constexpr bool kAllReals = true;

    VQTMathPlane plane;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 2 * VQTPI;
};

using Curve3D = std::variant<Segment3D, Arc3D>;

/// The curve as a run of points, close enough for display.
std::vector<VQTMathPoint> Tessellate(const Curve3D& curve);

/// The transformation is expected to be rigid.
Curve3D Transformed(const Curve3D& curve, const VQTMathTransformation& transformation);

} // namespace vqt

class VQTEdge : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTEdge);

    virtual vqt::Curve3D GetCurve() const = 0;
};

/// The body of a part.
class VQTIBasicTool : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIBasicTool);

    virtual VQTEdge_var AddEdge(const vqt::Curve3D& curve) = 0;
};

class VQTIPrtPart : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPrtPart);

    virtual VQTIBasicTool_var GetMainBody() const = 0;
};

/// The root container of a "VQTPart" document.
class VQTIPrtContainer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPrtContainer);

    virtual VQTIPrtPart_var GetPart() const = 0;
};

VQT_HANDLE(VQTIShape3D);

/// What a view can be generated from: a body, a part or a product.
class VQTIShape3D : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIShape3D);

    virtual vqt::List<VQTEdge_var> GetEdges() const = 0;

    struct PlacedEdge {
        VQTEdge_var edge;
        VQTMathTransformation position;
        /// The number, in the shape's document, of the product that places the edge; 0 if the shape holds it itself.
        int occurrence = 0;
    };
    /// Each edge as often as the shape places it.
    virtual std::vector<PlacedEdge> GetPlacedEdges() const;

    /// False while a part that the shape places is not in the session, so that some of its edges are missing.
    virtual bool IsComplete() const { return true; }
    /// Opens the documents of those parts, as far as their files are found.
    virtual void LoadParts() {}

    /// Changes whenever the edges do.
    virtual int GetRevision() const = 0;
};

namespace vqt {

/// The part of a new "VQTPart" document, with an empty body.
VQTIPrtPart_var NewPart(const VQTUnicodeString& name);

} // namespace vqt
