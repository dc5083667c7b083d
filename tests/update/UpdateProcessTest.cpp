/*
 * The update process is given views, sheets or a drawing, generates the views that need it and
 * collects their errors in a report dialog. The tests reach it in two ways: directly through
 * `Run`, which hands over the objects and starts the process, or through the commands that work on
 * the selection. They then look at the steps listed by the drawing's process manager, the count of
 * generated views, the objects the process says it has updated and the rows of the report.
 */
#include "drafting/UpdateProcess.h"
#include "VQTDrwViewError.h"
#include "dialog/Editors.h"
#include "dialog/Lists.h"
#include "dialog/Notify.h"
#include "dialog/Windows.h"
#include "drafting/Callout.h"
#include "drafting/GenerationOptions.h"
#include "drafting/ProcessManager.h"
#include "drafting/automation/Generative.h"
#include "frame/UndoEngine.h"
#include "model/DocId.h"
#include "runtime/Settings.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Update : public EditorTest {
protected:
    // Forces by default, so views that are up to date are generated as well unless the test passes
    // another mode or the drawing itself is among the objects.
    HRESULT Run(const VQTListValVQTISpecObject_var& objects, const char* mode = "Force")
    {
        process->SetObjectToUpdate(objects, mode, true, "VQTProcessForViewUpdate");
        return process->StartUpdateProcess();
    }

    /// A view whose part has left the session.
    VQTIView_var AddViewInError()
    {
        const VQTIPrtPart_var part = NewBlock("Gone");
        const VQTIView_var view = vqt::AddGeneratedView(sheet, part, DrwViewType::Top, {}, {});
        // With the part's document gone the view stays on the sheet but has nothing left to be
        // generated from, so its update ends in an error.
        session.Remove(*vqt::DocumentOf(part));
        return view;
    }

    std::vector<VQTString> Steps() const { return VQTIProcessManager_var(drawing)->FindProcess("ViewUpdate")->steps; }
    static VQTDlgDialog* Report() { return vqt::GetMainWindow()->Find<VQTDlgDialog>("VQTDrwViewErrorDlg"); }
    // Dereferences the open report, so a test must first make sure that there is one.
    static VQTDlgMultiList& Rows() { return *Report()->Find<VQTDlgMultiList>("MultiList"); }

    /// Runs `look` whenever a view is about to be generated.
    void WhileGenerating(std::function<void()> look)
    {
        vqt::AddCallback(&generations, vqt::ModelEventPublisher(), vqt::kBeforeViewGeneration,
                         [look](const vqt::Event&) { look(); });
    }

    VQTIView_var a = AddGeneratedView();
    VQTIView_var b = AddGeneratedView();
    VQTIDrwUpdateProcess_var process = VQTCreateVQTIDrwUpdateProcess();
    // Declared after the two views on purpose: members are built in this order, so the recorder
    // does not count anything that happens while `a` and `b` are made.
    EventRecorder generations{vqt::ModelEventPublisher(), vqt::kBeforeViewGeneration};
};

TEST_F(Update, ASelectedSheetGetsStepsForItsStaleViewsAndAReportOfTheirErrors)
{
    const VQTIView_var lost = AddViewInError();
    vqt::InvalidateView(a);
    Select({sheet, a});
    Start("VQTDrwUpdateSelectionHdr");

    std::vector<VQTString> expected;
    // `b` is up to date and gets no steps. The stale view and the lost one get five each and the
    // sheet adds one, which makes 11.
    for (const VQTIView_var& view : {a, lost}) {
        for (const char* const step : {"Geo3D", "PrePro", "HLR", "PostPro", "Dressup"})
            expected.push_back(vqt::StepKey(view, step));
    }
    expected.push_back(vqt::StepKey(sheet, "GenDim"));
    EXPECT_EQ(Steps(), expected);
    // Only `a` counts: the lost view fails before the event that announces a generation is sent.
    EXPECT_EQ(generations.Count(), 1);
    EXPECT_FALSE(editor->GetNoEngine()->GetLog().CanUndo());

    ASSERT_TRUE(Report());
    EXPECT_EQ(Report()->GetTitle(), "Update Report: One View in Error");
    const auto rows = Rows().GetRows();
    EXPECT_THAT(rows, ElementsAre(ElementsAre(AliasOf(lost), AliasOf(sheet), testing::Not(IsEmpty()))));
    EXPECT_THAT(Rows().GetSelect(), ElementsAre(0));
    Report()->PressClose();
    EXPECT_FALSE(Report());

    // The report can be called up again for selected views without another update. `a` is selected
    // too but has no error, so the rows are the same as before.
    Select({a, lost});
    Start("VQTDrwUpdateReportHdr");
    ASSERT_TRUE(Report());
    EXPECT_EQ(Rows().GetRows(), rows);
    Report()->PressCloseBox();
    EXPECT_FALSE(Report());
}

