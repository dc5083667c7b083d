/*
 * Ends the edition by checking the profile, bringing the defined view up to date and giving the
 * editor back. Activate closes the profile and has Accept judge it; on a refusal it stops there,
 * with the profile open again and the stored state untouched, so that the user can correct it and
 * try again. After acceptance the profile is compared with SnapshotAtStart to decide whether the
 * view is updated. RestoreEditor then reads back what the start left in the drawing's services and
 * in the callout's type code, and clears it only after use.
 */
#include "CalloutDefinition.h"
#include "LoadTimeSwitches.h"
#include "Registration.h"
#include "ViewCallout.h"
#include "drafting/BrokenView.h"
#include "drafting/DrawingServices.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/GenerationTolerance.h"
#include "drafting/ProfileAnalysis.h"
#include "drafting/Sheet.h"
#include "drafting/UpdateProcess.h"
#include "drafting/ViewPositioning.h"
#include "drafting/automation/Generative.h"
#include "frame/CommandHeader.h"
#include "frame/Dialogs.h"
#include "frame/StateCommand.h"
#include "model/ModelEvents.h"
#include "runtime/Messages.h"
#include "sketcher/Sketch.h"
#include "sketcher/SktEditorToolbox.h"

namespace {

constexpr const char* kDetailCatalogue = "VQTDetailViewDlg";

// An empty profile is refused before the analysis. The type starts as detail or projection, and a
// section replaces it with the type found for that section.
bool IsProfileInvalid(const VQTISketch& profile, const CalloutDefinition& definition)
{
    using Type = VQTDftGenModelToolbox::ProfileType;

    if (profile.GetComponents<VQTI2DCurve>().IsEmpty()) return true;
    Type type = definition.detail ? Type::Detail : Type::Projection;
    if (definition.section) type = VQTDftGenModelToolbox::GetSectionProfileType(*definition.section);
    return !VQTDftGenModelToolbox::AnalyzeSketch(profile, type);
}

bool ConfirmCrossingTheBreak()
{
    const std::optional<vqt::Answer> answer = vqt::ShowNotifyBox({
        .name = kErrorBoxName,
        .style = VQTDlgNotify::OkCancel | VQTDlgNotify::Modal,
        .title = VQTMsgCatalog::BuildMessage(kDetailCatalogue, "VQTDetailViewDlg.PanelTitleWarning", {},
                                             kDefaultWarningTitle),
        .text = VQTMsgCatalog::BuildMessage(kDetailCatalogue, "VQTDetailViewDlg.ProfilIntersectsBroken"),
    });
    // Only Cancel sends the user back; a missing answer lets the edition end.
    return answer != vqt::Answer::Cancel;
}

/// Takes a detail's profile back to the coordinates of the unbroken view. False if the user has to go on editing.
bool SettleInBrokenView(const VQTIDetail& detail, VQTISketch& profile)
{
    constexpr auto kAsShown = VQTDftGenModelToolbox::ProfilePlace::AsShown;

    // PrepareProfile moved the profile to its shown place, so it is read there. Both refusals
    // below come before the move back, which keeps AsShown true for the next attempt.
    const auto placement = VQTDftGenModelToolbox::CheckDetailProfileBesidesBroken(detail, kAsShown);
    if (placement.liesInBreak) {
        // Accept has already refused an empty profile, so there is a curve to look at. Whether it
        // is a line chooses the message.
        const bool isPolyline = vqt::Answers<VQTI2DLine>(profile.GetComponents<VQTI2DCurve>()[1]);
        RaiseDraftingError(kDetailCatalogue, isPolyline ? "ProfilInBrokenPolyline" : "ProfilInBrokenCircle");
        return false;
    }
    // An unknown number of crossings counts as none here, whereas the start of the edition asks
    // its general question in that case.
    const int crossings = VQTDftGenModelToolbox::DetailProfileIntersectsBroken(detail, kAsShown).value_or(0);
    if (crossings > 0 && !ConfirmCrossingTheBreak()) return false;

    if (placement.toOtherPlace) {
        // Activate closed the profile before the checks, so it is opened for the move and closed
        // again afterwards.
        profile.OpenEdition();
        // Only the notification of a removal is sent, before the coordinates change; the profile
        // itself stays in the model.
        VQTDelete withdrawal(&profile, &detail);
        VQTDfsVisuEventsToolbox::DispatchNotification(&profile, withdrawal);
        profile.Transform(*placement.toOtherPlace);
        profile.CloseEdition();
    }
    return true;
}

// A break, a breakout or a clipping is enough. A missing view, or one without a generation
// specification, has none.
bool HasSubOperator(const VQTIView_var& view)
{
    const VQTIGenerSpec_var generation = view ? view->GetGenerSpec() : nullptr;
    return generation && (vqt::BreakOf(view) || generation->GetBreakout() || generation->GetClipping());
}

/// A detail's signature is not taken as it was at the start, so that a detail nearly always counts as changed.
VQTMathVector SignatureAtEnd(const CalloutDefinition& definition)
{
    // Sections and projections use the same direction as at the start, so they differ only after a
    // real turn or a new modification count.
    if (!definition.detail) return definition.GetDirection();
    const std::optional<VQTMathVector> circle = definition.GetCircle();
    // The start recorded the zero vector for such a profile, so this constant never equals it and
    // the view is updated.
    if (!circle) return {1.0, 2.0, 3.0};
    // The start kept the circle's vector at full length. One of (2, 3, 6) has length 7 and comes
    // back here as about (0.29, 0.43, 0.86), which differs; only a vector already of length 1
    // could match.
    return circle->Norm() > 0 ? circle->Normalized() : VQTMathVector{1, 0, 0};
}

void UpdateDefinedView(const VQTIView_var& view)
{
    if (!vqt::Answers<OVRINGenerativeViewBehavior>(view)) return;
    // With this switch the view is only marked as out of date and redrawn in the tree, and no
    // update process runs.
    if (kSwitches.manualProfileUpdate) {
        vqt::InvalidateView(view);
        VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(view);
        return;
    }
    VQTListValVQTISpecObject_var views{view};
    // Quick details whose callouts lie in this view are updated along with it. If there are none,
    // the list keeps just the view, so the result needs no test.
    if (!vqt::IsSwitchSet("DRW_QDETAIL_NO_UPDATE")) FindQuickDetailViews(view, views);
    if (const VQTIDrwUpdateProcess_var process = VQTCreateVQTIDrwUpdateProcess()) {
        process->SetObjectToUpdate(views, VQTIDrwUpdateProcess::kForceMode, false,
                                   VQTIDrwUpdateProcess::kDefaultProcessName);
        process->StartUpdateProcess();
    }
}

void RefreshCallout(const CalloutDefinition& definition)
{
    if (const VQTIView_var holder = definition->GetCalloutView()) {
        const auto callouts = holder->GetCallouts();
        // The definition does not lead straight to its callout, so the callout is found among
        // those of its view by comparing definitions.
        const auto edited = std::ranges::find(callouts, definition.GetFeature(), [](const VQTIDrwCallout_var& callout) {
            return callout->GetDefinition();
        });
        if (edited != callouts.end()) VQTISpecObject_var(*edited)->Update();
    }
    if (const VQTIView_var view = definition->GetDefinedView()) {
        for (const VQTISpecObject_var& element : view->GetElements()) element->Update();
    }
}

void RestoreCurrentView(VQTISheet& sheet, VQTIView_var previous)
{
    // The stored view may lie on another sheet, for instance when turning back to the previous
    // sheet failed. The main view then takes its place.
    if (!previous || previous->GetSheet() != &sheet) previous = sheet.GetMainView();
    VQTDfsViewActivationToolbox::SetActivationState(previous, ActivationMode::Exclusive, ActivationState::Active);
    sheet.SetCurrentView(previous);
    // Lifts the restriction to the current view that EnterWorkshop set.
    VQTDfsViewActivationToolbox::SetPickMode(&sheet, SheetPickMode::AllViews);
}

/// Leaves the sheet on which a callout was edited as it was, and turns back to the sheet that was current before.
void TurnBackToPreviousSheet(VQTIDrawing& drawing, const VQTISheet_var& previous, VQTIView_var formerView)
{
    const VQTISheet_var edited = drawing.GetCurrentSheet();
    // If the callout was edited on the sheet that was current before, there is nothing to turn
    // back, and RestoreCurrentView does the rest. The edited sheet has to be read before this
    // switch.
    if (!previous || !edited || previous == edited || FAILED(drawing.SetCurrentSheet(previous))) return;
    if (!formerView || formerView->GetSheet() != edited) formerView = edited->GetMainView();
    edited->SetCurrentView(formerView);
    VQTDfsViewActivationToolbox::SetPickMode(edited, SheetPickMode::AllViews);
}

void RestoreCalloutAndTree(const VQTIDrwCallout_var& callout)
{
    // The type code holds both the plain code and the visibility of the tree, so it is decoded
    // before it is overwritten below.
    const CalloutState state = callout ? CalloutState::Decode(callout->GetTypeCode()) : CalloutState();
    if (!kSwitches.leaveTreeVisibility) VQTDfuWindowToolbox::SetSpecsTreeVisibility(state.treeWasVisible);
    if (!callout) return;
    callout->SetTypeCode(state.typeCode);
    VQTDfsVisuEventsToolbox::DispatchModify(callout);
}

// Needs a section or a projection: a detail would reach the null projection. PlaceDefinedView
// returns early for details.
bool TurnsWithProfile(const CalloutDefinition& definition)
{
    return definition.section ? VQTDftGenModelToolbox::IsOrientedByProfile(*definition.section)
                              : VQTDftGenModelToolbox::IsOrientedByProfile(*definition.projection);
}

/// Keeps the defined view as far from the callout's view, and on the same side, along the new line of sight.
void PlaceDefinedView(const CalloutDefinition& definition)
{
    const VQTIView_var holder = definition->GetCalloutView();
    const VQTIDftViewMakeUp_var origin = VQTDftModelToolbox::FindMakeup(holder);
    const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(definition->GetDefinedView());
    if (definition.detail || !origin || !makeUp) return;

    const auto orientation = VQTDftGenModelToolbox::GetOrientationAccordingToProfile(*definition->GetDefinedView());
    // The orientation is relative to the callout's view, so that view's own angle is added: 0.5
    // and 0.2 give 0.7.
    if (orientation && TurnsWithProfile(definition)) makeUp->SetAngle(*orientation + origin->GetAngle());

    if (const VQTIDrwRelation_var relation = vqt::PositioningRelationOf(makeUp); relation && relation->IsAligned()) {
        const auto turn = VQTMathTransformation2D::Placement({}, origin->GetAngle(), 1);
        // Points against the line of sight. The direction is converted from space to the callout's
        // view, then turned by that view's angle into the axes of the sheet.
        const VQTMathVector2D away = -(turn * VQTDrwCoordConverter(holder).SpaceToView(definition.GetDirection()));
        const VQTMathVector2D offset = makeUp->GetPosition() - origin->GetPosition();
        const double tolerance =
            VQTDftGenEScaleServices::GetDftGenTolerance(VQTDftGenEScaleServices::Tolerance::Offset, 1e-9);
        // With away at (0, 1) and an offset of (30, 40), the product is 40, the side is 1 and the
        // view goes to (0, 50) from the origin. An offset of (30, -40) gives (0, -50). An offset
        // at right angles gives a product of 0 and takes the negative side.
        const double side = offset.Dot(away) > tolerance ? 1.0 : -1.0;
        makeUp->SetPosition(origin->GetPosition() + side * offset.Norm() * away);
        relation->FollowPositions();
        // Leaving the old line ended the alignment; the view is aligned on its new one.
        VQTIDbiViewPositioningLink_var(definition->GetDefinedView())->Link();
    }
    VQTDfsVisuEventsToolbox::DispatchModify(makeUp);
}

} // namespace

