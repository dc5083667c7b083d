/*
 * Carries out an update from start to end: StartUpdateProcess() prepares buffers and undo, reduces
 * the request to its outermost objects, runs, shows the errors and puts the state back. The run
 * goes to the drawing's process manager, with this object as its command; if that fails without
 * interruption, PerformProcess() is called directly. Two lists must be kept apart: toProcess_
 * holds what is updated, the working list serves the manager's steps and the error report. Call
 * SetObjectToUpdate() first, then DefineSpecificAction() if needed, then StartUpdateProcess().
 */
#include "VQTUpdateProcess.h"

#include "LoadTimeSwitches.h"
#include "VQTDrwViewError.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/GenerationOptions.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ProcessManager.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Drawing.h"
#include "drafting/automation/Generative.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/View.h"
#include "frame/UndoEngine.h"
#include "model/AutoSave.h"
#include "model/DocId.h"
#include "model/Document.h"
#include "runtime/Settings.h"

#include <charconv>
#include <unordered_set>

VQT_DEFINE_CLASS(VQTUpdateProcess, Implementation, VQTBaseUnknown);
VQT_REGISTER_TIE(VQTIProcessCommand, VQTUpdateProcess);
VQT_REGISTER_TRANSIENT_TIE(VQTIDrwUpdateProcess, VQTUpdateProcess);
VQT_REGISTER_TRANSIENT_TIE(VQTICreateInstance, VQTUpdateProcess);

namespace {

constexpr const char* kProcessId = "ViewUpdate";
constexpr std::array kViewSteps{"Geo3D", "PrePro", "HLR", "PostPro", "Dressup"};
constexpr int kDefaultUndoDepth = 10;

/// A text that is no number counts as 0, a negative number as no setting.
std::optional<int> UndoDepthOfEnvironment()
{
    const char* const variable = VQTGetEnv("VQTUndoMax");
    if (!variable) return std::nullopt;
    std::string_view text = vqt::Trim(variable);
    // std::from_chars takes no plus sign, so it is removed: "+5" gives 5.
    if (text.starts_with('+')) text.remove_prefix(1);
    int depth = 0;
    // Only overflow is caught here. Text without a number leaves depth at 0, "12x" gives 12, and
    // "-3" goes on to the test for negative numbers.
    if (std::from_chars(text.data(), text.data() + text.size(), depth).ec == std::errc::result_out_of_range)
        return std::nullopt;
    return depth < 0 ? std::nullopt : std::optional(depth);
}

int UndoDepth()
{
    // The environment is read once per process, the setting at each call, so a changed setting
    // counts from the next update on unless the variable overrides it.
    static const std::optional<int> overriding = UndoDepthOfEnvironment();
    return overriding.value_or(vqt::ReadSetting("GeneralPerformances", "UndoMax", kDefaultUndoDepth));
}

VQTDiaNoEngine* CurrentUndoEngine()
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    return editor ? editor->GetNoEngine() : nullptr;
}

/// Leaves out the objects whose parent or grandparent is listed too.
VQTListValVQTISpecObject_var Outermost(const VQTListValVQTISpecObject_var& objects)
{
    std::unordered_set<const IUnknown*> listed;
    for (const VQTISpecObject_var& object : objects) {
        if (object) listed.insert(object.Identity());
    }
    VQTListValVQTISpecObject_var outermost;
    for (const VQTISpecObject_var& object : objects) {
        if (!object) continue;
        const VQTISpecObject_var parent = object->GetFather();
        // Two levels are enough for a view under a sheet under a drawing: if drawing and view are
        // listed, the view is dropped through its grandparent even though the sheet is not in the
        // list. An object listed twice stays twice, as only ancestors are looked up.
        const bool covered =
            parent && (listed.contains(parent.Identity()) || listed.contains(parent->GetFather().Identity()));
        if (!covered) outermost.Append(object);
    }
    return outermost;
}

