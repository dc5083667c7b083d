/*
 * Writes the edited controls of the page to the selected views, then refreshes what depends on
 * them. Apply passes each view to ApplyToView, which handles placement, names, generation, frame,
 * lock and framing in that order. One ApplyTally goes through all of these steps and gathers
 * changes and refusals for the whole selection. Views for which ApplyToView returns true are
 * collected for a single update request, and the tally then decides whether the page records its
 * values or shows the lock panel.
 */
#include "VQTPropEditView.h"
#include "ViewGeneration.h"
#include "annotation/Dimension.h"
#include "annotation/Text.h"
#include "drafting/Callout.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/GenerationOptions.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/PropertyPages.h"
#include "drafting/ViewProperties.h"
#include "drafting/automation/View.h"
#include "frame/Editor.h"
#include "runtime/Log.h"

namespace {

/// A rectangle just inside what the view shows, or inside a standard square if it shows nothing.
std::vector<VQTMathPoint2D> DefaultFraming(const VQTMathBox2D& bounds)
{
    constexpr VQTMathBox2D kStandardSquare{{-50, -50}, {50, 50}};
    // The margin is a twentieth of the box on each side. For the standard square, 100 wide, that
    // is 5, so the framing runs from (-45, -45) to (45, 45).
    constexpr double kMarginsPerSide = 20;

    const VQTMathBox2D box = bounds.IsEmpty() ? kStandardSquare : bounds;
    const VQTMathVector2D margin = (box.high - box.low) / kMarginsPerSide;
    const VQTMathPoint2D low = box.low + margin;
    const VQTMathPoint2D high = box.high - margin;
    // The corners follow the outline in order, so that consecutive points are neighbours and the
    // profile does not cross itself.
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

// Stores a profile computed from the view's visible bounds. The event is sent only once the
// profile has been stored; without bounds, the definition is left untouched.
void GiveDefaultFraming(const VQTIDftFramingDefinition_var& framing, const VQTIDftViewMakeUp& makeUp)
{
    const VQTIView_var view = makeUp.GetView();
    if (!view) {
        vqt::AssertionFailed(vqt::Assertion::OnPointer, "Failed get view");
        return;
    }
    const std::optional<VQTMathBox2D> bounds = VQTDfsBoundsToolbox::ComputeViewVisuBounds(view);
    if (bounds && SUCCEEDED(framing->SetProfile(DefaultFraming(*bounds)))) {
        VQTDfsVisuEventsToolbox::DispatchModifyFramingDefinition(framing, VQTModifyFramingDefinition::Kind::Profile);
    }
}

void ApplyFraming(const VQTIDftFramingDefinition_var& framing, const VQTIDftViewMakeUp_var& makeUp, bool active)
{
    if (!framing) return;
    // A default is given only when framing is switched on and no profile exists. A profile that is
    // already there is kept, also while framing is switched off. The profile comes before the
    // activation, so that the definition has its outline when it becomes active.
    if (active && makeUp && framing->GetProfile().empty()) GiveDefaultFraming(framing, *makeUp);
    framing->SetFramingActive(active);
    VQTDfsVisuEventsToolbox::DispatchModifyFramingDefinition(framing, VQTModifyFramingDefinition::Kind::Activation);
}

/// The texts of a callout can show the name and the scale of the view that it defines.
void RefreshCalloutTexts(const VQTIViewDefinition_var& definition)
{
    const VQTIView_var parentView = definition ? definition->GetCalloutView() : nullptr;
    if (!parentView) return;

    const vqt::List<VQTIDrwCallout_var> callouts = parentView->GetCallouts();
    const auto callout =
        std::ranges::find_if(callouts, [&](const VQTIDrwCallout_var& c) { return c->GetDefinition() == definition; });
    if (callout == callouts.end()) return;
    for (const VQTIDrwSimpleText_var text : {(*callout)->GetFirstText(), (*callout)->GetSecondText()}) {
        if (const VQTISpecObject_var feature = text) feature->Update();
    }
}

// Announces the view's elements as modified, then refreshes the callout that defines the view. A
// view without generation specification has no such callout to look for.
void RefreshAfterChange(const VQTIView_var& view)
{
    for (const VQTISpecObject_var& element : view->GetElements()) vqt::AnnounceModified(element);

    const VQTIGenerSpec_var specification = view->GetGenerSpec();
    if (!specification) return;
    // The first definition found is used, in the order detail, section, projection.
    VQTIViewDefinition_var definition = specification->GetDetail();
    if (!definition) definition = specification->GetSection();
    if (!definition) definition = specification->GetProjection();
    RefreshCalloutTexts(definition);
}

void UpdateElements(const VQTIView_var& view)
{
    for (const VQTISpecObject_var& element : view->GetElements()) {
        // Dimensions are left out of the direct update here; RefreshAfterChange still announces
        // them along with the other elements.
        if (!vqt::Answers<VQTIDrwDimDimension>(element)) element->Update();
    }
    if (!view->IsIsolated()) RefreshAfterChange(view);
}

void AnnounceChange(const VQTIView_var& view, const VQTIDftViewMakeUp_var& makeUp, ViewKind kind)
{
    // The event depends on the kind: an annotation view is announced itself, other views through
    // their make-up. The specification tree is redrawn in either case.
    if (kind == ViewKind::AnnotationView) {
        VQTDfsVisuEventsToolbox::DispatchModify(view);
    } else if (makeUp) {
        VQTDfsVisuEventsToolbox::DispatchModifyPositionMatrix(makeUp, VQTModifyPositionMatrix::Kind::Any);
    }
    VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(view);
}

void EmptyHighlights()
{
    if (const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor()) {
        editor->GetHSO()->Empty();
        editor->GetPSO()->Empty();
    }
}

} // namespace

void VQTPropEditView::Apply(const VQTListValVQTBaseUnknown_var& selection, VQTIViewEditorUpdateMgr* updateManager,
                            const IUnknown* editor)
{
    views_.counts = {};
    views_.elementCount = selection.Size();
    EmptyHighlights();

    // The lock state is the one held before anything is written, and ApplyLock does not alter it.
    // Unlocking a view therefore does not open the way for other edits made in the same Apply.
    ApplyTally tally{.locked = views_.locked};
    VQTListValVQTISpecObject_var toUpdate;
    for (const VQTBaseUnknown_var& element : selection) {
        const VQTIView_var view = ViewOfElement(element);
        if (view && ApplyToView(view, tally)) toUpdate.Append(view);
    }

    // The generation part is asked only if at least one view is to be updated.
    const bool reload = !toUpdate.IsEmpty() && generation_.ExpectAllValues();
    if (reload) {
        UpdateSensitivities();
        generation_.UpdatePointsSymbolSensitivity();
    }
    if (updateManager && editor) {
        updateManager->RequestUpdate(editor, toUpdate);
    } else {
        vqt::AssertionFailed(vqt::Assertion::OnPointer, "No update manager");
    }
    // Reading the views again comes after the update request, so that the page can show values
    // which the update has produced.
    if (reload) Fill(selection);

    // What was refused is not recorded, and so stays pending.
    if (tally.refused != 0) {
        // The lock field is the exception: ApplyToView writes it even to locked views, so it is
        // recorded and not applied a second time.
        lock_.Record();
        VQTDfuDSVToolbox::ShowLockPanel(LockedAction::Edit);
    } else {
        ResetThreeStateModes();
        StoreInitialValues();
    }
}

bool VQTPropEditView::ApplyToView(const VQTIView_var& view, ApplyTally& tally)
{
    const ViewKind kind = views_.ClassifyView(view);
    const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(view);
    const OVRINDrawingView_var automation = view;
    // The style name is taken before any write, because it is compared with the name after
    // generation_.ApplyGeneration has run.
    const VQTUnicodeString formerStyle = StyleNameOf(view);

    bool needsUpdate = ApplyPlacement(view, automation, kind, tally);
    names_.Apply(view, kind, tally);
    // The operator |= has ApplyGeneration run even if the placement already asks for an update; a
    // short-circuiting || would skip its writes.
    if (HasGeneration(kind) && automation) needsUpdate |= generation_.ApplyGeneration(view, automation, tally);
    ApplyViewFrame(view, makeUp, kind, tally);

    // The lock does not stop these two.
    if (IsDrawingView(kind) && lock_.IsChanged()) ApplyLock(view, tally);
    if (framing_.IsChanged()) {
        ApplyFraming(view, makeUp, framing_->IsChecked());
        ++tally.changes;
    }

    // The tally counts over the whole selection, so once one view was changed, the views after it
    // have their elements updated as well.
    if (!tally.locked && tally.changes != 0 && kind != ViewKind::AnnotationView) UpdateElements(view);
    // Among views of different styles the page knows only the last one's, which the user may have chosen for all.
    const bool restyled = generation_.IsStyleChanged() || StyleNameOf(view) != formerStyle;
    // A view that is returned for update needs no separate invalidation, so this is for views that
    // changed style without asking for one.
    if (!tally.locked && !needsUpdate && HasGeneration(kind) && restyled) vqt::InvalidateView(view);
    AnnounceChange(view, makeUp, kind);
    return needsUpdate && HasGeneration(kind);
}

bool VQTPropEditView::ApplyPlacement(const VQTIView_var& view, const OVRINDrawingView_var& automation, ViewKind kind,
                                     ApplyTally& tally)
{
    // Emptying the scale leaves each view its own.
    const std::optional<double> scale = scale_->GetCurrentValue();
    // A scale counts as changed when it differs from the recorded one: 2 is written over a
    // recorded 1, while an untouched 1 is not. If no scale is recorded, any value entered differs.
    // The tally is asked only after this test, so that an untouched field never reaches it.
    const bool scaled = scale && scale != recordedScale_ && tally.Admit() && automation;
    if (scaled) {
        automation->put_Scale(*scale);
        ++tally.changes;
    }
    if (angle_.IsChanged() && tally.Admit() && automation && IsDrawingView(kind)) {
        automation->put_Angle(*angle_.GetAngleValue());
        ++tally.changes;
    }
    const VQTIDftGenOptions_var options = view->GetGenerSpec();
    // Only a new scale can ask for regeneration, and only if the generation options depend on it.
    // A new angle is written without such a request.
    return scaled && options && options->DependsOnScale();
}

void VQTPropEditView::ApplyViewFrame(const VQTIView_var& view, const VQTIDftViewMakeUp_var& makeUp, ViewKind kind,
                                     ApplyTally& tally)
{
    if (!viewFrame_.IsChanged()) return;

    if (tally.Admit() && makeUp) {
        makeUp->SetFrameVisible(viewFrame_->IsChecked());
        VQTDfsVisuEventsToolbox::DispatchModifyViewFrameStatus(makeUp);
        ++tally.changes;
    }
    // Annotation views keep the frame state in a property, as 1 for shown and 0 for hidden.
    if (const VQTIProperty_var properties = view; properties && kind == ViewKind::AnnotationView) {
        properties->SetProperty(kFrameProperty, viewFrame_->IsChecked() ? 1 : 0);
        ++tally.changes;
    }
}

void VQTPropEditView::ApplyLock(const VQTIView_var& view, ApplyTally& tally)
{
    if (const VQTIDrwLock_var lock = view) {
        lock->SetLocked(lock_->IsChecked());
    } else {
        vqt::AssertionFailed(vqt::Assertion::OnPointer, "lock is NULL_var");
    }
    ++tally.changes;
}
