#pragma once

#include "sketcher/Constraint.h"
#include "sketcher/GeometricToolbox.h"
#include "visualisation/CustomRep.h"

class VQTSketcherSettings;

// Throughout, `size` is that of a symbol in the coordinates of its view.

/// The elements of a constraint, each empty if there is none.
struct ConstrainedGeometry {
    VQTBaseUnknown_var first;
    VQTBaseUnknown_var second;
    VQTBaseUnknown_var third;
    /// Where the constraint touches an element that is a free-form curve.
    std::optional<double> firstParameter;
    std::optional<double> secondParameter;
};

/// A connector stands for its 2D element.
ConstrainedGeometry GetConstrainedGeometry(const VQTBaseUnknown_var& constraint);

/// The first element that is sketched geometry; S_FALSE if none is.
HRESULT GetFirstConstrainedGeometry(const VQTBaseUnknown_var& constraint, VQTBaseUnknown_var& geometry);

VQT2DCstType GetConstraintType(const IUnknown* constraint);

/// The two ends of a curve; for an axis, its reference point twice.
std::optional<vqt::Segment2D> GetCurveEnds(const IDMCurve2D_var& curve);

/// The angle, in radians, at which a text in the constraint's view stands upright on the sheet.
double GetTextAngle(const VQTBaseUnknown_var& constraint);

/// Adds the brackets that mark an inactive constraint; S_FALSE for an active one.
HRESULT AddInactiveMarker(VQT2DCustomRep* rep, VQTMathPoint2D position, const VQTBaseUnknown_var& constraint,
                          double size);

/// Draws the symbol at a point, in the middle of a curve or, without geometry, at the origin.
HRESULT DrawFixSymbol(double size, const IUnknown* geometry, VQT2DBagRep& bag);

/// Those of the constraint's sketch, or null.
VQTSketcherSettings* GetSketcherSettings(const VQTBaseUnknown_var& constraint);
