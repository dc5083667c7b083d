/*
 * Provides the property editor for drawing views, together with the factory that offers it to
 * VQTEditorManager. FilterSelection narrows the selection to elements whose view has the page,
 * BuildEditor creates the VQTPropEditView frame, and FillEditor and CommitEditor hand the accepted
 * elements on to that frame. BuildEditor also subscribes to the OK notification and joins the
 * update manager; OK and cancel both end in CancelModification, which undoes these two steps. The
 * destructor leaves the manager too if that has not happened by then.
 */
#include "Registration.h"
#include "VQTPropEditView.h"
#include "drafting/ElementQueries.h"
#include "drafting/PropertyPages.h"
#include "drafting/View.h"
#include "frame/OpenProperty.h"
#include "frame/Window.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"

/// The page that edits views. From its build until OK or cancel it takes part in the update that all such pages share.
class GDPropEditView final : public VQTEditor {
    VQT_DECLARE_CLASS(GDPropEditView);

    static constexpr int kKind = 3;

    ~GDPropEditView() override { LeaveUpdateManager(); }

    void FilterSelection(VQTListValVQTBaseUnknown_var& accepted,
                         const VQTListValVQTBaseUnknown_var& selection) override;
    void BuildEditor(VQTDialog* parent) override;
    void FillEditor(const VQTListValVQTBaseUnknown_var& accepted) override;
    void CommitEditor(const VQTListValVQTBaseUnknown_var& accepted) override;
    void CancelModification(const VQTListValVQTBaseUnknown_var& accepted) override;
    VQTUnicodeString GetEditorTitle() override { return VQTMsgCatalog::BuildMessage("VQTPropEditView", "TabTitle"); }
    int GetEditorKind() override { return kKind; }

private:
    void LeaveUpdateManager();

    // Held weakly, so FillEditor and CommitEditor do nothing once the frame is gone.
    vqt::Weak<VQTPropEditView> frame_;
    VQTIViewEditorUpdateMgr_var updateManager_;
};

class VQT_EXPORT GDPropEditViewFactory final : public vqt::EditorFactoryOf<GDPropEditView> {
    VQT_DECLARE_CLASS(GDPropEditViewFactory);
};

VQT_DEFINE_CLASS(GDPropEditView, Implementation, VQTImplementationAdapter);
VQT_REGISTER_TIE(VQTIEditProperties, GDPropEditView);

VQT_DEFINE_CLASS(GDPropEditViewFactory, CodeExtension, VQTExtensionAdapter, "VQTEditorManager");
VQT_REGISTER_TIE(VQTIPropEditViewFactory, GDPropEditViewFactory);

namespace {

bool HasPage(const VQTIView_var& view)
{
    // Background and main views have no page, whatever ViewAllows would answer; an element without
    // a view is turned down as well.
    if (!view || view->GetViewType() == DrwViewType::Background || view->GetViewType() == DrwViewType::Main)
        return false;
    return vqt::ViewAllows(view, "FeatureTabPage");
}

/// The sender of the dialog's OK notification.
VQTBaseUnknown* LayoutCallbackManager()
{
    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!layout) vqt::AssertionFailed(vqt::Assertion::OnPointer, "No current layout");
    return layout ? layout->GetCallbackManager() : nullptr;
}

} // namespace

void GDPropEditView::FilterSelection(VQTListValVQTBaseUnknown_var& accepted,
                                     const VQTListValVQTBaseUnknown_var& selection)
{
    // The list is built apart and moved in at the end, so what accepted held before is dropped.
    // The elements themselves are kept, not their views, and two elements of one view both stay.
    VQTListValVQTBaseUnknown_var views;
    for (const VQTBaseUnknown_var& element : selection) {
        if (HasPage(ViewOfElement(element))) views.Append(element);
    }
    accepted = std::move(views);
}

void GDPropEditView::BuildEditor(VQTDialog* parent)
{
    frame_ = new VQTPropEditView(parent, "ViewPropertyPanel");

    const VQTBaseUnknown* const publisher = LayoutCallbackManager();
    // Without a layout the frame exists but the page takes no part in the shared update, as no OK
    // notification could reach it.
    if (!publisher) return;
    vqt::AddCallback(this, publisher, OpenProperty::OKProperties(),
                     [this](const vqt::Event&) { CancelModification({}); });

    if (!updateManager_) updateManager_ = VQTInstantiateComponent(VQTIViewEditorUpdateMgr::kComponentType);
    VQT_REQUIRE_HANDLER_OR(updateManager_);
    updateManager_->AddEditor(this);
}

void GDPropEditView::FillEditor(const VQTListValVQTBaseUnknown_var& accepted)
{
    if (frame_) frame_.Get()->Fill(accepted);
}

void GDPropEditView::CommitEditor(const VQTListValVQTBaseUnknown_var& accepted)
{
    if (frame_) frame_.Get()->Apply(accepted, updateManager_, this);
}

void GDPropEditView::CancelModification(const VQTListValVQTBaseUnknown_var&)
{
    LeaveUpdateManager();
    if (const VQTBaseUnknown* const publisher = LayoutCallbackManager()) {
        vqt::RemoveCallbacksOn(this, publisher, OpenProperty::OKProperties());
    }
}

void GDPropEditView::LeaveUpdateManager()
{
    // The member is emptied before RemoveEditor is called, so a second call, such as the
    // destructor's after a cancel, finds nothing to leave. The local variable keeps hold of the
    // manager during the call.
    if (const VQTIViewEditorUpdateMgr_var manager = std::exchange(updateManager_, nullptr)) manager->RemoveEditor(this);
}
