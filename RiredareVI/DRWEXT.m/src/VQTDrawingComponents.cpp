/*
 * Presents the dittos of a drawing view to scripts as a collection that can be counted, indexed,
 * enumerated, added to and removed from. Item, get_Count and get__NewEnum read one kept list
 * through Dittos(), and Remove finds its target through Item, so both take the same numbers and
 * names. Add and Remove do not reset that list themselves; its freshness rests on
 * KeptWhileStructureStays.
 */
#include "Common.h"
#include "automation/BaseObject.h"
#include "drafting/DittoOwner.h"
#include "drafting/DittoServices.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/automation/Component.h"
#include "drafting/automation/View.h"
#include "sketcher/Sketch.h"
#include "visualisation/Toolboxes.h"

class VQTDrawingComponents final : public VQTBaseCollection {
    VQT_DECLARE_CLASS(VQTDrawingComponents);

    HRESULT Add(OVRINDrawingView* detailView, double x, double y, OVRINDrawingComponent_var& component)
    {
        if (!detailView) return E_INVALIDARG;
        const VQTISketch_var sketch = this;
        const VQTI2DDetail_var detail = detailView;
        VQTI2DDitto_var ditto;
        if (!sketch || !detail || FAILED(VQTDfsDittoServices::CreateDitto(sketch, detail, ditto))) return E_FAIL;
        if (FAILED(vqt::HandOut(ditto, component))) return E_FAIL;

        VQTDftVisPropertiesToolbox::SetLayer(ditto);
        // A zero is not written, so the ditto keeps the coordinate it was created with on that
        // axis: 0 and 25 set only y.
        if (x != 0) component->put_x(x);
        if (y != 0) component->put_y(y);
        return S_OK;
    }

    HRESULT Remove(const VARIANT& index)
    {
        OVRINDrawingComponent_var component;
        // An index that leads to no component is answered with success, so a script may remove
        // what is already gone.
        if (FAILED(Item(index, component))) return S_OK;
        VQT_REQUIRE_HANDLER(vqt::Answers<VQTISpecObject>(this));
        return FAILED(VQTDftModelToolbox::DeleteSpec(component)) ? E_FAIL : S_OK;
    }

    HRESULT Item(const VARIANT& index, OVRINDrawingComponent_var& component)
    {
        const Listed* const listed = Dittos();
        VQT_REQUIRE_HANDLER(listed);
        // Positions count from 1, so 0 can stand for "not found" and the test below turns it away.
        const int position = GetSpecObjectByVariantIndex(listed->dittos, index, listed->byName).value_or(0);
        if (position < 1) return E_FAIL;

        const VQTISpecObject_var feature = listed->dittos[position];
        VQT_REQUIRE_HANDLER(feature);
        return FAILED(vqt::HandOut(feature, component)) ? E_FAIL : S_OK;
    }

    HRESULT get_Count(int& count)
    {
        const Listed* const listed = Dittos();
        VQT_REQUIRE_HANDLER(listed);
        count = listed->dittos.Size();
        return S_OK;
    }

    HRESULT get__NewEnum(VQTBaseUnknown_var& enumerator)
    {
        enumerator = nullptr;
        const Listed* const listed = Dittos();
        // One null entry fails the check for the whole enumeration.
        VQT_REQUIRE_HANDLER(listed && !listed->dittos.Contains(nullptr));
        return Enumerate(listed->dittos, OVRINDrawingComponent::ClassId(), enumerator);
    }

    HRESULT get_Name(BSTR& name)
    {
        const VQTIAlias_var view = VQTISpecObject_var(this);
        if (!view) return E_FAIL;
        name = view->GetAlias();
        return S_OK;
    }

private:
    IID GetParentIID() const override { return OVRINDrawingView::ClassId(); }

    /// The view's instances, and once a name is asked for, where each name lies.
    struct Listed {
        VQTListValVQTBaseUnknown_var dittos;
        // Mutable because Dittos() returns a const pointer, while a lookup by name fills this in
        // later.
        mutable std::optional<PositionsByName> byName;
    };

    /// The view's instances, kept while the drawing's structure stays, so that reading them one by one by their
    /// numbers or names passes the view's elements once; none for what holds no instances.
    const Listed* Dittos() const
    {
        const VQTIDittoOwner_var owner = this;
        if (!owner) return nullptr;
        // The result points into dittos_, so use it at once and do not hold it across a structural
        // change. Each renewal starts with an empty byName, so names never outlive their list.
        return &dittos_.Get(vqt::DocumentOf(this), [&] { return Listed{.dittos = owner->GetDittos()}; });
    }

    mutable vqt::KeptWhileStructureStays<Listed> dittos_;
};

VQT_DEFINE_CLASS(VQTDrawingComponents, DataExtension, VQTBaseUnknown, "View", "DrwDetail", "ViewPLQ");
VQT_AUTOMATION_FORWARDER(OVRINDrawingComponents);
VQT_REGISTER_TIE(OVRINDrawingComponents, VQTDrawingComponents);
