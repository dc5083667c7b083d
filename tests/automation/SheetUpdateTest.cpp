#include "AutomationTest.h"
#include "annotation/DimensionFactory.h"
#include "dialog/Notify.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/GeneratedDimensions.h"
#include "drafting/ProcessManager.h"
#include "drafting/automation/Dimension.h"
#include "drafting/automation/Generative.h"
#include "drafting/automation/PageSetup.h"
#include "drafting/automation/ViewAdapters.h"
#include "frame/Window.h"
#include "mechanical/Modeler.h"
#include "model/Container.h"
#include "model/Undo.h"
#include "print/PrintDevice.h"
#include "runtime/Settings.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"

namespace {

/// Generates nothing, and answers as it is told.
struct ToldManager final : VQTIDftGenManager {
    explicit ToldManager(HRESULT result) : result(result) {}

    // Stays out of date whatever is called, so that an ordinary update has a reason to reach this
    // view and receive the told result.
    UpdateStatus GetUpdateStatus() const override { return UpdateStatus::OutOfDate; }
    void Invalidate() override {}
    HRESULT Update() override { return result; }
    HRESULT ForceUpdate() override { return result; }
    void BeginReadingResult() override {}
    void EndReadingResult() override {}

    HRESULT result;
};

/// Something that the user works in, in place in a view, and that prints on its own.
struct PrintableInPlace final : VQTIPrintable, VQTIPrintableDrafting {
    // Also binds the drafting interface to this same object, so that a caller who asks the view
    // for either printable interface arrives here. The cast selects the base that belongs to the
    // bound interface, as the object has two.
    explicit PrintableInPlace(const VQTIView_var& view) : view(view)
    {
        view->BindInterface(VQTIPrintableDrafting::ClassId(), static_cast<VQTIPrintableDrafting*>(this));
    }

    VQTPrintImage_var CreatePrintableImage() override { return CreateSheetImage(true); }

    VQTPrintImage_var CreateSheetImage(bool clipToSheet) override
    {
        // The view's sheet makes the image, and only the source is changed to the view. A print
        // job therefore shows by its source whether this object or the sheet itself answered.
        VQTPrintImage_var image = VQTIPrintableDrafting_var(view->GetSheet())->CreateSheetImage(clipToSheet);
        image->SetSource(view);
        return image;
    }

    HRESULT EndPrinting() override { return S_OK; }

    // A plain pointer that holds no reference, so the view has to outlive this object.
    const VQTIView* view;
};

class SheetUpdate : public EditorTest {
protected:
    OVRINDrawingDocument_var Document() const { return document; }
    OVRINDrawingSheet_var Sheet() const { return sheet; }
    // Picks out of the sheet's storages those that are dimension generations. The list is numbered
    // from 1, so the first one is Generations()[1].
    vqt::List<VQTIDrwGenDim_var> Generations() const
    {
        return vqt::Select<VQTIDrwGenDim>(VQTIGenerativeSheet_var(sheet)->GetStorages());
    }

    // Adds the view without updating it, so IsGenerated is false until an update has worked on it.
    // Without a sheet in `to`, the view goes on the fixture's own sheet.
    VQTIView_var AddOutdatedView(const IUnknown* shape, VQTISheet* to = nullptr, DrwViewType type = DrwViewType::Top)
    {
        return vqt::AddGeneratedView(to ? to : sheet.Get(), shape, type, {}, {});
    }

    // Hands the same view back, so that a view can be created and locked in one expression.
    static VQTIView_var Locked(const VQTIView_var& view)
    {
        VQTIDrwLock_var(view)->SetLocked(true);
        return view;
    }

    static bool IsGenerated(const VQTIDrwResult_var& view) { return view->IsGenerated(); }

    // An update generates dimensions only when this setting is on. Tests that do not call this
    // either expect no generations after an update or ask for them with GenerateDimensions.
    static void GenerateDimensionsOnUpdate()
    {
        VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting("GenDim", 1);
    }

    // Gives the measures in the order in which the view lists its dimensions, leaving out listed
    // elements that are not of this kind. The tests compare that order too.
    static std::vector<double> MeasuresIn(const VQTIDrwDimContainer_var& view)
    {
        std::vector<double> measures;
        for (const auto& dimension : vqt::Select<VQTIDrwDimDimension>(view->ListDimensions())) {
            measures.push_back(dimension->Get(VQTIDrwDimDimension::kValue)->Get(VQTIDrwDimValue::kMeasure));
        }
        return measures;
    }

    /// Calls of members, each by the name that the log gives it.
    using Members = std::vector<std::pair<std::string, std::function<HRESULT()>>>;

    /// Each fails, and the log names each.
    void ExpectEachRefused(const Members& members)
    {
        // All calls are made first and the log is compared once at the end, so the members have to
        // be listed in the order in which their log lines are expected.
        std::vector<std::string> refused;
        for (const auto& [member, call] : members) {
            EXPECT_EQ(call(), E_FAIL) << member;
            refused.push_back(member);
        }
        ExpectLog(refused);
    }

