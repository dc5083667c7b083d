/*
 * Checks what the Cut and Delete commands ask, refuse, take along and put on the clipboard. A test
 * selects elements, queues the answers a user would give and starts a command; the boxes it shows
 * pile up until they are compared with the expected message keys. Answers have to be queued before
 * the start, as the command asks while it runs. Small classes take the place of an element's own
 * interfaces to raise objections or to record calls.
 */
#include "MenuTest.h"

#include "VQTDittoServices.h"
#include "VQTIDbcCCPCmdCheck.h"
#include "annotation/AnnotationKinds.h"
#include "automation/Application.h"
#include "dialog/Notify.h"
#include "drafting/AreaFill.h"
#include "drafting/BrokenView.h"
#include "drafting/DittoServices.h"
#include "drafting/ElementQueries.h"
#include "frame/CutCopyPaste.h"
#include "frame/Journal.h"
#include "frame/UndoEngine.h"
#include "model/Knowledge.h"
#include "runtime/Messages.h"
#include "visualisation/Visu.h"

using vqt::Answer;

namespace {

class Objection final : public VQTDbcCCPCmdCheckNotif {
public:
    explicit Objection(VQTString key)
    {
        continueFlag_ = ContinueFlag::AskUser;
        messageKey_ = std::move(key);
    }
};

// Raises two questions for its element and notes how many answers from elements checked before
// were handed to it. The value -1 means that it was not asked at all.
class Checker final : public VQTIDbcCCPCmdCheck {
public:
    HRESULT CheckCCPElement(VQTPathElement*, const VQTOmxBaseVector& earlier, VQTOmxBaseVector& answers) override
    {
        earlierCount = earlier.Size();
        answers = {vqt::Make<Objection>("DetailsDeleteWarning"), vqt::Make<Objection>("DatumFeatureDeleteWarning")};
        return E_FAIL;
    }

    int earlierCount = -1;
};

// Only counts the calls and removes nothing, so a test can tell whether the command left the
// deletion to the element.
class SelfDeleting final : public VQTIDftDelegatedDelete {
public:
    void Delete() override { ++deletions; }

    int deletions = 0;
};

class CutAndDelete : public MenuTest {
protected:
    // Passing no answers is a case of its own: a question then goes without consent, and what it
    // asks about stays. The command must be gone after the idle step, whatever the outcome.
    void Run(std::string_view header, const VQTListValVQTBaseUnknown_var& selection,
             const std::vector<Answer>& answers = {})
    {
        Select(selection);
        for (const Answer answer : answers) vqt::QueueAnswer(answer);
        const vqt::Weak<VQTCommand> command = Start(header);
        vqt::Idle();
        EXPECT_FALSE(command);
    }

    // Compares the complete list in order, so an unexpected box fails as much as a missing one.
    // Boxes from several runs add up until this call takes them. Texts come from the catalog, so
    // tests do not depend on their wording.
    static void ExpectBoxes(const std::vector<std::string>& keys, const std::string& titleKey = "DefaultDeleteTitle")
    {
        const auto text = [](const std::string& key) { return VQTMsgCatalog::BuildMessage("DrwDeleteWarnings", key); };
        std::vector<std::string> expected;
        std::vector<std::string> shown;
        for (const std::string& key : keys) expected.push_back(text(titleKey) + ": " + text(key));
        for (const vqt::ShownBox& box : vqt::TakeShownBoxes()) shown.push_back(box.title + ": " + box.text);
        EXPECT_EQ(shown, expected);
    }

    VQTIDrwAreaFill_var AddAreaFill()
    {
        const VQTIDrwAreaFill_var fill = vqt::AddAreaFill(view, {});
        fill->AddSupportGeometry(AddLine(view));
        return fill;
    }

