#include "sketcher/Detail.h"

#include "math/Finite.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Persistency.h"
#include "sketcher/Sketch.h"

#include <unordered_map>
#include <unordered_set>

namespace vqt {
namespace {

constexpr ChildAttribute kDittos{"Dittos"};
constexpr LinkAttribute kDetail{"Detail"};
constexpr Attribute<VQTMathTransformation2D> kMatrix{"Matrix"};

/// Whether `detail` is `sketch`, or shows it through dittos at any depth.
bool Shows(const Feature& detail, const Feature* sketch)
{
    std::vector<const Feature*> pending{&detail};
    std::unordered_set<const Feature*> seen{&detail};
    while (!pending.empty()) {
        const Feature* const next = pending.back();
        pending.pop_back();
        if (next == sketch) return true;
        for (const Feature* ditto : next->GetChildren(kDittos)) {
            const Feature* const shown = ditto->GetLink(kDetail);
            if (shown && seen.insert(shown).second) pending.push_back(shown);
        }
    }
    return false;
}

// Only the kinds of these types answer `VQTI2DDetail` and `VQTI2DDitto`. Telling a type is much cheaper than looking
// up an interface, and the measures below tell every feature that they pass.

bool IsDetail(const Feature* feature)
{
    static const VQTMetaClass* const type = fct_FindMetaObject(kDetailType);
    return feature && feature->GetMetaObject()->IsAKindOf(type);
}

bool IsDitto(const Feature* feature)
{
    static const VQTMetaClass* const type = fct_FindMetaObject(kDittoType);
    return feature && feature->GetMetaObject()->IsAKindOf(type);
}

/// Calls `visit` with each child of `feature`, in the order of `Feature::GetChildren`, without making that list: a
/// component may hold many thousands of elements, and is passed at every instance that it gains.
template <class Visit>
void ForEachChild(const Feature& feature, Visit visit)
{
    for (const Feature::Slot& slot : feature.GetSlots()) {
        const auto* const children = std::get_if<Children>(&slot.value);
        if (!children) continue;
        for (const Link& link : children->links) {
            if (const Feature* const child = link.Resolve()) visit(child);
        }
    }
}

/// How far the instances within a feature unfold: the levels of instances within instances, and all of them.
struct Nesting {
    int depth = 0;
    int instances = 0;
};

/// An instance that the model is about to gain or to point elsewhere, to be measured as if it were done.
struct Change {
    const Feature* holder = nullptr;
    const Feature* ditto = nullptr;
    const Feature* detail = nullptr;
    /// The instance that the one to be gained copies with its own elements, and so unfolds as.
    const Feature* like = nullptr;
};

/// Measures each component once, however many instances show it, and stops at the first bound that is passed, so
/// that neither the work nor the stack grows with what a crafted file holds. An instance's own copy of a nested
/// instance is counted in place of that instance, as it shows; its other own copies are counted beside the elements
/// they stand for, which errs on the side of caution.
class NestingMeasure {
public:
    enum class Fault { None, TooDeep, TooMany, InItself };

    explicit NestingMeasure(Change change = {}) : change_(change) {}

    /// Every component and instance of the document, as the change leaves them.
    Fault Measure(const VQTDocument& document)
    {
        for (const Ref<Container>& container : document.ListContainers()) {
            for (const Feature* feature : container->GetFeatures()) {
                if (IsDetail(feature)) Within(*feature);
                if (IsDitto(feature)) Unfolded(*feature);
                if (fault_ != Fault::None) return fault_;
            }
        }
        return fault_;
    }

    /// Only what the change can alter, in a document that was within the bounds before it: the changed instance,
    /// everything that holds `holder` at any depth, and every instance that shows any of those, found upwards.
    Fault MeasureAround(const Feature& holder, const VQTDocument& document)
    {
        const std::vector<const Feature*> around = Around(holder, document);
        // Components first, so that each instance finds what it shows already measured, as it does when the whole
        // document is measured in the order in which it was made.
        for (const Feature* feature : around) {
            if (IsDetail(feature)) Within(*feature);
            if (fault_ != Fault::None) return fault_;
        }
        for (const Feature* feature : around) {
            if (IsDitto(feature)) Unfolded(*feature);
            if (fault_ != Fault::None) return fault_;
        }
        return MeasureChanged();
    }

