/*
 * Lets the user pick a callout and opens the profile behind it as a sketch. EditPickedCallout sets
 * the order: first the checks that can refuse, then PrepareProfile, which opens and moves the
 * profile, then EnterEdition, which confines the editor to the callout's view. What the end of the
 * edition needs is left in three places: SnapshotAtStart, the drawing's services and the callout's
 * encoded type code. The edit extension at the bottom starts the same command when a callout is
 * edited.
 */
#include "CalloutDefinition.h"
#include "Registration.h"
#include "drafting/BrokenView.h"
#include "drafting/DrawingServices.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ProfileAnalysis.h"
#include "drafting/Sheet.h"
#include "frame/ApplicationFrame.h"
#include "frame/Dialogs.h"
#include "frame/Edit.h"
#include "frame/StateCommand.h"
#include "runtime/Messages.h"
#include "sketcher/Sketch.h"
#include "sketcher/SktEditorToolbox.h"
#include "visualisation/VisProperties.h"

namespace {

// The checks here run before PrepareProfile moves the profile, so they have to read it in the
// coordinates the model keeps. The end of the edition reads the moved profile with AsShown
// instead.
constexpr auto kAsKept = VQTDftGenModelToolbox::ProfilePlace::AsKept;

// A warning that refuses gets only an OK button and ends the attempt; the others ask Yes or No.
struct BreakWarning {
    const char* key;
    bool refuses = false;
};

// An empty result means that there is nothing to ask. Lying inside the break is tested first,
// because it refuses the edition whatever the number of crossings.
std::optional<BreakWarning> FindBreakWarning(const CalloutDefinition& definition)
{
    constexpr BreakWarning kGeneral{"VQTDrwError.EditCalloutWithBroken"};
    if (!definition.detail) return kGeneral;
    if (VQTDftGenModelToolbox::CheckDetailProfileBesidesBroken(*definition.detail, kAsKept).liesInBreak) {
        return BreakWarning{"VQTDrwError.EditDetailInBrokenArea", true};
    }
    const auto crossings = VQTDftGenModelToolbox::DetailProfileIntersectsBroken(*definition.detail, kAsKept);
    // An unknown number of crossings falls back on the general question. With 2 crossings the user
    // is asked about them, and with 0 the edition starts without a question.
    if (!crossings) return kGeneral;
    if (*crossings > 0) return BreakWarning{"VQTDrwError.EditDetailCalloutInterBroken"};
    return std::nullopt;
}

/// Whether the edition goes on in a broken view. Where nobody can be asked, it does.
bool ConfirmInBrokenView(const CalloutDefinition& definition)
{
    const std::optional<BreakWarning> warning = FindBreakWarning(definition);
    if (!warning) return true;
    const std::optional<vqt::Answer> answer = vqt::ShowNotifyBox({
        .name = kErrorBoxName,
        .style = (warning->refuses ? VQTDlgNotify::Ok : VQTDlgNotify::YesNo) | VQTDlgNotify::Modal,
        .title =
            VQTMsgCatalog::BuildMessage(kErrorCatalogue, "VQTDrwError.PanelTitleWarning", {}, kDefaultWarningTitle),
        .text = VQTMsgCatalog::BuildMessage(kErrorCatalogue, warning->key),
    });
    // A missing answer lets the edition go on even for a refusing warning. With an answer, a
    // refusing warning stops it whichever button was used, and a question is stopped by No alone.
    return !answer || (!warning->refuses && answer != vqt::Answer::No);
}

// The dot product of unit normals is 1 when they point the same way. Opposite normals give -1,
// which is 2 away from 1 and fails, so a flipped plane does not pass as parallel. Origins are not
// compared.
bool PlanesAgree(const VQTMathPlane& view, const VQTMathPlane& profile)
{
    const double angle = GetDrwTolerance(DrwTolerance::Angle);
    return std::abs(view.GetNormal().Dot(profile.GetNormal()) - 1) <= GetDrwTolerance(DrwTolerance::UnitVector) &&
           view.first.GetAngleTo(profile.first) <= angle && view.second.GetAngleTo(profile.second) <= angle;
}

/// The name of the error that keeps the profile from being edited, or null.
const char* FindObjection(const CalloutDefinition& definition, const VQTISketch_var& holder)
{
    // Without a holder there is no plane to compare with, and this test is skipped.
    if (holder && !PlanesAgree(holder->GetPlane(), definition->GetProfileSketch()->GetPlane())) {
        return "InvalidViewDefinition";
    }
    const VQTIView_var view = definition->GetDefinedView();
    const VQTIOwner_var owner = view;
    const VQTIDrwLock_var lock = view;
    // Null for a projection or a detail, so that the 3D test below concerns sections only.
    const VQTIDftTechnoCtor_var origin = definition.section;
    if (owner && owner->GetOwnerName() == VQTIOwner::kAnnotationViewOwner) return "TPSView";
    if (view && view->IsIsolated()) return "InvalidIsolatedView";
    if (lock && lock->IsLocked()) return "LockedView";
    if (origin && vqt::Answers<VQTISketch>(origin->GetConstructor())) return "ProfileDefinedIn3D";
    return nullptr;
}

// An objection is reported to the user; an unknown update status refuses without raising an error
// here.
bool MayBeEdited(const CalloutDefinition& definition, const VQTIView_var& holder)
{
    if (const char* const objection = FindObjection(definition, holder)) {
        RaiseDraftingError(kErrorCatalogue, objection);
        return false;
    }
    // A view whose shapes are not at hand could not follow its profile.
    return VQTDfuDSVToolbox::GetViewUpdateStatus(definition->GetDefinedView()) != UpdateStatus::Unknown;
}

/// Comes after every refusal, because only the end of the edition moves a detail's profile back.
void PrepareProfile(const CalloutDefinition& definition)
{
    const VQTISketch_var profile = definition->GetProfileSketch();
    profile->OpenEdition();
    if (definition.detail) {
        // In a broken view a detail is shown away from its kept place, so the profile is moved to
        // where the user sees it. SettleInBrokenView makes the opposite move at the end.
        const auto placement = VQTDftGenModelToolbox::CheckDetailProfileBesidesBroken(*definition.detail, kAsKept);
        if (placement.toOtherPlace) profile->Transform(*placement.toOtherPlace);
    }
    // A detail whose profile is not a single circle has no circle to record and gets the zero
    // vector.
    const VQTMathVector signature =
        definition.detail ? definition.GetCircle().value_or(VQTMathVector{}) : definition.GetDirection();
    SnapshotAtStart() = {definition.UpdateProfile(), signature};
}

void WorkIn(const VQTIView_var& view, VQTISheet& sheet)
{
    sheet.SetCurrentView(view);
    if (const VQTIVisProperties_var makeUp = VQTDftModelToolbox::FindMakeup(view)) {
        VQTVisPropertiesValues values;
        values.SetPickAttr(vqt::PickMode::Pickable);
        makeUp->SetPropertiesAtt(values, VQTVisPropertyType::Pick, VQTVisGeomType::Global);
    }
    // The view can itself be an open sketch. It is closed here, while the callout's profile,
    // opened by PrepareProfile, stays in edition.
    if (const VQTISketch_var sketch = view; sketch && sketch->IsInEdition()) sketch->CloseEdition();
}

/// Confines the user to the callout's view, on the callout's sheet, and answers whether the tree was visible.
bool EnterWorkshop(VQTIDrawing& drawing, const VQTIDrwCallout* callout, const VQTIView_var& holder)
{
    using Sensitivity = VQTDfuWindowToolbox::SheetSensitivity;

    const VQTISheet_var current = drawing.GetCurrentSheet();
    // A callout picked in the tree may lie on a sheet that the user does not see: the edition turns to it.
    const VQTISheet_var onOwnSheet = holder ? holder->GetSheet() : nullptr;
    // A callout without a holder, or whose holder has no sheet, is edited on the current sheet.
    const VQTISheet_var sheet = onOwnSheet ? onOwnSheet : current;
    if (const VQTIDrawingServices_var services = &drawing) {
        // Stored before the sheet and its view are changed below, or the old ones would be lost.
        // With sheet A current and the callout on sheet B, the services keep A's view, A and B's
        // view; with the callout on A, the third entry is null.
        services->SetObject(kPreviousViewKey, current ? current->GetCurrentView() : nullptr);
        services->SetObject(kPreviousSheetKey, current);
        services->SetObject(kEditedSheetViewKey, sheet && sheet != current ? sheet->GetCurrentView() : nullptr);
        services->SetObject(kEditedCalloutKey, callout);
    }
    if (sheet != current) drawing.SetCurrentSheet(sheet);
    // Read before the tree is hidden; the answer travels through CalloutState into the callout's
    // type code.
    const bool treeWasVisible = VQTDfuWindowToolbox::GetSpecsTreeVisibility();
    VQTDfuWindowToolbox::SetSpecsTreeVisibility(false);
    for (const VQTISpecObject_var& other : drawing.GetSheetList()) {
        VQTDfuWindowToolbox::SetSheetSensitivity(other,
                                                 other == sheet ? Sensitivity::Sensitive : Sensitivity::Insensitive);
    }
    VQTDftEditorToolbox::SetCurrentWorkshop(vqt::kCalloutWorkshop);
    if (sheet) {
        VQTDfsViewActivationToolbox::SetPickMode(sheet, SheetPickMode::CurrentViewOnly);
        if (holder) WorkIn(holder, *sheet);
    }
    return treeWasVisible;
}

void EnterEdition(VQTIDrwCallout& callout, const CalloutDefinition& definition, const VQTIView_var& holder)
{
    // The plain type code has to be read before Encode replaces it. Without an active drawing the
    // tree counts as not visible.
    CalloutState state{.typeCode = callout.GetTypeCode()};
    if (const auto drawing = VQTDftEditorToolbox::GetActiveWorkingForm()) {
        state.treeWasVisible = EnterWorkshop(*drawing, &callout, holder);
    }
    // With an empty log, an undo during the edition cannot reach back to steps made before it.
    VQTDftEditorToolbox::EmptyUndoLog();
    SetSavingAvailable(false);
    VQTSktEditorToolbox::EmptySO();
    // Inverting is offered for sections and projections, modification for sections and details.
    SetHeaderAvailable("VQTDrwCalloutInvert", !definition.detail);
    SetHeaderAvailable("VQTDrwCalloutModification", !definition.projection);
    callout.SetTypeCode(state.Encode());

    const VQTISketch_var profile = definition->GetProfileSketch();
    const auto form = VQTDftEditorToolbox::GetActiveWorkingForm<VQTISktActiveSketch>();
    // The profile becomes the active sketch only if it already has a curve.
    if (form && !profile->GetComponents<VQTI2DCurve>().IsEmpty()) form->SetActiveSketch(profile);
}

} // namespace

