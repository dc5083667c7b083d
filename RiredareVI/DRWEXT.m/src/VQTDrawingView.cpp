/*
 * Gives scripts access to a drawing view: its scale, position, type, reference view, generative
 * data and isolation. The shared base class reaches position and parameters through the view's
 * make-up, which it looks up anew on each call, so it holds no copy that could go stale. Two final
 * classes fill in the rest: the one for a drawing's view answers the generative calls from the
 * model, while the one for a 2D layout refuses them.
 */
#include "Common.h"
#include "VQTDrwIsolateServices.h"
#include "annotation/Text.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/automation/Generative.h"
#include "drafting/automation/ViewAdapters.h"
#include "frame/Journal.h"
#include "model/Knowledge.h"

/// What the view of a drawing and that of a 2D layout have in common.
class VQTDrawingViewAdapter : public VQTVBViewAdapter {
    VQT_DECLARE_CLASS(VQTDrawingViewAdapter);

    HRESULT get_Scale(double& scale) { return DoHelper_getScale(scale); }
    HRESULT put_Scale(double scale) { return DoHelper_putScale(scale); }
    HRESULT get_Scale2(double& scale) { return get_Scale(scale); }
    HRESULT put_Scale2(double scale) { return put_Scale(scale); }
    HRESULT get_ReferenceView(OVRINDrawingView_var& view) { return DoHelper_getReferenceView(view); }
    HRESULT put_ReferenceView(OVRINDrawingView* view) { return DoHelper_putReferenceView(view); }

    // The four position accessors differ only in the coordinate they name by pointer to member, so
    // x and y share one reading and one writing path.
    HRESULT get_PositionX(double& x) { return GetPosition(&VQTMathPoint2D::x, x); }
    HRESULT put_PositionX(double x) { return SetPosition(&VQTMathPoint2D::x, x); }
    HRESULT get_PositionY(double& y) { return GetPosition(&VQTMathPoint2D::y, y); }
    HRESULT put_PositionY(double y) { return SetPosition(&VQTMathPoint2D::y, y); }

    // A stored type outside the range from Background to Unfolded still returns S_OK but leaves
    // the caller's variable as it was. The test compares enumerator values, so a new type is
    // reported only if it lies between these two.
    HRESULT get_ViewType(DrwViewType& type)
    {
        const VQTIView_var view = this;
        VQT_REQUIRE_HANDLER(view);
        const DrwViewType stored = view->GetViewType();
        if (stored >= DrwViewType::Background && stored <= DrwViewType::Unfolded) type = stored;
        return S_OK;
    }

    HRESULT InsertViewScale(int position, OVRINDrawingText* text)
    {
        return InsertParameter(VQTKeySetDraftCatalog::GetKeyViewMakeUpScale(), position, text);
    }

    HRESULT InsertViewAngle(int position, OVRINDrawingText* text)
    {
        return InsertParameter(VQTKeySetDraftCatalog::GetKeyViewMakeUpAngle(), position, text);
    }

    // These four methods are where a drawing's view and a layout's view part ways, so each
    // concrete class has to define them.
    virtual HRESULT get_GenerativeBehavior(OVRINGenerativeViewBehavior_var& behaviour) = 0;
    virtual HRESULT get_GenerativeLinks(OVRINGenerativeViewLinks_var& links) = 0;
    virtual HRESULT Isolate() = 0;
    virtual HRESULT IsGenerative(bool& isGenerative) = 0;

protected:
    HRESULT ComputeDeAlignment(VQTIDrwRelation* relation) override
    {
        return VQTDftGenerativeModelToolbox::ComputeDeAlignment(VQTIView_var(this), relation);
    }

    VQTICallTrac2_var BuildChildAccessTrace(VQTBaseDispatch* child) override;
    IID GetParentIID() const override { return OVRINDrawingViews::ClassId(); }

private:
    HRESULT GetPosition(double VQTMathPoint2D::*coordinate, double& value) const;
    HRESULT SetPosition(double VQTMathPoint2D::*coordinate, double value);
    HRESULT InsertParameter(vqt::AttributeKey key, int position, OVRINDrawingText* target) const;
};

HRESULT VQTDrawingViewAdapter::GetPosition(double VQTMathPoint2D::*coordinate, double& value) const
{
    const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(GetImpl());
    // Without a make-up the caller's value stays unwritten.
    if (!makeUp) return E_FAIL;
    value = makeUp->GetPosition().*coordinate;
    return S_OK;
}

HRESULT VQTDrawingViewAdapter::SetPosition(double VQTMathPoint2D::*coordinate, double value)
{
    const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(GetImpl());
    if (!makeUp) return E_FAIL;
    // The make-up takes a whole point, so the current one is read first and only the chosen
    // coordinate replaced: setting y to 50 on (30, 40) sends (30, 50).
    VQTMathPoint2D position = makeUp->GetPosition();
    position.*coordinate = value;
    // A refused move, one that would take the view or its followers where no file can hold them, changed nothing.
    if (const HRESULT moved = makeUp->SetPosition(position); FAILED(moved)) return moved;
    // The converter and the event come after the accepted move, so that nobody is told of a
    // position the make-up did not take.
    UpdateConverter();
    DispatchEvent(makeUp);
    return S_OK;
}

