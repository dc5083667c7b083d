#include "sketcher/Constraint.h"

#include "model/Container.h"
#include "model/Feature.h"
#include "model/ModelEvents.h"
#include "runtime/Error.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

#include <unordered_set>

VQT2DCstGenericType Get2DCstGenericType(VQT2DCstType type)
{
    using enum VQT2DCstType;
    switch (type) {
    case Distance:
    case Angle:
    case Radius:
    case Length: return VQT2DCstGenericType::Dimensional;
    case Concentricity:
    case Parallelism:
    case Perpendicularity:
    case On:
    case Tangency:
    case Symmetry:
    case Fix:
    case Horizontality:
    case Verticality:
    case Coincidence: return VQT2DCstGenericType::Geometric;
    case None: break;
    }
    return VQT2DCstGenericType::Unknown;
}

namespace vqt {
namespace {

constexpr ChildAttribute kConstraints{"Constraints"};
constexpr Attribute<VQT2DCstType> kType{"ConstraintType", VQT2DCstType::None};
constexpr Attribute<bool> kInactive{"Inactive"};
constexpr LinkAttribute kMembers{"Members"};
// An attribute each, so that the others keep their numbers when one element is removed.
constexpr std::array<LinkAttribute, 3> kElements{{{"Element1"}, {"Element2"}, {"Element3"}}};

class Constraint final : public FeatureExtension<VQTICst, VQTIDimCst> {
public:
    VQTBaseUnknown_var GetElement(int number) const override
    {
        return number >= 1 && number <= std::ssize(kElements) ? Self().GetLink(kElements[number - 1]) : nullptr;
    }

    double GetDouble(AttributeKey key) const override
    {
        const std::optional<double> value = Self().Find(Attribute<double>{key});
        if (!value) throw VQTError("NoSuchValue", "VQTSketcher");
        return *value;
    }

    void SetDouble(AttributeKey key, double value) override { Self().SetValue(key, value); }
};

class SketchConstraint final : public FeatureExtension<VQTI2DConstraint> {
public:
    VQT2DCstType GetConstraintType() const override { return Self().Get(kType); }
};

class HybridConstraint final : public FeatureExtension<VQTI2DHybConstraint> {
public:
    std::optional<VQT2DCstType> GetConstraintType() const override { return Self().Find(kType); }

    HRESULT GetMovableElements(VQTRawCollint& numbers) const override
    {
        if (GetConstraintType() == VQT2DCstType::Fix) return E_FAIL;
        for (int index = 0; index < std::ssize(kElements); ++index) {
            const Feature* const element = Self().GetLink(kElements[index]);
            if (element && element->GetParent() == Self().GetParent()) numbers.Append(index + 1);
        }
        return S_OK;
    }
};

class FixTogether final : public FeatureExtension<VQTI2DFixTogether> {
public:
    VQTListValVQTBaseUnknown_var GetElements() const override
    {
        return Select<VQTBaseUnknown>(Self().GetLinks(kMembers));
    }
};

class Activity final : public FeatureExtension<VQTIMechanicalProperties> {
public:
    bool IsInactive() const override { return Self().Get(kInactive); }
    void SetInactive(bool inactive) override { Self().Set(kInactive, inactive); }
};

/// Whether the constraint ties any of the elements.
bool Ties(const Feature& constraint, const std::unordered_set<const Feature*>& elements)
{
    return std::ranges::any_of(kElements,
                               [&](LinkAttribute element) { return elements.contains(constraint.GetLink(element)); });
}

/// The constraints of a container by the elements that they tie, so that finding those of an element costs what ties
/// it. The index is part of its container and goes with it.
class TiesIndex : public virtual VQTBaseUnknown {
    VQT_INTERFACE(TiesIndex);

public:
    /// Appends the constraints of the container that tie any of `elements`.
    virtual void AppendTying(const std::unordered_set<const Feature*>& elements, FeatureList& found) = 0;
};

/// It keeps up with what its container makes, and hears of the constraints that an undo or a redo brings back.
class ContainerTies final : public ContainerExtension<TiesIndex> {
public:
    void AppendTying(const std::unordered_set<const Feature*>& elements, FeatureList& found) override
    {
        CatchUp();
        std::unordered_set<const Feature*> taken;
        for (const Feature* element : elements) {
            const auto entry = byElement_.find(element);
            if (entry == byElement_.end()) continue;
            std::erase_if(entry->second, [](const Weak<Feature>& constraint) { return !constraint; });
            for (const Weak<Feature>& each : entry->second) {
                Feature* const constraint = each.Get();
                if (!constraint->IsNull() && Ties(*constraint, elements) && taken.insert(constraint).second)
                    found.Append(constraint);
            }
        }
    }

private:
    void CatchUp()
    {
        if (watch_ == 0) watch_ = AddCallback(this, ModelEventPublisher(), kModelEvent, &ContainerTies::OnModelEvent);
        FeatureList news = Self().GetFeaturesOfKindSince(kConstraintType, made_[0]);
        news.AppendAll(Self().GetFeaturesOfKindSince(kHybridConstraintType, made_[1]));
        for (const Weak<Feature>& each : std::exchange(restored_, {})) {
            if (each) news.Append(each.Get());
        }
        for (Feature* constraint : news) {
            for (const LinkAttribute element : kElements) {
                const Feature* const tied = constraint->GetLink(element);
                if (!tied) continue;
                std::vector<Weak<Feature>>& constraints = byElement_[tied];
                if (std::ranges::find(constraints, Weak<Feature>(constraint)) == constraints.end())
                    constraints.emplace_back(constraint);
            }
        }
    }

