/*
 * Serves annotations, leaders and markup arrows through extensions that add no fields: their
 * accessors read and write attributes and links of the feature they extend. An annotation's
 * leaders are child features of it. Adding one creates a child of the leader type, which then
 * answers for itself through the leader extension. Leaders and arrows share the accessors for the
 * symbol at their head. The constants at the end declare the types and attach the extensions while
 * the program's static objects are initialised.
 */
#include "annotation/Annotation.h"

#include "model/Feature.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

constexpr Attribute<VQTMathPoint2D> kPosition{"Position"};
constexpr LinkAttribute kPositionalLink{"PositionalLink"};
constexpr Attribute<PositionalLinkMode> kPositionalLinkMode{"PositionalLinkMode", PositionalLinkMode::Free};
constexpr LinkAttribute kOrientationLink{"OrientationLink"};
constexpr ChildAttribute kLeaders{"Leaders"};

constexpr Attribute<double> kAngle{"Angle"};
constexpr Attribute<double> kLength{"Length", 10.0};
constexpr Attribute<int> kThickness{"Thickness", 1};
constexpr Attribute<ArrowSymbol> kSymbolType{"SymbolType", ArrowSymbol::Filled};
constexpr Attribute<double> kSymbolLength{"SymbolLength", 3.0};
constexpr Attribute<double> kSymbolAngle{"SymbolAngle", 30.0};

class Annotation final : public FeatureExtension<VQTIDrwAnnotation, VQTIDrwEltWithLeader> {
public:
    VQTMathPoint2D GetPosition() const override { return Self().Get(kPosition); }
    void SetPosition(VQTMathPoint2D position) override { Self().Set(kPosition, position); }

    VQTBaseUnknown_var GetPositionalLink() const override { return Self().GetLink(kPositionalLink); }
    PositionalLinkMode GetPositionalLinkMode() const override { return Self().Get(kPositionalLinkMode); }

    // Link and mode belong together, so one call writes both, and a new target never keeps the
    // mode of the old one.
    void SetPositionalLink(const IUnknown* target, PositionalLinkMode mode) override
    {
        Self().SetLink(kPositionalLink, target);
        Self().Set(kPositionalLinkMode, mode);
    }

    VQTBaseUnknown_var GetOrientationLink() const override { return Self().GetLink(kOrientationLink); }
    void SetOrientationLink(const IUnknown* target) override { Self().SetLink(kOrientationLink, target); }

    int GetLeaderCount() const override { return Leaders().Size(); }

    VQTIDrwLeader_var GetLeader(int number) const override
    {
        // The list is built on each call, so one copy serves both the range check and the access.
        // A number outside it gives null.
        const auto leaders = Leaders();
        return leaders.HasPosition(number) ? leaders[number] : nullptr;
    }

    VQTIDrwLeader_var AddLeader(VQTMathPoint2D tip) override
    {
        // The tip is set inside the callback, so the leader already has its position when the
        // helper gets it back.
        return AddElementWithinBounds(Self(), [&]() -> Feature& {
            Feature& leader = Self().CreateChild(kLeaders, kLeaderType);
            leader.Set(kPosition, tip);
            return leader;
        });
    }

    void RemoveLeader(int number) override
    {
        // A number is a place in the current list, not a lasting identity. One that fits no leader
        // gives null, and nothing is removed.
        if (const Ref<Feature> leader = GetLeader(number)) leader->Remove();
    }

private:
    // Asks the feature for its children each time, so there is no cached list to update when
    // leaders come and go.
    List<VQTIDrwLeader_var> Leaders() const { return Select<VQTIDrwLeader>(Self().GetChildren(kLeaders)); }
};

/// What leaders and arrows have in common.
template <class Interface>
class WithHead : public FeatureExtension<Interface> {
public:
    // The base class depends on the template parameter, so Self is found only through this.
    ArrowSymbol GetSymbolType() const override { return this->Self().Get(kSymbolType); }
    void SetSymbolType(ArrowSymbol type) override { this->Self().Set(kSymbolType, type); }
    double GetSymbolAngle() const override { return this->Self().Get(kSymbolAngle); }
    void SetSymbolAngle(double degrees) override { this->Self().Set(kSymbolAngle, degrees); }
};

class Leader final : public WithHead<VQTIDrwLeader> {
public:
    // The tip is kept under the same key that AddLeader fills on the new child; both must go on
    // using the same constant.
    VQTMathPoint2D GetTip() const override { return Self().Get(kPosition); }
    void SetTip(VQTMathPoint2D tip) override { Self().Set(kPosition, tip); }

    VQTBaseUnknown_var GetPositionalLink() const override { return Self().GetLink(kPositionalLink); }
    void SetPositionalLink(const IUnknown* target) override { Self().SetLink(kPositionalLink, target); }
    VQTBaseUnknown_var GetOrientationLink() const override { return Self().GetLink(kOrientationLink); }
    void SetOrientationLink(const IUnknown* target) override { Self().SetLink(kOrientationLink, target); }
};

class MarkupArrow final : public WithHead<VQTIDrwMarkupArrow> {
public:
    VQTMathPoint2D GetPosition() const override { return Self().Get(kPosition); }
    void SetPosition(VQTMathPoint2D position) override { Self().Set(kPosition, position); }
    double GetAngle() const override { return Self().Get(kAngle); }
    void SetAngle(double degrees) override { Self().Set(kAngle, degrees); }
    double GetLength() const override { return Self().Get(kLength); }
    void SetLength(double length) override { Self().Set(kLength, length); }
    int GetThickness() const override { return Self().Get(kThickness); }
    void SetThickness(int thickness) override { Self().Set(kThickness, thickness); }
    double GetSymbolLength() const override { return Self().Get(kSymbolLength); }
    void SetSymbolLength(double length) override { Self().Set(kSymbolLength, length); }
};

// Objects in one source file are initialised from top to bottom, so the types are declared before
// the extensions that name them.
const LateTypes kTypes{kFeatureType, {kAnnotationType, kLeaderType, kMarkupArrowType}};
const ExtensionOf<Annotation> kAnnotation{kAnnotationType};
const ExtensionOf<Leader> kLeader{kLeaderType};
const ExtensionOf<MarkupArrow> kMarkupArrow{kMarkupArrowType};

} // namespace
} // namespace vqt
