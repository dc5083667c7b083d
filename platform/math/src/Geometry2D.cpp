/*
 * Finds parameters and crossings on plane lines, and builds, inverts and applies plane
 * transformations.
 */
#include "math/Geometry2D.h"

double VQTMathLine2D::ParameterOf(VQTMathPoint2D point) const
{
    const double squaredLength = direction.Dot(direction);
    return squaredLength > 0 ? (point - origin).Dot(direction) / squaredLength : 0;
}

std::optional<VQTMathPoint2D> VQTMathLine2D::Intersect(const VQTMathLine2D& other) const
{
    const double sine = direction.Cross(other.direction);
    // The cross product grows with both lengths, so the tolerance does too, which makes this a
    // test of the angle alone. A direction without length also ends here, as 0 <= 0.
    if (std::abs(sine) <= VQTEpsilon * direction.Norm() * other.direction.Norm()) return std::nullopt;
    return EvalPoint((other.origin - origin).Cross(other.direction) / sine);
}

VQTMathTransformation2D VQTMathTransformation2D::Placement(VQTMathPoint2D position, double radians, double scale)
{
    const VQTMathVector2D axis = scale * VQTMathVector2D::AtAngle(radians);
    return {axis, axis.Perpendicular(), position.FromOrigin()};
}

std::optional<VQTMathTransformation2D> VQTMathTransformation2D::Inverse() const
{
    const double determinant = Determinant();
    if (determinant == 0) return std::nullopt;
    VQTMathTransformation2D inverse{VQTMathVector2D{second.y, -first.y} / determinant,
                                    VQTMathVector2D{-second.x, first.x} / determinant};
    // Undoes the shift after the linear part, while the inverse is still without a translation.
    // Scaling by 2 and shifting by (4, 0) inverts to scaling by 0.5 and shifting by (-2, 0).
    inverse.translation = -(inverse * translation);
    return inverse;
}

VQTMathBox2D VQTMathBox2D::Transformed(const VQTMathTransformation2D& transformation) const
{
    VQTMathBox2D box;
    if (IsEmpty()) return box;
    for (const VQTMathPoint2D corner : {low, high, {low.x, high.y}, {high.x, low.y}}) box.Add(transformation * corner);
    return box;
}