    VQTIView_var view = AddDrawnView();
};

TEST_F(CutAndDelete, AskOnceForEachKindAndThenRemoveAllOrNothing)
{
    SetOption("VQTDrwAFAskForDelSupport", 1);
    VQTListValVQTBaseUnknown_var selection{AddGeneratedView(), AddGeneratedView(), AddAreaFill(), AddAreaFill()};
    // A section gives each generated view a callout, which is what makes deleting the view worth a
    // question.
    for (const int position : {1, 2}) AddSectionOf(VQTIView_var(selection[position]));
    // Six elements in all: the four selected ones and the line that bounds each of the two fills.
    VQTListValVQTBaseUnknown_var all = selection;
    for (const int position : {3, 4}) all.AppendAll(VQTIDrwAreaFill_var(selection[position])->GetSupportGeometry());

    // Cancelling the first question ends the command: the second is not put, nothing is removed
    // and the selection stays.
    Run("Delete", selection, {Answer::Cancel});
    ExpectBoxes({"ViewWithCalloutDeleteWarning"});
    EXPECT_TRUE(std::ranges::none_of(all, IsRemoved));
    EXPECT_EQ(editor->GetCSO()->GetSize(), 4);

    // Two views and two fills raise only two questions, one for each kind. The second answer must
    // be Yes for the lines to go too.
    Run("Delete", selection, {Answer::Ok, Answer::Yes});
    ExpectBoxes({"ViewWithCalloutDeleteWarning", "AreaFillSupportGeometryDelete"});
    EXPECT_TRUE(std::ranges::all_of(all, IsRemoved));
    EXPECT_EQ(editor->GetCSO()->GetSize(), 0);
    EXPECT_TRUE(vqt::ReadClipboard().features.IsEmpty());

    // A single undo has to bring back all six, so the whole deletion is one step.
    editor->GetNoEngine()->Undo();
    EXPECT_TRUE(std::ranges::none_of(all, IsRemoved));
}

TEST_F(CutAndDelete, SupportGeometryStaysUnlessTheUserIsAskedAndAgrees)
{
    // Setting 1 asks, and without an answer the line stays. Setting 0 keeps it without asking, and
    // the unknown 2 is logged and does the same. Hence one box after three runs.
    for (const int setting : {1, 0, 2}) {
        SetOption("VQTDrwAFAskForDelSupport", setting);
        const VQTIDrwAreaFill_var fill = AddAreaFill();
        const VQTISpecObject_var support = fill->GetSupportGeometry()[1];
        Run("Delete", {fill});
        EXPECT_TRUE(IsRemoved(fill));
        EXPECT_FALSE(IsRemoved(support));
    }
    ExpectBoxes({"AreaFillSupportGeometryDelete"});
    ExpectLog({"Unknown value for VQTDrwAFAskFor"});
}

TEST_F(CutAndDelete, RefuseWhatADrawingCannotDoWithout)
{
    const VQTBaseUnknown_var layout = AddElement(view, "DrwTable");
    // Naming the interface as its own implementation is enough to make the table count as a
    // layout.
    ReplaceInterface<VQTIPlanquet, VQTIPlanquet>(layout);
    struct Case {
        const char* header;
        VQTBaseUnknown_var element;
        const char* title;
        const char* reason;
    };
    // The title does not always follow the command: cutting the main view is refused under the
    // title for deleting.
    for (const auto& [header, element, title, reason] : std::vector<Case>{
             {"Cut", sheet, "CutInvalid", "DeleteSheet"},
             {"Delete", drawing, "DeleteInvalid", "DeleteDrawing"},
             {"Cut", sheet->GetMainView(), "DeleteInvalid", "MainBackgroundViewDelete"},
             {"Cut", layout, "CutInvalid", "CutLayout"},
             {"Delete", layout, "DeleteInvalid", "DeleteLayout"},
             {"Delete", AddElement(view, vqt::kDressUpType), "DeleteInvalid", "DrwDressupDelete"},
             {"Cut", AddElement(view, vqt::kDecodedAnnotationLeafType), "CutInvalid", "DrwAnndDecodeLeafDelete"},
         }) {
        // The view could be removed on its own. It is selected along with the forbidden element to
        // show that one refusal keeps everything.
        Run(header, {view, element});
        ExpectBoxes({reason}, title);
        EXPECT_FALSE(IsRemoved(view) || IsRemoved(element)) << reason;
    }
}

TEST_F(CutAndDelete, LeaveAtLeastOneSheet)
{
    const VQTISheet_var second = AddSheet();
    // Both sheets are selected, so none would remain. With a third in place the same selection
    // goes through, and the remaining sheet becomes the current one.
    Run("Delete", {sheet, second});
    ExpectBoxes({"DeleteSheet"}, "DeleteInvalid");

    const VQTISheet_var third = AddSheet();
    Run("Delete", {sheet, second});
    ExpectBoxes({});
    EXPECT_EQ(drawing->GetSheetList().Size(), 1);
    EXPECT_EQ(drawing->GetCurrentSheet(), third);
}

TEST_F(CutAndDelete, AComponentTakesItsInstancesAlong)
{
    const VQTI2DDetail_var detail = AddDetail();
    const VQTISheet_var detailSheet = VQTIView_var(detail)->GetSheet();
    const VQTI2DDitto_var ditto = detail->Instantiate(view);

    // The first three commands get no answer, so the component is still there for the last one.
    // Each raises its own warning: for a component sheet, for one deleted without undo, and for an
    // ordinary sheet deleted without undo. Agreeing to the last removes the instance in the view
    // too.
    Run("Delete", {detailSheet});
    Select({detailSheet, AddSheet()});
    StartClass("VQTDrwCCP_DeleteCom");
    Select({AddSheet()});
    StartClass("VQTDrwCCP_DeleteCom");
    Run("Delete", {detail}, {Answer::Ok});

    ExpectBoxes({"DetailSheetsDeleteWarning", "DetailSheetsNoUndoDeleteWarning", "SheetDeleteUndoNotAvailableWarning",
                 "DetailsDeleteWarning"});
    EXPECT_TRUE(IsRemoved(detail) && IsRemoved(ditto));
}

TEST_F(CutAndDelete, OwnCopiesOfNestedInstancesGoOnlyWhereWhatTheyStandForFits)
{
    // Each instance's own copy of a nested instance of half a million circles shows one circle instead; deleting the
    // copy shows them again, which eight instances on one sheet may not do at once.
    const VQTI2DDetail_var circles = AddDetail();
    // The nesting multiplies: 100 circles, placed 100 times, placed 50 times, make 500,000 for one
    // instance of the outermost component.
    for (int count = 0; count < 100; ++count) VQTISketch_var(circles)->AddGeometry(vqt::Arc2D{{}, 1.0 + count});
    const VQTI2DDetail_var fan = AddDetail();
    for (int count = 0; count < 100; ++count) ASSERT_TRUE(circles->Instantiate(fan));
    const VQTI2DDetail_var many = AddDetail();
    for (int count = 0; count < 50; ++count) ASSERT_TRUE(fan->Instantiate(many));
    const VQTI2DDetail_var circle = AddDetail();
    VQTISketch_var(circle)->AddGeometry(vqt::Arc2D{{}, 1});
    const VQTI2DDetail_var holder = AddDetail();
    ASSERT_EQ(VQTDittoServices::BecomeModifiable(many->Instantiate(holder), 1), S_OK);
    VQTListValVQTBaseUnknown_var copies;
    for (int count = 0; count < 8; ++count) {
        VQTI2DDitto_var showing;
        ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(view), holder, showing), S_OK);
        // This is the instance's own copy of the nested one. Pointing it at the single circle
        // lowers what is shown, so all eight fit on the sheet for now.
        const VQTI2DDitto_var own = vqt::Ref<vqt::Feature>(showing)->GetChildren(vqt::kOwnElements)[1];
        ASSERT_EQ(own->SetDetail(circle), S_OK);
        copies.Append(own);
    }

    // Deleting all eight copies would bring back 4,000,000 circles, so the command leaves every
    // copy and the selection as they are, without a box. One copy alone brings back 500,000 and
    // may go.
    Run("Delete", copies);
    ExpectBoxes({});
    EXPECT_TRUE(std::ranges::none_of(copies, IsRemoved));
    EXPECT_EQ(editor->GetCSO()->GetSize(), copies.Size());
    Run("Delete", {copies[1]});
    EXPECT_TRUE(IsRemoved(copies[1]));
}

