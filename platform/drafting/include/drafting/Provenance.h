#pragma once

#include "drafting/Generation.h"
#include "mechanical/Product.h"
#include "mechanical/Topology.h"

// The ways from what a view shows to the 3D model, and back.

VQT_HANDLE(VQTIDrwElement);

/// Something that the user has drawn or written in a view.
class VQTIDrwElement : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwElement);

    /// What the element and its parts are attached to. Following these links may lead round in a circle.
    virtual VQTListValVQTBaseUnknown_var GetRelatedObjects() const = 0;
};

namespace vqt {

/// Where a draw item comes from. What is unknown, or not in the session, is empty.
struct DrawItemSource {
    VQTIProduct_var product;
    List<VQTFace_var> faces;
    VQTEdge_var edge;
    VQTVertex_var vertex;

    /// The edge, or else the vertex.
    VQTBaseUnknown_var EdgeOrVertex() const { return edge ? VQTBaseUnknown_var(edge) : VQTBaseUnknown_var(vertex); }
};

DrawItemSource SourceOf(const VQTIDrawItem& item);

/// Records the vertex that a generated point shows.
void SetSourceVertex(const VQTIDrawItem& item, const VQTVertex* vertex);

/// What a view has generated from a face, an edge or a vertex, where `product` places it.
VQTListValVQTIDrawItem_var DrawItemsOf(const VQTIView* view, const IUnknown* cell, const VQTIProduct* product);

/// The products by which a view shows a face, an edge or a vertex.
List<VQTIProduct_var> ProductsShowing(const VQTIView* view, const IUnknown* cell);

} // namespace vqt
