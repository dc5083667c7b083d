/*
 * Exercises the page setup dialog and the print command, from the user's choices to the stored
 * formats and the finished print jobs. The first fixture gives two sheets the same style, opens
 * the dialog and reaches its controls by name; the printing fixture builds on it and so starts
 * with the same two sheets. Answers to questions are queued before the action that asks them,
 * while boxes and jobs are collected afterwards. The colour mode links both halves: it is set on a
 * sheet's page setup and looked for in what is printed.
 */
#include "automation/PageSetup.h"
#include "dialog/Notify.h"
#include "drafting/AreaFill.h"
#include "drafting/NewDrawing.h"
#include "drafting/SheetSetup.h"
#include "drafting/automation/PageSetup.h"
#include "drafting/automation/Sheet.h"
#include "frame/CommandSelector.h"
#include "model/Container.h"
#include "model/Undo.h"
#include "print/PrintDevice.h"
#include "print/PrintDialog.h"
#include "runtime/Settings.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"
#include "support/RecordingPainter.h"
#include "support/Scan.h"
#include "visualisation/Viewer.h"
#include "visualisation/Visu.h"

namespace {

class PageSetup : public EditorTest {
protected:
    // `second` has a member initialiser and so exists before this body runs. Equal styles at the
    // start let a test see which of the sheets a choice has reached.
    PageSetup()
    {
        for (VQTISheet* each : {sheet.Get(), second.Get()}) VQTDftStandardToolbox::ApplyStyle(each, "Sheet", "A4 ISO");
    }

    // Looks the dialog up anew, so `dialog` means the one opened last. A test that closes it has
    // to call this again before using Combo or Button.
    void Open()
    {
        Start("DrwPageSetup");
        vqt::Idle();
        dialog = vqt::GetMainWindow()->Find<VQTDlgDialog>("PageSetup");
    }

    VQTDlgCombo& Combo(std::string_view name) const { return *dialog->Find<VQTDlgCombo>(name); }
    VQTDlgPushButton& Button(std::string_view name) const { return *dialog->Find<VQTDlgPushButton>(name); }
    static VQTDrwStdSheetFormat FormatOf(const VQTIDftSheetFormat_var& of) { return of->GetFormat().value(); }

