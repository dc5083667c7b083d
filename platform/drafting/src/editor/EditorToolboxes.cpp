/*
 * Gives drafting commands their way to the editor, window, viewer and workshop they act on. The
 * functions start either from what is current in the session or from an object whose editor they
 * look up, and answer null, false or a failure code, or do nothing, where that leads nowhere. The
 * only state kept here is the session's list of insensitive sheets.
 */
#include "drafting/EditorToolboxes.h"

#include "drafting/DrawingEditor.h"
#include "drafting/Sheet.h"
#include "drafting/View.h"
#include "frame/UndoEngine.h"
#include "model/Document.h"
#include "runtime/SessionLocal.h"
#include "visualisation/Viewer.h"
#include "visualisation/Visu.h"

namespace {

// A type of its own, because SessionLocal is asked for its object by type alone: a bare vector
// could be shared with other code.
struct InsensitiveSheets : std::vector<VQTBaseUnknown_WR> {};

VQTIView_var CurrentViewOf(const VQTIDrawing* drawing)
{
    const VQTISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr;
    return sheet ? sheet->GetCurrentView() : nullptr;
}

VQTFrmWindow* CurrentWindow()
{
    const VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    return layout ? layout->GetCurrentWindow() : nullptr;
}

} // namespace

VQTPathElement VQTDftEditorToolbox::GetUIActivePath()
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    return editor ? editor->GetUIActiveObject() : VQTPathElement();
}

VQTBaseUnknown_var VQTDftEditorToolbox::FindWorkingForm()
{
    // Looks along the active path, so the answer is null when what is active does not lie under a
    // drawing, even if the editor has one open.
    return GetUIActivePath().FindElement<VQTIDrawing>().Identity();
}

VQTIView_var VQTDftEditorToolbox::GetActiveWorkingView()
{
    return CurrentViewOf(GetActiveWorkingForm());
}

HRESULT VQTDftEditorToolbox::SetCurrentWorkshop(const VQTString& workshop)
{
    VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (!editor) return E_FAIL;
    editor->SetWorkshop(workshop);
    return S_OK;
}

HRESULT VQTDftEditorToolbox::LaunchUpdateWorkshopCmd(VQTIDrawing* drawing, VQTFrmEditor* editor)
{
    if (!drawing || !editor) return E_INVALIDARG;
    // The callout workshop is left alone. Elsewhere the current view decides: a background view
    // gives the background workshop, while any other view, or none, gives the views workshop.
    if (editor->GetWorkshop() != vqt::kCalloutWorkshop) {
        const VQTIView_var view = CurrentViewOf(drawing);
        const bool inBackground = view && view->GetViewType() == DrwViewType::Background;
        editor->SetWorkshop(inBackground ? vqt::kBackgroundWorkshop : vqt::kViewsWorkshop);
    }
    // Raised even when the workshop stayed the same, so a listener cannot take it as a sign of
    // change.
    vqt::RaiseEvent(editor, WorkshopUpdatedEvent());
    return S_OK;
}

HRESULT VQTDftEditorToolbox::EmptyUndoLog(const IUnknown* context)
{
    const VQTDocument* document = vqt::DocumentOf(context);
    if (!document) {
        // A context that leads to no document may be an editor itself. Only when it is not does
        // the current editor stand in; a named editor without a document ends in E_FAIL.
        const VQTFrmEditor* const named = vqt::As<VQTFrmEditor>(context);
        const VQTFrmEditor* const editor = named ? named : VQTFrmEditor::GetCurrentEditor();
        document = editor ? editor->GetDocument() : nullptr;
    }
    if (!document) return E_FAIL;
    document->GetUndoLog().Empty();
    return S_OK;
}

VQTFrmWindow* VQTDfuWindowToolbox::GetWindowFromLinkable(const IUnknown* object)
{
    const VQTFrmEditor* const editor = vqt::FindEditorOf(object);
    if (!editor || editor->GetWindowCount() == 0) return nullptr;
    VQTFrmWindow* const current = CurrentWindow();
    // The current window wins if it belongs to the object's editor. Otherwise the editor's first
    // window serves, which exists because the count was checked above.
    return current && current->GetEditor() == editor ? current : editor->GetWindows().front();
}

bool VQTDfuWindowToolbox::GetSpecsTreeVisibility()
{
    // A current window of another kind counts as showing no tree, and the setter below leaves it
    // untouched.
    const auto* const window = vqt::As<VQTGraphAndDrwWindow>(CurrentWindow());
    return window && window->IsSpecsTreeVisible();
}

