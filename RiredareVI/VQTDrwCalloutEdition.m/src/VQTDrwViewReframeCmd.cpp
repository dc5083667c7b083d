#include "Registration.h"
#include "ViewCallout.h"
#include "drafting/Callout.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/Generation.h"
#include "drafting/Sheet.h"
#include "frame/StateCommand.h"

namespace {

constexpr int kMarginInPixels = 40;

/// The view that the definition of a view names as the one in which its callout lies.
VQTIView_var CalloutViewOf(const VQTIView& view)
{
    const VQTIGenerSpec_var generation = view.GetGenerSpec();
    if (!generation) return nullptr;
    if (const VQTISection_var section = generation->GetSection()) return section->GetCalloutView();
    if (const VQTIProjection_var projection = generation->GetProjection()) return projection->GetCalloutView();
    const VQTIDetail_var detail = generation->GetDetail();
    return detail && detail->DefinesDetailView() ? detail->GetCalloutView() : nullptr;
}

/// From a callout to the view that it defines, and from a view to the one that holds its callout.
VQTIView_var CounterpartOf(const IUnknown* selected)
{
    VQTIView_var counterpart;
    if (const VQTIDrwCallout_var callout = selected) {
        CalloutToView(callout, counterpart);
    } else if (const VQTIView_var view = selected) {
        switch (view->GetViewType()) {
        case DrwViewType::Auxiliary:
        case DrwViewType::Section:
        case DrwViewType::SectionCut:
        case DrwViewType::Detail: return CalloutViewOf(*view);
        default: FindCalloutHolderView(view, counterpart);
        }
    }
    return counterpart;
}

void ReframeOnView(const VQTIView_var& view, VQTCSO& selection)
{
    const VQTISheet_var sheet = view ? view->GetSheet() : nullptr;
    const VQTIDrawing_var drawing = sheet ? sheet->GetDrawing() : nullptr;
    if (!drawing) return;

    drawing->SetCurrentSheet(sheet);
    VQTDfuViewerToolbox::ReframeOnObject(view, kMarginInPixels);
    selection.Empty();
    selection.AddElement(VQTPathElement::To(view));
}

} // namespace

/// Shows and selects the counterpart of the selected callout or view.
class VQTDrwViewReframeCmd final : public VQTStateCommand {
    VQT_RESOURCE_FILE("VQTDrwViewReframeCmd", VQTStateCommand);

    VQTDrwViewReframeCmd() : VQTStateCommand("VQTDrwViewReframeCmd") {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
        if (!editor) return VQTStatusChangeRC::Aborted;

        VQTCSO& selection = *editor->GetCSO();
        ReframeOnView(CounterpartOf(vqt::LeafOf(selection.GetElement(1))), selection);
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }
};

VQT_REGISTER_FACTORY(VQTDrwViewReframeCmd);