    // Set up with the fixture, so it also counts redraws caused while a test prepares its views.
    // Some tests use it as the owner of their own callbacks as well.
    EventRecorder redraws{VQTFrmLayout::GetCurrentLayout(), VQTDfuSpecsTreeToolbox::RedrawEvent()};
};

TEST_F(SheetUpdate, UpdatesTheFreeViewsGeneratesDimensionsAndThenReportsTheLock)
{
    GenerateDimensionsOnUpdate();
    const VQTIBasicTool_var body = Block()->GetMainBody();
    const VQTIView_var a = AddOutdatedView(body);
    // Out of date but locked, so the update has to leave it alone and report it at the end.
    const VQTIView_var b = Locked(AddOutdatedView(body));
    // Not locked, yet a sketched view has nothing to generate, so it stays ungenerated and causes
    // no report.
    const VQTIView_var c = AddOutdatedView(body, nullptr, DrwViewType::Sketched);
    // Runs at the moment of the redraw. No box may have been shown by then, which fixes the order:
    // redraw first, lock panel afterwards.
    vqt::AddCallback(&redraws, VQTFrmLayout::GetCurrentLayout(), VQTDfuSpecsTreeToolbox::RedrawEvent(),
                     [](const vqt::Event&) { EXPECT_THAT(vqt::TakeShownBoxes(), IsEmpty()); });

    // Separate recorders, because the locked view is still told once that its converter is
    // outdated although it is not drawn, whereas the sketched view is not told at all.
    const EventRecorder convertersOfLocked(b, vqt::kConverterOutdated);
    const EventRecorder convertersOfSketched(c, vqt::kConverterOutdated);

    HookRecorder hooks;
    EXPECT_EQ(Document()->Update(), S_OK);
    // The order counts as well as the values: 5 and -5 lie between 4 and -4.
    EXPECT_THAT(hooks.Take(), ElementsAre(4, 5, -5, -4));
    EXPECT_THAT((std::vector{IsGenerated(a), IsGenerated(b), IsGenerated(c)}), ElementsAre(true, false, false));
    EXPECT_EQ(convertersOfLocked.Count(), 1);
    EXPECT_EQ(convertersOfSketched.Count(), 0);

    // Three views lie on the sheet, but one generation results, whose target is the body that they
    // show.
    ASSERT_EQ(Generations().Size(), 1);
    EXPECT_EQ(Generations()[1]->GetTarget(), body);
    EXPECT_EQ(Generations()[1]->GetOptions(), (vqt::GenDimOptions{true, true, false, true, false, true}));
    // The block is 100 by 60 in this view.
    EXPECT_THAT(MeasuresIn(a), ElementsAre(100, 60));
    EXPECT_EQ(redraws.Count(), 1);
    EXPECT_THAT(vqt::TakeShownBoxes(), ElementsAre(testing::Field(&vqt::ShownBox::name, "LockPanel")));
}

TEST_F(SheetUpdate, OnlyAForcedUpdateWorksOnASheetThatIsUpToDate)
{
    // Both views are up to date when the test starts, and one of them is locked.
    AddGeneratedView();
    Locked(AddGeneratedView());
    EventRecorder generations(vqt::ModelEventPublisher(), vqt::kBeforeViewGeneration);

    EXPECT_EQ(Sheet()->Update(), S_OK);
    // Neither count can be negative, so a sum of 0 means that there was no generation and no
    // redraw either.
    EXPECT_EQ(generations.Count() + redraws.Count(), 0);
    EXPECT_EQ(Sheet()->ForceUpdate(), S_OK);
    // One generation for two views: even a forced update leaves the locked view out.
    EXPECT_EQ(generations.Count(), 1);
    EXPECT_EQ(redraws.Count(), 1);
    // The locked view is up to date, so there is nothing to report about it.
    EXPECT_THAT(vqt::TakeShownBoxes(), IsEmpty());
    EXPECT_THAT(Generations(), IsEmpty());
}

TEST_F(SheetUpdate, OpensTheClosedPartOfALockedViewToLearnWhetherItIsOutOfDateWithoutDrawingIt)
{
    const std::filesystem::path file = TemporaryPath("Bracket.VQTPart");
    // The lambda ends the life of its pointer to the part. What remains is the document's
    // identifier, by which the part can be found in the session again, and the view.
    const auto [identifier, view] = [&] {
        const VQTIPrtPart_var bracket = NewBlock("Bracket");
        EXPECT_EQ(session.SaveAs(*vqt::DocumentOf(bracket), file), S_OK);
        return std::pair(vqt::DocumentOf(bracket)->GetIdentifier(), Locked(AddOutdatedView(bracket)));
    }();
    // Goes to the view's own manager, since an update of the sheet passes over a locked view.
    // Without this first drawing the view would have no state with which the part could agree.
    VQTIDftGenManager_var(view)->ForceUpdate();
    // Does nothing when the part is not open, so it can be called before every case.
    const auto close = [&] {
        if (VQTDocument* const part = session.FindDocument(identifier)) session.Remove(*part);
    };
    // Saves a changed part over the same file and takes it out of the session again, so that the
    // sheet has to open the file itself to notice the change. A failing ASSERT in here leaves only
    // the lambda, not the test.
    const auto changeOnDisk = [&] {
        VQTDocument_var part;
        ASSERT_EQ(session.Open(file, part), S_OK);
        VQTIPrtContainer_var(part->GetRoot())->GetPart()->GetMainBody()->AddEdge(vqt::Segment3D{{}, {50, 30, 0}});
        ASSERT_EQ(session.SaveAs(*part, file), S_OK);
        session.Remove(*part);
    };
    // Created after the forced update above, whose generation would otherwise be counted.
    EventRecorder generations(vqt::ModelEventPublisher(), vqt::kBeforeViewGeneration);

    struct Case {
        const char* part;
        std::function<void()> change;
        std::vector<std::string> panels;
        UpdateStatus after;
    };
    // The order of the cases matters. The change stays in the file, so the case that expects the
    // part as it was drawn has to come first.
    for (const auto& [part, change, panels, after] : std::vector<Case>{
             {"as it was drawn", [] {}, {}, UpdateStatus::UpToDate},
             {"changed on disk", changeOnDisk, {"LockPanel"}, UpdateStatus::OutOfDate},
         }) {
        close();
        change();
        // Only the first of the three updates finds the part closed. The other two check that the
        // answer and the panel remain the same once it has been opened.
        for (int update = 1; update <= 3; ++update) {
            EXPECT_EQ(Sheet()->Update(), S_OK) << part;
            std::vector<std::string> shown;
            for (const vqt::ShownBox& box : vqt::TakeShownBoxes()) shown.push_back(box.name);
            EXPECT_EQ(shown, panels) << part << ", update " << update;
            EXPECT_EQ(VQTDfuDSVToolbox::GetSheetUpdateStatus(sheet), after) << part << ", update " << update;
        }
    }
    // Six updates in all, and none of them drew the locked view, although two thirds of a case
    // each ran with the part already open.
    EXPECT_EQ(generations.Count(), 0);
}

TEST_F(SheetUpdate, StopsAtAnyBitOfTheInterruptionMask)
{
    // S_FALSE is 1 and lets the update go on. The answers 2 and 0x10000 each have a single other
    // bit, and both stop it. E_FAIL is 0x80004005, which contains neither of those two bits, and
    // stops it as well.
    for (const auto& [answer, goesOn] : {std::pair{S_FALSE, true}, {2, false}, {0x10000, false}, {E_FAIL, false}}) {
        // Each answer gets a sheet of its own, so that views left ungenerated by an earlier case
        // do not take part in the next one.
        const VQTISheet_var own = AddSheet();
        ReplaceInterface<VQTIDftGenManager, ToldManager>(AddOutdatedView(Block(), own), answer);
        const VQTIView_var next = AddOutdatedView(Block(), own);
        // The sheet passes the view's answer on unchanged, even the S_FALSE after which it went on
        // to the next view.
        EXPECT_EQ(OVRINDrawingSheet_var(own)->Update(), answer);
        EXPECT_EQ(IsGenerated(next), goesOn) << answer;
    }
    // One redraw for each of the four updates: an interrupted one redraws too.
    EXPECT_EQ(redraws.Count(), 4);
}

TEST_F(SheetUpdate, TheDocumentStopsAtTheFirstSheetThatFails)
{
    const VQTIView_var before = AddOutdatedView(Block());
    // On a second sheet, between one that succeeds and one that must not be reached.
    ReplaceInterface<VQTIDftGenManager, ToldManager>(AddOutdatedView(Block(), AddSheet()), E_INVALIDARG);
    const VQTIView_var after = AddOutdatedView(Block(), AddSheet());
    EXPECT_EQ(Document()->Update(), E_INVALIDARG);
    // What was done before the failure is kept; the view on the third sheet is left as it was.
    EXPECT_TRUE(IsGenerated(before));
    EXPECT_FALSE(IsGenerated(after));

    // A drawing without any sheet answers its update with a failure, not with success for having
    // nothing to do.
    for (const LifeCycleObject_var each : drawing->GetSheetList()) each->Remove();
    EXPECT_EQ(OVRINDrawingDrawing_var(drawing)->Update(), E_FAIL);
}

TEST_F(SheetUpdate, AnInterruptedProcessLeavesOutTheDimensionStepAndTheLockPanel)
{
    // Runs the sheet's update as the body of a process, so that the update's steps are announced
    // and can be interrupted.
    struct Command final : VQTIProcessCommand {
        HRESULT PerformProcess() override { return sheet->Update(); }
        HRESULT InterruptProcess() override { return S_OK; }
        OVRINDrawingSheet_var sheet;
    } command;
    command.sheet = sheet;
    Locked(AddOutdatedView(Block()));
    const VQTIProcessManager_var manager = drawing;
    manager->DeclareProcess("Update", "Update", true);
    // Interrupts as soon as a step is announced, from within the announcement, and so before that
    // step's work.
    vqt::AddCallback(&command, vqt::ProgressPublisher(), VQTIProcessManager::StepStarted(),
                     [&](const vqt::Event&) { manager->Interrupt(); });

    // The interruption is not an error: the process still answers S_OK.
    EXPECT_EQ(manager->RunProcess("Update", &command), S_OK);
    // The progress still names the dimension step, which is announced although this test has not
    // switched generation on. Eight zeros and the ending are fixed, and the eight hexadecimal
    // digits between them may vary.
    EXPECT_THAT(manager->GetProgress().step, testing::MatchesRegex("00000000[0-9a-f]{8}GenDim"));
    EXPECT_EQ(manager->GetProgress().subject, AliasOf(sheet));
    EXPECT_EQ(redraws.Count(), 0);
    // The sheet has a locked view that is out of date, which in a completed update would have
    // brought up the lock panel.
    EXPECT_THAT(vqt::TakeShownBoxes(), IsEmpty());
}

TEST_F(SheetUpdate, GenerationsAreKeptOncePerTargetAndFollowTheModel)
{
    const VQTIProduct_var assembly = vqt::RootProductOf(session.New("VQTProduct", "Pair.VQTProduct"));
    // Both products show the same part, the right one shifted by 150. As the part is 100 long, the
    // assembly reaches from 0 to 150 + 100 = 250, the measure expected at the end.
    assembly->AddProduct("Left", Block());
    VQTIMovable_var(assembly->AddProduct("Right", Block()))
        ->SetPosition(VQTMathTransformation::Translation({150, 0, 0}));
    const VQTIView_var ofPart = AddOutdatedView(Block());
    // A second view of the same part. It must not lead to a second generation, since generations
    // are kept per target.
    AddOutdatedView(Block());
    const VQTIView_var ofAssembly = AddOutdatedView(assembly);
    GenerateDimensionsOnUpdate();
    Sheet()->Update();

    // An edge 90 long in y on a block 60 wide: the width measured in both views has to become 90
    // at the next update.
    Block()->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {0, 90, 0}});
    Sheet()->Update();
    // Asking for the dimensions explicitly, after two updates that already generated them, must
    // add nothing: one generation for the part and one for the assembly remain.
    EXPECT_EQ(Sheet()->GenerateDimensions(), S_OK);
    ASSERT_EQ(Generations().Size(), 2);
    EXPECT_TRUE(vqt::Answers<VQTIPrtContainer>(Generations()[1]->GetTarget()));
    EXPECT_EQ(Generations()[2]->GetTarget(), assembly);
    EXPECT_EQ(Generations()[2]->GetProduct(), assembly);
    EXPECT_THAT(MeasuresIn(ofPart), ElementsAre(100, 90));
    // Only the length differs from the view of the part, because the products are set apart in x
    // and not in y.
    EXPECT_THAT(MeasuresIn(ofAssembly), ElementsAre(250, 90));
}