/// What the steps and the report are about. The first drawing stands for the whole list; sheets come last, each
/// after its views.
VQTListValVQTISpecObject_var WorkingList(const VQTListValVQTISpecObject_var& objects)
{
    const vqt::List<VQTIDrawing_var> drawings = vqt::Select<VQTIDrawing>(objects);
    VQTListValVQTISpecObject_var others;
    VQTListValVQTISpecObject_var sheetsWithViews;
    // Lists count from 1. For a view V and a sheet S with views A and B the result is V, A, B, S;
    // if a drawing is among the objects, its sheets replace the whole input.
    for (const VQTISpecObject_var& object : drawings.IsEmpty() ? objects : drawings[1]->GetSheetList()) {
        const VQTISheet_var sheet = object;
        if (sheet) sheetsWithViews.AppendAll(sheet->GetViewList());
        (sheet ? sheetsWithViews : others).Append(object);
    }
    others.AppendAll(sheetsWithViews);
    return others;
}

bool IsApproximateSection(const VQTIView_var& view)
{
    const VQTIDrwResult_var result = view;
    const VQTIDftGenOptions_var options = view->GetGenerSpec();
    const DrwViewType type = view->GetViewType();
    return result && result->IsGenerated() && options &&
           options->GetGenerationMode() == vqt::GenerationMode::Approximate &&
           options->GetRasterRendering().mode == vqt::RasterMode::None &&
           (type == DrwViewType::Section || type == DrwViewType::SectionCut) && vqt::Answers<VQTIAlias>(view);
}

VQTListPtrVQTDrwViewError ApproximateSectionWarnings(const VQTListValVQTISpecObject_var& workingList)
{
    VQTListPtrVQTDrwViewError warnings;
    if (!kSwitches.warnOfApproximateSections) return warnings;
    for (const VQTIView_var& view : vqt::Select<VQTIView>(workingList)) {
        if (!IsApproximateSection(view)) continue;
        warnings.Append(vqt::Make<VQTDrwViewError>(view, "ApproxSectionViewWarning", "VQTMessageForViewUpdate"));
    }
    return warnings;
}

/// When in doubt, a view gets its steps.
bool NeedsSteps(const VQTIView_var& view, bool force)
{
    using enum DrwViewType;
    const DrwViewType type = view->GetViewType();
    if (type == Background || type == Untyped || type == Main || type == Sketched) return false;

    // A view known to be locked, with a known status, gets no steps even under force, because
    // force replaces the status and not the lock. An unlocked one gets them unless it is up to
    // date.
    const std::optional<bool> locked = VQTDfuDSVToolbox::GetLockStatus(view);
    const std::optional<UpdateStatus> status =
        force ? UpdateStatus::OutOfDate : VQTDfuDSVToolbox::GetViewUpdateStatus(view);
    return !locked.has_value() || !status || (!*locked && status != UpdateStatus::UpToDate);
}

} // namespace

VQTUpdateProcess::VQTUpdateProcess(const VQTListValVQTISpecObject_var& objects, const VQTString& mode,
                                   bool interruptible, const VQTString& processName)
{
    SetObjectToUpdate(objects, mode, interruptible, processName);
}

VQTUpdateProcess::~VQTUpdateProcess()
{
    // The lock that BeforeUpdateProcess() takes must have been released by AfterUpdateProcess()
    // before the object goes.
    if (transactionsLocked_) VQTFatalError("AssertionFailed:FALSE == _TransactionIsLocked");
}

HRESULT VQTUpdateProcess::CreateInstance(VQTBaseUnknown** instance)
{
    if (!instance) return E_FAIL;
    *instance = new VQTUpdateProcess;
    return S_OK;
}

HRESULT VQTUpdateProcess::SetObjectToUpdate(const VQTListValVQTISpecObject_var& objects, const VQTString& mode,
                                            bool interruptible, const VQTString& processName)
{
    toUpdate_ = objects;
    // Any mode other than kForceMode counts as a normal update.
    force_ = mode == VQTIDrwUpdateProcess::kForceMode;
    processName_ = processName;
    // Undoes an earlier DefineSpecificAction(), so a special action has to be set after this call.
    action_ = Action::Update;
    breakoutSource_ = nullptr;
    interrupted_ = false;
    interruptible_ = interruptible;
    return S_OK;
}