    VQTISheet_var second = AddSheet();
    VQTDlgDialog* dialog = nullptr;
};

TEST_F(PageSetup, AnotherStandardGoesToEverySheetForGood)
{
    Open();
    // Has to be queued first, as Choose asks its question before it returns.
    vqt::QueueAnswer(vqt::Answer::Ok);
    Combo("comboStandard").Choose("ANSI");
    // A standard belongs to the whole drawing, so the choice of sheets jumps to its second entry
    // and is locked there. The drawing itself keeps ISO until OK.
    EXPECT_EQ(Combo("comboApplyOn").GetSelect(), 1);
    EXPECT_FALSE(Combo("comboApplyOn").IsSensitive());
    EXPECT_FALSE(Button("buttonUpgrade").IsSensitive());
    EXPECT_EQ(vqt::StandardOf(drawing)->name, "ISO");

    Combo("comboSheetStyle").Choose("C ANSI");
    dialog->Find<VQTDlgRadioButton>("radioPortrait")->Tick();
    // Created just before OK, so that it records what applying sends and not the choices made in
    // the dialog.
    const EventRecorder events;
    dialog->PressOk();
    EXPECT_EQ(vqt::StandardOf(drawing)->name, "ANSI");
    EXPECT_FALSE(document->GetUndoLog().CanUndo());
    EXPECT_EQ(window->GetViewer()->GetLineWidths(), vqt::FindStandard("ANSI")->lineWidths);
    for (const VQTISheet_var& each : {sheet, second}) {
        EXPECT_EQ(FormatOf(each).name, "C ANSI");
        EXPECT_EQ(FormatOf(each).orientation, SheetOrientation::Portrait);
        EXPECT_TRUE(events.SendersOf().Contains(each));
    }
    EXPECT_TRUE(dialog->IsDestructionRequested());
}

TEST_F(PageSetup, TheViewsThatTheWizardAlignedGoWhereTheNewStandardProjectsThem)
{
    using enum DrwViewType;
    ASSERT_EQ(VQTIViewWizard_var(sheet)->CreateViews(VQTILinkableObject_var(Block()), nullptr, "Predef2"), S_OK);
    // How far what the sheet paints of the view lies to the right of the front view's, and above it.
    const auto fromFront = [&](DrwViewType type) {
        // Measures what is painted instead of reading stored positions, so a view that was moved
        // but is still drawn at its old place would be noticed.
        std::map<DrwViewType, VQTMathPoint2D> middles;
        for (const VQTIView_var& view : vqt::Select<VQTIView>(sheet->GetViewList()))
            middles[view->GetViewType()] = RecordingPainter(vqt::RepOf(view->GetMakeUp())).MiddleOfLines();
        return middles[type] - middles[Front];
    };
    const VQTMathVector2D top = fromFront(Top);
    const VQTMathVector2D left = fromFront(Left);
    // ISO puts the top view below the front view and the left view to its right. Strict signs
    // matter: an offset of zero would pass the mirrored checks below without anything having
    // moved.
    ASSERT_LT(top.y, 0);
    ASSERT_GT(left.x, 0);

    Open();
    vqt::QueueAnswer(vqt::Answer::Ok);
    Combo("comboStandard").Choose("ANSI");
    Combo("comboSheetStyle").Choose("C ANSI");
    dialog->PressOk();
    ASSERT_EQ(sheet->GetProjectionMethod(), ProjectionMethod::ThirdAngle);
    // Going to third angle mirrors one coordinate per view: a top view at {0, -80} has to end at
    // {0, 80}, while the left view changes sides in x.
    EXPECT_NEAR(fromFront(Top).y, -top.y, 1e-6);
    EXPECT_NEAR(fromFront(Top).x, top.x, 1e-6);
    EXPECT_NEAR(fromFront(Left).x, -left.x, 1e-6);
    EXPECT_NEAR(fromFront(Left).y, left.y, 1e-6);
}

TEST_F(PageSetup, ADeclinedOrOlderStandardLeavesTheChoiceAsItWas)
{
    Open();
    // No answer is queued, so this change counts as declined.
    Combo("comboStandard").Choose("ANSI");
    vqt::QueueAnswer(vqt::Answer::Ok);
    Combo("comboStandard").Choose("JIS");
    // The third box: the questions for ANSI and for JIS come first, as 0 and 1, then the error
    // that turns JIS down although its question was accepted.
    EXPECT_EQ(vqt::TakeShownBoxes().at(2).name, "InvalidStandardError");
    EXPECT_EQ(Combo("comboSheetStyle").GetSelect(), 1);

    Combo("comboSheetStyle").Choose("A2 ISO");
    dialog->PressOk();
    EXPECT_EQ(vqt::StandardOf(drawing)->name, "ISO");
    EXPECT_EQ(FormatOf(sheet).name, "A2 ISO");
    // Without a change of standard the style goes to the current sheet alone.
    EXPECT_EQ(FormatOf(second).name, "A4 ISO");
}

TEST_F(PageSetup, UpgradesAnOldStandardOnlyOnOk)
{
    const vqt::Ref<vqt::Container> container = VQTISpecObject_var(drawing)->GetFeatContainer();
    vqt::Feature& stored = *container->FindFeature(vqt::kStandardType);
    // Makes the stored standard older than the available one. Pressing the button leaves this
    // number at 1; it is OK that writes the new version.
    stored.Set(vqt::kStandardVersion, 1);
    Open();
    vqt::QueueAnswer(vqt::Answer::Ok);
    ASSERT_TRUE(Button("buttonUpgrade").Press());
    EXPECT_EQ(stored.Get(vqt::kStandardVersion), 1);
    dialog->PressOk();
    EXPECT_EQ(stored.Get(vqt::kStandardVersion), vqt::FindStandard("ISO")->version);
    EXPECT_EQ(FormatOf(sheet).name, "A4 ISO");
}

TEST_F(PageSetup, ShowsTheSheetsOwnStyleWhicheverWayItLies)
{
    const VQTIDftStandardManager_var manager = VQTISpecObject_var(drawing)->GetFeatContainer();
    for (const vqt::Standard& standard : vqt::AvailableStandards()) {
        manager->ImportStandard(standard.name);
        for (const vqt::SheetStyle& style : standard.sheetStyles) {
            for (const SheetOrientation orientation : {SheetOrientation::Landscape, SheetOrientation::Portrait}) {
                VQTDftStandardToolbox::ApplyStyle(sheet, "Sheet", style.name);
                // Comes after the style, so that it replaces whatever orientation the style has
                // brought along.
                VQTIDftSheetFormat_var(sheet)->SetOrientation(orientation);
                Open();
                const bool landscape = orientation == SheetOrientation::Landscape;
                EXPECT_EQ(Combo("comboSheetStyle").GetLine(Combo("comboSheetStyle").GetSelect()), style.name)
                    << style.name << (landscape ? " landscape" : " portrait");
                EXPECT_EQ(dialog->Find<VQTDlgRadioButton>("radioLandscape")->IsChecked(), landscape) << style.name;
                dialog->PressCancel();
            }
        }
    }
}

TEST_F(PageSetup, AnUpgradeKeepsTheSheetsFormat)
{
    // Differs from the A4 of `second`, so an upgrade that gave both sheets one format would show.
    VQTDftStandardToolbox::ApplyStyle(sheet, "Sheet", "A2 ISO");
    const vqt::Ref<vqt::Container> container = VQTISpecObject_var(drawing)->GetFeatContainer();
    container->FindFeature(vqt::kStandardType)->Set(vqt::kStandardVersion, 1);
    Open();
    vqt::QueueAnswer(vqt::Answer::Ok);
    ASSERT_TRUE(Button("buttonUpgrade").Press());
    dialog->PressOk();
    EXPECT_EQ(FormatOf(sheet).name, "A2 ISO");
    EXPECT_EQ(VQTIDftSheetFormat_var(sheet)->GetSize(), (SheetSize{594, 420}));
    EXPECT_EQ(FormatOf(second).name, "A4 ISO");
}

TEST_F(PageSetup, AFormatOfTheUsersOwnIsOnlyTurned)
{
    // A size that is taken from no style. Going from portrait to landscape must swap 100 and 900
    // and leave them otherwise as they are.
    VQTIDftSheetFormat_var(sheet)->SetFormat({"Strip", {100, 900}});
    Open();
    dialog->Find<VQTDlgRadioButton>("radioLandscape")->Tick();
    dialog->PressOk();
    EXPECT_EQ(VQTIDftSheetFormat_var(sheet)->GetSize(), (SheetSize{900, 100}));
}

TEST_F(PageSetup, SettingsLockItsControls)
{
    for (const char* key : {"DrwLockUpdateStandard", "DrwLockSwitchStandard", "DrwLockBackgroundView"}) {
        VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting(key, 1);
    }
    Open();
    for (const char* name : {"buttonUpgrade", "comboStandard", "BackgroundBtn"}) {
        EXPECT_FALSE(dialog->Find(name)->IsSensitive()) << name;
    }
    dialog->PressCancel();

    int anyArgument = 0;
    // Starting the command by its class with an argument gives a dialog that lacks the frame
    // frmBack.
    StartClass("VQTDrwPageSetup", &anyArgument);
    EXPECT_FALSE(vqt::GetMainWindow()->Find("PageSetup")->Find("frmBack"));
}

TEST_F(PageSetup, TakesTheBackgroundOfAnotherDrawing)
{
    const VQTISketch_var background = sheet->GetBackgroundView();
    // Marks the old background, so that the final count of one curve proves a replacement and not
    // an addition.
    background->AddGeometry(vqt::Arc2D{{}, 1});
    Open();
    // There is no other drawing to take a background from yet, so the button opens nothing.
    Button("BackgroundBtn").Press();
    EXPECT_FALSE(dialog->Find("InsertBView"));

    const vqt::Curve2D border = vqt::Segment2D{{0, 0}, {200, 0}};
    const VQTIDrawing_var model = vqt::DrawingOf(session.New("VQTDrawing", "Model.VQTDrawing"));
    VQTISketch_var(model->GetCurrentSheet()->GetBackgroundView())->AddGeometry(border);
    Button("BackgroundBtn").Press();
    // The inner dialog is confirmed first and the page setup after it.
    dialog->Find<VQTDlgDialog>("InsertBView")->PressOk();
    dialog->PressOk();
    const auto curves = background->GetComponents<IDMCurve2D>();
    ASSERT_EQ(curves.Size(), 1);
    EXPECT_EQ(curves[1]->GetCurve(), border);
}

class Print : public PageSetup {
protected:
    // Searches at each call and gives null once the dialog is gone, which the tests use to check
    // that it has closed.
    static VQTPrintDialog* Dialog() { return vqt::GetMainWindow()->Find<VQTPrintDialog>("Print"); }

