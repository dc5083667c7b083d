#pragma once

#include "model/SpecObject.h"
#include "runtime/Dictionary.h"

namespace vqt {

class Container;
class ChildAliases;

using FeatureList = List<Ref<Feature>>;

/// Which of a feature's children are siblings when a new one is named: a child that the attribute holds, and that the
/// rule admits by its type alone, which never changes.
using SiblingRule = bool (*)(AttributeKey attribute, const Feature& child);

/// The late type that the types of all features inherit from. Extending it gives every feature an interface.
inline constexpr std::string_view kFeatureType = "Feature";

/// The one class behind every feature: a late type and a set of attributes.
///
/// All lasting state of the model lives in attributes, so that saving, opening, copying and undo are written once.
/// What a feature can do is added by extensions of its late type; see `FeatureExtension`.
class Feature final : public Implements<VQTISpecObject, VQTILinkableObject> {
public:
    /// Any interface of a feature leads back to it as fast as a query does.
    using InterfaceType = Feature;
    static constexpr IID ClassId() { return GUID::OfName(kFeatureType); }

    /// Features are made by `Container::CreateFeature` and `CreateChild`.
    Feature(const VQTMetaClass* type, Container& container, int id);
    ~Feature() override;

    const VQTMetaClass* GetMetaObject() const override { return type_; }

    /// Unique within the document, and the same after saving and opening.
    int GetId() const { return id_; }
    Container* GetContainer() const { return container_.Get(); }
    /// Where the feature lies among those of its container, which keep the order in which they were made.
    int GetPosition() const { return position_; }
    Feature* GetParent() const { return placement_.parent.Get(); }
    VQTDocument* GetDocument() const override;
    VQTISpecObject_var GetFather() const override { return GetParent(); }
    VQTIContainer_var GetFeatContainer() const override;
    bool IsNull() const override { return placement_.removed; }
    void Update() override;
    /// Grows whenever the feature or one below it changes in any way, undo and redo included, so that what is drawn
    /// from them can be kept until then.
    std::uint64_t GetLastChange() const { return lastChange_; }
    /// The last change of any feature: one below a feature has come since exactly when its last change is greater.
    static std::uint64_t GetLatestChange();

    // Values

    template <class T>
    T Get(const Attribute<T>& attribute) const
    {
        if (std::optional<T> value = Find(attribute)) return *std::move(value);
        if constexpr (std::is_same_v<T, std::string>) {
            return attribute.fallback ? attribute.fallback : "";
        } else {
            return attribute.fallback;
        }
    }

    template <class T>
    std::optional<T> Find(const Attribute<T>& attribute) const
    {
        return Decode<T>(GetValue(attribute.key));
    }

    template <class T>
    void Set(const Attribute<T>& attribute, std::type_identity_t<T> value)
    {
        SetValue(attribute.key, Encode(std::move(value)));
    }

    const AttributeValue& GetValue(AttributeKey key) const;
    void SetValue(AttributeKey key, AttributeValue value);
    bool Has(AttributeKey key) const;
    /// Children that the attribute holds are removed.
    void Unset(AttributeKey key);

    struct Slot {
        AttributeKey key;
        AttributeValue value;
    };
    /// In the order in which the attributes were first set; some may be unset by now.
    const std::vector<Slot>& GetSlots() const { return slots_; }

    // Links and children. Removed features are left out, and are back in their places after an undo.

    /// The features that an attribute holds or points to, and the first of them.
    FeatureList GetFeatures(AttributeKey key) const;
    Feature* GetFeature(AttributeKey key) const;

    FeatureList GetLinks(LinkAttribute attribute) const { return GetFeatures(attribute.key); }
    Feature* GetLink(LinkAttribute attribute) const { return GetFeature(attribute.key); }
    /// Includes the links that lead nowhere at present.
    std::vector<Link> GetRawLinks(LinkAttribute attribute) const;
    /// Anything but a feature unsets the attribute.
    void SetLink(LinkAttribute attribute, const IUnknown* target);
    void AppendLink(LinkAttribute attribute, const IUnknown* target);

    FeatureList GetChildren(ChildAttribute attribute) const { return GetFeatures(attribute.key); }
    Feature* GetChild(ChildAttribute attribute) const { return GetFeature(attribute.key); }
    /// The children of all attributes.
    FeatureList GetChildren() const;

    /// "`stem`.N" with the smallest N from 1 that no sibling by `rule` among the children has as its alias, and whether
    /// one has `alias`. The feature keeps its siblings' aliases from the first question on, and follows every change
    /// of them, so that a question costs the same however many children there are.
    std::string UnusedChildAlias(SiblingRule rule, std::string_view stem) const;
    bool HasChildAlias(SiblingRule rule, std::string_view alias) const;

    /// A new feature in this one's container, as the last child in the attribute.
    Feature& CreateChild(ChildAttribute attribute, std::string_view type);
    /// Takes `child` from its present father. Fails for a removed feature, one of another document, or an ancestor.
    HRESULT AppendChild(ChildAttribute attribute, Feature& child);

