#pragma once

#include "math/Geometry3D.h"

/// An infinite line. Its parameter is the distance from the origin in units of the direction.
struct VQTMathLine {
    VQTMathPoint origin;
    VQTMathVector direction{1, 0, 0};

    constexpr VQTMathPoint EvalPoint(double parameter) const { return origin + parameter * direction; }
};

/// An affine map, by its columns: the images of the three axes, then the translation.
struct VQTMathTransformation {
    static constexpr bool kAllReals = true;

    VQTMathVector first{1, 0, 0};
    VQTMathVector second{0, 1, 0};
    VQTMathVector third{0, 0, 1};
    VQTMathVector translation;

    static constexpr VQTMathTransformation Translation(VQTMathVector offset) { return {.translation = offset}; }

    /// The right-handed axis system at the origin that has these two axes.
    static constexpr VQTMathTransformation Axes(VQTMathVector first, VQTMathVector second)
    {
        return {first, second, first.Cross(second)};
    }

    constexpr VQTMathVector operator*(VQTMathVector vector) const
    {
        return vector.x * first + vector.y * second + vector.z * third;
    }
    constexpr VQTMathPoint operator*(VQTMathPoint point) const
    {
        return VQTMathPoint{} + (*this * (point - VQTMathPoint{}) + translation);
    }
    /// Applies `inner` first.
    constexpr VQTMathTransformation operator*(const VQTMathTransformation& inner) const
    {
        return {*this * inner.first, *this * inner.second, *this * inner.third,
                *this * inner.translation + translation};
    }
    bool operator==(const VQTMathTransformation&) const = default;
};

/// A box along the axes, empty until something is added.
struct VQTMathBox {
    static constexpr double kFar = std::numeric_limits<double>::max();

    VQTMathPoint low{kFar, kFar, kFar};
    VQTMathPoint high{-kFar, -kFar, -kFar};

    constexpr bool IsEmpty() const { return low.x > high.x || low.y > high.y || low.z > high.z; }

    void Add(VQTMathPoint point);
    void Add(const VQTMathBox& box);

    /// The box around the transformed corners.
    VQTMathBox Transformed(const VQTMathTransformation& transformation) const;
    /// The box around the projected corners, in the plane's coordinates.
    VQTMathBox2D Project(const VQTMathPlane& plane) const;

    bool operator==(const VQTMathBox&) const = default;
};
