/*
 * Drives the Properties dialog with several kinds of element and checks what concerns the dialog
 * as a whole: its captions, its previews and its undo steps. The fixture prepares a view and a
 * section callout created on it, and the tests reach the controls through the helpers of the base
 * class. Where a test cancels the dialog, it runs the idle loop before it goes on.
 */
#include "PageTest.h"
#include "drafting/CalloutKinds.h"
#include "frame/UndoEngine.h"
#include "model/Container.h"

using testing::IsEmpty;

namespace {

class PropertiesDialog : public PageTest {
protected:
    /// Labels and buttons that show their own name, as they do when no catalogue has a title for them.
    static void CollectUntitled(const VQTDialog& widget, std::vector<std::string>& names)
    {
        const bool hasCaption = dynamic_cast<const VQTDlgLabel*>(&widget) ||
                                dynamic_cast<const VQTDlgToggle*>(&widget) ||
                                dynamic_cast<const VQTDlgPushButton*>(&widget);
        // A hidden widget ends the walk here, so its children are not searched either, even if
        // they count as shown themselves.
        if (!widget.IsShown()) return;
        if (hasCaption && !widget.GetName().empty() && widget.GetTitle() == widget.GetName())
            names.push_back(widget.GetName());
        for (const VQTDialog* const child : widget.GetChildren()) CollectUntitled(*child, names);
    }

    int CountCallouts() const
    {
        return VQTISpecObject_var(a)->GetFeatContainer()->ListMembers<VQTIDrwCallout>().Size();
    }

    VQTIView_var a = AddView();
    // Members are initialised in the order of declaration, so the view above exists by the time
    // the callout is created on it.
    VQTIDrwSectionCallout_var callout = vqt::CreateSectionCallout(a, AddView(), {{10, 0}, {10, 40}}, "A");
};

TEST_F(PropertiesDialog, EveryCaptionOfThePagesAndTheirPanelsHasAText)
{
    Open({a, callout, VQTI2DDetail_var(AddDetail())->Instantiate(AddDrawnView())});
    EXPECT_EQ(dialog->GetChildren().size(), 3);
    for (const int mode : {2, 3}) {
        EXPECT_TRUE(Combo("combViewMod").Choose(mode));
        Press("GenerationModeOption");
        std::vector<std::string> untitled;
        CollectUntitled(*dialog, untitled);
        EXPECT_THAT(untitled, IsEmpty());
        // The next pass presses the option button again and looks the panel up by name, so the
        // panel of this mode is closed first.
        Control<VQTDlgDialog>("GenModOptPanel").PressCloseBox();
    }
}

TEST_F(PropertiesDialog, ThePreviewOfACalloutStaysOutOfTheUndoLog)
{
    VQTDiaNoEngine& engine = *editor->GetNoEngine();
    // Chooses a thickness without Apply, which leaves it a mere preview.
    const auto preview = [this](int thickness) {
        Open({callout});
        Control<VQTComboWeight>("_comboThickness2").Choose(thickness);
    };
    const int original = callout->GetThickness();
    preview(7);
    Apply();
    preview(6); // Replaces a dialog that is still open.
    dialog->PressCancel();
    vqt::Idle();

    // One undo leads from 7 straight back to the original thickness, so the cancelled preview of 6
    // left no step on top of the applied one.
    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(std::pair(callout->GetThickness(), CountCallouts()), std::pair(original, 1));
    preview(5);
    dialog->PressCancel();
    vqt::Idle();
    // The redo has to survive the preview of 5 and its cancel; a new step in the log would have
    // discarded it.
    EXPECT_TRUE(engine.Redo());
    EXPECT_EQ(std::pair(callout->GetThickness(), CountCallouts()), std::pair(7, 1));
}

TEST_F(PropertiesDialog, AnApplyIsATitledStepOnlyIfItChangesSomethingAlsoAfterAnUndo)
{
    vqt::UndoLog& log = editor->GetNoEngine()->GetLog();
    Open({a});
    Apply();
    EXPECT_THAT(log.GetUndoTitles(), IsEmpty());

    Scale().Type("0.5");
    Apply();
    EXPECT_TRUE(log.Undo());
    Scale().Type("0.25");
    Apply();
    // The step with 0.5 was undone before 0.25 was applied, so one title remains, not two.
    EXPECT_EQ(log.GetUndoTitles(), std::vector<VQTUnicodeString>{"Properties"});
    EXPECT_TRUE(log.Undo());
    EXPECT_EQ(a->GetMakeUp()->GetScale(), 1.0);
    EXPECT_FALSE(log.CanUndo());
}

TEST_F(PropertiesDialog, EveryPageLeavesWhatAnUndoRemovedAloneAndKeepsTheRedo)
{
    struct Case {
        std::string page;
        std::function<VQTBaseUnknown_var()> make;
        std::function<void()> edit;
        std::function<double(const IUnknown*)> read;
    };
    const VQTI2DDetail_var detail = AddDetail();
    const VQTIView_var b = AddView();
    const std::vector<Case> cases{
        {"instance", [&] { return VQTBaseUnknown_var(detail->Instantiate(b)); },
         [this] { Scale("ScaleEditor").Type("3"); },
         [](const IUnknown* ditto) { return VQTI2DDitto_var(ditto)->GetMatrix().first.x; }},
        {"callout",
         [&] {
             return VQTBaseUnknown_var(vqt::CreateSectionCallout(a, b, {{0, 0}, {0, 40}}, "B"));
         },
         [this] { Control<VQTComboWeight>("_comboThickness2").Choose(7); },
         [](const IUnknown* section) { return double(VQTIDrwProfileCallout_var(section)->GetThickness()); }},
        {"view", [this] { return VQTBaseUnknown_var(AddDrawnView()->GetMakeUp()); }, [this] { Scale().Type("0.5"); },
         [](const IUnknown* makeUp) { return VQTIDftViewMakeUp_var(makeUp)->GetScale(); }},
    };

    VQTDiaNoEngine& undo = *editor->GetNoEngine();
    for (const Case& row : cases) {
        // The element gets a transaction of its own, so that the undo below removes it but keeps
        // the view and the detail made before the loop.
        undo.NewTransaction();
        const VQTBaseUnknown_var element = row.make();
        const double before = row.read(element);
        Open({element});
        undo.Undo();
        row.edit();
        Apply();
        EXPECT_EQ(row.read(element), before) << row.page;
        EXPECT_TRUE(undo.GetLog().CanRedo()) << row.page;
        dialog->PressCancel();
        vqt::Idle();
    }
}

} // namespace
