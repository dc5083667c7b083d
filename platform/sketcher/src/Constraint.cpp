#include "sketcher/Constraint.h"

#include "model/Feature.h"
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

/// A constraint, fixed or not, ties each of its elements, and is nothing without any one of them. A group that fixes
/// elements together keeps those that are left.
void ConstraintsOfRemovedGeometry(const Feature& feature, FeatureList& along)
{
    if (!Answers<IDMCurve2D>(&feature) && !Answers<IDMPoint2D>(&feature)) return;
    const Feature* const parent = feature.GetParent();
    const Ref<Feature> sketch = parent ? parent->FindUpwards<VQTISketch>() : nullptr;
    if (!sketch) return;

    // A curve takes its end points along.
    std::unordered_set<const Feature*> removed{&feature};
    for (const Feature* point : feature.GetChildren()) removed.insert(point);
    for (Feature* constraint : sketch->GetChildren(kConstraints)) {
        if (!Answers<VQTICst>(constraint)) continue;
        const auto ties = [&](LinkAttribute element) { return removed.contains(constraint->GetLink(element)); };
        if (std::ranges::any_of(kElements, ties)) along.Append(constraint);
    }
}

const LateTypes kTypes{kFeatureType, {kConstraintType, kHybridConstraintType, kFixTogetherType}};
const RemovalCompanions kConstraintsGoAlong{&ConstraintsOfRemovedGeometry};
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