HRESULT VQTUpdateProcess::DefineSpecificAction(const VQTString& action, VQTBaseUnknown* object)
{
    if (action == "UnBreak") {
        action_ = Action::UnBreak;
    } else if (action == "UnBreakout") {
        action_ = Action::UnBreakout;
    } else if (action == "UnClip") {
        action_ = Action::UnClip;
    } else if (action == "ApplyBreakoutTo" && vqt::Answers<OVRINGenerativeViewBehavior>(object)) {
        action_ = Action::ApplyBreakoutTo;
        // Filled only together with ApplyBreakoutTo and after the interface check; PerformOnView()
        // relies on that and uses it without a test. A refused action leaves the earlier one in
        // force.
        breakoutSource_ = object;
    } else {
        return E_FAIL;
    }
    return S_OK;
}

HRESULT VQTUpdateProcess::InterruptProcess()
{
    // Only a flag: the loop in PerformProcess() looks at it before each object, so the one in
    // progress is finished first.
    interrupted_ = true;
    return S_OK;
}

HRESULT VQTUpdateProcess::StartUpdateProcess()
{
    // Each selected view, sheet or drawing may find locked views; the user is told once.
    const VQTDfuOneLockPanel onePanel;
    BeforeUpdateProcess();
    toProcess_ = Outermost(toUpdate_);
    const VQTListValVQTISpecObject_var workingList = WorkingList(toProcess_);
    // Asked before the run, so it judges the views by the generation they already have.
    VQTListPtrVQTDrwViewError errors = ApproximateSectionWarnings(workingList);

    const VQTIDrawing_var drawing = VQTDftEditorToolbox::GetActiveWorkingForm();
    // Must precede the run, as PerformProcess() starts the cache according to the flag set there.
    const VQTDocument_var document = drawing ? ChoosePxmCache(drawing) : nullptr;
    // Without an active drawing there is no manager; this fails and the objects are updated
    // directly.
    HRESULT result = RunUnderManager(drawing, workingList);
    // After an interruption a second attempt would skip every object, and pass that off as success.
    if (FAILED(result) && !interrupted_) result = PerformProcess();

    for (const VQTISpecObject_var& object : workingList) {
        if (VQTDrwViewError_var error = GenerationErrorOf(object)) errors.Append(std::move(error));
    }
    ShowViewErrors(errors);
    AfterUpdateProcess(document, result);
    return result;
}

void VQTUpdateProcess::BeforeUpdateProcess()
{
    VQTDrwGenBufferMgr& buffers = VQTDrwGenBufferMgr::GetDrwGenBufferMgr();
    // Transactions are locked only if the undo depth is 0 and the auto save setting is off.
    // transactionsLocked_ records that an engine was found, so that AfterUpdateProcess() releases
    // only a lock taken here.
    if (UndoDepth() == 0 && !VQTOmbAutoSaveManager::VQTAutoSaveAndWarmStartSetting()) {
        buffers._ContextInformation |= VQTDrwGenBufferMgr::kWithoutUndo;
        if (VQTDiaNoEngine* const engine = CurrentUndoEngine()) {
            engine->LockTransactions();
            transactionsLocked_ = true;
        }
    }
    buffers.ActivateBuffer(BufferLife::WholeUpdate);
}

void VQTUpdateProcess::AfterUpdateProcess(VQTDocument* document, HRESULT result)
{
    if (transactionsLocked_) {
        if (VQTDiaNoEngine* const engine = CurrentUndoEngine()) {
            engine->UnlockTransactions();
            transactionsLocked_ = false;
        }
        // The document is marked as changed here only when transactions were locked. It is null
        // without a drawing or under alwaysUsePxmCache, and then nothing is marked.
        if (document && SUCCEEDED(result)) document->SetDirty(true);
    }
    VQTDrwGenBufferMgr::GetDrwGenBufferMgr().ResetAndReleaseAllBuffer(BufferLife::WholeUpdate);
    if (pxmCacheActive_) VQTPXMCacheServices::StopIsValidCache();
}

VQTDocument_var VQTUpdateProcess::ChoosePxmCache(const VQTIDrawing_var& drawing)
{
    if (kSwitches.alwaysUsePxmCache) {
        pxmCacheActive_ = true;
        return nullptr;
    }
    const VQTDocument_var document = vqt::DocumentOf(drawing);
    const VQTIDocId_var id = document;
    const VQTBaseUnknown_var environment = id ? id->GetEnvironment() : nullptr;
    pxmCacheActive_ = environment && environment->GetImpl()->IsAKindOf("PXM1");
    return document;
}

