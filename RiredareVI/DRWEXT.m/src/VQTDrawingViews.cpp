/*
 * Adds views to a sheet for scripts, and hands out existing ones by index or as the active one.
 * Adding follows one shared path: the subclass makes the make-up, the base class fills in its
 * defaults and gives it to the sheet, the subclass may finish the view, and the name comes last.
 * The subclasses differ in what they accept, since a layout adds nothing but details, and in that
 * the layout clears the reference view of what it adds.
 */
#include "Common.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/Generation.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Sheet.h"
#include "drafting/automation/ViewAdapters.h"

/// What the views of a drawing's sheet and those of a 2D layout's have in common.
class VQTDrawingViewsAdapter : public VQTVBViewsAdapter {
    VQT_DECLARE_CLASS(VQTDrawingViewsAdapter);

    HRESULT Add(const BSTR& name, OVRINDrawingView_var& added);
    HRESULT Item(const VARIANT& index, OVRINDrawingView_var& view) { return DoHelper_Item(index, view); }

    HRESULT get_ActiveView(OVRINDrawingView_var& view)
    {
        const VQTISheet_var sheet = this;
        VQT_REQUIRE_HANDLER(sheet);
        const VQTIView_var current = sheet->GetCurrentView();
        VQT_REQUIRE_HANDLER(current);
        return vqt::HandOut(current, view);
    }

protected:
    // The choice matters only on a sheet that is no detail sheet; a detail sheet gets a detail
    // under either value.
    enum class Accepted { ViewsAndDetails, DetailsOnly };

    IID GetParentIID() const override { return OVRINDrawingSheet::ClassId(); }
    IID GetItemIID() const override { return OVRINDrawingView::ClassId(); }

    virtual HRESULT CreateView(VQTIDftViewMakeUp_var& makeUp) = 0;
    /// Runs once the view lies on its sheet.
    virtual HRESULT InitCreatedView(VQTIView*) { return S_OK; }

    /// A detail for a detail sheet, else a view.
    HRESULT CreateMakeUp(Accepted accepted, VQTIDftViewMakeUp_var& makeUp) const;
};

HRESULT VQTDrawingViewsAdapter::Add(const BSTR& name, OVRINDrawingView_var& added)
{
    const VQTISheet_var sheet = this;
    VQT_REQUIRE_HANDLER(sheet);
    VQTIDftViewMakeUp_var makeUp;
    // A failed creation, an empty make-up and a make-up without view all end in a null view, which
    // the next check turns into E_FAIL.
    const VQTIView_var view = SUCCEEDED(CreateView(makeUp)) && makeUp ? makeUp->GetView() : nullptr;
    if (!view) return E_FAIL;

    if (const VQTIGenerSpec_var specification = view) specification->SetProjectionPlane({});
    // Writing back what was read gives the make-up values of its own.
    makeUp->SetOffset({0, 0});
    // A scale of 0 becomes 1.0, while any other, say 0.5, is written back as it is.
    makeUp->SetScale(makeUp->GetScale() == 0 ? 1.0 : makeUp->GetScale());
    makeUp->SetAngle(makeUp->GetAngle());
    view->SetViewType(DrwViewType::Front);

    if (FAILED(sheet->AddView(makeUp))) {
        // What the sheet does not take is not kept.
        LifeCycleObject_var(view)->Remove();
        return E_FAIL;
    }
    // The result is not looked at: the view is on the sheet by now and is handed out whatever the
    // hook returns.
    InitCreatedView(view);
    // The automatic-naming value leaves the view with the name it already has.
    if (const VQTIAlias_var alias = view; alias && name != kAutomaticNaming) alias->SetAlias(name);
    return vqt::HandOut(view, added);
}

HRESULT VQTDrawingViewsAdapter::CreateMakeUp(Accepted accepted, VQTIDftViewMakeUp_var& makeUp) const
{
    const VQTISheet_var sheet = this;
    VQT_REQUIRE_HANDLER(sheet);
    const VQTISpecObject_var feature = this;
    VQT_REQUIRE_HANDLER(feature);
    const VQTIDrwFactory_var factory = feature->GetFeatContainer();
    VQT_REQUIRE_HANDLER(factory);

    if (sheet->IsDetail()) {
        // A component that the sheet cannot take is not made.
        if (!vqt::MayTakeNewDetail(sheet)) return E_FAIL;
        // A UI-active drawing is taken as the sign of an interactive session; without one the
        // detail is created in batch mode.
        const bool interactive = VQTDftEditorToolbox::GetUIActiveObject<VQTIDrawing>() != nullptr;
        makeUp = factory->CreateDetail(interactive ? DetailCreation::Interactive : DetailCreation::Batch);
    } else if (accepted == Accepted::DetailsOnly) {
        vqt::AssertionFailed("Can't Add view in PLQ");
        return E_FAIL;
    } else {
        makeUp = factory->CreateView();
    }
    return makeUp ? S_OK : E_FAIL;
}

class VQTDrawingViews final : public VQTDrawingViewsAdapter {
    VQT_DECLARE_CLASS(VQTDrawingViews);

private:
    HRESULT CreateView(VQTIDftViewMakeUp_var& makeUp) override
    {
        return CreateMakeUp(Accepted::ViewsAndDetails, makeUp);
    }
};

class VQTSheetPLQExtIADrawingViews final : public VQTDrawingViewsAdapter {
    VQT_DECLARE_CLASS(VQTSheetPLQExtIADrawingViews);

private:
    HRESULT CreateView(VQTIDftViewMakeUp_var& makeUp) override { return CreateMakeUp(Accepted::DetailsOnly, makeUp); }

    HRESULT InitCreatedView(VQTIView* view) override
    {
        if (!view) return vqt::AssertionFailed(vqt::Assertion::OnPointer);
        view->SetReferenceView(nullptr);
        return S_OK;
    }
};

VQT_DEFINE_CLASS(VQTDrawingViewsAdapter, Implementation, VQTVBViewsAdapter, "0");
VQT_DEFINE_CLASS(VQTDrawingViews, CodeExtension, VQTDrawingViewsAdapter, "Sheet");
VQT_DEFINE_CLASS(VQTSheetPLQExtIADrawingViews, CodeExtension, VQTDrawingViewsAdapter, "SheetPLQ");
VQT_AUTOMATION_FORWARDER(OVRINDrawingViews);
VQT_REGISTER_TIE(OVRINDrawingViews, VQTDrawingViews);
VQT_REGISTER_TIE(OVRINDrawingViews, VQTSheetPLQExtIADrawingViews);
