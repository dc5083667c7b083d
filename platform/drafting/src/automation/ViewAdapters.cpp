/*
 * Exposes drawing views and their texts to automation. A view object also serves as its own
 * collection of texts, components and dimensions, so handing out a collection means asking the
 * same object for another interface. Placement, angle and scale are read from and written to the
 * view's make-up, and Announce follows a successful change with the events that outdate converters
 * and refresh the display. Setters outside that path raise just the events they need, or none.
 */
#include "drafting/automation/ViewAdapters.h"

#include "annotation/Text.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/ViewPositioning.h"
#include "drafting/ViewProperties.h"
#include "drafting/automation/Component.h"
#include "drafting/automation/Dimension.h"
#include "math/Finite.h"
#include "model/Feature.h"
#include "model/Knowledge.h"
#include "model/Structure.h"
#include "runtime/Dictionary.h"
#include "runtime/Events.h"
#include "sketcher/Sketch.h"

VQT_DEFINE_PLATFORM_CLASS(VQTVBViewsAdapter, VQTBaseCollection);
VQT_DEFINE_PLATFORM_CLASS(VQTVBViewAdapter, VQTBaseObject);

namespace {

// The test that Texts::Add passes to UnusedChildAlias: a child counts only if it is an element of
// the view and also a text.
bool IsAText(vqt::AttributeKey attribute, const vqt::Feature& child)
{
    return vqt::structure::IsViewElement(attribute, child) && vqt::Answers<VQTIDrwText>(&child);
}

class Texts final : public vqt::AutomationCollection<OVRINDrawingTexts> {
public:
    HRESULT Add(const BSTR& content, double x, double y, OVRINDrawingText_var& text) override
    {
        // A script may still hold the collection of a view that has been removed, so this comes
        // before anything is created.
        if (FAILED(vqt::RefuseIfRemoved(*this, OVRINDrawingTexts::ClassName(), __func__))) return E_FAIL;
        const VQTMathPoint2D position{x, y};
        if (!vqt::AllFinite(position)) return E_INVALIDARG;
        const VQTIAlias_var added = vqt::CreateText(this, {"Texts"}, content, position);
        if (!added) return E_FAIL;
        // The alias can be chosen only through the view, whose children are examined for names
        // already in use.
        added->SetAlias(vqt::Ref<vqt::Feature>(this)->UnusedChildAlias(IsAText, "Text"));
        return vqt::HandOut(added, text);
    }

    HRESULT Item(const VARIANT& index, OVRINDrawingText_var& text) override { return DoHelper_Item(index, text); }

private:
    // Filters the view's elements down to texts, so an index given to Item counts texts only and
    // not the other elements among them.
    VQTListValVQTBaseUnknown_var ListElements() const override
    {
        return vqt::Select<VQTBaseUnknown>(vqt::Select<VQTIDrwText>(VQTIView_var(this)->GetElements()));
    }

    IID GetParentIID() const override { return OVRINDrawingView::ClassId(); }
    IID GetItemIID() const override { return OVRINDrawingText::ClassId(); }
};

class Text final : public vqt::AutomationObject<OVRINDrawingText> {
public:
    HRESULT get_Parent(VQTBaseDispatch_var& parent) override
    {
        // The collection of texts lives on the view, so the parent is the text's view under its
        // collection interface.
        return vqt::HandOutAs<OVRINDrawingTexts>(VQTIDrwEltInView_var(this)->GetView(), parent);
    }

    HRESULT get_Text(BSTR& content) override
    {
        content = vqt::StringOf(this);
        return S_OK;
    }

    HRESULT put_Text(const BSTR& content) override
    {
        if (FAILED(RefuseIfRemoved(__func__))) return E_FAIL;
        VQTIDrwText_var(this)->SetString(content);
        // The new string is set on the feature first, and the update then works from it.
        VQTISpecObject_var(this)->Update();
        return S_OK;
    }
};

const vqt::ExtensionOf<Texts> kTexts(vqt::kViewTypes);
const vqt::ExtensionOf<Text> kText{vqt::kTextType};

/// Nothing unless the view has all three.
std::optional<std::array<VQTICkeParm_var, 3>> NamePartsOf(const IUnknown* view)
{
    const VQTIDftViewName_var name = vqt::NameFeatureOf(view);
    if (!name) return std::nullopt;
    std::array<VQTICkeParm_var, 3> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The keys give the order prefix, identifier, suffix, which GetViewName and SetViewName
        // rely on when they index the result.
        parts[i] = name->GetPart(VQTIDftViewName::kPartKeys[i]);
        if (!parts[i]) return std::nullopt;
    }
    return parts;
}

} // namespace

// Needs a view that has a reference view. A missing relation, or one that is not aligned, leaves
// nothing to undo and counts as success.
HRESULT VQTDftGenerativeModelToolbox::ComputeDeAlignment(VQTIView* view, VQTIDrwRelation* relation)
{
    if (!view || !view->GetReferenceView()) return E_FAIL;
    if (relation && relation->IsAligned()) relation->FollowPositions();
    return S_OK;
}

