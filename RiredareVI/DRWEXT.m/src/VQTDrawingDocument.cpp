#include "Common.h"
#include "DrawingRoot.h"
#include "automation/DocumentImpl.h"
#include "drafting/Standards.h"
#include "drafting/automation/Sheet.h"
#include "frame/Journal.h"

class VQTDrawingDocument final : public OVRINDocumentImpl {
    VQT_DECLARE_CLASS(VQTDrawingDocument);

    /// Whatever the name, the item is the collection of sheets.
    HRESULT GetItem(const BSTR&, VQTBaseDispatch_var& item) override
    {
        OVRINDrawingSheets_var sheets;
        const HRESULT result = get_Sheets(sheets);
        item = sheets;
        return result;
    }

    HRESULT get_Sheets(OVRINDrawingSheets_var& sheets) { return HandOutRoot(sheets); }
    HRESULT get_DrawingRoot(OVRINDrawingDrawing_var& root) { return HandOutRoot(root); }

    HRESULT get_Standard(VqtDrawingStandard& standard) { return drawing_root::GetStandard(Root(), standard); }

    HRESULT put_Standard(VqtDrawingStandard standard)
    {
        const VQTISpecObject_var root = Root();
        const char* const name = drawing_root::NameOf(standard);
        const VQTIContainer_var container = root && name ? root->GetFeatContainer() : nullptr;
        if (!container) return E_FAIL;

        const VQTIDftStandardManager_var manager = container;
        if (!manager) return E_NOINTERFACE;
        return FAILED(manager->ImportStandard(name)) ? E_FAIL : S_OK;
    }

    HRESULT get_Parameters(OVRINParameters_var& parameters) { return drawing_root::GetParameters(Root(), parameters); }
    HRESULT get_Relations(OVRINRelations_var& relations) { return drawing_root::GetRelations(Root(), relations); }
    HRESULT Update() { return drawing_root::UpdateSheets(Root()); }
    HRESULT Isolate() { return drawing_root::Isolate(Root()); }

    VQTICallTrac2_var GiveTrace(VQTBaseDispatch* child)
    {
        const OVRINDrawingDocument_var self = this;
        if (auto call = TraceProperty(self, {{OVRINDrawingSheets::ClassName(), "get_Sheets"}}, child)) return call;
        return TraceProperty(vqt::TheApplication(), {{OVRINDrawingDocument::ClassName(), "get_ActiveDocument"}}, child);
    }

private:
    VQTBaseUnknown_var Root() const { return vqt::DrawingOf<VQTBaseUnknown>(this); }

    template <class Interface>
    HRESULT HandOutRoot(vqt::Ref<Interface>& output) const
    {
        const VQTBaseUnknown_var root = Root();
        return root ? vqt::HandOut(root, output) : E_FAIL;
    }
};

VQT_DEFINE_CLASS(VQTDrawingDocument, DataExtension, OVRINDocumentImpl, "VQTDrawing");
VQT_AUTOMATION_FORWARDER(OVRINDrawingDocument);
VQT_REGISTER_TIE(OVRINDrawingDocument, VQTDrawingDocument);
VQT_REGISTER_TIE(VQTIGenTrac, VQTDrawingDocument);
