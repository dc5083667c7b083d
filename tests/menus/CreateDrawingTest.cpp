/*
 * Exercises the creation of drawings, with and without a reference part or layout, the panel that
 * asks for standard and sheet style, and the command that shows a linked document. Tests start a
 * command, work its dialogs through widgets found by name in the main window, and then inspect the
 * newest document of the session and its current sheet. The chosen set of views travels through
 * the setting DrawingConfiguration, which tests write before the command starts and read back
 * afterwards. Commands finish their clean-up in vqt::Idle, so checks on what is left behind come
 * after it.
 */
#include "VQTDrwCreateDrwCmd.h"
#include "VQTDrwOpenLinkedDocCmd.h"
#include "dialog/Editors.h"
#include "dialog/Lists.h"
#include "drafting/NewDrawing.h"
#include "drafting/Standards.h"
#include "frame/CommandSelector.h"
#include "frame/Journal.h"
#include "frame/Window.h"
#include "model/Container.h"
#include "model/DocumentLife.h"
#include "model/Undo.h"
#include "runtime/Messages.h"
#include "runtime/Settings.h"
#include "support/EditorTest.h"
#include "support/RecordingCommands.h"

#include <regex>

using testing::ElementsAre;

namespace {

class CreateDrawing : public EditorTest {
protected:
    static void SetConfiguration(int number) { Settings().WriteSetting("DrawingConfiguration", number); }
    static std::optional<int> Configuration() { return Settings().ReadSetting<int>("DrawingConfiguration"); }
    static VQTUnicodeString CurrentWindow()
    {
        return VQTFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetBaseName();
    }

    // Gives null when no such widget exists, which some tests rely on to show that a dialog did
    // not open. Dialog and IconOf dereference the result at once and so need the widget to be
    // there.
    template <class Widget = VQTDlgDialog>
    static Widget* Find(std::string_view name)
    {
        return vqt::GetMainWindow()->Find<Widget>(name);
    }

    static VQTDlgDialog& Dialog() { return *Find("createDrawing"); }
    static VQTString IconOf(std::string_view name) { return Find<VQTDlgControl>(name)->GetIconName(); }

    // An ASSERT leaves only this helper: if the standard is not offered, the style is not tried,
    // but the calling test carries on.
    static void Choose(VQTDlgDialog& panel, const char* standard, const char* style)
    {
        ASSERT_TRUE(panel.Find<VQTDlgCombo>("comboStandard")->Choose(standard));
        ASSERT_TRUE(panel.Find<VQTDlgCombo>("comboSheetStyle")->Choose(style));
    }

    // The returned pointer serves to send the command further requests while its dialog is open.
    // Use it only before vqt::Idle, since a finished command is gone after that.
    VQTCommand* StartWithReference(const VQTPathElement* path = nullptr, bool editFrame = false)
    {
        auto* const command = new VQTDrwCreateDrwCmd(Block(), path, editFrame);
        vqt::StartCommand(command);
        return command;
    }

    // Lists of this kind count from 1, so the element at Size() is the last one. The session must
    // hold at least one document.
    VQTDocument_var Newest() const { return session.ListDocuments()[session.ListDocuments().Size()]; }
    VQTISheet_var NewSheet() const { return vqt::DrawingOf(Newest())->GetCurrentSheet(); }

