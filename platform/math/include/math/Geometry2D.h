#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

inline constexpr double VQTPI = std::numbers::pi;

/// The relative difference below which two numbers count as the same.
inline constexpr double VQTEpsilon = 1e-12;

namespace vqt {

constexpr double ToRadians(double degrees)
{
    return degrees * VQTPI / 180.0;
}

constexpr double ToDegrees(double radians)
{
    return radians * 180.0 / VQTPI;
}

} // namespace vqt

// The types marked `kAllReals` consist of doubles alone, which lets a feature store them as they are.

struct VQTMathVector2D {
    static constexpr bool kAllReals = true;

    double x = 0;
    double y = 0;

    static VQTMathVector2D AtAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }

    double Norm() const { return std::hypot(x, y); }
    double Angle() const { return std::atan2(y, x); }
    constexpr double Dot(VQTMathVector2D other) const { return x * other.x + y * other.y; }
    constexpr double Cross(VQTMathVector2D other) const { return x * other.y - y * other.x; }
    /// Turned a quarter counter-clockwise.
    constexpr VQTMathVector2D Perpendicular() const { return {-y, x}; }

    /// The zero vector stays as it is.
    VQTMathVector2D Normalized() const
    {
        const double norm = Norm();
        return norm > 0 ? *this / norm : *this;
    }

    constexpr VQTMathVector2D operator-() const { return {-x, -y}; }
    constexpr VQTMathVector2D operator+(VQTMathVector2D other) const { return {x + other.x, y + other.y}; }
    constexpr VQTMathVector2D operator-(VQTMathVector2D other) const { return {x - other.x, y - other.y}; }
    constexpr VQTMathVector2D operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr VQTMathVector2D operator/(double divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr VQTMathVector2D operator*(double factor, VQTMathVector2D vector) { return vector * factor; }
    bool operator==(const VQTMathVector2D&) const = default;
};

struct VQTMathPoint2D {
    static constexpr bool kAllReals = true;

    double x = 0;
    double y = 0;

    double DistanceTo(VQTMathPoint2D other) const { return (other - *this).Norm(); }
    constexpr VQTMathPoint2D MidpointTo(VQTMathPoint2D other) const { return *this + (other - *this) / 2; }
    constexpr VQTMathVector2D FromOrigin() const { return {x, y}; }

    constexpr VQTMathPoint2D operator+(VQTMathVector2D offset) const { return {x + offset.x, y + offset.y}; }
    constexpr VQTMathPoint2D operator-(VQTMathVector2D offset) const { return {x - offset.x, y - offset.y}; }
    constexpr VQTMathVector2D operator-(VQTMathPoint2D other) const { return {x - other.x, y - other.y}; }
    bool operator==(const VQTMathPoint2D&) const = default;
};

/// An infinite line. Its parameter is the distance from the origin in units of the direction.
struct VQTMathLine2D {
    VQTMathPoint2D origin;
    VQTMathVector2D direction{1, 0};

    static VQTMathLine2D Through(VQTMathPoint2D from, VQTMathPoint2D to) { return {from, (to - from).Normalized()}; }

    constexpr VQTMathPoint2D EvalPoint(double parameter) const { return origin + parameter * direction; }
    double ParameterOf(VQTMathPoint2D point) const;
    VQTMathPoint2D Project(VQTMathPoint2D point) const { return EvalPoint(ParameterOf(point)); }
    double DistanceTo(VQTMathPoint2D point) const { return Project(point).DistanceTo(point); }
    /// Nothing for parallel lines.
    std::optional<VQTMathPoint2D> Intersect(const VQTMathLine2D& other) const;
};

/// An affine map, by its columns: the images of the two axes, then the translation.
struct VQTMathTransformation2D {
    static constexpr bool kAllReals = true;

    VQTMathVector2D first{1, 0};
    VQTMathVector2D second{0, 1};
    VQTMathVector2D translation;

    static constexpr VQTMathTransformation2D Translation(VQTMathVector2D offset) { return {.translation = offset}; }
    /// Scales, then turns about the origin, then moves the origin to `position`.
    static VQTMathTransformation2D Placement(VQTMathPoint2D position, double radians, double scale);

    constexpr double Determinant() const { return first.Cross(second); }
    /// Nothing for a map that flattens the plane.
    std::optional<VQTMathTransformation2D> Inverse() const;

    constexpr VQTMathVector2D operator*(VQTMathVector2D vector) const { return vector.x * first + vector.y * second; }
    constexpr VQTMathPoint2D operator*(VQTMathPoint2D point) const
    {
        return VQTMathPoint2D{} + (*this * point.FromOrigin() + translation);
    }
    /// Applies `inner` first.
    constexpr VQTMathTransformation2D operator*(const VQTMathTransformation2D& inner) const
    {
        return {*this * inner.first, *this * inner.second, *this * inner.translation + translation};
    }
    bool operator==(const VQTMathTransformation2D&) const = default;
};

/// A box along the axes, empty until something is added.
struct VQTMathBox2D {
    VQTMathPoint2D low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    VQTMathPoint2D high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};

    constexpr bool IsEmpty() const { return low.x > high.x || low.y > high.y; }

    constexpr void Add(VQTMathPoint2D point)
    {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }

    constexpr void Add(const VQTMathBox2D& box)
    {
        if (box.IsEmpty()) return;
        Add(box.low);
        Add(box.high);
    }

    /// The box around the transformed corners.
    VQTMathBox2D Transformed(const VQTMathTransformation2D& transformation) const;

    bool operator==(const VQTMathBox2D&) const = default;
};