    /// The changed instance alone, which is all that changes while neither a component nor an instance holds it.
    Fault MeasureChanged()
    {
        if (change_.ditto) {
            Unfolded(*change_.ditto);
        } else if (change_.like) {
            Unfolded(*change_.like);
        } else if (change_.detail) {
            Within(*change_.detail);
        }
        return fault_;
    }

private:
    /// The components and instances that hold `holder`, and those that hold an instance of any of them, at any depth.
    /// Each feature is climbed from once, so that neither a long chain nor a damaged file makes the search unbounded.
    std::vector<const Feature*> Around(const Feature& holder, const VQTDocument& document) const
    {
        std::optional<std::vector<std::pair<const Feature*, const Feature*>>> instances; // each with what it shows
        std::unordered_set<const Feature*> climbed;
        std::vector<const Feature*> around;
        std::vector<const Feature*> pending{&holder};
        while (!pending.empty()) {
            std::unordered_set<const Feature*> shown;
            for (const Feature* start : pending) {
                for (const Feature* feature = start; feature && climbed.insert(feature).second;
                     feature = feature->GetParent()) {
                    if (IsDitto(feature)) around.push_back(feature);
                    if (!IsDetail(feature)) continue;
                    around.push_back(feature);
                    shown.insert(feature);
                }
            }
            pending.clear();
            if (shown.empty()) break;
            if (!instances) instances = InstancesIn(document);
            for (const auto& [ditto, detail] : *instances) {
                if (shown.contains(detail)) pending.push_back(ditto);
            }
        }
        return around;
    }

    std::vector<std::pair<const Feature*, const Feature*>> InstancesIn(const VQTDocument& document) const
    {
        std::vector<std::pair<const Feature*, const Feature*>> instances;
        for (const Ref<Container>& container : document.ListContainers()) {
            for (const Feature* feature : container->GetFeaturesOfKind(kDittoType)) {
                if (const Feature* const detail = DetailOf(*feature)) instances.emplace_back(feature, detail);
            }
        }
        return instances;
    }

    std::optional<Nesting> Within(const Feature& feature)
    {
        if (const auto known = within_.find(&feature); known != within_.end()) return known->second;
        if (!openWithin_.insert(&feature).second) return Fail(Fault::InItself);
        Nesting nesting;
        std::vector<const Feature*> pending{&feature};
        while (!pending.empty() && fault_ == Fault::None) {
            const Feature* const next = pending.back();
            pending.pop_back();
            if (next == change_.holder) Add(nesting, change_.like, change_.detail);
            ForEachChild(*next, [&](const Feature* child) {
                if (IsDitto(child)) {
                    Add(nesting, child, DetailOf(*child));
                } else {
                    pending.push_back(child);
                }
            });
        }
        openWithin_.erase(&feature);
        return within_[&feature] = Checked(nesting);
    }

    std::optional<Nesting> Unfolded(const Feature& ditto)
    {
        if (const auto known = unfolded_.find(&ditto); known != unfolded_.end()) return known->second;
        if (!openUnfolded_.insert(&ditto).second) return Fail(Fault::InItself);
        Nesting nesting;
        // A caller further up has already gone this many levels deep.
        if (++level_ > kMaxNestingDepth) Fail(Fault::TooDeep);
        for (const Feature* part : {DetailOf(ditto), &ditto}) {
            const std::optional<Nesting> inside = part && fault_ == Fault::None ? Within(*part) : Nesting();
            if (!inside) break;
            nesting.depth = std::max(nesting.depth, inside->depth);
            nesting.instances += inside->instances;
        }
        if (fault_ == Fault::None) nesting.instances -= ReplacedBy(ditto);
        --level_;
        openUnfolded_.erase(&ditto);
        return unfolded_[&ditto] = Checked(nesting);
    }

    /// The instances that the detail's own nested instances bring and that the ditto's own copies of them replace.
    int ReplacedBy(const Feature& ditto)
    {
        const Feature* const detail = DetailOf(ditto);
        std::unordered_set<const Feature*> replaced;
        int instances = 0;
        for (const Feature* copy : ditto.GetChildren(kOwnElements)) {
            const Feature* const original = copy->GetLink(kOriginalElement);
            if (!original || original->GetParent() != detail || !IsDitto(original) || !replaced.insert(original).second)
                continue;
            const std::optional<Nesting> inside = Unfolded(*original);
            if (!inside) return 0;
            instances += inside->instances + 1;
        }
        return instances;
    }

    /// An instance of `detail` within the nesting; `ditto` is null for a plain one about to be made.
    void Add(Nesting& nesting, const Feature* ditto, const Feature* detail)
    {
        const std::optional<Nesting> inside = ditto ? Unfolded(*ditto) : detail ? Within(*detail) : Nesting();
        if (!inside) return;
        nesting.depth = std::max(nesting.depth, inside->depth + 1);
        nesting.instances += inside->instances + 1;
        Checked(nesting);
    }

    const Feature* DetailOf(const Feature& ditto) const
    {
        const Feature* const detail = &ditto == change_.ditto ? change_.detail : ditto.GetLink(kDetail);
        return IsDetail(detail) ? detail : nullptr;
    }

    std::optional<Nesting> Checked(const Nesting& nesting)
    {
        if (nesting.depth > kMaxNestingDepth) return Fail(Fault::TooDeep);
        if (nesting.instances > kMaxNestedInstances) return Fail(Fault::TooMany);
        if (fault_ != Fault::None) return std::nullopt;
        return nesting;
    }

