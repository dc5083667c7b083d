/*
 * Brings a detail to the screen and settles how it behaves as a view and as geometry. Activation
 * first opens or raises the editor of the detail's document, then makes the detail the current
 * view of its sheet and that sheet the current one of its drawing. The other two classes extend
 * the same element type with inherited behaviour or fixed answers and share no state with it.
 */
#include "Registration.h"
#include "drafting/DetailServices.h"
#include "drafting/Sheet.h"
#include "drafting/View.h"
#include "drafting/ViewVisu.h"
#include "frame/Editor.h"
#include "frame/Window.h"
#include "model/Document.h"
#include "model/Persistency.h"
#include "sketcher/ElementProperties.h"

class VQTDetailActivation final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDetailActivation);

    HRESULT ActivateDetail();
};

VQT_DEFINE_CLASS(VQTDetailActivation, CodeExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TIE(VQTIObjVisualization, VQTDetailActivation);

namespace {

// Does nothing without a current layout or when no window shows this editor. If several do, the
// first in the list is raised.
void BringToFront(const VQTFrmEditor& editor)
{
    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!layout) return;
    const std::vector<VQTFrmWindow*> windows = layout->GetWindowList();
    const auto found = std::ranges::find(windows, &editor, &VQTFrmWindow::GetEditor);
    if (found != windows.end()) layout->SetCurrentWindow(*found);
}

HRESULT ShowEditorOf(const VQTILinkableObject_var& element)
{
    const VQTIEditor_var document = element ? element->GetDocument() : nullptr;
    VQTFrmEditor* const editor = document ? document->GetEditor() : nullptr;
    const vqt::Ref<VQTInit> init = document;
    if (!editor || !init) return E_FAIL;

    // Taken before the calls below, so that the choice rests on the windows the editor had when
    // the request came, not on what initialising may have opened.
    const bool hadWindow = editor->GetWindowCount() > 0;
    init->Init(true);
    editor->Init();
    editor->Activate();
    if (hadWindow) {
        BringToFront(*editor);
    } else {
        editor->CreateDefaultWindow();
    }
    return S_OK;
}

} // namespace

HRESULT VQTDetailActivation::ActivateDetail()
{
    if (FAILED(ShowEditorOf(GetImpl()))) return E_FAIL;

    // Each step needs the one before: the view leads to the sheet, the sheet to the drawing. A
    // failure here undoes nothing, so the editor may be in front although E_FAIL is returned.
    const VQTIView_var view = GetImpl();
    const VQTISheet_var sheet = view ? view->GetSheet() : nullptr;
    if (!sheet) return E_FAIL;
    sheet->SetCurrentView(view);
    const VQTIDrawing_var drawing = sheet->GetDrawing();
    if (!drawing) return E_FAIL;
    drawing->SetCurrentSheet(sheet);
    return S_OK;
}

/// A detail takes part in the display exactly as a view does.
class VQTDrwDetailExtIVisuHierarchy final : public VQTViewExtIVisuHierarchy {
    VQT_DECLARE_CLASS(VQTDrwDetailExtIVisuHierarchy);
};

VQT_DEFINE_CLASS(VQTDrwDetailExtIVisuHierarchy, CodeExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TIE(VQTIVisuHierarchy, VQTDrwDetailExtIVisuHierarchy);

/// A detail is always ordinary geometry.
class VQTDrwDetailProperties final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDetailProperties);

    HRESULT GetTypeFlags(unsigned char& flags) const
    {
        flags = EltType_GEOM;
        return S_OK;
    }

    HRESULT GetUse(ElementUse& use) const
    {
        use = ElementUse::Standard;
        return S_OK;
    }

    // Type and use are constants here, so there is nothing to reset and success is the whole
    // answer.
    HRESULT ResetToStandard() { return S_OK; }
};

VQT_DEFINE_CLASS(VQTDrwDetailProperties, CodeExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TIE(VQTI2DProperties, VQTDrwDetailProperties);
