#pragma once

#include "Registration.h"
#include "drafting/ViewImageStrategy.h"

/// Shows all of a view with a margin around it, at ten units of the image to one of the view.
class VQT_EXPORT VQTDrwViewImageStrategy final : public VQTDfuViewImageStrategy {
public:
    HRESULT ComputeImageBounds(const VQTDfuViewImageStrategyInfos& infos) override;
    void GetImageSize(int& width, int& height) const override;
    void GetImageBounds(float& xmin, float& xmax, float& ymin, float& ymax) const override;

private:
    float xmin_ = 0;
    float xmax_ = 0;
    float ymin_ = 0;
    float ymax_ = 0;
};