TEST_F(CutAndDelete, TheWarningsAboutSheetsCanBeSwitchedOff)
{
    // The same command on an ordinary sheet warns in the test of components above; here it deletes
    // the added sheet without a word.
    if (!InFreshProcess({"DRW_DELETE_NO_WARNING_SHEET=1"})) return;
    Select({AddSheet()});
    StartClass("VQTDrwCCP_DeleteCom");
    ExpectBoxes({});
    EXPECT_EQ(drawing->GetSheetList().Size(), 1);
}

TEST_F(CutAndDelete, ABrokenViewAndAMakeUpGoWithoutQuestion)
{
    const VQTIView_var broken = AddGeneratedView();
    // Unlike the callout of a section, a break in the view itself raises no question.
    vqt::CreateBreakCallout(broken, {1, 0}, {{{20, 0}, {20, 40}}}, {{{60, 0}, {60, 40}}});
    // Deleting a make-up takes its view along. The make-up of the main view is passed over
    // silently, though the main view itself would be refused with a box.
    Run("Delete", {broken, view->GetMakeUp(), sheet->GetMainView()->GetMakeUp()});
    ExpectBoxes({});
    EXPECT_TRUE(IsRemoved(broken) && IsRemoved(view));
    EXPECT_TRUE(sheet->GetMainView()->GetMakeUp());
}