HRESULT VQTDrawingViewAdapter::InsertParameter(vqt::AttributeKey key, int position, OVRINDrawingText* target) const
{
    const VQTIDrwText_var text = target;
    if (!text) return vqt::AssertionFailed(vqt::Assertion::OnPointer);
    const VQTISpecAttrAccess_var makeUp = VQTDftModelToolbox::FindMakeup(GetImpl());
    // A missing make-up and a make-up without this attribute both end in an empty parameter, so
    // one check covers them.
    const VQTICkeParm_var parameter = makeUp ? makeUp->GetSpecObject(key) : nullptr;
    if (!parameter) return E_FAIL;

    const HRESULT result = text->InsertParameter(position, parameter, {});
    // The text is updated whether or not the insertion worked, and the caller still gets the
    // result of the insertion.
    if (const VQTISpecObject_var feature = text) feature->Update();
    return result;
}

VQTICallTrac2_var VQTDrawingViewAdapter::BuildChildAccessTrace(VQTBaseDispatch* child)
{
    // A child that is itself a drawing view is not reached through a property of this one, so the
    // parent is asked for its trace. If the parent cannot be had or offers no tracer, the trace is
    // empty.
    if (child && child->IsAKindOf(OVRINDrawingView::ClassName())) {
        VQTBaseDispatch_var parent;
        get_Parent(parent);
        const VQTIGenTrac_var tracer = parent;
        return tracer ? tracer->GiveTrace(child) : nullptr;
    }
    // Each pair joins an interface name to the getter that yields it. The compiler does not check
    // these texts, so renaming a getter means changing its entry here too.
    return TraceProperty(OVRINDrawingView_var(this),
                         {
                             {"OVRINGeometricElements", "get_GeometricElements"},
                             {"OVRINDrawingTexts", "get_Texts"},
                             {"OVRINDrawingWeldings", "get_Weldings"},
                             {"OVRINDrawingGDTs", "get_GDTs"},
                             {"OVRINDrawingCoordDims", "get_CoordDims"},
                             {"OVRINDrawingComponents", "get_Components"},
                             {"OVRINDrawingTables", "get_Tables"},
                             {"OVRINDrawingPictures", "get_Pictures"},
                             {"OVRINGenerativeViewLinks", "get_GenerativeLinks"},
                             {"OVRINFactory2D", "get_Factory2D"},
                         },
                         child);
}

class VQTDrawingView final : public VQTDrawingViewAdapter {
    VQT_DECLARE_CLASS(VQTDrawingView);

    HRESULT get_GenerativeBehavior(OVRINGenerativeViewBehavior_var& behaviour) override
    {
        return vqt::HandOut(this, behaviour);
    }

    HRESULT get_GenerativeLinks(OVRINGenerativeViewLinks_var& links) override
    {
        const VQTIDftView_var view = this;
        if (!view) return E_NOINTERFACE;
        const VQTIDftGenView_var generated = view->GetGenView();
        const VQTIDftGenViewLinks_var found = generated ? generated->GetLinks() : nullptr;
        // A view without a generative part and a part without links both end here as E_FAIL;
        // E_NOINTERFACE is kept for an object that is no such view.
        return found ? vqt::HandOut(found, links) : E_FAIL;
    }

    HRESULT IsGenerative(bool& isGenerative) override
    {
        const VQTIView_var view = this;
        if (!view) return E_NOINTERFACE;
        // The answer follows the isolation state alone, not whether the view has a generative part
        // or links.
        isGenerative = !view->IsIsolated();
        return S_OK;
    }

    HRESULT Isolate() override
    {
        const VQTIView_var view = this;
        // C++ does not fix which of the two arguments is evaluated first, so the sheet must be the
        // same before and after the isolation.
        return view ? ConcludeIsolation(VQTDrwIsolateServices::IsolateView(view), view->GetSheet()) : E_FAIL;
    }

private:
    HRESULT GetViewResultHook() override
    {
        const VQTIView_var view = this;
        const VQTIDrwResult_var result = this;
        // The conditional applies to the whole chain: S_OK needs both interfaces and a view that
        // is either generated or isolated. A view that is neither gives E_FAIL.
        return view && result && (result->IsGenerated() || view->IsIsolated()) ? S_OK : E_FAIL;
    }
};

class VQTViewPLQExtIADrawingView final : public VQTDrawingViewAdapter {
    VQT_DECLARE_CLASS(VQTViewPLQExtIADrawingView);

    HRESULT get_GenerativeBehavior(OVRINGenerativeViewBehavior_var&) override
    {
        return RefuseInLayout(__func__, kReason);
    }
    HRESULT get_GenerativeLinks(OVRINGenerativeViewLinks_var&) override { return RefuseInLayout(__func__, kReason); }
    HRESULT IsGenerative(bool&) override { return RefuseInLayout(__func__, kReason); }
    HRESULT Isolate() override { return RefuseInLayout(__func__, kReason); }

private:
    // Begins with a blank because it is passed along with the method's name from __func__.
    static constexpr std::string_view kReason = " is deprecated in plq";

    // Unlike a drawing's view, a layout's view needs no generated result here.
    HRESULT GetViewResultHook() override { return S_OK; }
};

VQT_DEFINE_CLASS(VQTDrawingViewAdapter, Implementation, VQTBaseUnknown, "0");
VQT_DEFINE_CLASS(VQTDrawingView, DataExtension, VQTDrawingViewAdapter, "View", "DrwDetail");
VQT_DEFINE_CLASS(VQTViewPLQExtIADrawingView, DataExtension, VQTDrawingViewAdapter, "ViewPLQ");
VQT_AUTOMATION_FORWARDER(OVRINDrawingView);
VQT_REGISTER_TIE(OVRINDrawingView, VQTDrawingView);
VQT_REGISTER_TIE(VQTIGenTrac, VQTDrawingView);
VQT_REGISTER_TIE(OVRINDrawingView, VQTViewPLQExtIADrawingView);
