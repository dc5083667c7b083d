#include "Registration.h"
#include "VQTDrwIsolateServices.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "frame/ApplicationFrame.h"
#include "frame/UndoEngine.h"
#include "mechanical/Modeler.h"
#include "runtime/Messages.h"

#include <ranges>

namespace {

/// Isolates elements one by one, and keeps what has to be done once all have been.
struct Isolation {
    bool changed = false;
    VQTIDrawing_var redrawRoot;

    void Isolate(VQTBaseUnknown* element)
    {
        vqt::SetBusyCursor();
        if (const VQTIView_var view = element) {
            IsolateView(view);
        } else if (const VQTIDrawing_var drawing = element) {
            IsolateDrawing(drawing);
        } else if (const VQTIIsolate_var other = element) {
            changed = true;
            other->Isolate();
        }
    }

private:
    void IsolateView(const VQTIView_var& view)
    {
        const VQTISheet_var sheet = view->GetSheet();
        if (!sheet) return;
        const HRESULT result = VQTDrwIsolateServices::IsolateView(view);
        if (SUCCEEDED(result)) {
            NoteChangeIn(sheet->GetDrawing());
            VQTDfsVisuEventsToolbox::DispatchModify(sheet);
        }
        Report(result);
    }

    /// Even when one view fails the others lose their links, so a drawing always counts as changed.
    void IsolateDrawing(const VQTIDrawing_var& drawing)
    {
        const HRESULT result = VQTDrwIsolateServices::IsolateDrawing(drawing);
        NoteChangeIn(drawing);
        const VQTListValVQTISpecObject_var sheets = drawing->GetSheetList();
        for (const VQTISpecObject* sheet : sheets | std::views::reverse) VQTDfsVisuEventsToolbox::DispatchModify(sheet);
        Report(result);
    }

    void NoteChangeIn(const VQTIDrawing_var& drawing)
    {
        changed = true;
        if (!redrawRoot) redrawRoot = drawing;
    }

    static void Report(HRESULT result)
    {
        if (FAILED(result)) VQTDrwIsolateServices::IsolateFailed();
        if (result == S_FALSE) VQTDrwIsolateServices::IsolateImpossible();
    }
};

} // namespace

/// Cuts the selected views and drawings loose from what they were generated from, in one step of the undo log.
class VQTDrwIsolate final : public VQTCommand {
public:
    VQTDrwIsolate() : VQTCommand("VQTDrwIsolate", VQTCommandMode::Exclusive) {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        RequestDelayedDestruction();
        const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
        if (!editor) return VQTStatusChangeRC::Completed;

        const int transaction = editor->GetNoEngine() ? editor->GetNoEngine()->NewTransaction() : 0;
        Isolation isolation;
        const VQTCSO& selection = *editor->GetCSO();
        for (int position = 1; position <= selection.GetSize(); ++position) {
            if (const VQTBaseUnknown_var leaf = vqt::LeafOf(selection.GetElement(position))) isolation.Isolate(leaf);
        }

        if (isolation.redrawRoot) VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf(isolation.redrawRoot);
        if (isolation.changed)
            VQTUndoCommand{VQTMsgCatalog::BuildMessage("VQTDrwIsolate", "Isolate"), transaction}.Post();
        return VQTStatusChangeRC::Completed;
    }
};

VQT_REGISTER_FACTORY(VQTDrwIsolate);
