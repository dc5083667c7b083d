#include "print/PrintImage.h"
#include "runtime/Dictionary.h"
#include "visualisation/Viewer.h"

namespace {

class PrintableViewer final : public vqt::Implements<VQTIPrintable> {
public:
    VQTPrintImage_var CreatePrintableImage() override
    {
        return vqt::Make<VQTPrint2DRepImage>(&vqt::As<VQT2DViewer>(GetImpl())->GetMainViewpoint().GetContent());
    }
};

const vqt::ExtensionOf<PrintableViewer> kPrintableViewer{VQT2DViewer::ClassName()};

} // namespace