/// Has the user pick a callout, and opens its profile for the sketcher's commands.
class VQTDrwCalloutEdition final : public VQTStateCommand {
    VQT_RESOURCE_FILE("VQTDrwCalloutEdition", VQTStateCommand);

    VQTDrwCalloutEdition() : VQTStateCommand("VQTDrwCalloutEdition") {}

private:
    void BuildGraph() override
    {
        agent_ = new VQTPathElementAgent("_ObjectAgent 1",
                                         VQTDlgEngBehavior::WithPrehighlight | VQTDlgEngBehavior::WithTooltip);
        agent_->SetElementType(VQTIDrwCallout::ClassName());
        AddCSOClient(agent_);
        VQTDialogState* const selection = GetInitialState("Callout selection");
        selection->AddDialogAgent(agent_);
        AddTransition(selection, kEnd, IsOutputSetCondition(agent_), [this] { return EditPickedCallout(); });
    }

    bool EditPickedCallout()
    {
        const VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame();
        // While the callout workshop is current an edition is already running, and a second one
        // would overwrite its snapshot and stored views.
        if ((frame && frame->GetCurrentWorkshop() == vqt::kCalloutWorkshop) || !agent_->GetValue()) return false;

        const VQTIDrwCallout_var callout = agent_->GetValue()->FindElement<VQTIDrwCallout>();
        const auto definition = CalloutDefinition::Of(callout ? callout->GetDefinition() : nullptr);
        if (!definition) return true;

        const VQTIView_var calloutView = (*definition)->GetCalloutView();
        // This is the lock of the view that carries the callout; FindObjection tests the lock of
        // the view that it defines. An unknown status counts as unlocked.
        if (calloutView && VQTDfuDSVToolbox::GetLockStatus(calloutView).value_or(false)) return false;

        const VQTIView_var holder = VQTISpecObject_var(callout)->GetFather();
        if (vqt::BreakOf(holder) && !ConfirmInBrokenView(*definition)) return false;
        if (!MayBeEdited(*definition, holder)) {
            const VQTISketch_var profile = (*definition)->GetProfileSketch();
            // A refused profile is not left open. It needs no move back, since PrepareProfile has
            // not run yet.
            if (profile->IsInEdition()) profile->CloseEdition();
            return false;
        }

        PrepareProfile(*definition);
        EnterEdition(*callout, *definition, holder);
        agent_->InitializeAcquisition();
        VQTDfsVisuEventsToolbox::DispatchModify(callout);
        return true;
    }

    VQTPathElementAgent* agent_ = nullptr;
};

VQT_REGISTER_FACTORY(VQTDrwCalloutEdition);

/// Editing a callout edits its profile.
class VQTDrwEditCallout final : public VQTExtIEdit {
    VQT_DECLARE_CLASS(VQTDrwEditCallout);

    // The picked path is not handed on; the command gets the callout through its own agent.
    VQTCommand* Activate(VQTPathElement*) override { return new VQTDrwCalloutEdition; }
};

VQT_DEFINE_CLASS(VQTDrwEditCallout, DataExtension, VQTBaseUnknown, "DrwCallout");
VQT_REGISTER_TIE(VQTIEdit, VQTDrwEditCallout);
