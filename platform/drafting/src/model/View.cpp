/*
 * Gives views, their make-ups and the elements in them their behaviour, as extensions whose state
 * sits in feature attributes. A view holds the content and the links; its make-up child holds
 * position, offset, scale and angle, and joins them into the transformation from view to sheet.
 * Whether a view is isolated is not stored but read from the lack of a links child. Moving a
 * make-up also moves the views aligned with it. `CreateView` builds the pair of view and make-up,
 * and `VQTDrwCoordConverter` takes the transformation and its inverse from it.
 */
#include "drafting/View.h"

#include "Structure.h"
#include "drafting/Callout.h"
#include "drafting/Generation.h"
#include "drafting/Sheet.h"
#include "drafting/ViewPositioning.h"
#include "drafting/ViewProperties.h"
#include "math/Finite.h"
#include "mechanical/Modeler.h"
#include "model/Container.h"
#include "model/Knowledge.h"
#include "model/ModelEvents.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"
#include "visualisation/PathElement.h"

namespace vqt {
namespace {

using namespace structure;

constexpr Attribute<bool> kLocked{"Locked"};
constexpr Attribute<std::string> kOwner{"Owner"};

constexpr Attribute<VQTMathVector2D> kOffset{"Offset"};
// An unset scale reads as 1 and an unset frame flag as true, so a new make-up needs neither
// written.
constexpr Attribute<double> kScale{"Scale", 1.0};
constexpr Attribute<double> kAngle{"Angle"};
constexpr Attribute<bool> kFrameVisible{"FrameVisible", true};

class View final : public FeatureExtension<VQTIView, VQTIDftView, VQTIDbsViewsOfComponent, VQTIDisplayParent> {
public:
    DrwViewType GetViewType() const override { return Self().Get(kViewType); }
    void SetViewType(DrwViewType type) override { Self().Set(kViewType, type); }

    VQTISheet_var GetSheet() const override { return Self().GetParent(); }
    VQTIDftViewMakeUp_var GetMakeUp() const override { return Self().GetChild(kMakeUp); }
    // The make-up in turn names the sheet as its display parent, so the placement lies between
    // sheet and view.
    VQTBaseUnknown_var GetDisplayParent() const override { return GetMakeUp(); }

    bool IsIsolated() const override { return !Self().GetChild(kLinks); }
    VQTIGenerSpec_var GetGenerSpec() const override { return this; }
    // Null as soon as the links are gone, while `GetGenerSpec` answers for isolated views too.
    VQTIDftGenView_var GetGenView() const override { return IsIsolated() ? nullptr : this; }

    VQTListValVQTISpecObject_var GetElements() const override
    {
        VQTListValVQTISpecObject_var elements;
        for (const auto& [key, value] : Self().GetSlots()) {
            // Slots that are not child lists are skipped; `IsViewElement` then drops the view's
            // own parts, such as the make-up.
            if (!std::holds_alternative<Children>(value)) continue;
            for (const Ref<Feature>& child : Self().GetFeatures(key)) {
                if (IsViewElement(key, *child)) elements.Append(child);
            }
        }
        return elements;
    }

    List<VQTIDrwCallout_var> GetCallouts() const override
    {
        return Select<VQTIDrwCallout>(Self().GetChildren(kCallouts));
    }

    VQTIView_var GetReferenceView() const override { return Self().GetLink(kReferenceView); }

    HRESULT SetReferenceView(VQTIView* reference) override
    {
        if (reference && As<Feature>(reference)->IsNull()) return E_INVALIDARG;
        // Places on two sheets do not compare, so a view takes its reference from its own sheet.
        if (reference && reference->GetSheet().Identity() != GetSheet().Identity()) return E_INVALIDARG;
        // A view that already leads back to this one cannot become its reference, or the chain of
        // references would close into a loop.
        if (LeadsRoundTo(this, reference)) return E_INVALIDARG;
        // Setting the same reference again ends here, so the view is not aligned a second time.
        if (VQTIView_var(reference).Identity() == GetReferenceView().Identity()) return S_OK;
        Self().SetLink(kReferenceView, reference);
        AlignWithNewReference(this);
        return S_OK;
    }