TEST_F(SheetUpdate, AViewOfAnAssemblyTellsItsPartsApartAndOpensThemAgain)
{
    const VQTIPrtPart_var other = NewBlock("Other");
    const VQTIProduct_var assembly = vqt::RootProductOf(session.New("VQTProduct", "Pair.VQTProduct"));
    const VQTIProduct_var left = assembly->AddProduct("Left", Block());
    VQTIMovable_var(assembly->AddProduct("Right", other))->SetPosition(VQTMathTransformation::Translation({150, 0, 0}));
    // The same result object is kept through the whole test, so each update has to change its
    // items and not replace the object.
    const VQTIHlrView_var result = VQTIDrwResult_var(AddOutdatedView(assembly))->GetResult();
    Sheet()->Update();

    const VQTListValVQTIDrawItem_var items = result->GetDrawItems();
    // Both blocks give equally many items, and those of the left one come first. With n items,
    // dropping n / 2 leaves the items of the other part. The lists count from 1, so items[1] and
    // ofOther[1] are corresponding edges of the two blocks.
    const int half = items.Size() / 2;
    const VQTListValVQTIDrawItem_var ofOther = vqt::Select<VQTIDrawItem>(items | std::views::drop(half));
    EXPECT_EQ(vqt::DocumentOf(items[1]->GetSourceEdge()), vqt::DocumentOf(Block()));
    EXPECT_EQ(vqt::DocumentOf(ofOther[1]->GetSourceEdge()), vqt::DocumentOf(other));
    // Edges that correspond in two equal blocks must still be told apart by the document they
    // belong to.
    EXPECT_FALSE(ofOther[1]->IsGeneratedFrom(items[1]->GetSourceEdge()));

    VQTDftModelToolbox::DeleteSpec(left);
    Sheet()->Update();
    // With the left product deleted, the items of the other part must equal the earlier ones.
    EXPECT_EQ(result->GetDrawItems(), ofOther);

    const std::filesystem::path file = TemporaryPath("Other.VQTPart");
    session.SaveAs(*vqt::DocumentOf(other), file);
    // The part is now only in its file. The forced update has to open it again to be able to draw
    // the view.
    session.Remove(*vqt::DocumentOf(other));
    Sheet()->ForceUpdate();
    EXPECT_EQ(result->GetDrawItems(), ofOther);

    // The document that the update opened is reached through an item's source edge, as `other`
    // belongs to the one removed before. With the file deleted as well, the part can no longer be
    // found.
    session.Remove(*vqt::DocumentOf(ofOther[1]->GetSourceEdge()));
    std::filesystem::remove(file);
    Sheet()->ForceUpdate();
    // The view keeps its last drawing when the part cannot be opened, and the failure shows only
    // in GetError.
    EXPECT_EQ(result->GetDrawItems(), ofOther);
    EXPECT_TRUE(result->GetError());
}

