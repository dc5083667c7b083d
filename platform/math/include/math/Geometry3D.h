#pragma once

#include "math/Geometry2D.h"

struct VQTMathVector {
    static constexpr bool kAllReals = true;

    double x = 0;
    double y = 0;
    double z = 0;

    double Norm() const { return std::hypot(x, y, z); }
    constexpr double Dot(VQTMathVector other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr VQTMathVector Cross(VQTMathVector other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    /// Between 0 and pi.
    double GetAngleTo(VQTMathVector other) const { return std::atan2(Cross(other).Norm(), Dot(other)); }

    /// The zero vector stays as it is.
    VQTMathVector Normalized() const
    {
        const double norm = Norm();
        return norm > 0 ? VQTMathVector{x / norm, y / norm, z / norm} : *this;
    }

    constexpr VQTMathVector operator-() const { return {-x, -y, -z}; }
    constexpr VQTMathVector operator+(VQTMathVector other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr VQTMathVector operator-(VQTMathVector other) const { return *this + -other; }
    friend constexpr VQTMathVector operator*(double factor, VQTMathVector v)
    {
        return {factor * v.x, factor * v.y, factor * v.z};
    }
    bool operator==(const VQTMathVector&) const = default;
};

struct VQTMathPoint {
    static constexpr bool kAllReals = true;

    double x = 0;
    double y = 0;
    double z = 0;

    constexpr double SquareDistanceTo(VQTMathPoint other) const { return (other - *this).Dot(other - *this); }

    constexpr VQTMathPoint operator+(VQTMathVector offset) const { return {x + offset.x, y + offset.y, z + offset.z}; }
    constexpr VQTMathVector operator-(VQTMathPoint other) const { return {x - other.x, y - other.y, z - other.z}; }
    bool operator==(const VQTMathPoint&) const = default;
};

/// A plane with its own coordinates. The two directions are of unit length and at right angles.
struct VQTMathPlane {
    static constexpr bool kAllReals = true;

    VQTMathPoint origin;
    VQTMathVector first{1, 0, 0};
    VQTMathVector second{0, 1, 0};

    constexpr VQTMathVector GetNormal() const { return first.Cross(second); }
    constexpr VQTMathPoint EvalPoint(VQTMathPoint2D point) const { return origin + point.x * first + point.y * second; }
    constexpr VQTMathVector2D Project(VQTMathVector vector) const { return {vector.Dot(first), vector.Dot(second)}; }
    constexpr VQTMathPoint2D Project(VQTMathPoint point) const { return VQTMathPoint2D{} + Project(point - origin); }

    bool operator==(const VQTMathPlane&) const = default;
};