    // Runs a shared command over the print dialog, which must be hidden meanwhile, and ends it
    // again. Idle carries out the requested destruction, so on return the dialog is either shown
    // again or gone, depending on the command's name.
    static void InterruptBy(const char* name)
    {
        auto* const interruption = new VQTCommand(name, VQTCommandMode::Shared);
        vqt::StartCommand(interruption);
        EXPECT_FALSE(Dialog()->IsShown());
        interruption->RequestDelayedDestruction();
        vqt::Idle();
    }
};

TEST_F(Print, OffersThePrintableSheetsStartingWithTheCurrentOne)
{
    const VQTISheet_var third = AddSheet();
    GiveFormat(third);
    HideInterface<VQTIPrintableDrafting>(sheet);
    drawing->SetCurrentSheet(third);
    VQTPrinterManager::AddPrinter(VQTPrinter("Plotter"));
    Start("Print");
    // Entries count from 0. With `sheet` no longer printable the list holds `second` and `third`,
    // so the current sheet is entry 1.
    EXPECT_EQ(Dialog()->Find<VQTDlgCombo>("comboPrintable")->GetSelect(), 1);

    Dialog()->PressOk();
    EXPECT_EQ(vqt::TakePrintJobs().at(0).pages.at(0).source.Get(), third.Identity());
    EXPECT_FALSE(Dialog());
    EXPECT_FALSE(vqt::GetCurrentCommand());
}

TEST_F(Print, ItsOneDialogOutlastsOnlyTheHelp)
{
    Start("Print");
    const VQTPrintDialog* const first = Dialog();
    Start("Print");
    vqt::Idle();
    InterruptBy("ContextualHelpCmd");
    // The second start must not have made another dialog, and after the help the very same one is
    // back. Zoom below ends it for good.
    EXPECT_EQ(VQTPrintDialog::GetNInstance(), 1);
    ASSERT_EQ(Dialog(), first);
    EXPECT_TRUE(first->IsShown());

    InterruptBy("Zoom");
    EXPECT_FALSE(Dialog());
}

TEST_F(Print, KeepsToTheColourModeOfThePageSetup)
{
    const VQTIView_var view = AddDrawnView();
    // The red square reaches from 50 to 150 both ways, so the point {100, 100} read from the scan
    // lies in its middle.
    vqt::AddAreaFill(view, {{{50, 50}, {150, 50}, {150, 150}, {50, 150}}})
        ->SetPattern(vqt::ColouringPattern{vqt::ToColourWord(vqt::kRed)});
    VQTPrinterManager::AddPrinter(VQTPrinter("Plotter"));
    OVRINDrawingPageSetup_var setup;
    OVRINDrawingSheet_var(sheet)->get_PageSetup(setup);

    const auto colourIn = [this](const std::string& pdf) {
        WriteFile(TemporaryPath("file.pdf"), pdf);
        const std::string scan = "cd '" + TemporaryPath().string() + "' && " + kScanPdf + "file.pdf >scan";
        EXPECT_EQ(std::system(scan.c_str()), 0);
        return Scan(Contents(TemporaryPath("scan"))).ExactlyAt({100, 100});
    };
    for (const auto& [mode, expected] : {std::pair{VqtPrintColor::GreyScale, vqt::Rgb{127, 127, 127}},
                                         {VqtPrintColor::Monochrome, vqt::Rgb{0, 0, 0}},
                                         {VqtPrintColor::Color, vqt::Rgb{255, 0, 0}}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Start("Print");
        // Changed while the dialog is already open, so the mode has to be read when OK is pressed
        // and not at the start.
        setup->put_Color(mode);
        Dialog()->PressOk();
        EXPECT_EQ(colourIn(vqt::TakePrintJobs().at(0).spooled), expected) << "by the dialog, open before the change";

        EXPECT_EQ(OVRINDrawingSheet_var(sheet)->PrintToFile(TemporaryPath("printed").string()), S_OK);
        EXPECT_EQ(colourIn(Contents(TemporaryPath("printed"))), expected) << "by the sheet's own print";
        // PrintToFile leaves a job as well. Taking it here makes the job at index 0 in the next
        // round the one from the dialog.
        vqt::TakePrintJobs();
    }
}

TEST_F(Print, ASheetThatIsNotCurrentPrintsInTheColourModeOfItsOwnPageSetup)
{
    VQTPrinterManager::AddPrinter(VQTPrinter("Plotter"));
    OVRINDrawingPageSetup_var setup;
    OVRINDrawingSheet_var(second)->get_PageSetup(setup);
    setup->put_Color(VqtPrintColor::Monochrome);
    const auto onlyPageOf = [](const std::vector<vqt::PrintJob>& jobs) {
        EXPECT_EQ(jobs.size(), 1U);
        // Gives a blank page when there is no job, so the test fails by its checks instead of
        // reading past the end.
        return jobs.empty() ? vqt::PrintJob::PrintedPage{} : jobs[0].pages.at(0);
    };

    Start("Print");
    // Entry 1 is `second`, as both sheets are printable here and `sheet` stays the current one.
    ASSERT_TRUE(Dialog()->Find<VQTDlgCombo>("comboPrintable")->Choose(1));
    Dialog()->PressOk();
    vqt::PrintJob::PrintedPage page = onlyPageOf(vqt::TakePrintJobs());
    EXPECT_EQ(page.source.Get(), second.Identity());
    EXPECT_EQ(page.parameters.GetColourMode(), VQTPrintParameters::ColourMode::Monochrome) << "by the dialog";

    EXPECT_EQ(OVRINDrawingSheet_var(second)->PrintToFile(TemporaryPath("printed").string()), S_OK);
    page = onlyPageOf(vqt::TakePrintJobs());
    EXPECT_EQ(page.source.Get(), second.Identity());
    EXPECT_EQ(page.parameters.GetColourMode(), VQTPrintParameters::ColourMode::Monochrome)
        << "by the sheet's own print";
}

TEST_F(Print, ASwitchPrintsAtOnceOnTheDefaultPrinter)
{
    if (!InFreshProcess({"PRINT_DIALOG_NO_SHOW=1"})) return;
    // Tried first without a printer, where a box has to explain why nothing is printed.
    Start("Print");
    EXPECT_EQ(vqt::TakeShownBoxes().at(0).text, "No printer is defined");

    VQTPrinterManager::AddPrinter(VQTPrinter("Plotter", {420, 594}));
    OVRINDrawingPageSetup_var setup;
    OVRINDrawingSheet_var(sheet)->get_PageSetup(setup);
    setup->put_Color(VqtPrintColor::Monochrome);
    Start("Print");
    // The job is there straight after the start, with no OK pressed, and its paper is the
    // printer's own form.
    const VQTPrintParameters parameters = vqt::TakePrintJobs().at(0).pages.at(0).parameters;
    EXPECT_EQ(parameters.GetCurrentForm(), (VQTPrintForm{420, 594}));
    EXPECT_EQ(parameters.GetMapToPaper(), VQTPrintParameters::MapToPaper::TrueSize);
    EXPECT_EQ(parameters.GetColourMode(), VQTPrintParameters::ColourMode::Monochrome) << "the page setup's colours";
    EXPECT_EQ(frame.GetMessage(), "Sent to the printer Plotter");
}

} // namespace