TEST_F(SheetUpdate, MendsOrDropsGenerationsThatHaveLostSomething)
{
    const VQTIBasicTool_var body = Block()->GetMainBody();
    AddOutdatedView(body);
    Sheet()->Update();
    Sheet()->GenerateDimensions();
    const VQTIDrwGenDim_var first = Generations()[1];

    // A generation without its product can be mended, because its target still leads to the part.
    // The same object has to stay in the list with the product filled in.
    first->SetProduct(nullptr);
    Sheet()->GenerateDimensions();
    EXPECT_THAT(Generations(), ElementsAre(first));
    EXPECT_EQ(first->GetProduct(), vqt::ProductOfPart(Block()));

    // Without a target there is nothing to mend it from, so it is dropped and a new one is made
    // for the body.
    first->SetTarget(nullptr);
    Sheet()->GenerateDimensions();
    ASSERT_EQ(Generations().Size(), 1);
    // `first` still holds the dropped object, so its address cannot have been given to the new one
    // and the comparison means what it says.
    EXPECT_NE(Generations()[1], first);
    EXPECT_EQ(Generations()[1]->GetTarget(), body);
}

TEST_F(SheetUpdate, PurgesWhatNothingUsesAnyMore)
{
    const VQTIView_var view = AddGeneratedView();
    Sheet()->GenerateDimensions();
    const VQTIDrwTechnoSpec_var technicalData = sheet;
    // Three tables: one used only by the view about to be deleted, one without a user, and one
    // used by the main view, which stays. Only the last may survive the forced update.
    technicalData->AddPatternMappingTable()->AddUser(view);
    technicalData->AddPatternMappingTable();
    const VQTIPatternMappingTable_var used = technicalData->AddPatternMappingTable();
    used->AddUser(sheet->GetMainView());

    VQTDftModelToolbox::DeleteSpec(view);
    Sheet()->ForceUpdate();
    // The generation goes too, since the view for which it was made was the only one on the sheet.
    EXPECT_THAT(Generations(), IsEmpty());
    EXPECT_THAT(technicalData->ListPatternMappingTables(), ElementsAre(used));
}

