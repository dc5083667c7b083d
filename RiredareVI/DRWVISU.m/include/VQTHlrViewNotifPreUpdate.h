#pragma once

#include "Registration.h"
#include "model/ModelEvents.h"

/// Whoever recomputes a view sends this to its result first, so that the old reps go before their elements do.
class VQT_EXPORT VQTHlrViewNotifPreUpdate : public VQTModify {
    VQT_DECLARE_CLASS(VQTHlrViewNotifPreUpdate);

    explicit VQTHlrViewNotifPreUpdate(const IUnknown* element) : VQTModify(element) {}

    vqt::Ref<VQTHlrViewNotifPreUpdate> Clone() const;
};

/// The precondition of editing the graphic properties of a view's result, which is never met.
extern "C" VQT_EXPORT int VQTPreCondHlrViewGProp(IUnknown* object);