void VQTDfuWindowToolbox::SetSpecsTreeVisibility(bool visible)
{
    if (auto* const window = vqt::As<VQTGraphAndDrwWindow>(CurrentWindow())) window->SetSpecsTreeVisible(visible);
}

VQTDfuWindowToolbox::SheetSensitivity VQTDfuWindowToolbox::GetSheetSensitivity(const IUnknown* sheet)
{
    // Uses IsEqual because two interface pointers to one sheet may differ in address. A null sheet
    // matches nothing and so comes out as sensitive.
    const auto isIt = [sheet](const VQTBaseUnknown_WR& listed) { return sheet && sheet->IsEqual(listed.Get()); };
    return std::ranges::any_of(vqt::SessionLocal<InsensitiveSheets>(), isIt) ? SheetSensitivity::Insensitive
                                                                             : SheetSensitivity::Sensitive;
}

void VQTDfuWindowToolbox::SetSheetSensitivity(const IUnknown* sheet, SheetSensitivity sensitivity)
{
    if (!sheet) return;
    std::vector<VQTBaseUnknown_WR>& insensitive = vqt::SessionLocal<InsensitiveSheets>();
    // Erased whatever the new value is, so a sheet marked insensitive twice is still listed once,
    // and one call makes it sensitive again.
    std::erase(insensitive, VQTBaseUnknown_WR(sheet->GetImpl()));
    if (sensitivity == SheetSensitivity::Insensitive) insensitive.emplace_back(sheet->GetImpl());
}

vqt::List<VQTISheet_var> VQTDfuWindowToolbox::GetSheetsAsDisplayed(VQTIDrawing* drawing)
{
    if (!drawing) return {};
    auto sheets = vqt::Select<VQTISheet>(drawing->GetSheetList());
    // Detail sheets go last, and both groups keep the drawing's order: A, detail D, B becomes A,
    // B, D.
    std::ranges::stable_partition(sheets, [](const VQTISheet* sheet) { return !sheet->IsDetail(); });
    return sheets;
}

VQTViewer* VQTDfuViewerToolbox::GetCurrentViewer()
{
    return CurrentWindow() ? CurrentWindow()->GetViewer() : nullptr;
}

void VQTDfuViewerToolbox::ApplyBackgroundColorOnViewer(VQTISheet* sheet)
{
    const VQTFrmEditor* const editor = vqt::FindEditorOf(sheet);
    // Only the current sheet may colour the windows, since that is the one they show.
    if (!editor || !sheet->IsCurrent()) return;
    for (VQTGraphAndDrwWindow* window : vqt::Select<VQTGraphAndDrwWindow>(editor->GetWindows())) {
        window->UpdateWindowBackgroundColor(*sheet);
    }
}

void VQTDfuViewerToolbox::ApplyThicknessAndLinetypesOnDrawing(const VQTIDrawing* drawing,
                                                              const vqt::List<double>& lineWidths)
{
    const VQTFrmEditor* const editor = vqt::FindEditorOf(drawing);
    if (!editor) return;
    for (VQTFrmWindow* window : editor->GetWindows()) {
        VQTViewer* const viewer = window->GetViewer();
        // A window without a viewer is passed over, and the others still get the new widths.
        if (!viewer) continue;
        viewer->SetLineWidths(lineWidths);
        viewer->Draw();
    }
}

HRESULT VQTDfuViewerToolbox::ReframeOnObject(const IUnknown* object, int margin)
{
    VQTFrmWindow* const window = VQTDfuWindowToolbox::GetWindowFromLinkable(object);
    auto* const viewer = window ? vqt::As<VQT2DViewer>(window->GetViewer()) : nullptr;
    // Only its make-up knows where on the sheet a view lies.
    const VQTIView_var view = object;
    const auto* const rep = viewer ? vqt::As<VQT2DRep>(vqt::RepOf(view ? view->GetMakeUp().Get() : object)) : nullptr;
    // A representation is looked for only where there is a 2D viewer, so this one check covers
    // both and the viewer can be used below.
    if (!rep) return E_FAIL;

    viewer->ReframeOn(rep->GetBoundingElement(), margin);
    viewer->Draw();
    return S_OK;
}

void VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(const IUnknown* object)
{
    // Only raises an event on the current layout, with the object, or null, as its subject; the
    // redrawing is up to whoever listens.
    vqt::RaiseEvent(VQTFrmLayout::GetCurrentLayout(), RedrawEvent(), nullptr, object ? object->GetImpl() : nullptr);
}
