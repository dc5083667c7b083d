#pragma once

#include "math/Geometry2D.h"
#include "runtime/Result.h"

enum class VQTBoxState { Empty = 0, Finite = 1, Infinite = 2 };

/// What a strategy is told of the view.
class VQTDfuViewImageStrategyInfos {
public:
    explicit VQTDfuViewImageStrategyInfos(const VQTMathBox2D& box) : box_(box) {}

    const VQTMathBox2D& GetViewBoundingBox() const { return box_; }

    /// A box counts as infinite once it is too large for the size of any image to be told.
    VQTBoxState GetBoxState() const
    {
        constexpr double largest = 1e8;
        if (box_.IsEmpty()) return VQTBoxState::Empty;
        const auto isNear = [](VQTMathPoint2D corner) { return corner.FromOrigin().Norm() < largest; };
        return isNear(box_.low) && isNear(box_.high) ? VQTBoxState::Finite : VQTBoxState::Infinite;
    }

private:
    VQTMathBox2D box_;
};

/// Decides what part of a view its image shows, and how large that is. `ComputeImageBounds` is called first.
class VQTDfuViewImageStrategy {
public:
    virtual ~VQTDfuViewImageStrategy() = default;

    virtual HRESULT ComputeImageBounds(const VQTDfuViewImageStrategyInfos& infos) = 0;
    virtual void GetImageSize(int& width, int& height) const = 0;
    virtual void GetImageBounds(float& xmin, float& xmax, float& ymin, float& ymax) const = 0;
};