TEST_F(SheetUpdate, ASheetWithoutItsModelIsReported)
{
    const OVRINDrawingSheet_var broken = AddSheet();
    // Takes the model interface away from a sheet that the script still holds.
    HideInterface<VQTISheet>(broken);
    // The two updates report the same loss differently: Update answers E_FAIL with a message about
    // the interface, ForceUpdate answers E_UNEXPECTED with "NULL handler".
    EXPECT_EQ(broken->Update(), E_FAIL);
    EXPECT_EQ(broken->ForceUpdate(), E_UNEXPECTED);
    ExpectLog({"cant retrieve itf VQTISheet", "NULL handler"});
    EXPECT_EQ(broken->GenerateDimensions(), E_UNEXPECTED);
    // All three lines come from the single call of GenerateDimensions.
    ExpectLog({"NULL handler", "NULL handler", "NULL handler"});
}

TEST_F(SheetUpdate, AnElementThatIsNoViewIsLoggedAndSkipped)
{
    // The sheet lists only views, so this one has to lose its interface after it has been listed.
    const VQTIView_var first = AddOutdatedView(Block());
    const VQTIView_var broken = AddOutdatedView(Block());
    const VQTIView_var last = AddOutdatedView(Block());
    // The first view sends this event while the update is already running, after the sheet has
    // listed its views. The second view loses its interface at that moment, before its turn comes.
    vqt::AddCallback(&redraws, first, vqt::kConverterOutdated,
                     [&](const vqt::Event&) { HideInterface<VQTIView>(broken); });

    EXPECT_EQ(Sheet()->ForceUpdate(), S_OK);
    ExpectLog({"GetViewList should be safe"});
    // The last view comes after the broken one, so it shows that the update went on.
    EXPECT_TRUE(IsGenerated(last));
}

TEST_F(SheetUpdate, IsolationKeepsALockedViewAndRefreshesTheCurrentSheet)
{
    // A second sheet that is not the current one. The refresh events expected below come from the
    // current sheet alone.
    AddSheet();
    const VQTIView_var locked = Locked(AddGeneratedView());
    const VQTIView_var free = AddGeneratedView();
    EventRecorder events;

    // S_FALSE tells the script that something was left out, here the locked view. The free one is
    // isolated all the same.
    EXPECT_EQ(Document()->Isolate(), S_FALSE);
    EXPECT_FALSE(locked->IsIsolated());
    EXPECT_TRUE(free->IsIsolated());
    EXPECT_THAT(events.SendersOf(), ElementsAre(sheet));
    // Asked directly, a locked view gives the same answer, and the current sheet is refreshed once
    // more.
    EXPECT_EQ(OVRINDrawingView_var(locked)->Isolate(), S_FALSE);
    EXPECT_THAT(events.SendersOf(), ElementsAre(sheet, sheet));

    HideInterface<VQTIIsolate>(locked);
    // A missing interface, unlike a lock, is an error.
    EXPECT_EQ(Sheet()->Isolate(), E_UNEXPECTED);
    ExpectLog({"NULL handler"});
    // The boxes have not been taken before in this test, so one box has to account for all three
    // calls.
    EXPECT_EQ(vqt::TakeShownBoxes().size(), 1U);
    // Still two events: the failed call sent no refresh.
    EXPECT_EQ(events.SendersOf().Size(), 2);
}

