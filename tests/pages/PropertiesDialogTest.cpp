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
        Control<VQTDlgDialog>("GenModOptPanel").PressCloseBox();
    }
}

TEST_F(PropertiesDialog, ThePreviewOfACalloutStaysOutOfTheUndoLog)
{
    VQTDiaNoEngine& engine = *editor->GetNoEngine();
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

    EXPECT_TRUE(engine.Undo());
    EXPECT_EQ(std::pair(callout->GetThickness(), CountCallouts()), std::pair(original, 1));
    preview(5);
    dialog->PressCancel();
    vqt::Idle();
    EXPECT_TRUE(engine.Redo());
    EXPECT_EQ(std::pair(callout->GetThickness(), CountCallouts()), std::pair(7, 1));
}

} // namespace
