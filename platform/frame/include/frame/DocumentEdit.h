#pragma once

#include "runtime/Forwarder.h"
#include "visualisation/PathElement.h"

#include <cstdint>
#include <optional>
#include <string>

class VQTFrmEditor;
class VQTFrmWindow;
VQT_HANDLE(VQTIDocumentEdit);

/// What the frame asks of a document in order to show it.
class VQTIDocumentEdit : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocumentEdit);

    /// The document's editor has become, or has ceased to be, the current one.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    /// The document's first window; null if there is none, or none yet.
    virtual VQTFrmWindow* CreateDefaultWindow(VQTFrmEditor* editor) = 0;
    /// The bytes of a picture of the document in a clipboard format, if it can be rendered.
    virtual std::optional<std::string> RenderSheetFormat(std::uint16_t format) = 0;
    /// The path to the object that the user works in at first.
    virtual VQTPathElement GetDrawingPath() = 0;
};

VQT_BEGIN_FORWARDER(VQTIDocumentEdit)
    VQT_FORWARD(void, Activate, (), ())
    VQT_FORWARD(void, Deactivate, (), ())
    VQT_FORWARD(VQTFrmWindow*, CreateDefaultWindow, (VQTFrmEditor * editor), (editor))
    VQT_FORWARD(std::optional<std::string>, RenderSheetFormat, (std::uint16_t format), (format))
    VQT_FORWARD(VQTPathElement, GetDrawingPath, (), ())
VQT_END_FORWARDER