HRESULT VQTUpdateProcess::RunUnderManager(const VQTIDrawing_var& drawing,
                                          const VQTListValVQTISpecObject_var& workingList)
{
    const VQTIProcessManager_var manager = drawing;
    if (!manager || FAILED(manager->DeclareProcess(kProcessId, processName_, interruptible_))) return E_FAIL;

    for (const VQTISpecObject_var& object : workingList) {
        if (const VQTIView_var view = object) {
            if (!NeedsSteps(view, force_)) continue;
            // Five steps for a view and one for a sheet: two outdated, unlocked views and their
            // sheet make 11. The steps do not choose what is updated; PerformProcess() goes
            // through toProcess_ regardless.
            for (const char* const step : kViewSteps) manager->AddStep(kProcessId, vqt::StepKey(view, step));
        } else if (vqt::Answers<VQTISheet>(object)) {
            manager->AddStep(kProcessId, vqt::StepKey(object, vqt::kGenDimStep));
        }
    }
    return manager->RunProcess(kProcessId, VQTIProcessCommand_var(this));
}

HRESULT VQTUpdateProcess::PerformProcess()
{
    if (pxmCacheActive_) VQTPXMCacheServices::StartIsValidCache();

    HRESULT result = S_OK;
    bool keptByLock = false;
    for (const VQTISpecObject_var& object : toProcess_) {
        // Leaves the loop rather than the method, so that the pending elements and the tree are
        // still dealt with after an interruption.
        if (interrupted_) break;
        if (Perform(object, result)) updated_.Append(object);
        keptByLock |= IsViewKeptByLock(object);
        interrupted_ |= vqt::IsInterruption(result);
    }

    VQTDrwFarElementStack::GetUniqueInstance().ProcessPending();
    VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf();
    // A selected sheet or drawing tells of its own locked views, as it does when it is updated by itself.
    if (keptByLock && !interrupted_) VQTDfuDSVToolbox::ShowLockPanel(LockedAction::Update);
    return result;
}

bool VQTUpdateProcess::Perform(const VQTISpecObject_var& object, HRESULT& accumulated) const
{
    if (const OVRINDrawingView_var view = object) {
        OVRINGenerativeViewBehavior_var behaviour;
        // Ends before accumulated is touched: the object stays out of updated_, but the process
        // does not count as failed.
        if (FAILED(view->get_GenerativeBehavior(behaviour))) return false;
        // The bitwise or keeps the failure bit: S_OK | 0x80004005 stays a failure through any
        // later S_OK.
        accumulated |= PerformOnView(*behaviour);
    } else if (const OVRINDrawingSheet_var sheet = object) {
        accumulated |= force_ ? sheet->ForceUpdate() : sheet->Update();
    } else if (const OVRINDrawingDocument_var document = vqt::DocumentOf(object)) {
        // What is neither view nor sheet, a drawing for instance, is updated as its whole
        // document.
        accumulated = document->Update();
    } else {
        return false;
    }
    return true;
}

bool VQTUpdateProcess::IsViewKeptByLock(const VQTISpecObject_var& object) const
{
    return action_ == Action::Update && !force_ && vqt::Answers<VQTIView>(object) &&
           VQTDfuDSVToolbox::IsKeptOutOfDateByLock(object);
}

// Only an update can interrupt the process: the results of the other actions do not count.
HRESULT VQTUpdateProcess::PerformOnView(OVRINGenerativeViewBehavior& view) const
{
    switch (action_) {
    case Action::Update: return force_ ? view.ForceUpdate() : view.Update();
    case Action::UnBreak: view.UnBreak(); break;
    case Action::UnBreakout: view.UnBreakout(); break;
    case Action::UnClip: view.UnClip(); break;
    // The view is the receiver here; the breakout comes from breakoutSource_.
    case Action::ApplyBreakoutTo: breakoutSource_->ApplyBreakoutTo(&view); break;
    }
    return S_OK;
}
