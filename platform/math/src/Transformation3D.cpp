/*
 * Grows boxes, and carries them through transformations and projections by way of their corners.
 */
#include "math/Transformation3D.h"

#include <vector>

namespace {

std::vector<VQTMathPoint> CornersOf(const VQTMathBox& box)
{
    std::vector<VQTMathPoint> corners;
    // Without corners, the boxes built from this list stay empty as well.
    if (box.IsEmpty()) return corners;
    for (const double x : {box.low.x, box.high.x}) {
        for (const double y : {box.low.y, box.high.y}) {
            for (const double z : {box.low.z, box.high.z}) corners.push_back({x, y, z});
        }
    }
    return corners;
}

} // namespace

void VQTMathBox::Add(VQTMathPoint point)
{
    low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
}

void VQTMathBox::Add(const VQTMathBox& box)
{
    // The limits of an empty box are the extremes of double, and adding them as points would
    // stretch this box over the whole range.
    if (box.IsEmpty()) return;
    Add(box.low);
    Add(box.high);
}

// The result can be larger than its contents need: a unit square turned by 45 degrees gets sides
// of about 1.41.
VQTMathBox VQTMathBox::Transformed(const VQTMathTransformation& transformation) const
{
    VQTMathBox transformed;
    for (const VQTMathPoint corner : CornersOf(*this)) transformed.Add(transformation * corner);
    return transformed;
}

VQTMathBox2D VQTMathBox::Project(const VQTMathPlane& plane) const
{
    VQTMathBox2D projected;
    for (const VQTMathPoint corner : CornersOf(*this)) projected.Add(plane.Project(corner));
    return projected;
}
