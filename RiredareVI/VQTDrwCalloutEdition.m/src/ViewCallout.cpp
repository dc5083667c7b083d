/*
 * Finds the view that a callout defines, and the view that holds the callout of a given view. The
 * first is direct, from the callout to its definition and on to the definition's father. The
 * second has no link to follow, so it searches the views of the same drawing and tests their
 * callouts with CalloutToView.
 */
#include "ViewCallout.h"

#include "drafting/Callout.h"
#include "drafting/Generation.h"
#include "drafting/Sheet.h"

namespace {

bool HasDefinition(const VQTIView& view)
{
    // An isolated view counts as having no definition, even if a specification is still there.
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

/// Sheet by sheet.
vqt::List<VQTIView_var> ViewsOfSameDrawing(const VQTIView& view)
{
    vqt::List<VQTIView_var> views;
    // A view without a sheet or a drawing gives an empty list, so the searches below find nothing.
    const VQTIDrawing_var drawing = view.GetSheet() ? view.GetSheet()->GetDrawing() : nullptr;
    if (!drawing) return views;
    for (const VQTISheet* sheet : vqt::Select<VQTISheet>(drawing->GetSheetList())) {
        views.AppendAll(vqt::Select<VQTIView>(sheet->GetViewList()));
    }
    return views;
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
    VQTIView_var holder;
    return FindCalloutHolderView(view, holder);
}

// The first match in sheet order wins; holder is left as it was when there is none.
HRESULT FindCalloutHolderView(const VQTIView* view, VQTIView_var& holder)
{
    if (!view) return E_FAIL;
    for (const VQTIView_var& candidate : ViewsOfSameDrawing(*view)) {
        if (!HoldsCalloutOf(*candidate, view)) continue;
        holder = candidate;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT FindQuickDetailViews(const VQTIView* view, VQTListValVQTISpecObject_var& details)
{
    if (!view) return E_INVALIDARG;
    // The list may arrive with entries, which are kept and do not count as found: 1 entry that
    // grows to 3 gives S_OK, 1 that stays 1 gives E_FAIL.
    const int earlier = details.Size();
    for (const VQTIGenerSpec_var& candidate : vqt::Select<VQTIGenerSpec>(ViewsOfSameDrawing(*view))) {
        const VQTIDetail_var detail = candidate->GetDetail();
        if (detail && detail->GetImpl()->IsAKindOf("QuickDetail") && detail->GetCalloutView() == view) {
            details.Append(candidate);
        }
    }
    return details.Size() > earlier ? S_OK : E_FAIL;
}