    std::nullopt_t Fail(Fault fault)
    {
        if (fault_ == Fault::None) fault_ = fault;
        return std::nullopt;
    }

    Change change_;
    std::unordered_map<const Feature*, std::optional<Nesting>> within_;
    std::unordered_map<const Feature*, std::optional<Nesting>> unfolded_;
    /// What is being measured further up, which a damaged file can make a part of itself.
    std::unordered_set<const Feature*> openWithin_;
    std::unordered_set<const Feature*> openUnfolded_;
    int level_ = 0;
    Fault fault_ = Fault::None;
};

/// `holder` is where the changed instance lies.
bool KeepsWithinBounds(const Feature* holder, Change change)
{
    NestingMeasure measure(change);
    const Feature* outer = holder;
    while (outer && !IsDetail(outer) && !IsDitto(outer)) outer = outer->GetParent();
    const VQTDocument* const document = outer && outer->GetContainer() ? outer->GetContainer()->GetDocument() : nullptr;
    const NestingMeasure::Fault fault = document ? measure.MeasureAround(*holder, *document) : measure.MeasureChanged();
    return fault == NestingMeasure::Fault::None;
}

std::string NestingFaultOf(const VQTDocument& document)
{
    using enum NestingMeasure::Fault;
    switch (NestingMeasure().Measure(document)) {
    case TooDeep: return "it nests 2D components more than " + std::to_string(kMaxNestingDepth) + " levels deep";
    case TooMany:
        return "a 2D component in it unfolds to more than " + std::to_string(kMaxNestedInstances) + " instances";
    case InItself: return "a 2D component in it holds an instance of itself";
    case None: break;
    }
    return {};
}

const ReadRule kNestingRule{&NestingFaultOf};

/// `like` is null for a plain instance.
bool MayHold(const Feature* holder, const Feature* shown, const Feature* like)
{
    return Answers<VQTISketch>(holder) && !holder->IsNull() && shown && !shown->IsNull() && !Shows(*shown, holder) &&
           KeepsWithinBounds(holder, {.holder = holder, .detail = shown, .like = like});
}

} // namespace

bool MayHoldInstanceOf(const IUnknown* sketch, const VQTI2DDetail* detail)
{
    return MayHold(As<Feature>(sketch), As<Feature>(detail), nullptr);
}

bool MayHoldCopyOf(const IUnknown* sketch, const VQTI2DDitto* instance)
{
    const Feature* const copied = As<Feature>(instance);
    const Feature* const shown = copied ? copied->GetLink(kDetail) : nullptr;
    return IsDetail(shown) && MayHold(As<Feature>(sketch), shown, copied);
}

namespace {

class Detail final : public FeatureExtension<VQTI2DDetail> {
public:
    List<VQTI2DDitto_var> GetDittos() const override
    {
        List<VQTI2DDitto_var> dittos;
        if (Self().IsNull()) return dittos;
        for (const Feature* feature : Self().GetContainer()->GetFeatures()) {
            if (feature->GetLink(kDetail) == &Self() && Answers<VQTI2DDitto>(feature)) dittos.Append(feature);
        }
        return dittos;
    }

    VQTI2DDitto_var Instantiate(const IUnknown* sketch) override
    {
        if (!MayHoldInstanceOf(sketch, this)) return nullptr;
        Feature* const holder = As<Feature>(sketch);

        Feature& ditto = holder->GetContainer()->CreateFeature(kDittoType);
        ditto.Set(kAlias, UnusedAlias(Self().Get(kAlias), holder->GetChildren(kDittos)));
        ditto.SetLink(kDetail, this);
        holder->AppendChild(kDittos, ditto);
        return &ditto;
    }
};

class Ditto final : public FeatureExtension<VQTI2DDitto> {
public:
    VQTI2DDetail_var GetDetail() const override { return Self().GetLink(kDetail); }

    HRESULT SetDetail(VQTI2DDetail* detail) override
    {
        const Feature* const feature = As<Feature>(detail);
        if (!feature || Shows(*feature, Self().GetParent()) ||
            !KeepsWithinBounds(Self().GetParent(), {.ditto = &Self(), .detail = feature}))
            return E_INVALIDARG;
        Self().SetLink(kDetail, feature);
        return S_OK;
    }

    VQTMathTransformation2D GetMatrix() const override { return Self().Get(kMatrix); }

    HRESULT SetMatrix(const VQTMathTransformation2D& matrix) override
    {
        if (!AllFinite(matrix)) return E_INVALIDARG;
        Self().Set(kMatrix, matrix);
        return S_OK;
    }
};

const LateTypes kBase{kFeatureType, {"DrwDetail"}};
const LateTypes kKinds{"DrwDetail", {kDetailType, kDittoType}};
const ExtensionOf<Detail> kDetailExtension{kDetailType};
const ExtensionOf<Ditto> kDittoExtension{kDittoType};

} // namespace
} // namespace vqt
