/*
 * Loads the selected views into one page of controls and disables what the selection does not
 * allow. Fill clears the controls, loads view after view, sets the sensitivities and then records
 * the values against which changes are found. The counts, the generated views and the lock gather
 * in views_, which the constructor also gives to the name and generation parts.
 */
#include "VQTPropEditView.h"

#include "drafting/ModelToolboxes.h"
#include "drafting/ViewProperties.h"
#include "frame/Journal.h"

// Members are built in the order in which the class declares them, so the frames must be declared
// before the controls placed in them, whatever the order here.
VQTPropEditView::VQTPropEditView(VQTDialog* parent, VQTString name)
    : VQTDlgFrame(parent, std::move(name), kSectionStyle),
      placementFrame_(AddSection(*this, 2, "globalParamsFrameTitle", "globalParamsFrame")),
      scale_(placementFrame_.AddAt<VQTDfuDlgFractionalEditors>({.row = 0, .column = 2, .columnSpan = 2}, "scaleEditors",
                                                               VQTDfuDlgFractionalEditors::WithLabel)),
      angle_(placementFrame_, {0, 1}, "angleEdt"), names_(*this, views_),
      behaviourFrame_(AddSection(*this, 0, "visuTitle", "visuBehaviourFrame")),
      viewFrame_(behaviourFrame_, {0, 1}, "viewFrameChkBtn"), lock_(behaviourFrame_, {1, 1}, "viewLockChkBtn"),
      framing_(behaviourFrame_, {2, 1}, "FramingChkBtn"),
      generation_(*this, views_, angle_, [this] { UpdateSensitivities(); })
{
    placementFrame_.AddAt<VQTDlgLabel>({0, 0}, "angleLabel");
    On(lock_.Get(), VQTDlgCheckButton::GetChkBModifyNotification(), [this] { OnLockChanged(); });
}

void VQTPropEditView::Fill(const VQTListValVQTBaseUnknown_var& selection)
{
    // Has to come before ResetThreeStateModes, which passes over a button that is still mixed.
    ClearAll();
    ResetThreeStateModes();
    const VQTICallTrac2_var journalItem = VQTIExecLogEnv::QueryActiveLog2();

    views_ = {.elementCount = selection.Size(), .locked = views_.locked};
    // Positions start at 1. An element without a view still counts in elementCount but loads
    // nothing.
    for (int position = 1; position <= selection.Size(); ++position) {
        if (const VQTIView_var view = ViewOfElement(selection[position])) LoadView(view, position == 1);
    }
    UpdateSensitivities();
    // Recorded only after all views are loaded, as a value loaded later would pass for a change by
    // the user.
    StoreInitialValues();
    if (journalItem) VQTIExecLogEnv::InsertLogItem(journalItem);
}

void VQTPropEditView::ClearAll()
{
    scale_->Clear();
    scaleLoaded_ = false;
    angle_.Clear();
    names_.Clear();
    for (CheckField* const field : {&viewFrame_, &lock_, &framing_}) field->Clear();
    generation_.Clear();
}

void VQTPropEditView::ResetThreeStateModes()
{
    for (CheckField* const field : {&viewFrame_, &lock_, &framing_}) field->ResetThreeStateMode();
    generation_.ResetThreeStateModes();
}

void VQTPropEditView::LoadView(const VQTIView_var& view, bool isFirstElement)
{
    const ViewKind kind = views_.ClassifyView(view);
    if (kind == ViewKind::Generated) views_.generated.Append(view);
    if (HasGeneration(kind)) {
        generation_.LoadStyle(view);
        generation_.LoadGeneration(view);
    }
    names_.CheckFormula(view);

    const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(view);
    if (kind != ViewKind::AnnotationView) {
        LoadScale(makeUp ? makeUp->GetScale() : 1.0);
        LoadFraming(view);
    }
    if (IsDrawingView(kind)) angle_.Load(makeUp ? makeUp->GetAngle() : 0.0);
    names_.LoadName(view, kind, isFirstElement);
    if (HasGeneration(kind)) generation_.LoadGeneration(view);
    LoadViewFrame(view, makeUp, kind);
    if (IsDrawingView(kind)) LoadLock(view);
}

void VQTPropEditView::LoadScale(double scale)
{
    // With scales 1, 2 and 1, the first sets the field, the second clears it, and the third finds
    // it empty and clears it again, because scaleLoaded_ keeps it from being set anew.
    if (!std::exchange(scaleLoaded_, true)) scale_->SetCurrentValue(scale);
    if (scale_->GetCurrentValue() != scale) scale_->Clear();
}

void VQTPropEditView::LoadViewFrame(const VQTIView_var& view, const VQTIDftViewMakeUp_var& makeUp, ViewKind kind)
{
    // A view without a make-up loads as having no visible frame, except an annotation view: its
    // frame is read from its properties, and taken as visible when it has none.
    if (makeUp || kind != ViewKind::AnnotationView) {
        viewFrame_.Load(makeUp && makeUp->IsFrameVisible());
        return;
    }
    const VQTIProperty_var properties = view;
    viewFrame_.Load(!properties || properties->GetProperty(kFrameProperty) != 0);
}

void VQTPropEditView::LoadFraming(const VQTIView_var& view)
{
    const VQTIDftFramingDefinition_var framing = view;
    anyFramingDefinition_ |= framing != nullptr;
    framing_.Load(framing && framing->IsFramingActive());
}

void VQTPropEditView::LoadLock(const VQTIView_var& view)
{
    const VQTIDrwLock_var lock = view;
    lock_.Load(lock && lock->IsLocked());
    // A mixed button counts as locked, so one locked view among several is enough.
    views_.locked = lock_->GetState() != vqt::CheckState::Unchecked;
}

void VQTPropEditView::OnLockChanged()
{
    views_.locked = lock_->GetState() != vqt::CheckState::Unchecked;
    UpdateSensitivities();
}

void VQTPropEditView::UpdateSensitivities()
{
    const SelectedViews::Counts& counts = views_.counts;
    const bool scalable = !views_.locked && counts.annotationViews == 0;
    scale_->SetSensitivity(vqt::EnabledIf(scalable));
    angle_.Enable(!views_.locked && views_.AreAllDrawingViews());
    names_.UpdateSensitivities();
    // Two components and an ordinary view can allow framing; two components alone, or with a view
    // from a layout, cannot.
    framing_.Enable(scalable && anyFramingDefinition_ &&
                    (counts.components == 0 || counts.ordinary != 0 || counts.nonGenerative != 0));
    // Does not depend on the lock itself, or a locked page could not be unlocked.
    lock_.Enable(views_.AreAllDrawingViews());
    generation_.UpdateGenerationSensitivities();
}

void VQTPropEditView::StoreInitialValues()
{
    recordedScale_ = scale_->GetCurrentValue();
    angle_.Record();
    names_.Record();
    for (CheckField* const field : {&viewFrame_, &lock_, &framing_}) field->Record();
    generation_.StoreGenerationValues();
}
