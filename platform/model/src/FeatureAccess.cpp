/*
 * Answers the model's interfaces for features through extension objects registered for
 * kFeatureType, each forwarding to the feature it extends. Callers come in through an interface
 * such as VQTISpecAttrAccess, and the work ends in the slots and children of the feature. Rules
 * for adopting and removing features gather in process-wide lists, filled by the constructors of
 * the rule objects. AppendSpecObject consults the adoption rules itself, while removal rules and
 * companions take effect only where a caller asks MayRemove and CompanionsOf; Remove here does
 * not.
 */
#include "StoredLinks.h"
#include "model/Document.h"
#include "model/Feature.h"

#include <algorithm>

namespace vqt {
namespace {

// A rule on which child may go under which parent. `check` can refuse before anything changes;
// `adopted` runs after a successful append and may be null.
struct Adoption {
    AdoptionRule::Check check;
    AdoptionRule::Adopted adopted;
};

std::vector<Adoption>& AdoptionRules()
{
    // Built at the first call, so that a rule object defined as a static in another source file
    // can register whatever the order in which the files are initialised.
    static std::vector<Adoption> rules;
    return rules;
}

std::vector<RemovalRule::Check>& RemovalRules()
{
    static std::vector<RemovalRule::Check> rules;
    return rules;
}

std::vector<RemovalCompanions::Find>& Companions()
{
    static std::vector<RemovalCompanions::Find> companions;
    return companions;
}

class Naming final : public FeatureExtension<VQTIAlias> {
public:
    VQTUnicodeString GetAlias() const override { return Self().Get(kAlias); }
    void SetAlias(const VQTUnicodeString& alias) override { Self().Set(kAlias, alias); }
};

void CollectDescendants(const Feature& feature, const IID& iid, VQTListValVQTISpecObject_var& found)
{
    for (const Ref<Feature>& child : feature.GetChildren()) {
        // The walk goes on below a child that lacks the interface, since a match may lie deeper.
        // Each parent comes before its own descendants.
        if (child->FindInterface(iid)) found.Append(child);
        CollectDescendants(*child, iid, found);
    }
}

class Structure final : public FeatureExtension<VQTIDescendants, LifeCycleObject> {
public:
    VQTListValVQTISpecObject_var GetDirectChildren(const IID& iid) const override
    {
        VQTListValVQTISpecObject_var found;
        for (const Ref<Feature>& child : Self().GetChildren()) {
            if (child->FindInterface(iid)) found.Append(child);
        }
        return found;
    }

    VQTListValVQTISpecObject_var GetAllChildren(const IID& iid) const override
    {
        VQTListValVQTISpecObject_var found;
        CollectDescendants(Self(), iid, found);
        return found;
    }

    void Remove() override { Self().Remove(); }
};

class AttributeAccess final : public FeatureExtension<VQTISpecAttrAccess> {
public:
    std::vector<AttributeKey> ListAttrKeys() const override
    {
        std::vector<AttributeKey> keys;
        for (const Feature::Slot& slot : Self().GetSlots()) {
            if (HasValue(slot.key)) keys.push_back(slot.key);
        }
        return keys;
    }

    bool HasValue(AttributeKey key) const override { return Self().Has(key); }
    void UnsetValue(AttributeKey key) override { Self().Unset(key); }

    void DropLinks(AttributeKey key) override
    {
        // Only an attribute that holds links at present is emptied; a value of another type stays.
        if (std::holds_alternative<Links>(GetValue(key))) Self().SetValue(key, Links{});
    }

    const AttributeValue& GetValue(AttributeKey key) const override { return Self().GetValue(key); }

    int GetListSize(AttributeKey key) const override
    {
        const auto sizeOf = []<class T>(const T& value) -> std::size_t {
            if constexpr (requires { value.links; }) return value.links.size();
            // A string is a range of characters too, but counts here as a single value, so that
            // its list size is 0 and not its length.
            if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) return value.size();
            return 0;
        };
        return static_cast<int>(std::visit(sizeOf, GetValue(key)));
    }

    int GetInteger(AttributeKey key) const override { return Self().Get(Attribute<int>{key}); }
    void SetInteger(AttributeKey key, int value) override { Self().SetValue(key, value); }

    VQTListValVQTISpecObject_var GetListSpecObject(AttributeKey key) const override
    {
        return Select<VQTISpecObject>(Self().GetFeatures(key));
    }

    VQTISpecObject_var GetSpecObject(AttributeKey key) const override { return Self().GetFeature(key); }

    VQTISpecObject_var GetSpecObjectAt(AttributeKey key, int position) const override
    {
        const auto* const links = LinksIn(GetValue(key));
        // Positions count from 1: in a list of three, position 3 reads index 2, while 0 and 4 give
        // null.
        return links && position >= 1 && position <= std::ssize(*links) ? (*links)[position - 1].Resolve() : nullptr;
    }

    HRESULT AppendSpecObject(AttributeKey key, VQTISpecObject* child) override
    {
        Feature* const feature = As<Feature>(child);
        if (!feature) return E_INVALIDARG;
        const auto allows = [&](const Adoption& rule) { return rule.check(Self(), *feature); };
        // Every rule must agree before the child is appended, so a refusal leaves the parent
        // unchanged. With no rules registered, all children are allowed.
        if (!std::ranges::all_of(AdoptionRules(), allows)) return E_FAIL;
        const HRESULT result = Self().AppendChild({key}, *feature);
        for (const Adoption& rule : AdoptionRules()) {
            if (SUCCEEDED(result) && rule.adopted) rule.adopted(Self(), *feature);
        }
        return result;
    }
};

const ExtensionOf<Naming> kNaming{kFeatureType};
const ExtensionOf<Structure> kStructure{kFeatureType};
const ExtensionOf<AttributeAccess> kAttributeAccess{kFeatureType};

} // namespace

AdoptionRule::AdoptionRule(Check check, Adopted adopted)
{
    AdoptionRules().push_back({check, adopted});
}

RemovalRule::RemovalRule(Check check)
{
    RemovalRules().push_back(check);
}

RemovalCompanions::RemovalCompanions(Find find)
{
    Companions().push_back(find);
}

FeatureList CompanionsOf(const Feature& feature)
{
    FeatureList along;
    // The finders share one list, and a feature that two of them add is not filtered out here.
    for (const RemovalCompanions::Find find : Companions()) find(feature, along);
    return along;
}

bool MayRemove(const FeatureList& removed)
{
    // A rule sees the whole set to be removed, so it can allow a feature to go only together with
    // another. The first refusal decides.
    return std::ranges::all_of(RemovalRules(), [&](const RemovalRule::Check check) { return check(removed); });
}

VQTDocument* DocumentOf(const IUnknown* object)
{
    const VQTILinkableObject* const linkable = As<VQTILinkableObject>(object);
    return linkable ? linkable->GetDocument() : As<VQTDocument>(object);
}

} // namespace vqt
