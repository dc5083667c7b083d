/*
 * Runs an interactive command that links the drawing with a 3D window. BuildGraph opens the window
 * on the model of the active view and sets up a repeating state in which two agents, one for picks
 * and one for the mouse position, feed UpdateAnalysis. A picked element goes to ShowPick, which
 * has both cursors_ and the 3D frame show it; otherwise FollowMouse passes the position to them.
 * cursors_ stays null until a pick makes Analyse create it, so the methods that use it check for
 * that.
 */
#include "VQTDuiMV3DReps.h"
#include "VQTDuiMVCursorReps.h"
#include "dialog/Windows.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/GenerationOptions.h"
#include "drafting/LinksAnalyzer.h"
#include "frame/ApplicationFrame.h"
#include "frame/StateCommand.h"
#include "mechanical/Modeler.h"

namespace {

VQTDftGenContext ContextFor(const VQTIView_var& view)
{
    const VQTISpecAttrAccess_var attributes = view;
    const bool unfolded = attributes && attributes->GetInteger(vqt::kUnfoldedViewKey) != 0;
    VQTDftGenContext context(unfolded ? VQTListValVQTString{"Unfolded"} : VQTListValVQTString{});

    const VQTIDftGenOptions_var options = view->GetGenerSpec();
    // A view without options counts as 0, and so does an absent dress-up: wireframe and 3D points
    // are off unless asked for.
    const auto valueOf = [&options](vqt::DressUp dressUp) {
        return options ? options->GetDressUp(dressUp).value_or(vqt::DressUpValue{}).value : 0;
    };
    if (valueOf(vqt::DressUp::Wireframe) != 0)
        context.SetMinMaxDim(VQTDftGenContext::kCurves, VQTDftGenContext::kSolids);
    if (valueOf(vqt::DressUp::Points3D) != 0) context.Set3DPointGeneration(true);
    return context;
}

/// The 3D model that a view is generated from; empty if there is none.
VQT3DRep_var SourceRepOf(const VQTIView_var& view)
{
    const VQTIDftView_var draftingView = view;
    const VQTIDftGenView_var generated = draftingView ? draftingView->GetGenView() : nullptr;
    const VQTIDftGenViewLinksAnalyzer_var analyzer = generated ? generated->GetGenerationManager() : nullptr;
    return analyzer ? analyzer->Build3DRep(ContextFor(view)) : nullptr;
}

} // namespace

/// Shows which 3D geometry lies behind the active view, and follows the mouse and the picks through all views of its
/// sheet. It ends when its window is closed.
class VQTDuiMVAnalyseCmd final : public VQTStateCommand {
    VQT_RESOURCE_FILE("VQTDuiMVAnalyseCmd", VQTStateCommand);

    VQTDuiMVAnalyseCmd() : VQTStateCommand("VQTDuiMVAnalyseCmd", VQTDlgEngBehavior::UndoStepPerInput) {}

    ~VQTDuiMVAnalyseCmd() override
    {
        for (VQTCommand* part : std::array<VQTCommand*, 3>{pickAgent_.Get(), indicationAgent_.Get(), window_.Get()}) {
            if (part) part->RequestDelayedDestruction();
        }
    }

    VQTStatusChangeRC Cancel(VQTCommand*, VQTNotification*) override
    {
        Redraw();
        return VQTStatusChangeRC::Completed;
    }

private:
    void BuildGraph() override
    {
        drawingViewer_ = VQTDfuViewerToolbox::GetCurrentViewer();
        if (const VQTIView_var view = VQTDftEditorToolbox::GetActiveWorkingView()) {
            sheet_ = view->GetSheet();
            // A view without a sheet ends the command before any state is set up. Without an
            // active view the graph is still built, but sheet_ stays null, so Analyse does nothing
            // and no cursors appear.
            if (!sheet_) return RequestDelayedDestruction();
            activeConverter_.emplace(view);
            OpenWindow(SourceRepOf(view));
        }

        VQTDialogState* const initial = GetInitialState("InitialState");
        VQTDialogState* const repeat = AddDialogState("RepeatState");
        VQTAgentSet* const agents = CreateAgents();
        repeat->AddDialogAgent(agents);

        const Condition modified = IsLastModifiedAgentCondition(agents);
        AddTransition(initial, repeat);
        // Reacts to a change in either agent while the set as a whole has no output yet.
        AddTransition(
            repeat, repeat, [=] { return modified() && !agents->IsOutputSet(); },
            [this, agents] { return UpdateAnalysis(*agents); });
        // No window means there is no closing notification to wait for, so the finish transition
        // is left out.
        if (!window_) return;

        auto* const finish = new VQTDialogAgent("FinishAgent");
        finish->AcceptOnNotify(window_.Get(), VQTDlgWindow::GetWindCloseNotification());
        repeat->AddDialogAgent(finish);
        AddTransition(repeat, kEnd, IsOutputSetCondition(finish));
    }

    VQTAgentSet* CreateAgents()
    {
        constexpr auto kFollowMouse = VQTDlgEngBehavior::WithPrehighlight | VQTDlgEngBehavior::AcceptOnMove;
        pickAgent_ = new VQTPathElementAgent("Selection2", kFollowMouse);
        indicationAgent_ = new VQTIndicationAgent("Indication2", kFollowMouse);

        auto* const agents = new VQTAgentSet("AgentSet2", VQTDlgEngBehavior::Repeat);
        agents->AddDialogAgent(indicationAgent_.Get());
        agents->AddDialogAgent(pickAgent_.Get());
        return agents;
    }

