/*
 * Computes bounding spheres for 3D reps by growing one sphere over points or children in turn; the
 * result need not be the smallest.
 */
#include "visualisation/Reps3D.h"

VQT_DEFINE_PLATFORM_CLASS(VQT3DRep, VQTRep);
VQT_DEFINE_PLATFORM_CLASS(VQT3DBagRep, VQT3DRep);
VQT_DEFINE_PLATFORM_CLASS(VQT3DLineRep, VQT3DRep);

void VQT3DBoundingSphere::Add(const VQT3DBoundingSphere& other)
{
    if (other.IsEmpty()) return;
    const VQTMathVector toOther = other.centre - centre;
    const double distance = toOther.Norm();
    if (IsEmpty() || distance + radius <= other.radius) {
        *this = other;
    } else if (distance + other.radius > radius) {
        // With centres 10 apart and radii 2 and 3, the new radius is 7.5 and the centre moves 5.5
        // towards the other.
        const double widened = (distance + radius + other.radius) / 2;
        *this = {centre + (widened - radius) * toOther.Normalized(), widened};
    }
}

VQT3DBoundingSphere VQT3DBagRep::ComputeSphere() const
{
    VQT3DBoundingSphere sphere;
    for (const VQT3DRep_var& child : vqt::Select<VQT3DRep>(GetChildren())) sphere.Add(child->GetBoundingElement());
    // Scaling the radius by one axis counts on a matrix that scales alike in all directions.
    return {matrix_ * sphere.centre, sphere.radius * matrix_.first.Norm()};
}

VQT3DBoundingSphere VQT3DLineRep::ComputeSphere() const
{
    VQT3DBoundingSphere sphere;
    for (const VQTMathPoint point : points_) sphere.Add({point, 0});
    return sphere;
}
