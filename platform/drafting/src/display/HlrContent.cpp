/*
 * Keeps what the result of a generated view consists of: its elements, an approximate result and
 * the list of hidden objects. The stabiliser child doubles as the switch between modes:
 * SetApproximateResult creates it, and from then on IsInDrawItemMode answers false and
 * GetResultEnumerator has something to list. Its curves are stored as one row of reals with a size
 * for each, and become primitives when the rep is first asked for. ShowManager extends the same
 * feature type and invalidates the parent view when the hidden list changes.
 */
#include "drafting/HlrContent.h"

#include "drafting/Generation.h"
#include "drafting/ShowManager.h"
#include "model/Feature.h"
#include "visualisation/Toolboxes.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDrwItem, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwItemPoint, VQTDrwItem);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwItemLine, VQTDrwItem);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwItemCurve, VQTDrwItem);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwItemCircle, VQTDrwItem);
VQT_DEFINE_PLATFORM_CLASS(VQTDrwItemEllipse, VQTDrwItem);

// Without a primitive the item has no highlight, but it still knows its index and its stabiliser.
VQTDrwItem::VQTDrwItem(std::shared_ptr<const VQTGraphicPrimitive> primitive, int index,
                       const VQTIDftHRVStabilizer* stabiliser)
    : index_(index), stabiliser_(stabiliser ? stabiliser->GetImpl() : nullptr)
{
    if (!primitive) return;
    highlight_ = vqt::Make<VQT2DCustomRep>();
    highlight_->AddGP(std::move(primitive));
}

namespace vqt {
namespace {

constexpr std::string_view kStabiliserType = "VQTEarlyHRVStabilizer";
const LateTypes kStabilisers{kFeatureType, {kStabiliserType}};

constexpr ChildAttribute kStabiliser{"Stabiliser"};
/// The reals of all curves in a row, and how many belong to each.
constexpr Attribute<std::vector<double>> kCurves{"Curves"};
constexpr Attribute<std::vector<int>> kCurveSizes{"CurveSizes"};

// Points and arcs have primitives of their own. Other curves are drawn as a polyline, whose mode
// tells a true segment from a tessellated curve.
std::shared_ptr<const VQTGraphicPrimitive> PrimitiveOf(const Curve2D& curve)
{
    if (const auto* point = std::get_if<VQTMathPoint2D>(&curve)) return std::make_shared<VQT2DMarkerGP>(*point);
    if (const auto* arc = std::get_if<Arc2D>(&curve)) return std::make_shared<VQT2DArcCircleGP>(*arc);
    using enum VQT2DLineGP::Mode;
    return std::make_shared<VQT2DLineGP>(Tessellate(curve),
                                         std::holds_alternative<Segment2D>(curve) ? Straight : Curve);
}

class Stabiliser final : public FeatureExtension<VQTIDftHRVStabilizer> {
public:
    VQT2DCustomRep* GetRep() override
    {
        // The rep is built once and shared by later calls. One that has been destroyed meanwhile
        // is built anew from the stored curves.
        if (rep_ && !rep_->IsDestroyed()) return rep_;
        rep_ = Make<VQT2DCustomRep>();
        rep_->SetThickness(kMediumLine);

        const std::vector<double> reals = Self().Get(kCurves);
        std::span rest(reals);
        for (const int size : Self().Get(kCurveSizes)) {
            // A size that does not fit ends the reading: with ten reals and the sizes 4 and 8, the
            // first curve is drawn, six reals remain, and the second is left out.
            if (size < 0 || size > std::ssize(rest)) break;
            // A curve that cannot be read is left out, yet its reals are stepped over below, so
            // the next curve starts at the right place.
            if (const std::optional<Curve2D> curve = CurveFromReals(rest.first(size))) rep_->AddGP(PrimitiveOf(*curve));
            rest = rest.subspan(size);
        }
        return rep_;
    }

private:
    VQT2DCustomRep_var rep_;
};
const ExtensionOf<Stabiliser> kStabiliserExtension{kStabiliserType};

class HlrContent final : public FeatureExtension<VQTIHlrViewContent> {
public:
    bool IsInDrawItemMode() const override { return !Self().GetChild(kStabiliser); }
    void ReleaseDrawItems() override { RaiseEvent(this, DrawItemsReleasedEvent()); }

