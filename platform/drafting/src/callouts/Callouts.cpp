/*
 * Stores callouts as features and creates them together with the definition of the view that they
 * call out. Creation checks the room in both views, defines the view, fills the profile sketch,
 * adds the callout with its arrows, and only then sets the type code, adds the texts and updates.
 * The extensions hold no state of their own: they read and write attributes, links and children of
 * the feature. Layout is left to LayOut, which the builds and those setters that affect positions
 * call.
 */
#include "CalloutLayout.h"
#include "annotation/Text.h"
#include "annotation/TextProperties.h"
#include "drafting/Generation.h"
#include "drafting/ViewProperties.h"
#include "model/Container.h"
#include "model/Knowledge.h"
#include "model/Structure.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"
#include "visualisation/GraphicAttributes.h"

#include <charconv>

namespace vqt {
namespace {

// Written by AddCallout and read by GetDefinition and by SectionSegments, so all of them must use
// this same link.
constexpr LinkAttribute kShownDefinition{"Definition"};
constexpr Attribute<int> kTypeCode{"TypeCode", 1};
constexpr Attribute<int> kThickness{"Thickness", kThinLine};
constexpr Attribute<int> kLineType{"LineType", kSolidLine};
constexpr ChildAttribute kFirstArrow{"FirstArrow"};
constexpr ChildAttribute kSecondArrow{"SecondArrow"};

// Used by profile callouts alone. The second value of each is the fallback for a feature that has
// none stored.
constexpr Attribute<int> kEndThickness{"EndThickness", 4};
constexpr Attribute<int> kEndLineType{"EndLineType", kSolidLine};
constexpr Attribute<double> kEndLength{"EndLength", 6.0};
constexpr Attribute<CalloutAnchor> kAnchor{"Anchor", CalloutAnchor::Iso};
constexpr Attribute<ArrowPosition> kArrowPosition{"ArrowPosition", ArrowPosition::Start};

constexpr double kLabelHeight = 5;

// The part common to all callouts, used as it is for the general type. The interface is a
// parameter so that each kind can answer to its own while sharing the storage.
template <class Interface>
class Callout : public FeatureExtension<Interface> {
public:
    int GetTypeCode() const override { return this->Self().Get(kTypeCode); }
    void SetTypeCode(int code) override { this->Self().Set(kTypeCode, code); }
    VQTISpecObject_var GetDefinition() const override { return this->Self().GetLink(kShownDefinition); }
    VQTISpecObject_var GetFirstText() const override { return this->Self().GetChild(kFirstCalloutText); }
    VQTISpecObject_var GetSecondText() const override { return this->Self().GetChild(kSecondCalloutText); }
};

// Adds line style and arrows. Break callouts use it directly, without the extras of profile or
// detail callouts.
template <class Interface>
class StyledCallout : public Callout<Interface> {
public:
    int GetThickness() const override { return this->Self().Get(kThickness); }
    void SetThickness(int thickness) override { this->Self().Set(kThickness, thickness); }
    int GetLineType() const override { return this->Self().Get(kLineType); }
    void SetLineType(int lineType) override { this->Self().Set(kLineType, lineType); }
    VQTIDrwMarkupArrow_var GetFirstArrow() const override { return this->Self().GetChild(kFirstArrow); }
    VQTIDrwMarkupArrow_var GetSecondArrow() const override { return this->Self().GetChild(kSecondArrow); }
};

// Serves sections and projections alike, which differ here only in their interface.
template <class Interface>
class ProfileCallout final : public StyledCallout<Interface> {
public:
    int GetEndThickness() const override { return this->Self().Get(kEndThickness); }
    void SetEndThickness(int thickness) override { this->Self().Set(kEndThickness, thickness); }
    int GetEndLineType() const override { return this->Self().Get(kEndLineType); }
    void SetEndLineType(int lineType) override { this->Self().Set(kEndLineType, lineType); }
    double GetEndLength() const override { return this->Self().Get(kEndLength); }
    void SetEndLength(double length) override { this->Self().Set(kEndLength, length); }
    ArrowPosition GetArrowPosition() const override { return this->Self().Get(kArrowPosition); }
    void SetArrowPosition(ArrowPosition position) override { this->Self().Set(kArrowPosition, position); }
    CalloutAnchor GetAnchor() const override { return this->Self().Get(kAnchor); }