    /// The nearest of this feature and its ancestors that answers `T`.
    template <class T>
    Ref<T> FindUpwards() const
    {
        for (const Feature* feature = this; feature; feature = feature->GetParent()) {
            if (Ref<T> found = feature) return found;
        }
        return nullptr;
    }

    /// Takes the feature and its children out of the model, with what goes along with them; see `RemovalCompanions`.
    void Remove();

    /// Goes up whenever a feature leaves the model, and whenever an undo or a redo has been replayed, which can also
    /// take an element out of the user's sight. What keeps features in lists of its own tells by it when to look again.
    static std::uint64_t GetRemovalCount();
    /// Moves that count on for an element that leaves the user's sight while the model keeps it.
    static void CountRemoval();

    /// A copy without father, with copies of the children. Links among the copied features lead to the copies.
    Feature& CopyInto(Container& container) const;

private:
    friend class Container;
    friend class DocumentReader;
    friend class UndoLog;

    struct Placement {
        Weak<Feature> parent;
        bool removed = false;
    };

    void* FindOwnInterface(const IID& iid) override;
    AttributeValue& SlotOf(AttributeKey key);
    /// The value of an attribute, for changing it in place. It is `structural` unless it is a plain value before and
    /// after, other than the alias.
    AttributeValue& Edit(AttributeKey key, bool structural = true);
    /// As `Edit`, for a change that the caller records with the undo log itself.
    AttributeValue& EditUnrecorded(AttributeKey key, bool structural = true);
    /// The children that `key` holds, for a change in place that the caller records step by step; what the attribute
    /// held before, if anything else, is recorded whole.
    Children& EditChildren(AttributeKey key);
    /// Sweeps out the dead links of the children that `key` holds.
    void SweepChildren(AttributeKey key, Children& children);
    Link LinkTo(Feature& target) const;
    /// Stamps the feature and its ancestors with a new change.
    void NoteChange();
    void Place(Placement placement);
    void SwapPlacement(Placement& other);
    void LeaveParent();
    /// Notes in each child of `links` where its link lies.
    static void NotePositions(const std::vector<Link>& links);
    void RemoveWithChildren();
    ChildAliases& KeptAliases() const;
    /// Each tells what a parent keeps of its children's aliases, after the change, that the feature has joined the
    /// parent's `key`, has lost the alias `before`, or has left `parent`.
    void NoteJoined(AttributeKey key);
    void NoteRenamed(const std::string& before);
    void NoteLeft(Feature* parent);
    /// For a change that is not followed, such as a replay: the aliases are gathered again when next asked for.
    void ForgetChildAliases();

    const VQTMetaClass* type_;
    Weak<Container> container_;
    int id_;
    int position_ = 0;
    /// Where the link to the feature lay among its father's children when last noted; it may have moved since.
    std::size_t linkPosition_ = 0;
    Placement placement_;
    std::vector<Slot> slots_;
    std::uint64_t lastChange_ = 0;
    mutable std::unique_ptr<ChildAliases> childAliases_;
};

/// The base of the platform's extensions of features: one family of interfaces on one or a few late types.
///
///     class SheetFormat final : public FeatureExtension<VQTIDftSheetFormat> { ... Self().Get(kWidth) ... };
///     const ExtensionOf<SheetFormat> kSheetFormat{"Sheet"};
template <class... Interfaces>
class FeatureExtension : public Implements<Interfaces...> {
protected:
    Feature& Self() const { return *As<Feature>(this->GetImpl()); }
};

inline constexpr Attribute<std::string> kAlias{"Alias"};

/// "`stem`.N" with the smallest N from 1 that none of `siblings` has as its alias.
std::string UnusedAlias(std::string_view stem, const FeatureList& siblings);

/// A rule that features must keep to be removed together, each with every feature below it; `MayRemove` asks every
/// such rule. A facility above the model declares its rule at load, as it does an `AdoptionRule`.
struct RemovalRule {
    using Check = bool (*)(const FeatureList& removed);
    explicit RemovalRule(Check check);
};

/// What a facility above the model removes along with a feature, by whatever road that leaves the model, so that
/// nothing is left to stand for what is gone: a constraint goes with the geometry that it ties. The companions leave in
/// the same undo step. A facility declares them at load, as it does a `RemovalRule`.
struct RemovalCompanions {
    /// Appends what must go along with `feature`, which is about to be removed with every feature below it.
    using Find = void (*)(const Feature& feature, FeatureList& along);
    explicit RemovalCompanions(Find find);
};

/// What every facility's companions take along with `feature`.
FeatureList CompanionsOf(const Feature& feature);

/// Whether every `RemovalRule` allows these features to be removed together. A road that removes what the user or a
/// script chose asks this before it removes any.
bool MayRemove(const FeatureList& removed);

} // namespace vqt