    VQTListValVQTBaseUnknown_var GetFurtherElements() const override { return ChildrenIn(kFurtherElements); }
    VQTListValVQTBaseUnknown_var GetDrawItemModeElements() const override { return ChildrenIn(kDrawItemModeElements); }

    // Collects the elements of the draw item mode alone; the further elements are not part of it.
    VQTRep_var GetPrintSource() const override
    {
        const auto source = Make<VQT2DBagRep>();
        for (const VQTBaseUnknown_var& element : GetDrawItemModeElements())
            VQTDftVisuToolbox::RetrieveAndAddRep(*source, element, VQTDftVisuToolbox::RetrievingMode::Print);
        return source;
    }

    VQTIUnknownList_var GetResultEnumerator() const override
    {
        const auto objects = Make<VQTIUnknownListImpl>();
        for (const VQTBaseUnknown_var& object : ChildrenIn(kStabiliser)) objects->Append(object);
        return objects;
    }

    VQTIDftHRVStabilizer_var SetApproximateResult(const std::vector<Curve2D>& curves) override
    {
        std::vector<double> reals;
        std::vector<int> sizes;
        for (const Curve2D& curve : curves) {
            const std::vector<double> own = ToReals(curve);
            reals.insert(reals.end(), own.begin(), own.end());
            // Curves differ in how many reals they take, so the row could not be cut up again
            // without the sizes.
            sizes.push_back(static_cast<int>(own.size()));
        }
        // The former stabiliser goes as a whole, and with it the rep it had cached, which would go
        // on showing the old curves.
        Self().Unset(kStabiliser.key);
        Feature& stabiliser = Self().CreateChild(kStabiliser, kStabiliserType);
        stabiliser.Set(kCurves, reals);
        stabiliser.Set(kCurveSizes, sizes);
        return &stabiliser;
    }

private:
    VQTListValVQTBaseUnknown_var ChildrenIn(ChildAttribute attribute) const
    {
        return Select<VQTBaseUnknown>(Self().GetChildren(attribute));
    }
};
const ExtensionOf<HlrContent> kHlrContent{kHlrViewType};

class ShowManager final : public FeatureExtension<VQTIDftGenSRMgr> {
public:
    void Hide(const IUnknown* object) override
    {
        // Keeps an object from being listed twice, and the view from being invalidated for
        // nothing.
        if (IsHidden(object)) return;
        Self().AppendLink(kHidden, object);
        InvalidateView(Self().GetParent());
    }

    void Show(const IUnknown* object) override
    {
        // Works on the raw links so that the links to other objects are written back as they were,
        // even those that do not resolve. A null object matches none of them.
        std::vector<Link> links = Self().GetRawLinks(kHidden);
        const auto leadsToObject = [object](const Link& link) { return object && object->IsEqual(link.Resolve()); };
        // Nothing was hidden under this object, so neither the list nor the view is touched.
        if (std::erase_if(links, leadsToObject) == 0) return;
        Self().SetValue(kHidden.key, Links{std::move(links)});
        InvalidateView(Self().GetParent());
    }

    bool IsHidden(const IUnknown* object) const override { return GetHiddenObjects().Contains(object); }
    VQTListValVQTBaseUnknown_var GetHiddenObjects() const override
    {
        return Select<VQTBaseUnknown>(Self().GetLinks(kHidden));
    }

    void Reset() override
    {
        // Looks at the raw links, so a list whose links no longer resolve is cleared as well.
        if (Self().GetRawLinks(kHidden).empty()) return;
        Self().Unset(kHidden.key);
        InvalidateView(Self().GetParent());
    }

private:
    static constexpr LinkAttribute kHidden{"HiddenObjects"};
};
const ExtensionOf<ShowManager> kShowManager{kHlrViewType};

} // namespace
} // namespace vqt