    void SetAnchor(CalloutAnchor anchor) override
    {
        // Stored first, since LayOut reads the anchor back from the callout to choose which end of
        // each arrow touches the profile.
        this->Self().Set(kAnchor, anchor);
        LayOut(*this);
    }
};

// Keeps the text in step with the kind, because a leader, an opening and a closed profile each put
// it at another distance.
class DetailCallout final : public StyledCallout<VQTIDrwDetailCallout> {
public:
    /// The text of an open circle stands in the opening, that of a closed one beside it.
    void SetTypeCode(int code) override
    {
        // Reads the stored code at each call, so it gives the old state before the base setter and
        // the new one after it.
        const auto isOpen = [this] { return KindWordOf(*this) != DetailKind::kLeader; };
        const bool wasOpen = isOpen();
        StyledCallout::SetTypeCode(code);
        // Only a change to or from the leader kind moves the text. A code of zero or below is
        // stored without a new layout.
        if (code > 0 && isOpen() != wasOpen) LayOut(*this);
    }

    void CreateLeader() override
    {
        // The leader is added without a tip of its own; the layout that follows sets its tip on
        // the profile, so the order matters.
        if (const VQTIDrwEltWithLeader_var text = GetFirstText()) text->AddLeader({});
        LayOut(*this);
    }
};

// Asks its own feature which kind it is. A callout that answers to neither interface is left as it
// is.
class CalloutBuild final : public FeatureExtension<VQTIBuild> {
public:
    void Build() override
    {
        if (const VQTIDrwProfileCallout_var profile = this) LayOut(*profile);
        if (const VQTIDrwDetailCallout_var detail = this) LayOut(*detail);
    }
};

/// The label of a callout follows the identifier in the name of the view that it defines, once there is one.
class LabelBuild final : public FeatureExtension<VQTIBuild> {
public:
    void Build() override
    {
        // This build is bound to all texts of both types, so a text outside a callout has to drop
        // out here through the chain of null checks.
        const VQTIDrwCallout_var callout = Self().GetParent();
        const VQTIViewDefinition_var definition = callout ? callout->GetDefinition() : nullptr;
        const VQTIDftViewName_var name = definition ? NameFeatureOf(definition->GetDefinedView()) : nullptr;
        const VQTICkeParm_var identifier = name ? name->GetPart("Ident") : nullptr;
        // With no identifier to show, the label given at creation stays.
        if (!identifier || identifier->Show().empty()) return;
        // Simple and full texts take their string through different interfaces; what is not simple
        // is treated as a full text.
        if (const VQTIDrwSimpleText_var simple = this) return simple->SetString(identifier->Show());
        VQTIDrwText_var(this)->SetString(identifier->Show());
    }
};

// Lets a line of a section's profile be found by its position, written as a decimal number.
class SectionSegments final : public FeatureExtension<VQTITechnoLink> {
public:
    VQTBaseUnknown_var GetObjectNamed(std::string_view name) const override
    {
        const VQTISection_var section = Self().GetLink(kShownDefinition);
        const VQTISketch_var sketch = section ? section->GetProfileSketch() : nullptr;
        int number = 0;
        // The whole name must be a number: "12" passes, while "12a" stops at the letter and gives
        // null. An empty name, or a number too large for an int, leaves `number` at 0, and
        // HasPosition decides.
        if (!sketch || std::from_chars(name.begin(), name.end(), number).ptr != name.end()) return nullptr;
        const auto lines = sketch->GetComponents<VQTI2DLine>();
        return lines.HasPosition(number) ? lines[number] : nullptr;
    }
};

const LateTypes kTypes{kFeatureType, {kCalloutType}};
// The four kinds are declared beneath the general callout type, so what is bound to that type,
// such as CalloutBuild, serves them too.
const LateTypes kKinds{kCalloutType,
                       {kSectionCalloutType, kProjectionCalloutType, kDetailCalloutType, kBreakCalloutType}};

const ExtensionOf<Callout<VQTIDrwCallout>> kCallout{kCalloutType};
const ExtensionOf<ProfileCallout<VQTIDrwSectionCallout>> kSectionCallout{kSectionCalloutType};
const ExtensionOf<ProfileCallout<VQTIDrwProjectionCallout>> kProjectionCallout{kProjectionCalloutType};
const ExtensionOf<DetailCallout> kDetailCallout{kDetailCalloutType};
const ExtensionOf<StyledCallout<VQTIDrwBreakViewCallout>> kBreakCallout{kBreakCalloutType};
const ExtensionOf<CalloutBuild> kCalloutBuild{kCalloutType};
// A detail's label is a full text, the others simple ones.
const ExtensionOf<LabelBuild> kLabelBuild{kSimpleTextType, kTextType};
const ExtensionOf<SectionSegments> kSectionSegments{kSectionCalloutType};

// The text gets no position here, because LayOut gives it one later.
void AddLabel(Feature& callout, ChildAttribute slot, const VQTUnicodeString& label, std::string_view type)
{
    const VQTIDrwTextProperties_var text = CreateText(&callout, slot, label, {}, type);
    text->SetFontSize(kLabelHeight);
    // PlaceText takes the position as the centre of the text; with another anchor the label would
    // sit off its place.
    text->SetAnchorPoint(TextAnchor::MiddleCentre);
}

/// Whether a callout in `view` that defines `definedView` keeps what may be painted: the defined view gains its
/// definition, the sketch of its profile and the profile's `curves`; the view the callout, its arrows, and `texts` more
/// for its texts and their leaders. Where both are components, what shows both gains from each, and each is measured
/// as if it gained the whole: what anything gains from the two together is never more than that. A definition that
/// replaces another is measured as if it were added.
bool MayCallOut(const VQTIView* view, const VQTIView* definedView, std::int64_t curves, std::int64_t texts)
{
    // The definition and the sketch of its profile; the callout and its two arrows.
    constexpr std::int64_t kDefinition = 2;
    constexpr std::int64_t kCalloutWithArrows = 3;
    // A section through three points has two curves, so the definition counts 2 + 2 = 4, and the
    // callout with two texts 3 + 2 = 5.
    const std::int64_t defining = kDefinition + curves;
    const std::int64_t calling = kCalloutWithArrows + texts;
    // Unless both views are components, each is asked only for its own share: 4 and 5 in that
    // example.
    if (!Answers<VQTI2DDetail>(view) || !Answers<VQTI2DDetail>(definedView))
        return MayGrowBy(definedView, defining) && MayGrowBy(view, calling);
    // Here both are asked for the sum, 9 in that example.
    return MayGrowBy(definedView, defining + calling) && MayGrowBy(view, defining + calling);
}

/// Empty if the one view cannot be defined from the other, or if the callout and its definition would take a component
/// past what may be painted.
Ref<Feature> CreateWithArrows(VQTIView* view, VQTIView* definedView, DefinitionKind kind, std::string_view type,
                              const std::vector<Curve2D>& profile, std::int64_t texts)
{
    // Asked before anything is created, so a refusal leaves the model as it was.
    if (!MayCallOut(view, definedView, std::ssize(profile), texts)) return nullptr;
    const VQTIViewDefinition_var definition = DefineView(definedView, kind, view);
    if (!definition) return nullptr;
    // The profile goes in before the callout is added, so that the later layout finds its points.
    for (const Curve2D& curve : profile) definition->GetProfileSketch()->AddGeometry(curve);
    const Ref<Feature> callout = AddCallout(view, type, definition);
    if (!callout) return nullptr;
    // The arrows are created without a position and get one when the callout is laid out.
    for (const ChildAttribute slot : {kFirstArrow, kSecondArrow}) callout->CreateChild(slot, kMarkupArrowType);
    return callout;
}

// Finishes a section or projection callout. Texts and type code must be in place before the
// update, since layout moves the texts and sizes the arrows by the code.
void Complete(const VQTIDrwProfileCallout_var& callout, int layout, const VQTUnicodeString& label)
{
    const Ref<Feature> feature = callout;
    // A creation that was refused arrives here as null, which lets the callers pass their result
    // on unchecked.
    if (!feature) return;
    callout->SetTypeCode(layout | ProfileStyle::kScaleLink);
    callout->SetLineType(kChainLine);
    // Both ends carry the same label.
    for (const ChildAttribute slot : {kFirstCalloutText, kSecondCalloutText})
        AddLabel(*feature, slot, label, kSimpleTextType);
    feature->Update();
}

} // namespace

int KindWordOf(const VQTIDrwCallout& callout)
{
    // The sign of a code is ignored: -5 and 5 give the same word. The smallest int has no positive
    // counterpart, so it is first raised by one, which keeps std::abs from overflowing.
    return std::abs(std::max(callout.GetTypeCode(), -std::numeric_limits<int>::max()));
}

// Needs a view that is a live feature and returns null otherwise. The callout is created in the
// container of that view.
VQTIDrwCallout_var AddCallout(VQTIView* view, std::string_view type, const IUnknown* definition)
{
    Feature* const holder = As<Feature>(view);
    if (!holder || holder->IsNull()) return nullptr;
    Feature& callout = holder->GetContainer()->CreateFeature(type);
    callout.SetLink(kShownDefinition, definition);
    // The link back lets the definition find its callout. A definition that is no feature is
    // linked from the callout only.
    if (Feature* const shown = As<Feature>(definition)) shown->SetLink({kCalloutViewDef}, &callout);
    holder->AppendChild(structure::kCallouts, callout);
    return &callout;
}

VQTIDrwSectionCallout_var CreateSectionCallout(VQTIView* view, VQTIView* definedView,
                                               const std::vector<VQTMathPoint2D>& profile,
                                               const VQTUnicodeString& label)
{
    std::vector<Curve2D> lines;
    // Starting at 1 pairs each point with the one before it: three points give two segments, and
    // none or one give no segment.
    for (std::size_t index = 1; index < profile.size(); ++index)
        lines.emplace_back(Segment2D{profile[index - 1], profile[index]});
    // The 2 counts the texts, one at each end of the profile.
    const auto callout = CreateWithArrows(view, definedView, DefinitionKind::Section, kSectionCalloutType, lines, 2);
    Complete(callout, ProfileStyle::kEndsAndMiddles, label);
    return callout;
}

VQTIDrwProjectionCallout_var CreateProjectionCallout(VQTIView* view, VQTIView* definedView, Segment2D line,
                                                     const VQTUnicodeString& label)
{
    const auto callout =
        CreateWithArrows(view, definedView, DefinitionKind::Projection, kProjectionCalloutType, {line}, 2);
    Complete(callout, ProfileStyle::kEndsAndMiddles, label);
    return callout;
}

VQTIDrwDetailCallout_var CreateDetailCallout(VQTIView* view, VQTIView* definedView, const std::vector<Curve2D>& profile,
                                             const VQTUnicodeString& label, int kind)
{
    // A leader is counted as one more element beside its text.
    const int texts = kind == DetailKind::kLeader ? 2 : 1;
    const auto feature =
        CreateWithArrows(view, definedView, DefinitionKind::Detail, kDetailCalloutType, profile, texts);
    const VQTIDrwDetailCallout_var callout = feature;
    if (!callout) return nullptr;
    // Set before the text exists; a layout that this sets off passes over the missing text.
    callout->SetTypeCode(kind);
    AddLabel(*feature, kFirstCalloutText, label, kTextType);
    // Must follow AddLabel, because the leader is attached to the first text.
    if (kind == DetailKind::kLeader) callout->CreateLeader();
    feature->Update();
    return callout;
}

} // namespace vqt
