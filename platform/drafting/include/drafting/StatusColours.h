#pragma once

#include "model/ModelEvents.h"
#include "model/SpecObject.h"

VQT_HANDLE(VQTIAnnCallout);
VQT_HANDLE(VQTIDrwAnnBroken);

// Elements whose colour tells their state, as the drafting options define it.

/// Marks callouts.
class VQTIAnnCallout : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIAnnCallout);
};

/// Answered by the annotations whose value can be faked, and so come apart from the geometry: dimensions.
class VQTIDrwAnnBroken : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwAnnBroken);

    /// Whether the value is faked at present.
    virtual bool IsBroken() const = 0;
};

/// The colours that stand for the state of a callout have been changed.
class VQTAnnColorStatusNotif final : public VQTModify {
    VQT_DECLARE_CLASS(VQTAnnColorStatusNotif);
    using VQTModify::VQTModify;
};

struct VQT2DAnnotationRep {
    /// Raised by `vqt::ModelEventPublisher()`, for whoever draws annotations to read the options again.
    static constexpr std::string_view VisuParametersEvent() { return "AnnotationVisuParameters"; }

    static void UpdateVisuParameters() { vqt::RaiseEvent(vqt::ModelEventPublisher(), VisuParametersEvent()); }
};

namespace vqt {

/// A view's single dimensions, drawn and generated, then those of its dimension systems, drawn and generated.
std::array<VQTListValVQTISpecObject_var, 4> DimensionListsOf(const IUnknown* view);

} // namespace vqt
