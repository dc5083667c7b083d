/*
 * Checks when a drawing gets its default window at once and when it has to wait for the
 * new-drawing panel, and how its current sheet is rendered for the clipboard. The outcome depends
 * on the run state, which the tests set through GetRunState before they ask for a window, and on
 * whether the sheet has a format.
 */
#include "VQTDrwFrmEditor.h"
#include "dialog/Dialog.h"
#include "frame/ApplicationFrame.h"
#include "frame/DocumentEdit.h"
#include "frame/Journal.h"
#include "frame/Window.h"
#include "print/PrintImage.h"
#include "support/DrawingTest.h"

namespace {

class DefaultWindow : public DrawingTest {
protected:
    // Answers "none" where no window was made. Otherwise it checks that the new window has become
    // the current one.
    std::string TitleOfNewWindow()
    {
        VQTFrmEditor* const editor = VQTIEditor_var(document)->GetEditor();
        const VQTFrmWindow* const window = edit->CreateDefaultWindow(editor);
        if (!window) return "none";
        EXPECT_EQ(VQTFrmLayout::GetCurrentLayout()->GetCurrentWindow(), window);
        return window->GetBaseName();
    }

    VQTIDocumentEdit_var edit = document;
};

TEST_F(DefaultWindow, OpensAtOnceWhenThereIsNobodyToAskOrNothingToAskFor)
{
    for (const vqt::RunState& state :
         {vqt::RunState{.startMode = 1}, {.scriptOpensDocument = true}, {.scriptReplaying = true}}) {
        vqt::GetRunState() = state;
        EXPECT_EQ(TitleOfNewWindow(), "Drawing1");
    }
    // With the run state back at its defaults, the format alone is reason enough to open at once.
    // The title now carries the extension.
    vqt::GetRunState() = {};
    GiveFormat(sheet);
    EXPECT_EQ(TitleOfNewWindow(), "Drawing1.VQTDrawing");

    EXPECT_FALSE(edit->CreateDefaultWindow(nullptr));
    ExpectLog({"Invalid input editor"});
}

TEST_F(DefaultWindow, WaitsForThePanelWhileAUserIsThere)
{
    vqt::GetRunState().scriptReplaying = true;
    // Replaying alone would open the window at once, as the test above shows; with the log
    // started, the panel is shown instead.
    VQTIExecLogEnv::StartLog();
    EXPECT_EQ(TitleOfNewWindow(), "none");
    EXPECT_TRUE(vqt::GetMainWindow()->Find<VQTDialog>("NewDrawing"));
}

TEST_F(DefaultWindow, TheCurrentSheetIsRenderedWithOrWithoutAFormat)
{
    constexpr auto svg = static_cast<std::uint16_t>(vqt::ClipboardFormat::Svg);
    VQTISketch_var(sheet->GetMainView())->AddGeometry(vqt::Segment2D{{0, 0}, {50, 20}});
    const std::string contents = edit->RenderSheetFormat(svg).value();
    EXPECT_THAT(contents, testing::HasSubstr("<path"));
    GiveFormat(sheet);
    // value() throws if nothing was rendered, so this also shows that the sheet can be rendered
    // with a format.
    EXPECT_NE(edit->RenderSheetFormat(svg).value(), contents);

    HideInterface<VQTIPrintableDrafting>(sheet);
    EXPECT_FALSE(edit->RenderSheetFormat(svg));
    EXPECT_EQ(edit->GetDrawingPath().GetLeaf(), drawing);
}

} // namespace