TEST_F(SheetUpdate, PrintsTheSheetThatIsAskedOrWhatTheUserWorksInOnIt)
{
    const VQTISheet_var second = AddSheet();
    GiveFormat(sheet);
    GiveFormat(second);
    const std::filesystem::path file = TemporaryPath("out");
    // With nothing active in the editor, only the sheet that is asked can be meant.
    editor->SetUIActiveObject({});

    EXPECT_EQ(OVRINDrawingSheet_var(second)->PrintToFile(file), S_OK);
    std::vector<vqt::PrintJob> jobs = vqt::TakePrintJobs();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].documentName, document->DisplayName());
    EXPECT_EQ(second, jobs[0].pages.at(0).source.Get());
    EXPECT_THAT(Contents(file), testing::StartsWith("%PDF"));

    // Active in place on the second sheet, and able to print itself through the adapter.
    const VQTIView_var inPlace = AddDrawnView(second);
    ReplaceInterface<VQTIPrintable, PrintableInPlace>(inPlace, inPlace);
    VQTPrinterManager::AddPrinter(VQTPrinter("Plotter"));
    // Different zooms, 50 and 25 percent, show by the scales 0.5 and 0.25 whose page setup was
    // used.
    GET(Sheet(), PageSetup)->put_Zoom(50);
    GET(OVRINDrawingSheet_var(second), PageSetup)->put_Zoom(25);
    struct Case {
        VQTBaseUnknown_var active;
        VQTISheet_var asked;
        VQTBaseUnknown_var printed;
        float scale;
    };
    // What is active matters only when it is a view worked in on the very sheet that is asked. In
    // the third case the view is printed, at the scale of its sheet; in the fourth the first sheet
    // is asked, so the view on the second one is left out. An active sheet never replaces the one
    // asked.
    for (const auto& [active, asked, printed, scale] : std::vector<Case>{
             {sheet, second, second, 0.25F},
             {sheet, sheet, sheet, 0.5F},
             {inPlace, second, inPlace, 0.25F},
             {inPlace, sheet, sheet, 0.5F},
         }) {
        editor->SetUIActiveObject(*VQTPathElement::To(active));
        EXPECT_EQ(OVRINDrawingSheet_var(asked)->PrintOut(), S_OK);
        jobs = vqt::TakePrintJobs();
        ASSERT_EQ(jobs.size(), 1U);
        EXPECT_EQ(jobs[0].printer, "Plotter");
        EXPECT_EQ(jobs[0].pages.at(0).parameters.GetScale(), scale) << "the page setup of the sheet asked";
        const VQTBaseUnknown* const source = jobs[0].pages.at(0).source.Get();
        EXPECT_EQ(printed, source) << AliasOf(asked) << " asked with " << AliasOf(active) << " active printed "
                                   << AliasOf(source);
    }

    // A window that is about to be destroyed no longer serves for printing, even before it is
    // gone.
    window->RequestDelayedDestruction();
    EXPECT_EQ(Sheet()->PrintOut(), E_FAIL);
}

