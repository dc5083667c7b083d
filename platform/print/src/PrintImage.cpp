#include "print/PrintImage.h"

#include "CairoPainter.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

namespace {

using vqt::Contour;

class InkMeter final : public vqt::Painter {
public:
    const VQTMathBox2D& GetBox() const { return box_; }

    void Stroke(std::span<const VQTMathPoint2D> points, const vqt::Pen& pen) override
    {
        const VQTMathVector2D reach{pen.width / 2, pen.width / 2};
        for (const VQTMathPoint2D point : points) box_.Add(VQTMathBox2D{point - reach, point + reach});
    }

    void StrokeArc(const vqt::Arc2D& arc, const vqt::Pen& pen) override
    {
        const VQTMathBox2D box = vqt::BoxOf(arc);
        if (!box.IsEmpty()) Stroke(std::array{box.low, box.high}, pen);
    }

    void Fill(std::span<const Contour> contours, vqt::Rgb) override
    {
        for (const Contour& contour : contours) Stroke(contour, {.width = 0});
    }

    void Write(const vqt::TextRun& run) override { Stroke(vqt::OutlineOf(run), {.width = 0}); }

private:
    VQTMathBox2D box_;
};

struct PrintProperties {
    double strokeFontRatio = 0;
};

} // namespace

VQT_DEFINE_PLATFORM_CLASS(VQTPrintParameters, VQTBaseUnknown);

double VQTPrintPropertiesManager::GetStrokeFontPrintRatio()
{
    return vqt::SessionLocal<PrintProperties>().strokeFontRatio;
}

void VQTPrintPropertiesManager::SetStrokeFontPrintRatio(double ratio)
{
    vqt::SessionLocal<PrintProperties>().strokeFontRatio = ratio;
}

VQTMathBox2D VQTPrintImage::GetBox() const
{
    // An image of nothing is still a page: a small blank one.
    constexpr VQTMathBox2D kBlank{{0, 0}, {1, 1}};
    const VQTMathBox2D box = frame_.IsEmpty() ? MeasureInk() : frame_;
    return box.IsEmpty() ? kBlank : box;
}

VQTMathBox2D VQTPrintImage::MeasureInk() const
{
    InkMeter meter;
    Paint(meter);
    return meter.GetBox();
}

std::optional<std::string> VQTPrintImage::RenderFormat(vqt::ClipboardFormat format) const
{
    constexpr int kScreenDotsPerInch = 96;

    VQTPrintParameters parameters;
    parameters.SetUseImageFormat(true);
    try {
        const std::array pages{vqt::Page::LayOut(this, parameters)};
        switch (format) {
        case vqt::ClipboardFormat::Svg: return vqt::WriteSvg(pages);
        case vqt::ClipboardFormat::Pdf: return vqt::WritePdf(pages, {.title = description_});
        case vqt::ClipboardFormat::Tiff: return vqt::WriteTiff(pages, kScreenDotsPerInch);
        }
    } catch (const vqt::PrintFailure& failure) {
        VQTSysLogError(std::string("Cannot copy the picture: ") + failure.what());
    }
    return std::nullopt;
}