/// Ends the edition of a callout's profile: has the defined view follow it, and gives the editor back as it was.
class VQTDrwCalloutEndEdition final : public VQTStateCommand {
    VQT_RESOURCE_FILE("VQTDrwCalloutEndEdition", VQTStateCommand);

    VQTDrwCalloutEndEdition() : VQTStateCommand("VQTDrwCalloutEndEdition") {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        const VQTISketch_var profile = VQTSktEditorToolbox::GetEditorActiveSketchForm(GetEditor());
        if (!profile) return VQTStatusChangeRC::Completed;
        // Closed for the checks and reopened below whatever they decide; after a refusal the user
        // goes on in the open profile.
        profile->CloseEdition();

        const VQTISpecObject_var feature = profile;
        const auto definition = CalloutDefinition::Of(feature ? feature->GetFather() : nullptr);
        if (definition) {
            const bool accepted = Accept(*definition, *profile);
            profile->OpenEdition();
            if (!accepted) return VQTStatusChangeRC::Aborted;

            // Taken after Accept, when a detail's profile may already have been moved back to its
            // kept place.
            const ProfileSnapshot snapshot{definition->UpdateProfile(), SignatureAtEnd(*definition)};
            if (snapshot != SnapshotAtStart()) UpdateDefinedView((*definition)->GetDefinedView());
            RefreshCallout(*definition);
        }
        // The editor is given back even if no definition was found; only the steps that need one
        // are left out.
        if (const auto drawing = VQTDftEditorToolbox::GetActiveWorkingForm()) RestoreEditor(*drawing, definition);
        return VQTStatusChangeRC::Completed;
    }

private:
    bool Accept(const CalloutDefinition& definition, VQTISketch& profile)
    {
        // Has to come first, since SettleInBrokenView reads a curve of the profile.
        if (IsProfileInvalid(profile, definition)) {
            RaiseDraftingError(kErrorCatalogue, "InvalidProfile");
            return false;
        }
        if (definition.detail && !SettleInBrokenView(*definition.detail, profile)) {
            RequestDelayedDestruction();
            return false;
        }
        // This only warns, and the edition still ends.
        if (HasSubOperator(definition->GetDefinedView())) {
            RaiseDraftingError(kErrorCatalogue, "SubOperatorWarning", VQTDrwError::Behaviour::Warning);
        }
        return true;
    }

