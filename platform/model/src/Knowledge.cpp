/*
 * Implements parameters, the relations that compute them from other parameters, and the display
 * units they are shown in. A parameter's value lies in its own attribute or in one of another
 * feature, and Storage hides which. Valuating a parameter deactivates the relation that computes
 * it, stores the value and evaluates the sibling relations that read it. Evaluate joins the shown
 * inputs into a text for the output, after checking that the relation does not feed itself and
 * that the output names it. CreateFormula therefore links both ends before the first evaluation.
 */
#include "model/Knowledge.h"

#include "model/Container.h"
#include "model/Document.h"
#include "model/DocumentServices.h"
#include "model/ModelEvents.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <unordered_set>

namespace vqt {
namespace {

constexpr Attribute<ParameterType> kType{"Type", ParameterType::Real};
constexpr AttributeKey kOwnValue = "Value";
constexpr LinkAttribute kHolder{"Holder"};
constexpr Attribute<std::string> kHolderKey{"HolderKey"};
constexpr Attribute<double> kUnsetValue{"UnsetValue"};
constexpr LinkAttribute kRelation{"Relation"};

constexpr LinkAttribute kInputs{"Inputs"};
constexpr LinkAttribute kOutput{"Output"};
constexpr Attribute<std::string> kSeparator{"Separator"};
constexpr Attribute<bool> kDeactivated{"Deactivated"};

class Magnitude final : public Implements<VQTICkeMagnitude, VQTICkeUnit> {
public:
    Magnitude(VQTString symbol, double size) : symbol_(std::move(symbol)), size_(size) {}

    VQTICkeUnit_var DisplayUnit() const override { return this; }
    VQTString Symbol() const override { return symbol_; }
    double Size() const override { return size_; }
    // Values are kept in the base unit and divided only for display: with a size of 0.001, a
    // length of 0.025 shows as "25mm".
    VQTUnicodeString Display(double value) const override { return FormatRounded(value / size_) + symbol_; }

private:
    VQTString symbol_;
    double size_;
};

struct Magnitudes {
    VQTICkeMagnitude_var length = Make<Magnitude>("mm", 0.001);
    // The size of one degree in radians, so that a stored pi / 2 shows as "90deg".
    VQTICkeMagnitude_var angle = Make<Magnitude>("deg", std::numbers::pi / 180.0);
};

/// The attribute in which a parameter's value lies.
class Storage {
public:
    // A bound parameter reads the key's name from its own attributes and the value from the
    // holder. Without a holder the parameter holds its value itself, under kOwnValue.
    explicit Storage(Feature& parameter) : parameter_(parameter), holder_(parameter.GetLink(kHolder))
    {
        if (holder_) key_ = AttributeKey::Named(parameter.Get(kHolderKey));
        if (!holder_) holder_ = &parameter;
    }

    // The parameter supplies the number to read while the holder has none, so two parameters on
    // one attribute may show different defaults.
    double Real() const { return holder_->Get(Attribute<double>{key_, parameter_.Get(kUnsetValue)}); }
    std::string Text() const { return holder_->Get(Attribute<std::string>{key_}); }

    /// Whether both read and write the same attribute.
    bool operator==(const Storage& other) const { return holder_ == other.holder_ && key_ == other.key_; }

