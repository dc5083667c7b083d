#include "frame/ApplicationFrame.h"
#include "frame/CommandAccess.h"
#include "frame/CommandHeader.h"
#include "frame/CommandSelector.h"
#include "frame/Editor.h"
#include "frame/UndoEngine.h"
#include "frame/Window.h"
#include "model/Container.h"
#include "model/Session.h"
#include "support/EventRecorder.h"
#include "support/RecordingCommands.h"
#include "support/SessionTest.h"

namespace {

const vqt::LateTypes kNotebook{"VQTDocument", {"Notebook"}};

class Frame : public SessionTest {
protected:
    Frame() { editor->Activate(); }

    static VQTCommand* Start(const char* name, VQTCommandMode mode)
    {
        auto* const command = new VQTCommand(name, mode);
        vqt::StartCommand(command);
        return command;
    }

    VQTDocument_var document = VQTDocument::Create("Notebook", "Notes");
    VQTFrmEditor* editor = new VQTFrmEditor(document);
};

TEST_F(Frame, SharedCommandInterruptsAndExclusiveCommandCancels)
{
    VQTCommand* const first = Start("First", VQTCommandMode::Exclusive);
    VQTCommand* const help = Start("Help", VQTCommandMode::Shared);
    EXPECT_FALSE(first->IsActive());

    VQTString stoppedAtResumption;
    vqt::AddCallback(first, first, VQTCommand::Activated(),
                     [&](const vqt::Event&) { stoppedAtResumption = VQTSysGetLastStoppedCommand()->GetName(); });
    help->RequestDelayedDestruction();
    vqt::Idle();
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(stoppedAtResumption, "Help");

    VQTCommand* const second = Start("Second", VQTCommandMode::Exclusive);
    EXPECT_TRUE(first->IsDestructionRequested());
    EXPECT_EQ(vqt::GetCurrentCommand(), second);
}

TEST_F(Frame, CommandThatDeclinesToRunTwiceSparesItsTwin)
{
    struct Declining : VQTCommand {
        using VQTCommand::VQTCommand;
        VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override { return Cancel(nullptr, nullptr); }
    };
    VQTCommand* const first = Start("Print", VQTCommandMode::Exclusive);
    vqt::StartCommand(new Declining("Print", VQTCommandMode::Exclusive));
    vqt::Idle();
    EXPECT_TRUE(first->IsActive());

    Start("Print", VQTCommandMode::Exclusive);
    EXPECT_TRUE(first->IsDestructionRequested());
}

TEST_F(Frame, EachCommandIsOneStepOfUndo)
{
    document->CreateRootContainer("Pages");
    for (const char* name : {"First", "Second"}) {
        Start(name, VQTCommandMode::Exclusive);
        document->GetRoot()->CreateFeature(vqt::kFeatureType);
    }
    const EventRecorder undos(editor->GetNoEngine(), VQTAfterUndoNotif::ClassName());
    ASSERT_TRUE(editor->GetNoEngine()->Undo());
    EXPECT_EQ(document->GetRoot()->GetFeatures().Size(), 1);
    EXPECT_EQ(undos.Count(), 1);
}

TEST_F(Frame, EditorEndsWithItsDocumentAndTakesWindowsAndCommandsAlong)
{
    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    const vqt::Weak<VQTFrmWindow> window = new VQTFrmWindow("Window", editor);
    layout->SetCurrentWindow(window.Get());
    const vqt::Weak<VQTCommand> command = Start("Edit", VQTCommandMode::Exclusive);
    const vqt::Weak<VQTFrmEditor> closing = editor;

    VQTSession::GetPtrSession()->Remove(*document);
    EXPECT_EQ(VQTFrmEditor::GetCurrentEditor(), nullptr);
    EXPECT_EQ(layout->GetCurrentWindow(), nullptr);
    vqt::Idle();
    EXPECT_FALSE(window || command || closing);
}

TEST_F(Frame, SelectionHoldsEqualPathsOnce)
{
    VQTCSO& selection = *editor->GetCSO();
    VQTPathElement path(document);
    EXPECT_TRUE(selection.AddElement(&path));
    EXPECT_FALSE(selection.AddElement(vqt::Make<VQTPathElement>(document)));

    path.AddChildElement(editor);
    EXPECT_TRUE(selection.AddElement(&path));
    EXPECT_TRUE(selection.RemoveElement(vqt::Make<VQTPathElement>(document)));
    EXPECT_EQ(vqt::SelectedLeaves(), VQTListValVQTBaseUnknown_var{editor});
}

TEST_F(Frame, StarterStartsTheOldestHeaderOfItsIdentifierWhileThatIsAvailable)
{
    RECORD_COMMANDS_OF("ScribbleCmd");
    int first = 0;
    auto* const header = new VQTCommandHeader("Scribble", "Notes", "ScribbleCmd", &first);
    new VQTCommandHeader("Scribble", "Notes", "ScribbleCmd", nullptr);
    const auto starter = vqt::Make<VQTCmdStarter>("ScribbleStr", VQTCmdAccess::Volatile);
    starter->SetCommand("Scribble");

    header->BecomeUnavailable();
    EXPECT_EQ(starter->Press(), nullptr);
    header->BecomeAvailable();
    ASSERT_NE(starter->Press(), nullptr);
    EXPECT_EQ(RecordingCommand::List().at(0)->argument, &first);

    starter->Press();
    vqt::Idle();
    EXPECT_TRUE(header->IsCommandActive()) << "The end of the first command is not that of the second.";
}

} // namespace
