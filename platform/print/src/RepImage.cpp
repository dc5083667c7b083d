#include "print/PrintDevice.h"
#include "visualisation/Paint.h"
#include "visualisation/Rep.h"

void VQTPrint2DRepImage::Paint(vqt::Painter& painter) const
{
    if (rep_) vqt::Paint(*rep_, painter);
}

bool VQTPrintUtilities::Rasterize(const std::filesystem::path& file, const IUnknown* object, VQTRep_var rep,
                                  double width, double height, int dotsPerInch)
{
    const auto image = vqt::Make<VQTPrint2DRepImage>(std::move(rep));
    image->SetSource(object);
    image->SetFrame({{0, 0}, {width, height}});

    VQTPrintParameters parameters;
    parameters.SetCurrentForm({static_cast<float>(width), static_cast<float>(height)});
    parameters.SetMargins({});
    return VQTPrintFileDevice(file, "RASTER", VQTPrintRasterProfile{dotsPerInch, "TIFF"}).Print(image, parameters);
}