VQTListValVQTBaseUnknown_var VQTVBViewsAdapter::ListElements() const
{
    const VQTISheet_var sheet = this;
    return sheet ? vqt::Select<VQTBaseUnknown>(sheet->GetViewList()) : VQTListValVQTBaseUnknown_var{};
}

HRESULT VQTVBViewsAdapter::Remove(const VARIANT& index)
{
    const VQTBaseUnknown_var view = FindElement(index);
    return view ? VQTDftModelToolbox::DeleteSpec(view) : E_FAIL;
}

// Null if this object is not a view or has no make-up, so the methods below test the result before
// they use it.
VQTIDftViewMakeUp_var VQTVBViewAdapter::MakeUp() const
{
    const VQTIView_var view = this;
    return view ? view->GetMakeUp() : nullptr;
}

void VQTVBViewAdapter::UpdateConverter()
{
    vqt::RaiseEvent(this, vqt::kConverterOutdated);
}

void VQTVBViewAdapter::DispatchEvent(VQTIDftViewMakeUp* makeUp)
{
    VQTDfsVisuEventsToolbox::DispatchModify(makeUp);
}

// Wraps the result of a change: a failure is passed on without any event, and a success raises
// both events and keeps its exact code, so that S_FALSE is not turned into S_OK.
HRESULT VQTVBViewAdapter::Announce(HRESULT result)
{
    if (FAILED(result)) return result;
    UpdateConverter();
    DispatchEvent(MakeUp());
    return result;
}

HRESULT VQTVBViewAdapter::get_Parent(VQTBaseDispatch_var& parent)
{
    const VQTIView_var view = this;
    return view ? vqt::HandOutAs(GetParentIID(), view->GetSheet(), parent) : E_FAIL;
}

HRESULT VQTVBViewAdapter::get_Texts(OVRINDrawingTexts_var& texts)
{
    // Hands out this same object as the collection; get_Components and get_Dimensions do likewise.
    return vqt::HandOut(this, texts);
}

HRESULT VQTVBViewAdapter::get_Components(OVRINDrawingComponents_var& components)
{
    return vqt::HandOut(this, components);
}

HRESULT VQTVBViewAdapter::get_Dimensions(OVRINDrawingDimensions_var& dimensions)
{
    return vqt::HandOut(this, dimensions);
}

// Reads the translation of the whole transformation, whereas SetOrigin can write only the position
// that goes into it.
HRESULT VQTVBViewAdapter::GetOrigin(double VQTMathVector2D::*coordinate, double& value) const
{
    const VQTIDftViewMakeUp_var makeUp = MakeUp();
    if (!makeUp) return E_FAIL;
    value = makeUp->GetTransformation().translation.*coordinate;
    return S_OK;
}

HRESULT VQTVBViewAdapter::SetOrigin(double VQTMathVector2D::*coordinate, double value)
{
    const VQTIDftViewMakeUp_var makeUp = MakeUp();
    if (!makeUp) return E_FAIL;
    // Starts from the present position so that the coordinate not being set is kept.
    VQTMathVector2D position = makeUp->GetPosition().FromOrigin();
    // The caller gives the place of the origin as shown, so the make-up's offset is taken off
    // before storing. With an offset of 5, a value of 100 stores a position of 95.
    position.*coordinate = value - makeUp->GetOffset().*coordinate;
    return Announce(makeUp->SetPosition({position.x, position.y}));
}

HRESULT VQTVBViewAdapter::get_x(double& x)
{
    return GetOrigin(&VQTMathVector2D::x, x);
}

HRESULT VQTVBViewAdapter::put_x(double x)
{
    return SetOrigin(&VQTMathVector2D::x, x);
}

HRESULT VQTVBViewAdapter::get_y(double& y)
{
    return GetOrigin(&VQTMathVector2D::y, y);
}

HRESULT VQTVBViewAdapter::put_y(double y)
{
    return SetOrigin(&VQTMathVector2D::y, y);
}

HRESULT VQTVBViewAdapter::get_Angle(double& angle)
{
    if (!MakeUp()) return E_FAIL;
    angle = MakeUp()->GetAngle();
    return S_OK;
}

HRESULT VQTVBViewAdapter::put_Angle(double angle)
{
    return MakeUp() ? Announce(MakeUp()->SetAngle(angle)) : E_FAIL;
}

HRESULT VQTVBViewAdapter::DoHelper_getScale(double& scale) const
{
    if (!MakeUp()) return E_FAIL;
    scale = MakeUp()->GetScale();
    return S_OK;
}

HRESULT VQTVBViewAdapter::DoHelper_putScale(double scale)
{
    return MakeUp() ? Announce(MakeUp()->SetScale(scale)) : E_FAIL;
}

HRESULT VQTVBViewAdapter::get_FrameVisualization(bool& visible)
{
    if (!MakeUp()) return E_FAIL;
    visible = MakeUp()->IsFrameVisible();
    return S_OK;
}