TEST_F(CutAndDelete, OtherModulesHaveASay)
{
    const VQTListValVQTBaseUnknown_var lines{AddLine(view), AddLine(view)};
    ReplaceInterface<VQTIDbcCCPCmdCheck, Checker>(lines[1]);
    const Checker& second = ReplaceInterface<VQTIDbcCCPCmdCheck, Checker>(lines[2]);

    // Two answers settle both questions of the first line. The third cancels at the first question
    // of the second line, so its other question is not put: three boxes, not four.
    Run("Delete", lines, {Answer::Ok, Answer::Ok, Answer::Cancel});
    ExpectBoxes({"DetailsDeleteWarning", "DatumFeatureDeleteWarning", "DetailsDeleteWarning"});
    // The second check receives both answers of the first, so a module can avoid raising the same
    // objection again.
    EXPECT_EQ(second.earlierCount, 2);
    EXPECT_FALSE(IsRemoved(lines[1]));
}

TEST_F(CutAndDelete, AnElementDeletesItselfEvenIfTheRestIsRefused)
{
    const VQTBaseUnknown_var line = AddLine(view);
    const SelfDeleting& own = ReplaceInterface<VQTIDftDelegatedDelete, SelfDeleting>(line);
    // The drawing cannot be deleted, yet the line has already taken care of itself. It leaves the
    // selection, and only the refused drawing remains there.
    Run("Delete", {line, drawing});
    EXPECT_EQ(own.deletions, 1);
    EXPECT_EQ(editor->GetCSO()->GetSize(), 1);
}

