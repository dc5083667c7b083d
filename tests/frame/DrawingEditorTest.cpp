/*
 * Exercises the editor of a drawing document together with its windows: naming, undo, activation,
 * document events, printing and the selection sets. The tests act on the editor, window and sheet
 * that the base fixture supplies, and often watch an event recorder, whose count grows over the
 * whole test and is not reset between steps. Several close a window or the editor halfway to see
 * what still happens afterwards, so later steps depend on earlier ones. The last test sends
 * removed elements through one shared check of the three sets that can hold them.
 */
#include "drafting/DeletedElements.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/automation/View.h"
#include "frame/UndoEngine.h"
#include "print/PrintImage.h"
#include "runtime/Settings.h"
#include "sketcher/SketcherSettings.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"
#include "visualisation/Viewer.h"

namespace {

class DrawingEditor : public EditorTest {
protected:
    void ChangeAndUndo()
    {
        // The new transaction confines undo to the scale change, which is then ready for a later
        // redo.
        editor->GetNoEngine()->NewTransaction();
        sheet->SetScale(2);
        ASSERT_TRUE(editor->GetNoEngine()->Undo());
    }
};

TEST_F(DrawingEditor, OpensAWindowNamedAfterTheDocument)
{
    EXPECT_EQ(VQTFrmLayout::GetCurrentLayout()->GetCurrentWindow(), window);
    EXPECT_EQ(window->GetBaseName(), "Drawing1");
    EXPECT_EQ(frame.GetCurrentWorkbench(), "Drw");

    // The extension is cut from the title by what it says, not by its length: ".VQTDrawing" has
    // eleven characters, as has "ElevenChars", which must come through whole.
    for (const auto& [name, title] : {std::pair{"Étude.VQTDrawing", "Étude"}, {"ElevenChars", "ElevenChars"}}) {
        EXPECT_EQ(OpenEditor(session.New("VQTDrawing", name))->GetWindows().at(0)->GetBaseName(), title);
    }

    // Starts out filled, so that a failing call which reset it to null would show.
    VQTFrmWindow* untouched = window;
    EXPECT_EQ(editor->InstanciateDraftingWindow(document, untouched), E_UNEXPECTED);
    EXPECT_EQ(untouched, window);
    ExpectLog({"NULL handler"});
}

TEST_F(DrawingEditor, UndoRefreshesOnceForAsLongAsAWindowIsLeft)
{
    const VQTViewer& viewer = *window->GetViewer();
    VQTFrmWindow* const second = editor->CreateDefaultWindowforMacro("JIS");
    VQTFrmLayout::GetCurrentLayout()->SetCurrentWindow(window);
    const EventRecorder updates(editor, VQTDftEditorToolbox::WorkshopUpdatedEvent());

    VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting("BackgroundColorRed", 10);
    // Overwrites the background of the viewer, so that the red of 10 must have been read from the
    // setting during the undo.
    window->GetViewer()->SetBackgroundColor({});
    ChangeAndUndo();
    EXPECT_EQ(viewer.GetBackground().colour.red, 10);
    // Two windows are open, yet one undo gives one update.
    EXPECT_EQ(updates.Count(), 1);

    second->PressCloseBox();
    editor->GetNoEngine()->Redo();
    EXPECT_EQ(updates.Count(), 2);

    // With the last window gone, the undo must not send a further update.
    window->PressCloseBox();
    editor->GetNoEngine()->Undo();
    EXPECT_EQ(updates.Count(), 2);
}

TEST_F(DrawingEditor, UndoWithoutCurrentSheetStillUpdatesTheWorkshop)
{
    // ChangeAndUndo works on the fixture's own sheet, so it still has something to change when the
    // drawing has no current one.
    drawing->SetCurrentSheet(nullptr);
    const EventRecorder updates(editor, VQTDftEditorToolbox::WorkshopUpdatedEvent());
    ChangeAndUndo();
    ExpectLog({"NULL handler"});
    EXPECT_EQ(updates.Count(), 1);
}

TEST_F(DrawingEditor, DocumentKeepsItsEditorUntilThatHasClosed)
{
    const VQTIEditor_var access = document;
    // Opening and closing an editor for another document must not disturb the one that this
    // document answers with.
    OpenEditor(session.New("VQTDrawing", "Other.VQTDrawing"))->Close();
    EXPECT_EQ(access->GetEditor(), editor);

    editor->Close();
    EXPECT_NE(access->GetEditor(), editor);
}

TEST_F(DrawingEditor, DocumentEventsRedrawTheTree)
{
    const EventRecorder redraws(VQTFrmLayout::GetCurrentLayout(), VQTDfuSpecsTreeToolbox::RedrawEvent());
    ASSERT_EQ(session.SaveAs(*document, TemporaryPath("Saved.VQTDrawing")), S_OK);
    EXPECT_EQ(redraws.Count(), 1);

    editor->Close();
    vqt::RaiseEvent(document, VQTIDocEvents::SaveLoadEvent());
    EXPECT_EQ(redraws.Count(), 1) << "There is no editor.";
    // Unlike the save event before it, this one redraws the tree with the editor closed, and the
    // document has an editor again afterwards.
    vqt::RaiseEvent(document, VQTIDocEvents::EditLinksEvent());
    EXPECT_EQ(redraws.Count(), 2);
    EXPECT_NE(vqt::FindEditorOf(document), nullptr);
}

TEST_F(DrawingEditor, ActivationInstallsTheSketcherSettingsAndFindsAView)
{
    editor->Deactivate();
    EXPECT_EQ(VQTSketcherSettings::GetSketcherSettings(), nullptr);
    // Whether this sheet is the current one or there is none, activation must make the main view
    // current when the sheet has no current view.
    for (VQTISheet* current : {sheet.Get(), static_cast<VQTISheet*>(nullptr)}) {
        drawing->SetCurrentSheet(current);
        sheet->SetCurrentView(nullptr);
        editor->Activate();
        EXPECT_EQ(sheet->GetCurrentView(), sheet->GetMainView());
    }

    // Once a drawn view exists, activation leaves a sheet without a current view as it is, in
    // contrast to the loop above.
    const VQTIView_var view = AddDrawnView();
    sheet->SetCurrentView(nullptr);
    editor->Activate();
    EXPECT_EQ(sheet->GetCurrentView(), nullptr);
    sheet->SetCurrentView(view);
    editor->Activate();
    EXPECT_EQ(VQTDfsViewActivationToolbox::GetActivationState(view), ActivationState::Active);

    VQTSketcherSettings* settings = nullptr;
    EXPECT_EQ(VQTISketcherSettings_var(drawing)->GetCurrentSettings(&settings), S_OK);
    // Null is ruled out separately, since two null pointers would compare equal too.
    EXPECT_TRUE(settings && settings == VQTSketcherSettings::GetSketcherSettings());
    EXPECT_EQ(VQTISketcherSettings_var(drawing)->GetCurrentSettings(nullptr), E_INVALIDARG);
}

TEST_F(DrawingEditor, HasNoContextualMenuInTheMockUpApplication)
{
    EXPECT_NE(editor->GetContextualMenu(), nullptr);
    frame.SetApplicationName("DMU");
    EXPECT_EQ(editor->GetContextualMenu(), nullptr);
}

TEST_F(DrawingEditor, WindowPrintsItsViewerUnderTheDocumentsName)
{
    const VQTIPrintable_var printable = window;
    EXPECT_EQ(printable->CreatePrintableImage()->GetDescription(), "Drawing1.VQTDrawing");
    // The window depends on its viewer for the image, so without that interface the answer is
    // null.
    HideInterface<VQTIPrintable>(window->GetViewer());
    EXPECT_EQ(printable->CreatePrintableImage(), nullptr);
}

// Puts many ways of losing an element through one check. Each pass places a view that stays in all
// three sets, lets the road add and remove something else, and expects just that view to be left.
// A stale entry fails the test, and so does a set that was simply emptied.
TEST_F(DrawingEditor, WhatIsRemovedLeavesTheSelectionTheHighlightAndThePreselectionByEveryRoad)
{
    VQTDiaNoEngine& undo = *editor->GetNoEngine();
    const auto sets = [this] { return std::array<VQTSO*, 3>{editor->GetCSO(), editor->GetHSO(), editor->GetPSO()}; };
    /// A new view and a line in it.
    const auto addView = [this] {
        const VQTIView_var view = AddDrawnView();
        return VQTListValVQTBaseUnknown_var{view, VQTISketch_var(view)->AddGeometry(vqt::Segment2D{{0, 0}, {10, 0}})};
    };
    const auto selectAndHighlight = [&](const VQTListValVQTBaseUnknown_var& elements) {
        for (VQTSO* set : sets()) {
            for (const VQTBaseUnknown* element : elements) set->AddElement(VQTPathElement::To(element));
        }
        // Lists count from 1, so for a list from addView this is the view. The line in it was put
        // into the sets as well and has to leave them along with the view.
        return elements[1];
    };
    const auto firstEdge = [this] {
        return VQTIHlrView_var(VQTIDrwResult_var(AddGeneratedView())->GetResult())->GetDrawItems()[1];
    };
    // The header acts on the whole selection, so what else was selected is put back afterwards.
    const auto pressOn = [&](std::string_view header, const VQTBaseUnknown_var& element) {
        const VQTListValVQTBaseUnknown_var selected = editor->GetCSO()->GetElements();
        editor->GetCSO()->Empty();
        selectAndHighlight({element});
        Start(header);
        vqt::Idle();
        for (const VQTBaseUnknown* path : selected) editor->GetCSO()->AddElement(path);
    };
    struct Road {
        const char* name;
        std::function<void()> remove;
    };
    for (const auto& [name, remove] : std::vector<Road>{
             {"command", [&] { VQTDftModelToolbox::DeleteSpec(selectAndHighlight(addView())); }},
             {"script", [&] { OVRINDrawingViews_var(sheet)->Remove(AliasOf(selectAndHighlight(addView()))); }},
             {"undo",
              [&] {
                  // Begun before the view is made, so that undo takes the view away.
                  undo.NewTransaction();
                  selectAndHighlight(addView());
                  undo.Undo();
              }},
             {"redo",
              [&] {
                  const VQTListValVQTBaseUnknown_var drawn = addView();
                  // Begun after the view is drawn, so that undo brings the deleted view back
                  // instead of removing it. The sets are filled after the undo, because it is the
                  // redo that has to clear them.
                  undo.NewTransaction();
                  VQTDftModelToolbox::DeleteSpec(drawn[1]);
                  undo.Undo();
                  selectAndHighlight(drawn);
                  undo.Redo();
              }},
             {"redo of a deleted generated edge",
              [&] {
                  const VQTIHlrView_var result = VQTIDrwResult_var(AddGeneratedView())->GetResult();
                  const VQTIGenDrwDelete_var edge = result->GetDrawItems()[1];
                  undo.NewTransaction();
                  edge->Delete();
                  undo.Undo();
                  selectAndHighlight({edge});
                  undo.Redo();
              }},
             {"Delete header on a generated edge", [&] { pressOn("Delete", firstEdge()); }},
             {"Cut header on a generated edge", [&] { pressOn("Cut", firstEdge()); }},
             {"closing the drawing that lends the component of a picked instance",
              [&] {
                  const VQTDocument_var lender = session.New("VQTDrawing", "Lender");
                  const VQTIDrawing_var lending = vqt::DrawingOf(lender);
                  const VQTIDrwFactory_var factory = VQTISpecObject_var(lending)->GetFeatContainer();
                  const VQTISheet_var details = factory->CreateSheet();
                  lending->AddSheet(details, SheetKind::Detail);
                  const VQTIDftViewMakeUp_var makeUp = factory->CreateDetail();
                  details->AddView(makeUp);
                  const VQTISpecObject_var circle = VQTISketch_var(makeUp->GetView())->AddGeometry(vqt::Arc2D{{}, 1});
                  const VQTI2DDitto_var instance =
                      VQTI2DDetail_var(makeUp->GetView())->Instantiate(VQTISketch_var(AddDrawnView()));
                  // The instance belongs to the test's own drawing and outlives the lender, while
                  // the circle at the end of the path goes with it. The path has to leave the sets
                  // even though its first element remains.
                  const vqt::Ref<VQTPathElement> picked = VQTPathElement::To(instance);
                  picked->AddChildElement(circle);
                  for (VQTSO* set : sets()) set->AddElement(picked);
                  session.Remove(*lender);
              }},
         }) {
        const VQTIView_var kept = AddDrawnView();
        for (VQTSO* set : sets()) {
            set->Empty();
            set->AddElement(VQTPathElement::To(kept));
        }
        remove();
        for (const VQTSO* set : sets()) {
            EXPECT_EQ(set->GetLeaves(), VQTListValVQTBaseUnknown_var{kept->GetImpl()}) << name;
        }
    }
}

} // namespace