    /// A constraint that an undo or a redo brings back is none of what the container has made since the last look.
    /// A new one is heard of as well, and taken with the others once its links are set.
    void OnModelEvent(const Event& event)
    {
        const auto* const creation = dynamic_cast<const VQTCreate*>(event.notification);
        Feature* const feature = creation ? As<Feature>(creation->GetElement()) : nullptr;
        if (feature && feature->GetContainer() == &Self() && Answers<VQTICst>(feature)) restored_.emplace_back(feature);
    }

    CallbackId watch_ = 0;
    /// How many features the container had made at the last look, for each type of constraint.
    std::array<std::size_t, 2> made_{};
    /// Brought back since then, with the elements that they tie.
    std::vector<Weak<Feature>> restored_;
    std::unordered_map<const Feature*, std::vector<Weak<Feature>>> byElement_;
};

/// A constraint, fixed or not, ties each of its elements, and is nothing without any one of them. A group that fixes
/// elements together keeps those that are left.
void ConstraintsOfRemovedGeometry(const Feature& feature, FeatureList& along)
{
    if (!Answers<IDMCurve2D>(&feature) && !Answers<IDMPoint2D>(&feature)) return;
    const Feature* const parent = feature.GetParent();
    const Ref<Feature> sketch = parent ? parent->FindUpwards<VQTISketch>() : nullptr;
    if (!sketch || !sketch->GetContainer()) return;

    // A curve takes its end points along.
    std::unordered_set<const Feature*> removed{&feature};
    for (const Feature* point : feature.GetChildren()) removed.insert(point);
    Ref<TiesIndex>(sketch->GetContainer())->AppendTying(removed, along);
}

const LateTypes kTypes{kFeatureType, {kConstraintType, kHybridConstraintType, kFixTogetherType}};
const RemovalCompanions kConstraintsGoAlong{&ConstraintsOfRemovedGeometry};
const ExtensionOf<ContainerTies> kContainerTies{kContainerType};
const ExtensionOf<Constraint> kConstraint{kConstraintType, kHybridConstraintType};
const ExtensionOf<SketchConstraint> kSketchConstraint{kConstraintType};
const ExtensionOf<HybridConstraint> kHybridConstraint{kHybridConstraintType};
const ExtensionOf<FixTogether> kFixTogether{kFixTogetherType};
const ExtensionOf<Activity> kActivity{kConstraintType, kHybridConstraintType, kFixTogetherType};

/// A constraint counts among what a component paints, as every feature within it does.
Feature* Create(const IUnknown* sketch, std::string_view lateType, VQT2DCstType type,
                const VQTListValVQTBaseUnknown_var& elements)
{
    Feature& owner = *Ref<Feature>(sketch);
    return AddElementWithinBounds(owner, [&]() -> Feature& {
        Feature& constraint = owner.CreateChild(kConstraints, lateType);
        constraint.Set(kType, type);
        for (int index = 0; index < std::min<int>(elements.Size(), kElements.size()); ++index)
            constraint.SetLink(kElements[index], elements[index + 1]);
        return constraint;
    });
}

} // namespace

VQTICst_var CreateConstraint(const IUnknown* sketch, VQT2DCstType type, const VQTListValVQTBaseUnknown_var& elements)
{
    return Create(sketch, kConstraintType, type, elements);
}

VQTICst_var CreateHybridConstraint(const IUnknown* sketch, VQT2DCstType type,
                                   const VQTListValVQTBaseUnknown_var& elements)
{
    return Create(sketch, kHybridConstraintType, type, elements);
}

VQTI2DFixTogether_var CreateFixTogether(const IUnknown* sketch, const VQTListValVQTBaseUnknown_var& elements)
{
    Feature& owner = *Ref<Feature>(sketch);
    return AddElementWithinBounds(owner, [&]() -> Feature& {
        Feature& group = owner.CreateChild(kConstraints, kFixTogetherType);
        for (const VQTBaseUnknown* element : elements) group.AppendLink(kMembers, element);
        return group;
    });
}

} // namespace vqt