TEST_F(CutAndDelete, CutFillsTheClipboardButNotBeforeTheUserAgrees)
{
    // The second round repeats everything with the journal on, since a journalled cut must behave
    // no differently for the user.
    for (const bool journalled : {false, true}) {
        if (journalled) VQTIExecLogEnv::StartLog();
        const VQTIView_var holder = AddDrawnView();
        const VQTBaseUnknown_var datum = AddElement(holder, "2DDatumCurve");

        Run("Cut", {datum}, {Answer::Cancel});
        EXPECT_FALSE(IsRemoved(datum));
        Run("Cut", {holder, datum}, {Answer::Ok});
        ExpectBoxes({"DatumFeatureDeleteWarning", "DatumFeatureDeleteWarning"});

        EXPECT_TRUE(IsRemoved(holder));
        const auto [copies, origin] = vqt::ReadClipboard();
        // The datum lies within the view, so the view's copy already contains it. Only the
        // outermost element goes onto the clipboard.
        ASSERT_EQ(copies.Size(), 1);
        EXPECT_EQ(AliasOf(copies[1]), AliasOf(holder));
        EXPECT_EQ(origin, VQTCCP_Actor::CCPType::CutAndCopy);
    }
    // Of four cuts, two ran before the journal was started and one of the others was cancelled,
    // which leaves one entry.
    EXPECT_EQ(std::ranges::count(VQTIExecLogEnv::GetItems(), "Cut", &VQTICallTrac2::GetMethodName), 1);
}

TEST_F(CutAndDelete, NothingIsCopiedOrRemovedIfOneElementCannotBeCut)
{
    const VQTBaseUnknown_var line = AddLine(view);
    // A parameter can be neither cut nor deleted. The clipboard must stay empty as well, so the
    // check comes before anything is copied.
    const VQTBaseUnknown_var parameter =
        &vqt::CreateParameter(*vqt::Ref<vqt::Feature>(view), {"Parameters"}, "P", vqt::ParameterType::Text);
    for (const char* header : {"Cut", "Delete"}) {
        Run(header, {line, parameter});
        EXPECT_FALSE(IsRemoved(line) || IsRemoved(parameter)) << header;
        EXPECT_TRUE(vqt::ReadClipboard().features.IsEmpty());
    }
}

TEST_F(CutAndDelete, AGeneratedEdgeStaysAwayAfterAnUpdateUntilThatIsUndone)
{
    const VQTIView_var generated = AddGeneratedView();
    const VQTIHlrView_var result = VQTIDrwResult_var(generated)->GetResult();
    // A deleted edge is hidden rather than taken out of the result, so the count goes by
    // visibility.
    const auto shownEdges = [&result] {
        return std::ranges::count_if(result->GetDrawItems(),
                                     [](const VQTIDrawItem_var& item) { return !vqt::RepOf(item)->IsHidden(); });
    };
    const auto all = shownEdges();

    for (const char* header : {"Delete", "Cut"}) {
        Run(header, {result->GetDrawItems()[1]});
        EXPECT_EQ(editor->GetCSO()->GetSize(), 0) << header;
        // An update computes the edges afresh. The deleted one has to stay hidden through it, and
        // a single undo afterwards must still bring it back.
        ASSERT_EQ(VQTIDftGenManager_var(generated)->ForceUpdate(), S_OK);
        EXPECT_EQ(shownEdges(), all - 1) << header;

        editor->GetNoEngine()->Undo();
        EXPECT_EQ(shownEdges(), all) << header;
    }
}

TEST_F(CutAndDelete, CutDoesWithoutTheScriptingLayer)
{
    VQTIExecLogEnv::StartLog();
    // With the journal on and the scripting interface out of reach, the cut has to be carried out
    // directly.
    HideInterface<OVRINApplication>(&frame);
    Run("Cut", {view});
    EXPECT_TRUE(IsRemoved(view));
}

TEST_F(CutAndDelete, AQuestionThatCannotBePutStops)
{
    const VQTIView_var parent = AddGeneratedView();
    AddSectionOf(parent);
    // Without the application frame no box can appear. The queued Ok must then not count as
    // consent, so the view stays.
    VQTApplicationFrame::Dismiss();
    Run("Delete", {parent}, {Answer::Ok});
    ExpectLog({"ON POINTER", "Could not get user entry"});
    EXPECT_FALSE(IsRemoved(parent));
}

} // namespace