    HRESULT GetViews(VQTListValVQTISpecObject_var& views) const override
    {
        views.Append(this);
        return S_OK;
    }
};

class ViewState final : public FeatureExtension<VQTIDrwLock, VQTIOwner, VQTIIsolate> {
public:
    bool IsLocked() const override { return Self().Get(kLocked); }
    void SetLocked(bool locked) override { Self().Set(kLocked, locked); }

    VQTUnicodeString GetOwnerName() const override { return Self().Get(kOwner); }
    void SetOwnerName(const VQTUnicodeString& name) override { Self().Set(kOwner, name); }

    // What was generated stays in the view.
    HRESULT Isolate() override
    {
        // `IsIsolated` looks for this child. Draw items can no longer trace their source edges
        // afterwards, as the way to those runs through the links.
        Self().Unset(kLinks.key);
        return S_OK;
    }
};

class MakeUp final : public FeatureExtension<VQTIDftViewMakeUp, VQTIDisplayParent> {
public:
    VQTIView_var GetView() const override { return Self().GetParent(); }

    VQTBaseUnknown_var GetDisplayParent() const override
    {
        const VQTIView_var view = GetView();
        return view ? view->GetSheet() : nullptr;
    }

    VQTMathPoint2D GetPosition() const override { return Self().Get(kPosition); }
    HRESULT SetPosition(VQTMathPoint2D position) override
    {
        // Checked as well as the position, since two finite places can lie too far apart for their
        // difference: from -1e308 to 1e308 the move overflows to infinity.
        const VQTMathVector2D moved = position - GetPosition();
        if (!AllFinite(position) || !AllFinite(moved)) return E_INVALIDARG;
        // The views aligned with this one move as far, and so stay on their lines; none may land where a file
        // cannot follow.
        std::vector<std::pair<Ref<Feature>, VQTMathPoint2D>> landings;
        // All landings are worked out before anything is written, so a refusal leaves every view
        // where it was. With a move from (10, 20) to (15, 20), a follower at (10, 80) lands at
        // (15, 80).
        if (moved != VQTMathVector2D()) {
            std::vector<Ref<Feature>> followers = AlignedFollowersOf(GetView());
            landings.resize(followers.size());
            // Read from the last found, which is still at hand, to the first, which is then at hand for the writing.
            for (std::size_t index = followers.size(); index-- > 0;) {
                const VQTMathPoint2D landing = followers[index]->Get(kPosition) + moved;
                if (!AllFinite(landing)) return E_INVALIDARG;
                landings[index] = {std::move(followers[index]), landing};
            }
        }

        Self().Set(kPosition, position);
        for (const auto& [follower, landing] : landings) {
            // Written as an attribute and not through `SetPosition`, which would start a new
            // search for followers from each of them.
            follower->Set(kPosition, landing);
            AnnounceModified(follower);
        }
        // Comes last, when this make-up and its followers have their new places.
        LeaveAlignmentIfAstray(this);
        return S_OK;
    }
    VQTMathVector2D GetOffset() const override { return Self().Get(kOffset); }
    HRESULT SetOffset(VQTMathVector2D offset) override { return SetIf(AllFinite(offset), kOffset, offset); }

    double GetScale() const override { return Self().Get(kScale); }
    // Zero and negative scales are refused along with NaN and infinity; a scale of 0 would flatten
    // the view and leave its transformation without an inverse.
    HRESULT SetScale(double scale) override { return SetIf(std::isfinite(scale) && scale > 0, kScale, scale); }
    double GetAngle() const override { return Self().Get(kAngle); }
    HRESULT SetAngle(double angle) override { return SetIf(std::isfinite(angle), kAngle, angle); }

