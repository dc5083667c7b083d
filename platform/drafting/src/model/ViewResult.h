#pragma once

#include "drafting/Generation.h"
#include "model/Feature.h"

namespace vqt::structure {

/// Tells an edge from all others that a view shows, be they of other parts or of other occurrences of the same.
struct EdgeSource {
    /// The position of the link that the edge came through.
    int link;
    /// See `VQTIShape3D::PlacedEdge`.
    int occurrence;
    /// The edge's number in its own document.
    int edge;

    auto operator<=>(const EdgeSource&) const = default;
};

/// An edge as a view sees it.
struct ProjectedEdge {
    EdgeSource source;
    Curve2D geometry;
};

/// Makes the result's generated items those of `edges`. An item whose edge is still there is kept, and with it its
/// properties and whatever is attached to it.
void StoreProjection(Feature& result, const std::vector<ProjectedEdge>& edges);

} // namespace vqt::structure
