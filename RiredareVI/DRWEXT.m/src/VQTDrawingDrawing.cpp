#include "Common.h"
#include "DrawingRoot.h"
#include "automation/BaseObject.h"
#include "drafting/DrawingServices.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Sheet.h"
#include "model/Container.h"
#include "model/Document.h"

/// What the root of a drawing and that of a 2D layout have in common.
class VQTDrawingDrawingAdapter : public VQTBaseObject {
    VQT_DECLARE_CLASS(VQTDrawingDrawingAdapter);

    virtual HRESULT Update() = 0;
    virtual HRESULT Isolate() = 0;

    HRESULT get_Parent(VQTBaseDispatch_var& parent) override
    {
        parent = nullptr;
        const VQTDocument* const document = vqt::DocumentOf(this);
        if (!document) return E_FAIL;
        if (SUCCEEDED(vqt::HandOutAs<OVRINDrawingDocument>(document, parent))) return S_OK;
        return vqt::HandOutAs<OVRINPartDocument>(document, parent);
    }

    HRESULT get_ActiveSheet(OVRINDrawingSheet_var& sheet)
    {
        const VQTIDrawing_var drawing = this;
        VQT_REQUIRE_HANDLER(drawing);
        const VQTISheet_var current = drawing->GetCurrentSheet();
        VQT_REQUIRE_HANDLER(current);
        return vqt::HandOut(current, sheet);
    }

    HRESULT put_ActiveSheet(OVRINDrawingSheet* wanted)
    {
        const VQTIDrawing_var drawing = this;
        const VQTISheet_var sheet = wanted;
        VQT_REQUIRE_HANDLER(drawing && sheet);
        return drawing->SetCurrentSheet(sheet);
    }

    HRESULT get_Sheets(OVRINDrawingSheets_var& sheets) { return vqt::HandOut(this, sheets); }
    HRESULT get_Standard(VqtDrawingStandard& standard) { return drawing_root::GetStandard(this, standard); }

    HRESULT put_Standard(VqtDrawingStandard standard)
    {
        using Toolbox = VQTDbiStandardSwitchToolbox;
        const VQTISpecObject_var root = this;
        const char* const name = drawing_root::NameOf(standard);
        if (!root || !name) return E_FAIL;
        if (Toolbox::CheckStdCanBeImported(root, name, Toolbox::ImportType::Switch) != S_OK) return E_FAIL;

        const VQTIContainer_var container = root->GetFeatContainer();
        return container && Toolbox::ImportDftStandard(container, name) == S_OK ? S_OK : E_FAIL;
    }

    HRESULT get_Parameters(OVRINParameters_var& parameters) { return drawing_root::GetParameters(this, parameters); }
    HRESULT get_Relations(OVRINRelations_var& relations) { return drawing_root::GetRelations(this, relations); }

    HRESULT ApplyList(const SAFEARRAY& array)
    {
        const VQTIDrawing_var drawing = this;
        VQT_REQUIRE_HANDLER(drawing);
        return ApplyOrder(drawing, array);
    }
};

class VQTDrawingDrawing final : public VQTDrawingDrawingAdapter {
    VQT_DECLARE_CLASS(VQTDrawingDrawing);

    HRESULT Update() override { return drawing_root::UpdateSheets(this); }
    HRESULT Isolate() override { return drawing_root::Isolate(this); }
};

class VQTLayoutPLQExtIADrawingDrawing final : public VQTDrawingDrawingAdapter {
    VQT_DECLARE_CLASS(VQTLayoutPLQExtIADrawingDrawing);

    HRESULT Update() override { return RefuseInLayout(__func__); }
    HRESULT Isolate() override { return RefuseInLayout(__func__); }
};

VQT_DEFINE_CLASS(VQTDrawingDrawingAdapter, Implementation, VQTBaseUnknown, "0");
VQT_DEFINE_CLASS(VQTDrawingDrawing, DataExtension, VQTDrawingDrawingAdapter, "DrwDrawing");
VQT_DEFINE_CLASS(VQTLayoutPLQExtIADrawingDrawing, DataExtension, VQTDrawingDrawingAdapter, "LayoutPLQ");
VQT_AUTOMATION_FORWARDER(OVRINDrawingDrawing);
VQT_REGISTER_TIE(OVRINDrawingDrawing, VQTDrawingDrawing);
VQT_REGISTER_TIE(OVRINDrawingDrawing, VQTLayoutPLQExtIADrawingDrawing);