    template <class T>
    void Store(const T& value) const
    {
        const AttributeValue& present = holder_->GetValue(key_);
        // A damaged binding must not overwrite an attribute of another type, which may hold children.
        const T* const same = std::get_if<T>(&present);
        // An equal value returns early, so that storing it again announces no change. A value of
        // another type blocks the write only if the attribute is set; an unset attribute takes the
        // new value.
        if (same ? *same == value : holder_->Has(key_)) return;
        holder_->SetValue(key_, value);
        // The holder is announced, not the parameter, since its attribute is the one that changed.
        AnnounceModified(holder_);
    }

private:
    Feature& parameter_;
    Feature* holder_;
    AttributeKey key_ = kOwnValue;
};

/// The active relation that computes the parameter, if any.
const Feature* ComputingRelationOf(const Feature& parameter)
{
    const Feature* const relation = parameter.GetLink(kRelation);
    // Both ends must agree: the parameter names the relation, and the relation names the parameter
    // as its output. A link left on one side alone does not count.
    return relation && !relation->Get(kDeactivated) && relation->GetLink(kOutput) == &parameter ? relation : nullptr;
}

/// Whether the output is among the relation's inputs, or among those of the relations that compute them, and so on. A
/// relation that feeds itself would change its output at every evaluation, and so a drawing at every opening.
bool FeedsItself(const Feature& relation, Feature& output)
{
    const Storage written(output);
    std::vector<const Feature*> pending{&relation};
    // Relations already met are not queued again, so the search ends even where other relations
    // form a loop among themselves.
    std::unordered_set<const Feature*> seen{&relation};
    while (!pending.empty()) {
        const Feature* const next = pending.back();
        pending.pop_back();
        for (Feature* input : next->GetLinks(kInputs)) {
            // Comparing features alone is not enough, as two parameters may be bound to the same
            // attribute. If this relation computes B from A, and another computes A from B, the
            // search goes from A to the other relation, meets B there and returns true.
            if (input == &output || Storage(*input) == written) return true;
            const Feature* const computing = ComputingRelationOf(*input);
            if (computing && seen.insert(computing).second) pending.push_back(computing);
        }
    }
    return false;
}

// Writes the output's text anew from the inputs. It does nothing for a relation that is
// deactivated or has no output, and logs the reason when it refuses one.
void Evaluate(const Feature& relation)
{
    Feature* const output = relation.GetLink(kOutput);
    if (!output || relation.Get(kDeactivated)) return;
    const auto refuse = [&](std::string_view reason) {
        VQTSysLogError("The relation " + relation.Get(kAlias) + " is not evaluated: its output " + output->Get(kAlias) +
                       " " + std::string(reason) + "\n");
    };
    if (FeedsItself(relation, *output)) return refuse("is among its own inputs");
    // A parameter is computed by the one relation that it names, so that the look for inputs computed from the output
    // finds every relation that writes them.
    if (output->GetLink(kRelation) != &relation) return refuse("does not name it as its relation");

    std::string text;
    for (const VQTICkeParm* input : Select<VQTICkeParm>(relation.GetLinks(kInputs))) {
        const VQTUnicodeString part = input->Show();
        // Empty parts bring no separator: "A", "" and "B" joined with "-" give "A-B", not "A--B".
        if (!text.empty() && !part.empty()) text += relation.Get(kSeparator);
        text += part;
    }
    Storage(*output).Store(text);
}

class Parameter final : public FeatureExtension<VQTICkeParm> {
public:
    VQTUnicodeString Show() const override
    {
        switch (Self().Get(kType)) {
        case ParameterType::Text: return Storage(Self()).Text();
        case ParameterType::Length: return VQTParmDictionary::LengthType()->DisplayUnit()->Display(AsReal());
        case ParameterType::Angle: return VQTParmDictionary::AngleType()->DisplayUnit()->Display(AsReal());
        default: return FormatRounded(AsReal());
        }
    }

    double AsReal() const override { return Storage(Self()).Real(); }
    // A number is refused by a text parameter, and so are infinities and NaN; a refused value
    // leaves the relation active and the storage as it was.
    HRESULT Valuate(double value) override { return !IsText() && std::isfinite(value) ? Take(value) : E_INVALIDARG; }
    HRESULT Valuate(const VQTUnicodeString& value) override { return IsText() ? Take(value) : E_INVALIDARG; }
    VQTICkeRelation_var Relation() const override { return Self().GetLink(kRelation); }

private:
    bool IsText() const { return Self().Get(kType) == ParameterType::Text; }

    template <class T>
    HRESULT Take(const T& value)
    {
        // The relation is switched off before the value is stored, since its next evaluation would
        // otherwise replace what was just set.
        if (const VQTICkeRelation_var relation = Relation()) relation->Deactivate();
        Storage(Self()).Store(value);
        const Feature* const owner = Self().GetParent();
        // Relations are looked for among the children of the parameter's own parent; a parameter
        // without a parent has none to evaluate.
        for (const Feature* sibling : owner ? owner->GetChildren() : FeatureList()) {
            if (sibling->GetLinks(kInputs).Contains(&Self())) Evaluate(*sibling);
        }
        return S_OK;
    }
};

class Relation final : public FeatureExtension<VQTICkeRelation, VQTIParmRestore> {
public:
    bool IsDeactivated() const override { return Self().Get(kDeactivated); }
    void Deactivate() override { Self().Set(kDeactivated, true); }
    void Restore() override { Evaluate(Self()); }