TEST_F(SheetUpdate, ARemovedSheetOrViewAnswersAnErrorAndChangesNothing)
{
    const VQTISheet_var second = AddSheet();
    const VQTISheet_var third = AddSheet();
    GiveFormat(third);
    AddOutdatedView(Block(), third);
    const VQTIView_var front = AddGeneratedView(second);
    const VQTIView_var gone = AddOutdatedView(Block(), second);
    // The current sheet, the current view and the reference view are set to known elements, so
    // that any refused call that still changed one of them would be noticed below.
    ASSERT_EQ(drawing->SetCurrentSheet(second), S_OK);
    ASSERT_EQ(second->SetCurrentView(front), S_OK);
    ASSERT_EQ(front->SetReferenceView(second->GetMainView()), S_OK);
    // Sheets are removed by their number, counted from 1, and views by name. The variables still
    // hold the removed elements, so their interfaces can still be called.
    ASSERT_EQ(OVRINDrawingSheets_var(drawing)->Remove(3), S_OK);
    ASSERT_EQ(OVRINDrawingViews_var(second)->Remove(AliasOf(gone)), S_OK);
    const OVRINDrawingSheet_var removedSheet = third;
    const OVRINDrawingView_var removedView = gone;
    const OVRINDrawingViews_var viewsOfRemoved = third;
    const OVRINDrawingTexts_var textsOfRemoved = gone;
    const std::filesystem::path file = TemporaryPath("out");
    VQTPrinterManager::AddPrinter(VQTPrinter("Plotter"));
    // Begins a transaction after the preparation, so that CanUndo below speaks of the refused
    // calls alone.
    document->GetUndoLog().NewTransaction();

    // Here the sheet that is asked still exists and only the argument has been removed, hence
    // E_INVALIDARG and not the E_FAIL that a removed element answers itself.
    EXPECT_EQ(OVRINDrawingDrawing_var(drawing)->put_ActiveSheet(removedSheet), E_INVALIDARG);
    EXPECT_EQ(OVRINDrawingView_var(front)->put_ReferenceView(removedView), E_INVALIDARG);
    OVRINDrawingView_var added;
    OVRINDrawingText_var addedText;
    // Each entry pairs a call with the name expected in the log. Most would change the drawing,
    // print or create something if they were not refused.
    const Members members{
        {"OVRINDrawingSheet::Activate", [&] { return removedSheet->Activate(); }},
        {"OVRINDrawingSheet::PrintToFile", [&] { return removedSheet->PrintToFile(file); }},
        {"OVRINDrawingSheet::PrintOut", [&] { return removedSheet->PrintOut(); }},
        {"OVRINDrawingSheet::put_Scale", [&] { return removedSheet->put_Scale(2); }},
        {"OVRINDrawingSheet::put_PaperName", [&] { return removedSheet->put_PaperName("A3 ISO"); }},
        {"OVRINDrawingSheet::put_PaperSize", [&] { return removedSheet->put_PaperSize(VqtPaperSize::A3); }},
        {"OVRINDrawingSheet::put_Orientation",
         [&] { return removedSheet->put_Orientation(VqtPaperOrientation::Portrait); }},
        {"OVRINDrawingSheet::SetPaperWidth", [&] { return removedSheet->SetPaperWidth(300); }},
        {"OVRINDrawingSheet::Update", [&] { return removedSheet->Update(); }},
        {"OVRINDrawingSheet::ForceUpdate", [&] { return removedSheet->ForceUpdate(); }},
        {"OVRINDrawingSheet::SetAsDetail", [&] { return removedSheet->SetAsDetail(); }},
        {"OVRINDrawingSheet::Isolate", [&] { return removedSheet->Isolate(); }},
        {"OVRINDrawingViews::Add", [&] { return viewsOfRemoved->Add("V", added); }},
        {"OVRINDrawingView::Activate", [&] { return removedView->Activate(); }},
        {"OVRINDrawingView::put_LockStatus", [&] { return removedView->put_LockStatus(true); }},
        {"OVRINDrawingView::put_ReferenceView",
         [&] { return removedView->put_ReferenceView(OVRINDrawingView_var(front)); }},
        {"OVRINDrawingView::put_x", [&] { return removedView->put_x(5); }},
        {"OVRINDrawingTexts::Add", [&] { return textsOfRemoved->Add("Note", 0, 0, addedText); }},
    };
    ExpectEachRefused(members);
    EXPECT_EQ(drawing->GetCurrentSheet(), second);
    EXPECT_EQ(second->GetCurrentView(), front);
    EXPECT_EQ(front->GetReferenceView(), second->GetMainView());
    EXPECT_EQ(vqt::TakePrintJobs().size(), 0U);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(document->GetUndoLog().CanUndo());

    // The name is kept and not the sheet, since the sheet is looked up anew in the reopened
    // drawing. The refused calls must not have left anything that a saved file would bring back.
    const VQTUnicodeString current = AliasOf(second);
    SaveAndReopen();
    EXPECT_EQ(AliasOf(drawing->GetCurrentSheet()), current);
}

TEST_F(SheetUpdate, WhatARemovedSheetHandedOutAnswersAnErrorAndChangesNothing)
{
    const VQTISheet_var second = AddSheet();
    // Everything here is obtained while the sheet still exists, because the point is what these
    // objects do after it has been removed.
    const OVRINDrawingView_var view = AddGeneratedView(second);
    const auto text = Ask<OVRINDrawingText_var>(GET(view, Texts), &OVRINDrawingTexts::Add, "Note", 0, 0);
    const OVRINGenerativeViewBehavior_var behaviour = GET(view, GenerativeBehavior);
    const OVRINGenerativeViewLinks_var links = GET(view, GenerativeLinks);
    const OVRIN2DPrintArea_var area = GET(OVRINDrawingSheet_var(second), PrintArea);
    const OVRINDrawingPageSetup_var setup = GET(OVRINDrawingSheet_var(second), PageSetup);
    const VQTISketch_var drawn = AddDrawnView(second);
    const auto dimension =
        Ask<OVRINDrawingDimension_var>(OVRINDrawingDimensions_var(drawn), &OVRINDrawingDimensions::Add, 2,
                                       SAFEARRAY{drawn->AddGeometry(vqt::Segment2D{{}, {20, 0}})}, SAFEARRAY{}, 3);
    // Succeeds now, so that the refusal of the same call below can only come from the removal.
    ASSERT_EQ(area->SetArea(0, 0, 10, 10), S_OK);
    ASSERT_EQ(OVRINDrawingSheets_var(drawing)->Remove(2), S_OK);
    document->GetUndoLog().NewTransaction();

    const Members members{
        {"OVRINDrawingText::put_Text", [&] { return text->put_Text("Gone"); }},
        {"OVRINGenerativeViewBehavior::ForceUpdate", [&] { return behaviour->ForceUpdate(); }},
        {"OVRINGenerativeViewBehavior::put_HiddenLineMode", [&] { return behaviour->put_HiddenLineMode(1); }},
        {"OVRINGenerativeViewBehavior::put_GenerationMode", [&] { return behaviour->put_GenerationMode(1); }},
        {"OVRINGenerativeViewLinks::RemoveAllLinks", [&] { return links->RemoveAllLinks(); }},
        {"OVRINGenerativeViewLinks::AddLink", [&] { return links->AddLink(Block()); }},
        {"OVRIN2DPrintArea::SetArea", [&] { return area->SetArea(0, 0, 20, 20); }},
        {"OVRIN2DPrintArea::put_ActivationState", [&] { return area->put_ActivationState(false); }},
        {"OVRINDrawingPageSetup::put_Zoom", [&] { return setup->put_Zoom(70); }},
        {"OVRINDrawingDimLine::put_LineAttr1", [&] { return OVRINDrawingDimLine_var(dimension)->put_LineAttr1(3); }},
        {"OVRINDrawingText::put_Name", [&] { return text->put_Name("Renamed"); }},
        {"OVRINGenerativeViewBehavior::put_Name", [&] { return behaviour->put_Name("Renamed"); }},
        {"OVRINGenerativeViewLinks::put_Name", [&] { return links->put_Name("Renamed"); }},
        {"OVRIN2DPrintArea::put_Name", [&] { return area->put_Name("Renamed"); }},
    };
    // The names are read after the removal and before the calls, and compared afterwards, as four
    // of the calls try to rename something.
    const std::vector<VQTBaseUnknown_var> named{second, view, text, links};
    std::vector<VQTUnicodeString> names;
    for (const VQTBaseUnknown* element : named) names.push_back(AliasOf(element));
    ExpectEachRefused(members);
    for (std::size_t index = 0; index < named.size(); ++index) EXPECT_EQ(AliasOf(named[index]), names[index]);
    EXPECT_FALSE(document->GetUndoLog().CanUndo());
}