    void RestoreEditor(VQTIDrawing& drawing, const std::optional<CalloutDefinition>& definition)
    {
        const VQTIDrawingServices_var services = &drawing;
        // Without services each lookup gives null, and the restoring functions fall back on their
        // defaults.
        const auto stored = [&](std::string_view key) { return services ? services->GetObject(key) : nullptr; };

        VQTDftEditorToolbox::SetCurrentWorkshop(vqt::kViewsWorkshop);
        // The sheet has to be turned back first, because the next line restores the view on
        // whichever sheet is then current.
        TurnBackToPreviousSheet(drawing, stored(kPreviousSheetKey), stored(kEditedSheetViewKey));
        if (const VQTISheet_var sheet = drawing.GetCurrentSheet()) RestoreCurrentView(*sheet, stored(kPreviousViewKey));
        for (const VQTISpecObject_var& sheet : drawing.GetSheetList()) {
            VQTDfuWindowToolbox::SetSheetSensitivity(sheet, VQTDfuWindowToolbox::SheetSensitivity::Sensitive);
        }
        if (const VQTFrmEditor* const editor = GetEditor()) {
            editor->GetCSO()->Empty();
            editor->GetHSO()->Empty();
        }
        // Needs the stored callout, so it comes before the keys are cleared.
        RestoreCalloutAndTree(stored(kEditedCalloutKey));
        if (definition) PlaceDefinedView(*definition);
        if (services) {
            for (const std::string_view key : {kEditedCalloutKey, kPreviousSheetKey, kEditedSheetViewKey})
                services->SetObject(key, nullptr);
        }
        // Saving is allowed again only once the callout has its plain type code back.
        SetSavingAvailable(true);

        if (VQTCommandHeader* const select = VQTCommandHeader::GetHeaderFromList("SelectHeader"))
            select->StartCommand();
        if (const VQTISktActiveSketch_var form = &drawing) form->SetActiveSketch(nullptr);
        // An undo after the end could otherwise lead back into the edition, where the type code
        // was encoded.
        VQTDftEditorToolbox::EmptyUndoLog();
    }
};

VQT_REGISTER_FACTORY(VQTDrwCalloutEndEdition);
