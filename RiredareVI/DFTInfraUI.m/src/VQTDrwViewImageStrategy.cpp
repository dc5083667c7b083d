#include "VQTDrwViewImageStrategy.h"

#include <limits>

namespace {

constexpr float kMargin = 1.0F;
constexpr float kHalfSideWhenEmpty = 0.5F;
constexpr float kHalfSideWhenInfinite = 100000.0F;
constexpr float kImageUnitsPerViewUnit = 10.0F;

/// 0 for an extent that no image can have, which only damaged geometry gives.
int ToImageUnits(float extent)
{
    const float units = extent * kImageUnitsPerViewUnit;
    return units > 0 && units < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(units) : 0;
}

} // namespace

HRESULT VQTDrwViewImageStrategy::ComputeImageBounds(const VQTDfuViewImageStrategyInfos& infos)
{
    if (const VQTBoxState state = infos.GetBoxState(); state != VQTBoxState::Finite) {
        xmax_ = ymax_ = state == VQTBoxState::Empty ? kHalfSideWhenEmpty : kHalfSideWhenInfinite;
        xmin_ = ymin_ = -xmax_;
        return S_OK;
    }
    const VQTMathBox2D& box = infos.GetViewBoundingBox();
    xmin_ = static_cast<float>(box.low.x) - kMargin;
    xmax_ = static_cast<float>(box.high.x) + kMargin;
    ymin_ = static_cast<float>(box.low.y) - kMargin;
    ymax_ = static_cast<float>(box.high.y) + kMargin;
    return S_OK;
}

void VQTDrwViewImageStrategy::GetImageSize(int& width, int& height) const
{
    width = ToImageUnits(xmax_ - xmin_);
    height = ToImageUnits(ymax_ - ymin_);
}

void VQTDrwViewImageStrategy::GetImageBounds(float& xmin, float& xmax, float& ymin, float& ymax) const
{
    xmin = xmin_;
    xmax = xmax_;
    ymin = ymin_;
    ymax = ymax_;
}
