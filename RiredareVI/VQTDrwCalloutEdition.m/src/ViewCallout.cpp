#include "ViewCallout.h"

#include "drafting/Callout.h"
#include "drafting/Generation.h"
#include "drafting/Sheet.h"

namespace {

bool HasDefinition(const VQTIView& view)
{
    const VQTIGenerSpec_var generation = view.IsIsolated() ? nullptr : view.GetGenerSpec();
    if (!generation) return false;
    const VQTIDetail_var detail = generation->GetDetail();
    return generation->GetSection() || generation->GetProjection() || (detail && detail->DefinesDetailView());
}

bool HoldsCalloutOf(const VQTIView& holder, const VQTIView* view)
{
    return std::ranges::any_of(holder.GetCallouts(), [view](const VQTIDrwCallout_var& callout) {
        VQTIView_var defined;
        return SUCCEEDED(CalloutToView(callout, defined)) && defined == view;
    });
}

} // namespace

HRESULT CalloutToView(const VQTIDrwCallout_var& callout, VQTIView_var& view)
{
    if (!callout) return E_INVALIDARG;
    const VQTISpecObject_var definition = callout->GetDefinition();
    if (!definition || !definition->GetFather()) return E_FAIL;
    view = definition->GetFather();
    return view ? S_OK : E_NOINTERFACE;
}

HRESULT HasViewCallout(VQTIView* view)
{
    if (!view) return E_INVALIDARG;
    if (HasDefinition(*view)) return S_OK;

    const VQTIDrawing_var drawing = view->GetSheet() ? view->GetSheet()->GetDrawing() : nullptr;
    if (!drawing) return E_FAIL;
    for (const VQTISheet* sheet : vqt::Select<VQTISheet>(drawing->GetSheetList())) {
        for (const VQTIView* holder : vqt::Select<VQTIView>(sheet->GetViewList())) {
            if (HoldsCalloutOf(*holder, view)) return S_OK;
        }
    }
    return E_FAIL;
}
