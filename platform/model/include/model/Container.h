#pragma once

#include "model/Feature.h"

#include <unordered_map>

VQT_HANDLE(VQTICompoundContainer);
VQT_HANDLE(VQTIFactoryOfContainers);
VQT_HANDLE(VQTIUserId);

/// Holds features and further containers.
class VQTIContainer : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIContainer);

    /// The members that answer an interface: the sub-containers, then the features, each in the order of creation.
    virtual VQTListValVQTBaseUnknown_var ListMembersHere(const IID& iid) const = 0;

    template <class Interface>
    vqt::List<vqt::Ref<Interface>> ListMembers() const
    {
        return vqt::Select<Interface>(ListMembersHere(Interface::ClassId()));
    }
};

class VQTIFactoryOfContainers : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIFactoryOfContainers);

    /// A new sub-container. A type that nobody has declared yet becomes a kind of `kind`, if one is named.
    virtual VQTIContainer_var CreateContainer(std::string_view type, std::string_view kind) = 0;
};

/// The name by which users of a container tell it from others of its type.
class VQTIUserId : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIUserId);

    virtual VQTUnicodeString GetUserId() const = 0;
    virtual void SetUserId(const VQTUnicodeString& id) = 0;
};

/// The containers that a document holds beside its root container. Each is named after its type.
class VQTICompoundContainer : public VQTIContainer {
    VQT_INTERFACE(VQTICompoundContainer, VQTIContainer);

    /// The first container of that name, or an empty handle.
    virtual VQTIContainer_var GetContainer(std::string_view name) const = 0;
};

/// A copy of a feature and its children, without father. Empty without a feature or a container.
VQTISpecObject_var InstanciateForCopy(const VQTISpecObject_var& feature, const VQTIContainer_var& container);

struct VQTSpecContStream {
    /// Raised by a container that is about to be removed, while it still holds its members.
    static constexpr std::string_view EvtRemoveContainer() { return "RemoveContainer"; }
};

namespace vqt {

/// The late type that the types of all containers inherit from.
inline constexpr std::string_view kContainerType = "Container";
inline constexpr std::string_view kCompoundContainerType = "CompoundContainer";

/// The one class behind every container. It owns its members.
class Container final : public Implements<VQTIContainer, VQTIFactoryOfContainers, VQTILinkableObject, VQTIUserId> {
public:
    Container(const VQTMetaClass* type, VQTDocument& document, Container* parent);
    ~Container() override;

    /// The meta-object of a container type, declared as a kind of `kind` if it is new; null if it is something else.
    static const VQTMetaClass* DeclareType(std::string_view type, std::string_view kind);

    const VQTMetaClass* GetMetaObject() const override { return type_; }
    VQTDocument* GetDocument() const override;
    Container* GetParent() const { return parent_.Get(); }

    /// Throws std::invalid_argument for a type that is not declared as a kind of `kFeatureType`.
    Feature& CreateFeature(std::string_view type);
    FeatureList GetFeatures() const;
    /// The first feature that is a kind of `type`, or null.
    Feature* FindFeature(std::string_view type) const;
    /// The features that are a kind of `type`, in the order of creation. The others are not looked at, so that asking
    /// for a few among very many costs no more than the few.
    FeatureList GetFeaturesOfKind(std::string_view type) const;
    /// Those of them made since the container had made `made` features, a count that this moves on to the present
    /// one: so that what keeps up with a container passes only what is new.
    FeatureList GetFeaturesOfKindSince(std::string_view type, std::size_t& made) const;

    VQTIContainer_var CreateContainer(std::string_view type, std::string_view kind = {}) override;
    const std::vector<Ref<Container>>& GetContainers() const { return containers_; }
    /// The first sub-container of exactly that type, or null.
    Container* FindContainer(std::string_view type) const;

    VQTListValVQTBaseUnknown_var ListMembersHere(const IID& iid) const override;

    VQTUnicodeString GetUserId() const override { return userId_; }
    void SetUserId(const VQTUnicodeString& id) override { userId_ = id; }

    /// The data-level flags that came with the file, or that the last save wrote.
    const VQTListValVQTUnicodeString& GetStoredFlags() const { return storedFlags_; }
    void SetStoredFlags(VQTListValVQTUnicodeString flags) { storedFlags_ = std::move(flags); }

    /// Announces the removal, then lets go of all members and leaves the parent. It cannot be undone.
    void Remove();

private:
    friend class DocumentReader;
    friend class Feature;

    Feature& AddFeature(const VQTMetaClass* type, int id);

    const VQTMetaClass* type_;
    Weak<VQTDocument> document_;
    Weak<Container> parent_;
    /// A removed feature leaves its position empty, so that an undo can put it back there.
    std::vector<Ref<Feature>> features_;
    /// The positions in `features_` of the features of each type.
    std::unordered_map<const VQTMetaClass*, std::vector<int>> positionsByType_;
    std::vector<Ref<Container>> containers_;
    VQTUnicodeString userId_;
    VQTListValVQTUnicodeString storedFlags_;
};

/// The base of the platform's extensions of containers.
template <class... Interfaces>
class ContainerExtension : public Implements<Interfaces...> {
protected:
    Container& Self() const { return *As<Container>(this->GetImpl()); }
};

} // namespace vqt