TEST_F(SheetUpdate, APageSetupWhoseSheetIsGoneAnswersAnErrorWhileTheWindowsOwnKeepsWorking)
{
    const OVRINDrawingSheets_var sheets = drawing;
    const auto pageSetupOf = [](const VQTISheet_var& of) { return GET(OVRINDrawingSheet_var(of), PageSetup); };
    // Values in braces are evaluated from left to right. The four calls therefore run in this
    // order, which is also the order of the expected log lines, and get_Zoom comes after put_Zoom.
    const auto useEach = [](const OVRINPageSetup_var& setup) {
        float zoom = 0;
        return std::vector<HRESULT>{setup->put_Zoom(70), setup->put_PaperSize(VqtPaperSize::A2),
                                    setup->put_Orientation(VqtPaperOrientation::Portrait), setup->get_Zoom(zoom)};
    };
    const std::vector<HRESULT> refused(4, E_FAIL);
    const std::vector<std::string> logged{"OVRINDrawingPageSetup::put_Zoom", "OVRINDrawingPageSetup::put_PaperSize",
                                          "OVRINDrawingPageSetup::put_Orientation", "OVRINDrawingPageSetup::get_Zoom"};

    // A sheet added after the removal empties the undo log, which held the removed sheet.
    const OVRINDrawingPageSetup_var ofRemoved = pageSetupOf(AddSheet());
    ASSERT_EQ(sheets->Remove(2), S_OK);
    OVRINDrawingSheet_var added;
    ASSERT_EQ(sheets->Add("Added", added), S_OK);
    EXPECT_EQ(useEach(ofRemoved), refused);
    ExpectLog(logged);
    // A new sheet has taken the place of the removed one. Its zoom is still 100 and not 70, so the
    // refused calls did not end up on it.
    EXPECT_EQ(GET(pageSetupOf(added), Zoom), 100);

    const VQTDocument_var other = session.New("VQTDrawing", "Other");
    const OVRINDrawingPageSetup_var ofClosed = pageSetupOf(vqt::DrawingOf(other)->GetCurrentSheet());
    // Taken before the drawing is closed, so that a window can also be asked for a page setup
    // whose drawing no longer exists.
    const OVRINWindow_var windowOfClosed = OpenEditor(other)->GetWindows().at(0);
    session.Remove(*other);
    EXPECT_EQ(useEach(ofClosed), refused);
    ExpectLog(logged);
    OVRINPageSetup_var askedAfterClosing;
    EXPECT_EQ(windowOfClosed->get_PageSetup(askedAfterClosing), E_FAIL);
    // On failure the result is left empty, not filled with a page setup that could not be used.
    EXPECT_EQ(askedAfterClosing, nullptr);
    ExpectLog({"OVRINWindow::get_PageSetup FAILED: its drawing was closed"});

    // This page setup belongs to the window and to no sheet, so the same four calls succeed and
    // their values can be read back.
    const OVRINWindow_var window = new VQTFrmWindow("Window", editor);
    const OVRINPageSetup_var own = GET(window, PageSetup);
    EXPECT_EQ(useEach(own), std::vector<HRESULT>(4, S_OK));
    EXPECT_EQ(GET(own, Zoom), 70);
    EXPECT_EQ(GET(own, PaperSize), VqtPaperSize::A2);
}

} // namespace
