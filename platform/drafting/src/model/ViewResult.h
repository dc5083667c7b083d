#pragma once

#include "drafting/Generation.h"
#include "model/Feature.h"

namespace vqt::structure {

/// An edge as a view sees it.
struct ProjectedEdge {
    /// The position of the link that the edge came through, and the edge's number in its document.
    int link;
    int edge;
    Curve2D geometry;
};

/// Makes the result's generated items those of `edges`. An item whose edge is still there is kept, and with it its
/// properties and whatever is attached to it.
void StoreProjection(Feature& result, const std::vector<ProjectedEdge>& edges);

} // namespace vqt::structure