// `a` is locked on the first sheet and `elsewhere` on the second, while `b` is free. So `b` is the
// one view that can be generated, and the count is 1 exactly when the selection covers it. The
// panel appears once even for the drawing, which holds two locked views.
TEST_F(Update, ASelectedLockedViewThatIsOutOfDateShowsTheLockPanelOnceWhateverElseIsSelected)
{
    VQTIDrwLock_var(a)->SetLocked(true);
    const VQTISheet_var other = AddSheet();
    const VQTIView_var elsewhere = AddGeneratedView(other);
    VQTIDrwLock_var(elsewhere)->SetLocked(true);
    struct Selection {
        const char* name;
        VQTListValVQTBaseUnknown_var elements;
        int generated;
    };
    for (const auto& [name, elements, generated] : std::vector<Selection>{
             {"the view", {a}, 0},
             {"the view and an unlocked one", {a, b}, 1},
             {"the view and its sheet", {a, sheet}, 1},
             {"its sheet", {sheet}, 1},
             {"the drawing", {drawing}, 1},
             {"the view and another sheet", {a, other}, 0},
         }) {
        // All three are made stale in each pass, because `b` may have been updated in the one
        // before.
        for (const VQTIView_var& view : {a, b, elsewhere}) vqt::InvalidateView(view);
        generations.entries.clear();
        Select(elements);
        Start("VQTDrwUpdateSelectionHdr");
        vqt::Idle();
        EXPECT_THAT(vqt::TakeShownBoxes(), ElementsAre(testing::Field(&vqt::ShownBox::name, "LockPanel"))) << name;
        EXPECT_EQ(generations.Count(), generated) << name;
        EXPECT_EQ(VQTDfuDSVToolbox::GetViewUpdateStatus(a), UpdateStatus::OutOfDate) << name;
    }
}

TEST_F(Update, TheReportShowsTheOneSelectedRowInFull)
{
    const VQTIView_var first = AddViewInError();
    const VQTIView_var second = AddViewInError();
    Run({first, second});
    ASSERT_TRUE(Report());
    EXPECT_EQ(Report()->GetTitle(), "Update Report: 2 Views in Error");

    const VQTDlgEditor& detail = *Report()->Find<VQTDlgEditor>("ErrorsListing");
    Rows().Choose({1});
    // Row 1 belongs to the second view, and its third column holds the description. With two rows
    // chosen there is no single error to show, so the text is empty.
    EXPECT_EQ(detail.GetText(), "View : " + AliasOf(second) + "\nSheet : " + AliasOf(sheet) + "\nDescription :\n" +
                                    Rows().GetRows()[1][2]);
    Rows().Choose({0, 1});
    EXPECT_EQ(detail.GetText(), "");
}

TEST_F(Update, ADrawingStandsForItsSheetsAndViewsAndIsNeverForced)
{
    vqt::InvalidateView(b);
    // The empty entry is passed over, and the view and the sheet are absorbed by the drawing that
    // contains them. Although `Run` asks for "Force", only the stale `b` is generated.
    EXPECT_EQ(Run({a, nullptr, sheet, drawing}), S_OK);
    EXPECT_THAT(*process->GetUpdatedSpecObject(), ElementsAre(drawing));
    EXPECT_EQ(Steps().size(), 11);
    EXPECT_EQ(generations.Count(), 1);
    EXPECT_FALSE(Report());
}

TEST_F(Update, OnlyTheExactWordForcesAnUpToDateView)
{
    Select({a});
    // The count runs on over both passes: the lower case word leaves it at 0, and "Force" takes it
    // to 1.
    for (auto [mode, count] : {std::pair<VQTString, int>{"force", 0}, {"Force", 1}}) {
        StartClass("VQTSelectiveUpdate", &mode);
        vqt::Idle();
        EXPECT_EQ(generations.Count(), count);
    }
}

TEST_F(Update, AFailureStopsTheRunAndIsItsResultWithOrWithoutManager)
{
    // A result cannot be replaced while it is being read.
    VQTIDftGenManager_var(a)->BeginReadingResult();
    EXPECT_EQ(Run({a, b}), E_FAIL);
    // The view that failed is listed as handled, but `b` after it was not reached.
    EXPECT_THAT(*process->GetUpdatedSpecObject(), ElementsAre(a));

    // Without its process manager the drawing must give the same result. `b` alone then succeeds,
    // since the open reading concerns `a`.
    HideInterface<VQTIProcessManager>(drawing);
    EXPECT_EQ(Run({a, b}), E_FAIL);
    EXPECT_EQ(generations.Count(), 0);
    EXPECT_EQ(Run({b}), S_OK);
    EXPECT_EQ(generations.Count(), 1);
}

// The request arrives while `a` is being generated. That view is still finished, and the run ends
// before `b`.
TEST_F(Update, TheUserCanInterruptBetweenTwoViews)
{
    WhileGenerating([this] { VQTIProcessManager_var(drawing)->Interrupt(); });
    Run({a, b});
    EXPECT_THAT(*process->GetUpdatedSpecObject(), ElementsAre(a));
}

