#pragma once

#include "drafting/View.h"

VQT_HANDLE(VQTIDrwContInfraUIAppUndo);

/// What a drawing container remembers of the user's work across an undo.
class VQTIDrwContInfraUIAppUndo : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwContInfraUIAppUndo);

    /// The view that was current before the last undo, unless that undo was about views.
    virtual VQTIView_var GetKeptView() const = 0;
};

class VQTDrwContInfraUIAppUndoExt final : public vqt::Implements<VQTIDrwContInfraUIAppUndo> {
public:
    VQTIView_var GetKeptView() const override { return view_.Get(); }
    void KeepView(VQTIView* view) { view_ = view; }

private:
    vqt::Weak<VQTIView> view_;
};
