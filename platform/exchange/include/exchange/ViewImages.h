#pragma once

#include "runtime/Ref.h"

#include <optional>
#include <string>

class VQTDfuViewImageStrategy;
VQT_HANDLE(VQTIDocumentPreview);
VQT_HANDLE(VQTPrintImage);

struct VQTDfuPrintToolbox {
    /// The image of a view in its own coordinates, framed as the strategy decides. Empty if the view has no rep.
    static VQTPrintImage_var CreateImageForView(const IUnknown* view, VQTDfuViewImageStrategy& strategy);
};

/// A small picture of an element.
struct Preview {
    /// The size in pixels that it is meant to be shown at.
    float width = 0;
    float height = 0;
    std::string svg;
};

/// Answered by views, details and dittos.
class VQTIDocumentPreview : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocumentPreview);

    virtual std::optional<Preview> GetPreview(float width, float height) const = 0;
};