HRESULT VQTVBViewAdapter::put_FrameVisualization(bool visible)
{
    if (!MakeUp()) return E_FAIL;
    MakeUp()->SetFrameVisible(visible);
    // Showing or hiding the frame only refreshes the display; unlike a change of placement, it
    // does not outdate converters.
    DispatchEvent(MakeUp());
    return S_OK;
}

HRESULT VQTVBViewAdapter::get_LockStatus(bool& locked)
{
    const VQTIDrwLock_var lock = this;
    if (!lock) return E_FAIL;
    locked = lock->IsLocked();
    return S_OK;
}

// Changes the lock without raising an event here.
HRESULT VQTVBViewAdapter::put_LockStatus(bool locked)
{
    const VQTIDrwLock_var lock = this;
    if (!lock) return E_FAIL;
    lock->SetLocked(locked);
    return S_OK;
}

HRESULT VQTVBViewAdapter::DoHelper_getReferenceView(OVRINDrawingView_var& reference) const
{
    const VQTIView_var view = this;
    const VQTIView_var found = view ? view->GetReferenceView() : nullptr;
    return found ? vqt::HandOut(found, reference) : E_FAIL;
}

HRESULT VQTVBViewAdapter::DoHelper_putReferenceView(OVRINDrawingView* reference)
{
    const VQTIView_var view = this;
    const VQTIView_var wanted = reference;
    // A null reference is allowed and is passed on as such. An object that is not a view also
    // converts to null, so comparing both pointers keeps it from passing for a null reference.
    return view && (wanted || !reference) ? view->SetReferenceView(wanted) : E_FAIL;
}

HRESULT VQTVBViewAdapter::AlignedWithReferenceView()
{
    const VQTIDbiViewPositioningLink_var link = this;
    const HRESULT result = link ? link->Link() : E_FAIL;
    // Converters are outdated only once the link is made.
    if (SUCCEEDED(result)) UpdateConverter();
    return result;
}

HRESULT VQTVBViewAdapter::UnAlignedWithReferenceView()
{
    const VQTIDbiViewPositioningLink_var link = this;
    // The alignment is undone before the link is removed. If the first step fails, the link stays
    // and the view is not left half detached.
    return link && SUCCEEDED(ComputeDeAlignment(vqt::PositioningRelationOf(MakeUp()))) ? link->Unlink() : E_FAIL;
}

HRESULT VQTVBViewAdapter::Activate()
{
    return VQTDfsViewActivationToolbox::SetActivationState(this, ActivationMode::Exclusive, ActivationState::Active);
}

HRESULT VQTVBViewAdapter::GetViewName(BSTR& prefix, BSTR& identifier, BSTR& suffix)
{
    const auto parts = NamePartsOf(this);
    if (!parts) return E_FAIL;
    prefix = (*parts)[0]->Show();
    identifier = (*parts)[1]->Show();
    suffix = (*parts)[2]->Show();
    return S_OK;
}

// All three parts are fetched before any is written, so a view that lacks one keeps its name
// unchanged.
HRESULT VQTVBViewAdapter::SetViewName(const BSTR& prefix, const BSTR& identifier, const BSTR& suffix)
{
    const auto parts = NamePartsOf(this);
    if (!parts) return E_FAIL;
    // The bitwise operator makes sure that all three parts are written even if one fails, which a
    // logical one would cut short. The combined value is a failure if any part failed, but its
    // code may be a mixture, so it should be tested with FAILED and not compared.
    return (*parts)[0]->Valuate(prefix) | (*parts)[1]->Valuate(identifier) | (*parts)[2]->Valuate(suffix);
}

// Gives the bounds in the sheet's coordinates, in the order low x, high x, low y, high y. An empty
// view with its origin at (100, 50) gives 100, 100, 50 and 50.
HRESULT VQTVBViewAdapter::Size(SAFEARRAY& bounds)
{
    const std::optional<VQTMathBox2D> own = VQTDfsBoundsToolbox::ComputeViewVisuBounds(this);
    // Bounds that cannot be computed are an error, in contrast to bounds that are computed and
    // found empty.
    if (!own || !MakeUp() || FAILED(GetViewResultHook())) return E_FAIL;

    // An empty view is as large as its origin.
    const VQTMathBox2D shown = own->IsEmpty() ? VQTMathBox2D{{0, 0}, {0, 0}} : *own;
    const VQTMathBox2D box = shown.Transformed(MakeUp()->GetTransformation());
    FillSafeArrayVariant(bounds, {box.low.x, box.high.x, box.low.y, box.high.y});
    return S_OK;
}

HRESULT VQTVBViewAdapter::SaveEdition()
{
    const VQTISketch_var sketch = this;
    if (!sketch) return E_FAIL;
    // The edition is closed before the display is notified, so that the refresh shows the finished
    // sketch.
    sketch->CloseEdition();
    VQTDfsVisuEventsToolbox::DispatchModify(this);
    return S_OK;
}