TEST_F(Update, ASpecificActionTakesThePlaceOfTheUpdate)
{
    // The process starts even when the action was refused, and what comes back is the answer to
    // the definition, not the result of the run.
    const auto perform = [this](const char* action, VQTBaseUnknown* object) {
        process->SetObjectToUpdate({b}, "Normal", false, "");
        const HRESULT defined = process->DefineSpecificAction(action, object);
        process->StartUpdateProcess();
        return defined;
    };
    vqt::AddBreakout(a);
    EXPECT_EQ(perform("Update", nullptr), E_FAIL);
    EXPECT_EQ(perform("ApplyBreakoutTo", sheet), E_FAIL);
    // `a` is the source and `b`, the object to update, receives its breakout. An unknown action
    // and a sheet as the source were both refused above.
    EXPECT_EQ(perform("ApplyBreakoutTo", OVRINGenerativeViewBehavior_var(a)), S_OK);
    EXPECT_TRUE(b->GetGenerSpec()->GetBreakout());
    EXPECT_EQ(perform("UnBreakout", nullptr), S_OK);
    EXPECT_FALSE(b->GetGenerSpec()->GetBreakout());
}

TEST_F(Update, LockBuffersAndCacheLastForTheRun)
{
    VQTSettingRepository::GetRepository("GeneralPerformances")->WriteSetting("UndoMax", 0);
    VQTIDocId_var(document)->SetEnvironment(vqt::Make<VQTObject>("PXM1"));
    // Reads undo lock, cache and buffer in one go, so the same three values can be compared during
    // the run and after it.
    const auto state = [this] {
        return std::vector{editor->GetNoEngine()->GetLog().AreTransactionsLocked(),
                           VQTPXMCacheServices::IsValidCacheOpen(),
                           VQTDrwGenBufferMgr::GetDrwGenBufferMgr().IsBufferTypeActivated(BufferLife::WholeUpdate)};
    };
    std::vector<bool> during;
    WhileGenerating([&] { during = state(); });
    Run({a});
    EXPECT_THAT(during, ElementsAre(true, true, true));
    EXPECT_THAT(state(), ElementsAre(false, false, false));

    document->SetDirty(false);
    const EventRecorder events;
    VQTDrwFarElementStack::GetUniqueInstance().Push(b);
    // Even a run without objects deals with the view pushed onto the stack: the document becomes
    // dirty and an event is sent for `b`.
    Run({});
    EXPECT_TRUE(document->IsDirty());
    EXPECT_TRUE(events.SendersOf().Contains(b));
}

TEST_F(Update, SwitchesAddWarningsTheCacheAndAnUndoDepth)
{
    // The body goes on only in the process that was started with these switches. An undo depth
    // that is not a number still leads to locked transactions.
    if (!InFreshProcess({"DrwGenTarsisMk1Warning2=1", "DRAW_PXM_BUFFER=1", "VQTUndoMax=abc"})) return;
    a->SetViewType(DrwViewType::SectionCut);
    for (const VQTIDftGenOptions_var view : {a, b}) view->SetGenerationMode(vqt::GenerationMode::Approximate);
    WhileGenerating([this] {
        EXPECT_TRUE(VQTPXMCacheServices::IsValidCacheOpen() && editor->GetNoEngine()->GetLog().AreTransactionsLocked());
    });
    Run({a, b});
    ASSERT_TRUE(Report());
    // Both views are approximate, but only `a` is a section cut, and only it gets the warning.
    EXPECT_THAT(Rows().GetRows(),
                ElementsAre(ElementsAre(AliasOf(a), testing::_, testing::HasSubstr("approximation"))));
}

TEST_F(Update, AViewErrorDescribesItself)
{
    const auto error = vqt::Make<VQTDrwViewError>(a, "TitleViewsInError", "VQTDrwViewErrorDlg");
    const VQTListValVQTUnicodeString parameters{"7"};
    error->SetParams(&parameters);
    // Passing null keeps the parameters set before, so the copy still holds "7".
    error->SetParams(nullptr);
    const VQTDrwViewError_var copy = error->CloneSelf();
    EXPECT_EQ(copy->GetParams(), parameters);
    EXPECT_EQ(copy->FailureTitle(), "The view '" + AliasOf(a) + "' cannot be generated");

    const std::string rule = std::string(29, '-') + "\n";
    // The empty entry leaves no trace. The error without a view keeps its headings with nothing
    // under them and has no message.
    EXPECT_EQ(VQTDrwViewError::GetUserInfos({copy, nullptr, vqt::Make<VQTDrwViewError>(3)}),
              rule + "View:\n" + AliasOf(a) + "\nSheet:\n" + AliasOf(sheet) +
                  "\nMessage:\nUpdate Report: 7 Views in Error\n" + rule + "View:\n\nSheet:\n\n");
}

} // namespace
