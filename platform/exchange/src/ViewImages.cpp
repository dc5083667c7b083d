#include "exchange/ViewImages.h"

#include "drafting/ViewImageStrategy.h"
#include "model/Feature.h"
#include "print/PrintImage.h"
#include "visualisation/Rep.h"
#include "visualisation/Visu.h"

namespace {

VQTPrintImage_var ImageOf(const IUnknown* element)
{
    VQTRep* const rep = vqt::RepOf(element);
    if (!rep) return nullptr;
    const VQTPrintImage_var image = vqt::Make<VQTPrint2DRepImage>(rep);
    image->SetSource(element);
    return image;
}

/// The box with a margin around `ink` that has the given proportions.
VQTMathBox2D FrameAround(const VQTMathBox2D& ink, double widthToHeight)
{
    constexpr double margin = 1.1;
    const VQTMathPoint2D centre = ink.IsEmpty() ? VQTMathPoint2D{} : ink.low.MidpointTo(ink.high);
    const VQTMathVector2D reach = ink.IsEmpty() ? VQTMathVector2D{} : ink.high - centre;
    const double halfHeight = margin * std::max({reach.y, reach.x / widthToHeight, 1.0});
    const VQTMathVector2D half{halfHeight * widthToHeight, halfHeight};
    return {centre - half, centre + half};
}

class ElementPreview final : public vqt::FeatureExtension<VQTIDocumentPreview> {
public:
    std::optional<Preview> GetPreview(float width, float height) const override
    {
        const VQTPrintImage_var image = ImageOf(this);
        if (!image || width <= 0 || height <= 0) return std::nullopt;
        image->SetFrame(FrameAround(image->MeasureInk(), width / height));
        std::optional<std::string> svg = image->RenderFormat(vqt::ClipboardFormat::Svg);
        return svg ? std::optional(Preview{width, height, *std::move(svg)}) : std::nullopt;
    }
};

const vqt::ExtensionOf<ElementPreview> kPreview{"View", "ViewPLQ", "DrwDetail"};

} // namespace

VQTPrintImage_var VQTDfuPrintToolbox::CreateImageForView(const IUnknown* view, VQTDfuViewImageStrategy& strategy)
{
    const VQTPrintImage_var image = ImageOf(view);
    if (!image || FAILED(strategy.ComputeImageBounds(VQTDfuViewImageStrategyInfos(image->MeasureInk()))))
        return nullptr;

    int width = 0;
    int height = 0;
    strategy.GetImageSize(width, height);
    if (width <= 0 || height <= 0) return nullptr;

    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    strategy.GetImageBounds(xmin, xmax, ymin, ymax);
    image->SetFrame({{xmin, ymin}, {xmax, ymax}});
    return image;
}
