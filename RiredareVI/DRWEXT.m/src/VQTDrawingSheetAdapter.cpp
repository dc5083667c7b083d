#include "VQTDrawingSheetAdapter.h"

#include "drafting/automation/Drawing.h"
#include "drafting/automation/View.h"
#include "frame/Journal.h"
#include "model/Document.h"

VQT_DEFINE_CLASS(VQTDrawingSheetAdapter, Implementation, VQTVBSheetAdapter, "0");

IID VQTDrawingSheetAdapter::GetViewsIID()
{
    return OVRINDrawingViews::ClassId();
}

HRESULT VQTDrawingSheetAdapter::get_Views(OVRINDrawingViews_var& views)
{
    return vqt::HandOut(static_cast<OVRINDrawingViews*>(FindInterface(GetViewsIID())), views);
}

HRESULT VQTDrawingSheetAdapter::ApplyList(const SAFEARRAY& array)
{
    const VQTISheet_var sheet = this;
    VQT_REQUIRE_HANDLER(sheet);
    return ApplyOrder(sheet, array);
}

VQTICallTrac2_var VQTDrawingSheetAdapter::BuildChildAccessTrace(VQTBaseDispatch* child)
{
    if (child && child->IsAKindOf(OVRINDrawingSheet::ClassName())) {
        const VQTIGenTrac_var document = OVRINDrawingDocument_var(vqt::DocumentOf(this));
        return document ? document->GiveTrace(child) : nullptr;
    }
    return TraceProperty(OVRINDrawingSheet_var(this), {{OVRINDrawingViews::ClassName(), "get_Views"}}, child);
}

class VQTSheetPLQExtIADrawingSheet final : public VQTDrawingSheetAdapter {
    VQT_DECLARE_CLASS(VQTSheetPLQExtIADrawingSheet);

    HRESULT SetAsDetail() override { return RefuseInLayout(__func__); }
    HRESULT Isolate() override { return RefuseInLayout(__func__); }
    HRESULT Update() override { return RefuseInLayout(__func__); }
    HRESULT ForceUpdate() override { return RefuseInLayout(__func__); }
    HRESULT GenerateDimensions() override { return RefuseInLayout(__func__); }
    HRESULT get_GenViewsPosMode(int&) override { return RefuseInLayout(__func__); }
    HRESULT put_GenViewsPosMode(int) override { return RefuseInLayout(__func__); }
    HRESULT PrintOut() override { return RefuseInLayout(__func__); }
    HRESULT PrintToFile(const BSTR&) override { return RefuseInLayout(__func__); }
};

VQT_DEFINE_CLASS(VQTSheetPLQExtIADrawingSheet, DataExtension, VQTDrawingSheetAdapter, "SheetPLQ");
VQT_REGISTER_TIE(OVRINDrawingSheet, VQTSheetPLQExtIADrawingSheet);
