#pragma once

#include "visualisation/PathElement.h"
#include "visualisation/Viewpoint.h"
#include "visualisation/VisManager.h"
#include "visualisation/Visu.h"

/// Shows an element in a viewpoint of its own until the scope ends, so that it has a rep without being in a window.
class TemporaryDisplay {
public:
    explicit TemporaryDisplay(const IUnknown* element)
        : path_(element), visu_(element), attached_(SUCCEEDED(manager_.AttachTo(path_, *viewpoint_)))
    {}

    TemporaryDisplay(const TemporaryDisplay&) = delete;
    TemporaryDisplay& operator=(const TemporaryDisplay&) = delete;

    ~TemporaryDisplay()
    {
        if (attached_) manager_.DetachFrom(path_, *viewpoint_);
    }

    /// Null if the element could not be shown.
    VQTRep* GetRep() const { return attached_ && visu_ ? visu_->GiveRep() : nullptr; }

private:
    VQTVisManager& manager_ = *VQTVisManager::GetVisManager();
    vqt::Ref<VQT2DViewpoint> viewpoint_ = vqt::Make<VQT2DViewpoint>();
    VQTPathElement path_;
    VQTI2DGeoVisu_var visu_;
    bool attached_;
};