    void OpenWindow(VQT3DRep* model)
    {
        // window_ and frame_ stay empty when there is no model; the drawing side works without
        // them.
        if (!model || !vqt::GetMainWindow()) return;
        auto* const window = vqt::GetMainWindow()->Add<VQTDlgDialog>("Window3D", VQTDlgWindow::Floating);
        auto* const frame = window->Add<VQTDuiMV3DReps>("Viewer3D", VQTProjectionType::Cylindric);
        window->SetTitle(GetResourceValueFromKey("Window3D.Title"));
        frame->Find("AnimateButton")->SetTitle(GetResourceValueFromKey("AnimateButton.Title"));

        window->Attach4Sides(frame);
        frame->ShowRep(model);
        window->SetVisibility(vqt::Visibility::Shown);
        window_ = window;
        frame_ = frame;
    }

    /// False for a pick outside all views.
    bool UpdateAnalysis(VQTAgentSet& agents)
    {
        bool inView = true;
        if (const VQTPathElement* const path = pickAgent_.Get()->GetValue()) {
            // A path equal to the last one is not worked out again, so moving the mouse along one
            // element costs only a redraw.
            if (lastPick_ != *path) inView = ShowPick(*path);
        } else {
            FollowMouse(indicationAgent_.Get()->GetValue());
        }
        // All three are reset after each update, so that the next move is judged on fresh values;
        // a pick left in pickAgent_ would keep the mouse position from being followed.
        pickAgent_.Get()->InitializeAcquisition();
        indicationAgent_.Get()->InitializeAcquisition();
        agents.InitializeAcquisition();
        Redraw();
        return inView;
    }

    bool ShowPick(const VQTPathElement& path)
    {
        // Comes before Analyse, which may replace cursors_; the frame too has to be emptied of the
        // old pick.
        HideLastShow();
        if (cursors_) cursors_->HideCursor();
        // Recorded even if the pick proves to lie outside all views, so that the next move over it
        // is not looked up again.
        lastPick_ = path;

        const VQTIDftViewMakeUp_var makeUp = path.FindElement<VQTIDftViewMakeUp>();
        if (!makeUp) return false;
        Analyse(makeUp);
        if (!cursors_) return true;
        cursors_->ShowPath(&path);
        if (frame_) frame_.Get()->ShowPath(&path);
        return true;
    }

    void FollowMouse(VQTMathPoint2D inActiveView)
    {
        // Forgetting the pick here lets the same element count as new when the mouse comes back to
        // it, while afterPick limits the clean-up to the first move after a pick.
        const bool afterPick = std::exchange(lastPick_, std::nullopt).has_value();
        if (!cursors_) return;
        if (afterPick) {
            HideLastShow();
            cursors_->ShowCursor();
        }
        // activeConverter_ is set whenever cursors_ is: Analyse makes cursors only if there is a
        // sheet_, and BuildGraph sets the converter along with that. Both receivers below expect
        // sheet coordinates.
        const auto [x, y] = activeConverter_->ViewToSheet(inActiveView);
        cursors_->SetCursorPosition(x, y);
        if (frame_) frame_.Get()->SetCursorPosition(x, y, analysed_);
    }

    /// Makes another view of the sheet the one whose line of sight is shown.
    void Analyse(const VQTIDftViewMakeUp_var& makeUp)
    {
        if (makeUp == analysed_ || !sheet_ || !makeUp->GetView() || makeUp->GetView()->GetSheet() != sheet_) return;

        analysed_ = makeUp;
        cursors_ = vqt::Make<VQTDuiMVCursorReps>(sheet_, makeUp);
        {
            // The constructor has already added the analysed view, so the loop leaves it out. The
            // braces end the transaction before the viewpoint changes.
            const VQTGMKTransaction transaction;
            for (const VQTIDftViewMakeUp_var& other : sheet_->GetMakeUps()) {
                if (other != makeUp) cursors_->AddView(other);
            }
        }
        if (!frame_) return;
        frame_.Get()->SetViewPoint(makeUp);
        Redraw();
    }

    void HideLastShow()
    {
        if (!cursors_) return;
        cursors_->HideLastShow();
        if (frame_) frame_.Get()->HideLastShow();
    }

    void Redraw()
    {
        if (drawingViewer_) drawingViewer_.Get()->Draw();
        if (frame_) frame_.Get()->Draw();
    }

    vqt::Weak<VQTPathElementAgent> pickAgent_;
    vqt::Weak<VQTIndicationAgent> indicationAgent_;
    vqt::Weak<VQTDlgDialog> window_;
    vqt::Weak<VQTDuiMV3DReps> frame_;
    vqt::Weak<VQTViewer> drawingViewer_;

    /// Both are set if there was an active view at the start.
    VQTIDftSheet_var sheet_;
    std::optional<VQTDrwCoordConverter> activeConverter_;
    /// Both are set from the first pick on that sheet.
    VQTIDftViewMakeUp_var analysed_;
    vqt::Ref<VQTDuiMVCursorReps> cursors_;
    std::optional<VQTPathElement> lastPick_;
};

VQT_REGISTER_FACTORY(VQTDuiMVAnalyseCmd);