    /// Where each generated view of the new sheet shows, by its type.
    std::map<DrwViewType, VQTMathBox2D> NewViews() const
    {
        // The type is the key, so two views of the same type would count once. Tests that check
        // the size therefore check how many different types were made.
        std::map<DrwViewType, VQTMathBox2D> boxes;
        for (const VQTIView_var view : NewSheet()->GetViewList()) {
            if (view->IsIsolated()) continue;
            const VQTIHlrView_var result = VQTIDrwResult_var(view)->GetResult();
            // The box of the result is in the view's own coordinates. The make-up's transformation
            // brings it onto the sheet, so position and scale both show in the numbers that tests
            // compare.
            boxes[view->GetViewType()] = result->GetBox().Transformed(view->GetMakeUp()->GetTransformation());
        }
        return boxes;
    }

private:
    static VQTSettingRepository& Settings() { return *VQTSettingRepository::GetRepository("DraftingSession"); }
};

TEST_F(CreateDrawing, ByNameTakesTheDefaultsAtOnce)
{
    // A second drawing makes the number in the new name telling: with the first drawing and this
    // one open, the next becomes Drawing3. The part from Block does not count, as the test with a
    // reference shows, where Drawing2 follows.
    session.New("VQTDrawing", "Other.VQTDrawing");
    Block();
    SetConfiguration(2);
    VQTIExecLogEnv::StartLog();
    std::vector<std::string> events;
    // The callbacks are added in the reverse of the expected order, so the recorded order can come
    // only from when the events are raised. The word ready marks events at which the document
    // already has its drawing; the first one comes too early for that.
    for (const auto event : {VQTIDocLifeEvents::AfterDocInit(), VQTIDocLifeEvents::InitializeDocument(),
                             VQTIDocLifeEvents::BeforeDocInit()}) {
        vqt::AddCallback(editor, &session, event, [&events](const vqt::Event& raised) {
            const bool ready = vqt::DrawingOf(vqt::As<VQTDocLifeNotification>(raised.notification)->GetDocument());
            events.push_back(std::string(raised.name) + (ready ? " ready" : ""));
        });
    }

    const vqt::Weak<VQTCommand> command = StartClass("VQTDrwCreateDrwCmd");
    EXPECT_EQ(Newest()->DisplayName(), "Drawing3.VQTDrawing");
    EXPECT_THAT(events, ElementsAre("BeforeDocInit", "InitializeDocument ready", "AfterDocInit ready"));
    EXPECT_EQ(CurrentWindow(), "Drawing3");
    // Making the drawing is no step that the user could undo in it.
    EXPECT_FALSE(Newest()->GetUndoLog().CanUndo());
    EXPECT_EQ(VQTIDftSheetFormat_var(NewSheet())->GetSize(), (SheetSize{420, 297}));
    // Started by name, the command has no reference to make views of. Setting 2 would ask for
    // three views, yet none appear and the setting keeps its value.
    EXPECT_TRUE(NewViews().empty());
    EXPECT_EQ(Configuration(), 2);

    // The journal has to set the properties before the call that adds the document. Its items are
    // counted from 0 here, so item 1 is the paper size and item 4 is Add, whose result is the new
    // document.
    std::vector<std::string> journal;
    for (const VQTICallTrac2* item : VQTIExecLogEnv::GetItems()) journal.push_back(item->GetMethodName());
    ASSERT_THAT(journal, ElementsAre("put_Standard", "put_PaperSize", "put_Scale", "put_Orientation", "Add"));
    EXPECT_EQ(std::get<int>(VQTIExecLogEnv::GetItems()[1]->GetArguments()[0]), static_cast<int>(VqtPaperSize::A3));
    EXPECT_EQ(VQTIExecLogEnv::GetItems()[4]->GetResult(), Newest());

    // The weak reference does not keep the command alive, so it turns empty once the idle step has
    // disposed of it. No dialog or panel command may linger either.
    vqt::Idle();
    EXPECT_FALSE(command);
    for (const VQTCommand* left : vqt::ListCommands()) {
        EXPECT_THAT(left->GetName(), testing::Not(testing::AnyOf("createDrawing", "subPanel")));
    }
}

TEST_F(CreateDrawing, GoesNoFurtherWhenNoDocumentCanBeMade)
{
    // The test overwrites a type object that the whole process shares, so it runs in a process of
    // its own and cannot disturb other tests.
    if (!InFreshProcess()) return;
    vqt::AddCallback(editor, &session, VQTIDocLifeEvents::BeforeDocInit(), [](const vqt::Event&) { ADD_FAILURE(); });

    // As in a host that has no such type of document.
    VQTMetaClass& type = *fct_FindMetaObject("VQTDrawing");
    // The real type is kept aside and put back before the checks, which therefore run with
    // everything in its usual state. In between, the name leads to a bare type from which no
    // document can be made.
    const VQTMetaClass known = std::exchange(type, VQTMetaClass("VQTDrawing"));
    StartClass("VQTDrwCreateDrwCmd");
    type = known;

    ExpectLog({"no document found"});
    EXPECT_EQ(Newest(), document);
    EXPECT_FALSE(Find("createDrawing"));
}

TEST_F(CreateDrawing, WithAReferenceMakesTheChosenViewsByTheChosenStandard)
{
    VQTCommand* const command = StartWithReference();
    EXPECT_EQ(IconOf("labelProjMode"), "I_WizardISO");
    EXPECT_EQ(Find<VQTDlgControl>("radioFUR")->GetIcons(),
              (vqt::Icons{"I_DrwWBFrontTopLeft_1stAP2", "IP_DrwWBFrontTopLeft_1stA", "IF_DrwWBFrontTopLeft_1stA"}));
    Find<VQTDlgPushButton>("radioFDL")->Press();

    // Apply opens the panel for standard and sheet. Cancelling it must discard both choices, so
    // the dialog still shows the first standard in its list.
    Dialog().PressApply();
    Choose(*Find("subPanel"), "JIS", "A4 JIS");
    Find("subPanel")->PressCancel();
    EXPECT_EQ(Find<VQTDlgCombo>("comboStandard")->GetSelect(), 0);

    Dialog().PressApply();
    Choose(*Find("subPanel"), "ANSI", "C ANSI");
    Find("subPanel")->PressOk();
    // Changing the standard also changes the projection: the icons switch from first to third
    // angle while the pressed button stays the same.
    EXPECT_EQ(IconOf("labelProjMode"), "I_WizardANSI");
    EXPECT_EQ(IconOf("radioFDL"), "IP_DrwWBFrontBottomRight_3rdA");
    EXPECT_EQ(IconOf("labelOrientationIcon"), "I32_Landscape");
    // The size is that of a sheet of 17 by 22 inches: times 25.4, this gives 431.8 by 558.8 mm.
    EXPECT_EQ(Find<VQTDlgEditor>("_editorDescription")->GetText(), "Standard ANSI\r\nC ANSI, 431.8 x 558.8 mm");
    // The new document exists while the dialog is open, but its window comes only with OK.
    EXPECT_EQ(CurrentWindow(), "Drawing1");

    ASSERT_TRUE(Dialog().PressOk());
    // A cancel that arrives after OK must not take the finished drawing away again.
    command->RequestStatusChange(VQTCommandMsg::Cancel);
    vqt::Idle();
    EXPECT_EQ(CurrentWindow(), "Drawing2");
    EXPECT_EQ(vqt::StandardOf(NewSheet())->name, "ANSI");
    EXPECT_EQ(Configuration(), 2);

    // Setting 2 gives front, right and bottom view. By third angle, as the chosen standard has it,
    // the right view stands to the right of the front view and the bottom view below it, each
    // aligned with it. The front view is 100 wide, which is the full size.
    auto views = NewViews();
    ASSERT_EQ(views.size(), 3U);
    const VQTMathBox2D front = views[DrwViewType::Front];
    EXPECT_NEAR(front.high.x - front.low.x, 100, 1e-9);
    EXPECT_GT(views[DrwViewType::Right].low.x, front.high.x);
    EXPECT_NEAR(views[DrwViewType::Right].low.y, front.low.y, 1e-9);
    EXPECT_LT(views[DrwViewType::Bottom].high.y, front.low.y);
    EXPECT_NEAR(views[DrwViewType::Bottom].low.x, front.low.x, 1e-9);
}

TEST_F(CreateDrawing, AllViewsAreReducedUntilTheyFit)
{
    SetConfiguration(1);
    RECORD_COMMANDS_OF("VQTDrwEditFrame");
    // The second argument asks for the frame command to follow. It is recorded instead of run, and
    // must have been started exactly once.
    StartWithReference(nullptr, true);
    Dialog().PressOk();
    EXPECT_EQ(RecordingCommand::List().size(), 1U);

    auto views = NewViews();
    ASSERT_EQ(views.size(), 7U);
    // All seven boxes must lie within the A3 sheet of 420 by 297, without touching its border.
    for (const auto& [type, box] : views) {
        EXPECT_TRUE(box.low.x > 0 && box.low.y > 0 && box.high.x < 420 && box.high.y < 297);
    }
    const VQTMathBox2D front = views[DrwViewType::Front];
    // The same view is 100 wide when three views are made, so the scale has been halved here to
    // make seven fit.
    EXPECT_NEAR(front.high.x - front.low.x, 50, 1e-9);
    // First angle mirrors the arrangement: the left view stands to the right of the front view and
    // the top view below it.
    EXPECT_GT(views[DrwViewType::Left].low.x, front.high.x) << "first angle";
    EXPECT_LT(views[DrwViewType::Top].high.y, front.low.y);
}

TEST_F(CreateDrawing, DismissingTheDialogRemovesTheDocument)
{
    // The plus sign turns each lambda into a plain function pointer, which gives the three a
    // common type for the list.
    for (const auto dismiss :
         {+[] { Dialog().PressCancel(); }, +[] { Dialog().PressCloseBox(); }, +[] { Dialog().CloseWithDocument(); }}) {
        // There is no choice 7, so the command falls back to 0 and stores that as soon as it
        // starts.
        SetConfiguration(7);
        VQTCommand* const command = StartWithReference();
        EXPECT_EQ(Configuration(), 0);
        const VQTDocument_var made = Newest();
        // Another command may interrupt this one. Resuming it must go on with the document already
        // made and not make a second one.
        command->RequestStatusChange(VQTCommandMsg::Desactivate);
        command->RequestStatusChange(VQTCommandMsg::Activate);
        EXPECT_EQ(Newest(), made);

        dismiss();
        command->RequestStatusChange(VQTCommandMsg::Cancel);
        vqt::Idle();
        // The test still holds the document, so it can ask whether it has been closed. The user
        // must also be told of the cancellation and be back in the editor he came from.
        EXPECT_TRUE(made->IsNull());
        EXPECT_EQ(frame.GetMessage(), VQTMsgCatalog::BuildMessage("VQTPrdManualInput", "CancelMsg"));
        EXPECT_EQ(VQTFrmEditor::GetCurrentEditor(), editor);
    }
}

TEST_F(CreateDrawing, CancelDoesNotGoBackToAClosedEditor)
{
    StartWithReference();
    // The editor to return to disappears while the dialog is open. No editor may be current
    // afterwards, and the new drawing must be gone, which leaves a document that is not a drawing
    // as the newest.
    editor->Close();
    vqt::Idle();
    EXPECT_EQ(VQTFrmEditor::GetCurrentEditor(), nullptr);
    EXPECT_FALSE(vqt::DrawingOf(Newest()));
}

TEST_F(CreateDrawing, FromALayoutExtractsItsViews)
{
    // Static, so that the lambda below can fill it without a capture. It is emptied again when the
    // arguments are taken out, so no reference to the document outlives the test.
    static VQTListValVQTBaseUnknown_var given;
    VQTFillDictionary("VQTPLQDrawingExtractionCmd", [](void* argument) -> VQTCommand* {
        given = *static_cast<VQTListValVQTBaseUnknown_var*>(argument);
        return new RecordingCommand("Extraction", nullptr);
    });
    const VQTIDrwCreateDraftingStructure_var structure = vqt::DocumentOf(Block())->GetCompoundContainer();
    const VQTPathElement path(VQTIDrwFactory_var(structure->CreateLayoutStructure())->CreateDrawing("ISO"));

    // With a layout as reference the views come from the layout itself, so choice 2 is not open
    // and 0 takes its place. Only the button for all views can be pressed.
    SetConfiguration(2);
    StartWithReference(&path);
    EXPECT_EQ(Configuration(), 0);
    EXPECT_FALSE(Find<VQTDlgPushButton>("radioFUR")->Press());
    EXPECT_TRUE(Find<VQTDlgPushButton>("radioAll")->Press());
    Dialog().PressOk();

    // The command hands the layout path and the new drawing, in this order, to the extraction
    // command. It makes no views itself, so none are there as long as that command is merely
    // recorded.
    const VQTListValVQTBaseUnknown_var arguments = std::exchange(given, {});
    ASSERT_EQ(arguments.Size(), 2);
    EXPECT_EQ(*vqt::As<VQTPathElement>(arguments[1].Get()), path);
    EXPECT_EQ(arguments[2], vqt::DrawingOf(Newest()));
    EXPECT_TRUE(NewViews().empty());

    // With this option set, not even the button for all views can be pressed, and the choice
    // remains 0.
    VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting("DrwGenerationModeVal", 1);
    StartWithReference(&path);
    EXPECT_FALSE(Find<VQTDlgPushButton>("radioAll")->Press());
    EXPECT_EQ(Configuration(), 0);
}

TEST_F(CreateDrawing, OffersCheckButtonsWhenSwitchedTo)
{
    // The variable has to be in place when the process starts, hence the fresh process.
    if (!InFreshProcess({"QWD_QRT_IN=1"})) return;
    StartWithReference();
    // The check buttons must behave like radio buttons: a second click on the chosen one does not
    // clear it, since one choice has to remain.
    Find<VQTDlgCheckButton>("radioFUR")->Click();
    Find<VQTDlgCheckButton>("radioFUR")->Click();

    EXPECT_TRUE(Find<VQTDlgCheckButton>("radioFUR")->IsChecked());
    EXPECT_FALSE(Find<VQTDlgCheckButton>("radioEmpty")->IsChecked());
    EXPECT_EQ(IconOf("radioFUR"), "I_DrwWBFrontTopLeft_1stA");
    EXPECT_EQ(Configuration(), 3);
}

TEST_F(CreateDrawing, ANewDrawingGetsItsWindowThroughThePanelWhichRemembersTheChoice)
{
    const auto openNew = [this](const char* name) {
        VQTFrmEditor* const opened = VQTIEditor_var(session.New("VQTDrawing", name))->GetEditor();
        opened->Init();
        // No window is returned yet, because the panel must be answered first. OK on the panel
        // then makes the window.
        EXPECT_EQ(opened->CreateDefaultWindow(), nullptr);
        EXPECT_TRUE(Find("NewDrawing")->IsShown());
    };
    openNew("Second.VQTDrawing");
    Choose(*Find("NewDrawing"), "ISO", "A4 ISO");
    Find("NewDrawing")->PressOk();
    EXPECT_EQ(CurrentWindow(), "Second");
    vqt::Idle();

    // A name without an extension is reported but does not stop the drawing. The panel is
    // confirmed untouched, so the sheet of 210 by 297 shows that the A4 chosen for the previous
    // drawing was remembered.
    openNew("Short");
    Find("NewDrawing")->PressOk();
    ExpectLog({"Bad document name."});
    EXPECT_EQ(VQTIDftSheetFormat_var(NewSheet())->GetSize(), (SheetSize{210, 297}));
    vqt::Idle();

    // Cancelling the panel removes the document it was opened for, and the previous drawing
    // becomes current again.
    openNew("Third.VQTDrawing");
    Find("NewDrawing")->PressCancel();
    EXPECT_EQ(Newest()->DisplayName(), "Short");
    EXPECT_EQ(VQTFrmEditor::GetCurrentEditor()->GetDocument(), Newest());
}

TEST_F(CreateDrawing, OpeningALinkedDocumentReusesItsWindow)
{
    const auto open = [](VQTDocument* linked) {
        vqt::StartCommand(new VQTDrwOpenLinkedDocCmd(linked));
        return std::pair(CurrentWindow(), VQTFrmLayout::GetCurrentLayout()->GetWindowList().size());
    };
    VQTDocument* const part = vqt::DocumentOf(Block());
    // The part has no window yet, so a second one is opened. The drawing already has its own,
    // which is brought back, and the count stays at 2. Null is reported and changes nothing.
    EXPECT_EQ(open(part), std::pair(part->DisplayName(), 2UL));
    EXPECT_EQ(open(document), std::pair(std::string("Drawing1"), 2UL));

    EXPECT_EQ(open(nullptr), std::pair(std::string("Drawing1"), 2UL));
    ExpectLog({"Bad argument"});
}

TEST_F(CreateDrawing, OpeningALinkedDocumentShowsThatCopyOfItsFileAndNoOther)
{
    const auto show = [](VQTDocument* linked) {
        vqt::StartCommand(new VQTDrwOpenLinkedDocCmd(linked));
        const VQTFrmWindow* const current = VQTFrmLayout::GetCurrentLayout()->GetCurrentWindow();
        return current->GetEditor()->GetDocument()->GetPath();
    };
    std::filesystem::create_directories(TemporaryPath("A"));
    std::filesystem::create_directories(TemporaryPath("B"));
    VQTDocument* const original = vqt::DocumentOf(Block());
    ASSERT_EQ(session.SaveAs(*original, TemporaryPath("A/bracket.VQTPart")), S_OK);
    // A plain file copy has the same file name and the same content, the identifier included, so
    // only the folder tells the two documents apart.
    std::filesystem::copy(TemporaryPath("A/bracket.VQTPart"), TemporaryPath("B/bracket.VQTPart"));
    VQTDocument_var copy;
    ASSERT_EQ(session.Open(TemporaryPath("B/bracket.VQTPart"), copy), S_OK);

    // Each is opened in a window of its own, and found there again.
    for (VQTDocument* const linked : {copy.Get(), original, copy.Get(), original})
        EXPECT_EQ(show(linked), linked->GetPath());
    // The window of the drawing and one for each of the two parts; the second round must not add
    // to them.
    EXPECT_EQ(VQTFrmLayout::GetCurrentLayout()->GetWindowList().size(), 3UL);
}

TEST_F(CreateDrawing, ALinkedDocumentWithoutIdentifierIsNotOpened)
{
    const std::filesystem::path saved = TemporaryPath("Block.VQTPart");
    const std::filesystem::path nameless = TemporaryPath("Nameless.VQTPart");
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(Block()), saved), S_OK);
    // Only the first identifier in the file is emptied, which has to be that of the document. The
    // check after opening confirms this before the test relies on it.
    WriteFile(nameless, std::regex_replace(Contents(saved), std::regex(R"( id="[0-9a-f]{32}")"), R"( id="")",
                                           std::regex_constants::format_first_only));
    VQTDocument_var linked;
    ASSERT_EQ(session.Open(nameless, linked), S_OK);
    ASSERT_EQ(linked->GetIdentifier(), "");

    vqt::StartCommand(new VQTDrwOpenLinkedDocCmd(linked));
    ExpectLog({"No Associated doc id on doc !"});
    EXPECT_EQ(CurrentWindow(), "Drawing1");
    EXPECT_EQ(VQTFrmLayout::GetCurrentLayout()->GetWindowList().size(), 1UL);
}

} // namespace
