#include "Registration.h"
#include "drafting/DrawingEditor.h"
#include "model/Document.h"
#include "print/PrintImage.h"
#include "sketcher/SketcherSettings.h"
#include "visualisation/Viewer.h"

/// Hands the drafting sketcher settings to whoever asks a drawing, or its container, for the sketcher's settings.
class VQTDrwExtSketcherSettings final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwExtSketcherSettings);

    HRESULT GetCurrentSettings(VQTSketcherSettings** settings)
    {
        if (!settings) return E_INVALIDARG;
        *settings = VQTDrwSketcherSettings::GetSketcherSettings();
        return *settings ? S_OK : E_FAIL;
    }
};

VQT_DEFINE_CLASS(VQTDrwExtSketcherSettings, DataExtension, VQTBaseUnknown, "DrwDrawing", "VQTDrwCont");
VQT_REGISTER_TIE(VQTISketcherSettings, VQTDrwExtSketcherSettings);

/// Prints what the viewer of a drafting window shows, under the name of its document.
class VQTPrintableGraphAndDrwWindow final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTPrintableGraphAndDrwWindow);

    VQTPrintImage_var CreatePrintableImage()
    {
        VQTFrmWindow& window = *vqt::As<VQTFrmWindow>(GetImpl());
        const VQTIPrintable_var viewer = window.GetViewer();
        VQTPrintImage_var image = viewer ? viewer->CreatePrintableImage() : nullptr;
        if (!image) return nullptr;

        const VQTDocument* const document = window.GetEditor() ? window.GetEditor()->GetDocument() : nullptr;
        image->SetDescription(document ? document->DisplayName() : VQTUnicodeString());
        return image;
    }
};

VQT_DEFINE_CLASS(VQTPrintableGraphAndDrwWindow, CodeExtension, VQTBaseUnknown, "VQTGraphAndDrwWindow");
VQT_REGISTER_TIE(VQTIPrintable, VQTPrintableGraphAndDrwWindow);
