#pragma once

#include "AngleField.h"
#include "GenerationPart.h"
#include "ViewNamePart.h"

class VQTIViewEditorUpdateMgr;
VQT_HANDLE(VQTIDftViewMakeUp);

/// The content of the view tab of the Properties dialog. It edits several views at once: a control shows a value only
/// if they all agree on it, and only what the user changes is written.
class VQTPropEditView final : public VQTDlgFrame {
    VQT_RESOURCE_FILE("VQTPropEditView", VQTDlgFrame);

    VQTPropEditView(VQTDialog* parent, VQTString name);

    void Fill(const VQTListValVQTBaseUnknown_var& selection);
    /// Ends with exactly one request to `updateManager` on behalf of `editor`, even if no view needs an update.
    void Apply(const VQTListValVQTBaseUnknown_var& selection, VQTIViewEditorUpdateMgr* updateManager,
               const IUnknown* editor);

private:
    /// Whether a 3D annotation view, which has no make-up, shows its frame.
    static constexpr std::string_view kFrameProperty = "FrameTPSVisu";

    void ClearAll();
    void ResetThreeStateModes();
    void LoadView(const VQTIView_var& view, bool isFirstElement);
    void LoadScale(double scale);
    void LoadViewFrame(const VQTIView_var& view, const VQTIDftViewMakeUp_var& makeUp, ViewKind kind);
    void LoadFraming(const VQTIView_var& view);
    void LoadLock(const VQTIView_var& view);
    void UpdateSensitivities();
    void StoreInitialValues();
    void OnLockChanged();

    // ViewApply.cpp

    /// True if the view is to be updated.
    bool ApplyToView(const VQTIView_var& view, ApplyTally& tally);
    /// True if the view is to be generated anew.
    bool ApplyPlacement(const VQTIView_var& view, const OVRINDrawingView_var& automation, ViewKind kind,
                        ApplyTally& tally);
    void ApplyViewFrame(const VQTIView_var& view, const VQTIDftViewMakeUp_var& makeUp, ViewKind kind,
                        ApplyTally& tally);
    void ApplyLock(const VQTIView_var& view, ApplyTally& tally);

    SelectedViews views_;

    VQTDlgFrame& placementFrame_;
    VQTDfuDlgFractionalEditors* scale_;
    std::optional<double> recordedScale_;
    bool scaleLoaded_ = false;
    AngleField angle_;

    ViewNamePart names_;

    VQTDlgFrame& behaviourFrame_;
    CheckField viewFrame_;
    CheckField lock_;
    CheckField framing_;
    bool anyFramingDefinition_ = false;

    GenerationPart generation_;
};