    bool IsFrameVisible() const override { return Self().Get(kFrameVisible); }
    void SetFrameVisible(bool visible) override { Self().Set(kFrameVisible, visible); }

    VQTMathTransformation2D GetTransformation() const override
    {
        // The offset is added on the sheet, before scale and angle come in: position (100, 50) and
        // offset (5, 0) place the view at (105, 50).
        return VQTMathTransformation2D::Placement(GetPosition() + GetOffset(), GetAngle(), GetScale());
    }

private:
    template <class T>
    HRESULT SetIf(bool isValid, const Attribute<T>& attribute, T value)
    {
        // On a failed check the attribute keeps its earlier value.
        if (!isValid) return E_INVALIDARG;
        Self().Set(attribute, value);
        return S_OK;
    }
};

class ElementInView final : public FeatureExtension<VQTIDrwEltInView> {
public:
    VQTIView_var GetView() const override
    {
        // The search starts at the father, so a view that is asked does not find itself.
        const Feature* const father = Self().GetParent();
        return father ? father->FindUpwards<VQTIView>() : nullptr;
    }
};

// Objects of one source file are built in the order they are written, so the types come before the
// extensions that name them.
const LateTypes kTypes{kFeatureType, {"View", "ViewPLQ", kMakeUpType}};
const ExtensionOf<View> kView(kViewTypes);
const ExtensionOf<ViewState> kViewState(kViewTypes);
const SketchExtension kViewSketch(kViewTypes);
const ExtensionOf<FeatureExtension<VQTIPLQView>> kLayoutView{"ViewPLQ"};
const ExtensionOf<MakeUp> kMakeUpExtension{kMakeUpType};
const ExtensionOf<ElementInView> kElementInView{kFeatureType};

} // namespace

Feature& structure::CreateView(Container& container, std::string_view type)
{
    Feature& view = container.CreateFeature(type);
    Feature& makeUp = view.CreateChild(kMakeUp, kMakeUpType);
    // Both parameters are bound to the attributes that `GetScale` and `GetAngle` read. The scale
    // hands over its fallback of 1 as well, since a scale has to be above 0.
    BindParameter(
        CreateParameter(makeUp, {VQTKeySetDraftCatalog::GetKeyViewMakeUpScale()}, "Scale", ParameterType::Real), makeUp,
        kScale.key, kScale.fallback);
    BindParameter(
        CreateParameter(makeUp, {VQTKeySetDraftCatalog::GetKeyViewMakeUpAngle()}, "Angle", ParameterType::Angle),
        makeUp, kAngle.key);
    // A view of `kDetailType` gets no name feature, so `NameFeatureOf` gives null for it.
    if (type != kDetailType) CreateNameFeature(view);
    return view;
}

bool structure::IsViewElement(AttributeKey attribute, const Feature& child)
{
    // Callouts are not listed and so count as elements. Parameters and relations are turned away
    // by their type, whatever attribute holds them.
    constexpr std::array ownParts{kMakeUp.key,   kLinks.key,    kDefinition.key, kBreak.key,
                                  kBreakout.key, kClipping.key, kResult.key,     kNameFeature.key};
    return !std::ranges::count(ownParts, attribute) && !child.IsAKindOf(kParameterType) &&
           !child.IsAKindOf(kRelationType);
}

} // namespace vqt

VQTDrwCoordConverter::VQTDrwCoordConverter(const VQTIView* view)
{
    if (const VQTISketch_var sketch = view) plane_ = sketch->GetPlane();
    if (const VQTIDftViewMakeUp_var makeUp = view ? view->GetMakeUp() : nullptr) toSheet_ = makeUp->GetTransformation();
    // The inverse is taken even without a view or make-up, from the initial `toSheet_`. A
    // transformation that has none falls back to a default one.
    toView_ = toSheet_.Inverse().value_or(VQTMathTransformation2D{});
}
