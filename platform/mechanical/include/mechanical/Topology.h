#pragma once

#include "mechanical/Part.h"

// Edges and vertices answer `VQTI3DGeoVisu`.

VQT_HANDLE(VQTFace);
VQT_HANDLE(VQTIBodyTopology);
VQT_HANDLE(VQTVertex);

/// A face, known by the edges that bound it.
class VQTFace : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTFace);

    virtual vqt::List<VQTEdge_var> GetCells() const = 0;
};

/// A point that stands by itself in a body.
class VQTVertex : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTVertex);

    virtual VQTMathPoint GetPoint() const = 0;
};

/// What a body holds besides its edges.
class VQTIBodyTopology : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIBodyTopology);

    virtual VQTFace_var AddFace(const vqt::List<VQTEdge_var>& edges) = 0;
    virtual VQTVertex_var AddVertex(VQTMathPoint point) = 0;
};

struct VQTMfTopoServices {
    /// The faces that an edge bounds; none for null.
    static vqt::List<VQTFace_var> GetFaces(const VQTEdge* edge);
    /// Empty for faces that do not meet.
    static VQTEdge_var GetCommonEdge(const VQTFace& first, const VQTFace& second);
};