    void Activate() override
    {
        // The flag has to go first, because Evaluate returns at once while it is set.
        Self().Unset(kDeactivated.key);
        Evaluate(Self());
    }
};

class Publisher final : public FeatureExtension<VQTIParmPublisher> {
public:
    List<VQTICkeParm_var> ListParameters(bool atAnyDepth) const override { return Below<VQTICkeParm>(atAnyDepth); }
    List<VQTICkeRelation_var> ListRelations(bool atAnyDepth) const override
    {
        return Below<VQTICkeRelation>(atAnyDepth);
    }

private:
    template <class T>
    List<Ref<T>> Below(bool atAnyDepth) const
    {
        // The same feature is asked for its descendants interface, so this extension keeps no list
        // of its own.
        const VQTIDescendants_var below = this;
        return Select<T>(atAnyDepth ? below->GetAllChildren(T::ClassId()) : below->GetDirectChildren(T::ClassId()));
    }
};

class Factory final : public ContainerExtension<VQTICkeParmFactory> {
public:
    HRESULT InitEnvironment() override
    {
        const VQTIProviders_var providers = Self().GetDocument();
        // The factory offers itself to the document of its container as the provider of
        // parameters; a document that takes no providers makes this fail.
        return providers ? providers->AddProvider(IID_VQTIParmProvider, this) : E_FAIL;
    }
};

const LateTypes kKnowledgeTypes{kFeatureType, {kParameterType, kRelationType}};
const ExtensionOf<Parameter> kParameterExtension{kParameterType};
const ExtensionOf<Relation> kRelationExtension{kRelationType};
const ExtensionOf<Publisher> kPublisher{kFeatureType};
const ExtensionOf<Factory> kFactory{kContainerType};

} // namespace

std::string FormatRounded(double value)
{
    std::array<char, 32> text{};
    // Six significant digits hide rounding noise, so that 0.1 + 0.2 gives "0.3", while 1234567
    // becomes "1.23457e+06". The buffer is not terminated by a null, so the end comes from `ptr`;
    // 32 characters are ample for this format.
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::general, 6).ptr};
}

Feature& CreateParameter(Feature& owner, ChildAttribute slot, std::string_view name, ParameterType type)
{
    Feature& parameter = owner.CreateChild(slot, kParameterType);
    parameter.Set(kAlias, std::string(name));
    parameter.Set(kType, type);
    return parameter;
}

void BindParameter(Feature& parameter, Feature& holder, AttributeKey key, double unset)
{
    parameter.SetLink(kHolder, &holder);
    // The key is kept by name, from which Storage makes the key again at each access.
    parameter.Set(kHolderKey, key.GetName());
    parameter.Set(kUnsetValue, unset);
}

Feature& CreateFormula(Feature& owner, ChildAttribute slot, Feature& output, std::initializer_list<Feature*> inputs,
                       std::string_view separator)
{
    Feature& relation = owner.CreateChild(slot, kRelationType);
    relation.Set(kAlias, "Formula." + output.Get(kAlias));
    relation.Set(kSeparator, std::string(separator));
    // The order of the inputs is the order of their parts in the text.
    for (const Feature* input : inputs) relation.AppendLink(kInputs, input);
    relation.SetLink(kOutput, &output);
    // Must precede Evaluate, which refuses an output that names another relation. An earlier
    // formula for the same output is displaced by this and refused from now on.
    output.SetLink(kRelation, &relation);
    Evaluate(relation);
    return relation;
}

} // namespace vqt

VQTICkeMagnitude_var VQTParmDictionary::LengthType()
{
    return vqt::SessionLocal<vqt::Magnitudes>().length;
}

VQTICkeMagnitude_var VQTParmDictionary::AngleType()
{
    return vqt::SessionLocal<vqt::Magnitudes>().angle;
}

void VQTCkeValueServices::ForceDictionaryInit()
{
    vqt::SessionLocal<vqt::Magnitudes>();
}
