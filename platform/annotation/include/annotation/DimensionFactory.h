#pragma once

#include "annotation/Dimension.h"

VQT_HANDLE(VQTIDrwAnnotationFactory);
VQT_HANDLE(VQTIDrwDimContainer);

/// What a dimension is to measure, and how.
class VQTDimensionDefinition {
public:
    struct Element {
        VQTBaseUnknown_var geometry;
        /// Where the user has picked it. For an angle this tells which half of a line is meant.
        VQTMathPoint2D pick;
    };

    struct Orientation {
        VQTDrwDimOrientation measuring = VQTDrwDimOrientation::Auto;
        VQTDrwDimOrientation representation = VQTDrwDimOrientation::Auto;
        /// A user-defined direction makes `angle` degrees with this line, or without one with the horizontal.
        VQTBaseUnknown_var reference;
        double angle = 0;
    };

    explicit VQTDimensionDefinition(VQTDrwDimType type) : type_(type) {}

    VQTDrwDimType GetType() const { return type_; }

    /// Elements are numbered from 0.
    void SetDimElement(std::size_t number, Element element);
    const std::vector<Element>& GetDimElements() const { return elements_; }

    void SetDimLineOrientation(Orientation orientation) { orientation_ = std::move(orientation); }
    const Orientation& GetDimLineOrientation() const { return orientation_; }

private:
    VQTDrwDimType type_;
    std::vector<Element> elements_;
    Orientation orientation_;
};

namespace vqt {

/// The outcome of measuring: the number, the two points that it was taken between, and the way of the dimension line.
struct Measurement {
    double value = 0;
    VQTMathPoint2D from;
    VQTMathPoint2D to;
    VQTMathVector2D direction{1, 0};
};

/// The distance between two points along a direction.
Measurement MeasureAlong(VQTMathPoint2D from, VQTMathPoint2D to, VQTMathVector2D direction);

/// Gives a dimension its value, and lays its lines out beside the two points.
void ApplyMeasurement(VQTIDrwDimDimension& dimension, const Measurement& measurement);

} // namespace vqt

/// Answered by a view.
class VQTIDrwAnnotationFactory : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwAnnotationFactory);

    /// A dimension with all its parts, which measures nothing yet. Empty, and nothing is made, for a view that has
    /// been removed or a component that has no room for the dimension and its parts.
    virtual VQTIDrwDimDimension_var CreateDimension(VQTDrwDimType type) = 0;
};

/// Answered by a view.
class VQTIDrwDimContainer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwDimContainer);

    virtual VQTListValVQTBaseUnknown_var ListDimensions() const = 0;
};

class VQTDrwDimFactory {
public:
    explicit VQTDrwDimFactory(VQTIDrwAnnotationFactory_var factory) : factory_(std::move(factory)) {}

    /// Empty, and nothing is made, if the elements have no geometry that this type of dimension can measure.
    VQTIDrwDimDimension_var CreateDimension(const VQTDimensionDefinition& definition) const;

private:
    VQTIDrwAnnotationFactory_var factory_;
};

namespace vqt {

/// Has features of these types hold dimensions.
struct DimensionOwnerExtension {
    DimensionOwnerExtension(std::initializer_list<std::string_view> types);
};

} // namespace vqt
