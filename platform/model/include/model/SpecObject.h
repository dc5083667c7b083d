#pragma once

#include "model/Attribute.h"

class VQTDocument;
VQT_HANDLE(VQTIAlias);
VQT_HANDLE(VQTIBuild);
VQT_HANDLE(VQTIContainer);
VQT_HANDLE(VQTIDescendants);
VQT_HANDLE(VQTILinkableObject);
VQT_HANDLE(VQTISpecAttrAccess);
VQT_HANDLE(VQTISpecObject);
VQT_HANDLE(LifeCycleObject);

using VQTListValVQTISpecObject_var = vqt::List<VQTISpecObject_var>;

/// A feature of the model.
class VQTISpecObject : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISpecObject);

    /// The feature that this one is a part of; empty for one that lies directly in its container.
    virtual VQTISpecObject_var GetFather() const = 0;
    virtual VQTIContainer_var GetFeatContainer() const = 0;

    /// Whether the feature has been removed from the model. It lives on, empty of links, while it is referenced.
    virtual bool IsNull() const = 0;

    /// Brings what the feature derives from others up to date, and announces that it has changed.
    virtual void Update() = 0;
};

/// What an update does for a feature that derives some of its state.
class VQTIBuild : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIBuild);

    virtual void Build() = 0;
};

/// Something that lies in a document: a feature or a container.
class VQTILinkableObject : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTILinkableObject);

    /// Null once the document is gone.
    virtual VQTDocument* GetDocument() const = 0;
};

/// The name that the user sees.
class VQTIAlias : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIAlias);

    virtual VQTUnicodeString GetAlias() const = 0;
    virtual void SetAlias(const VQTUnicodeString& alias) = 0;
};

class VQTIDescendants : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDescendants);

    /// The feature's children that answer an interface.
    virtual VQTListValVQTISpecObject_var GetDirectChildren(const IID& iid) const = 0;
    /// The same at any depth, each feature before its own children.
    virtual VQTListValVQTISpecObject_var GetAllChildren(const IID& iid) const = 0;
};

/// A feature's attributes by name.
class VQTISpecAttrAccess : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISpecAttrAccess);

    /// The keys of the attributes that hold a value.
    virtual std::vector<vqt::AttributeKey> ListAttrKeys() const = 0;
    virtual bool HasValue(vqt::AttributeKey key) const = 0;
    virtual void UnsetValue(vqt::AttributeKey key) = 0;

    /// Empties an attribute of the features that it merely points to; its own children stay.
    virtual void DropLinks(vqt::AttributeKey key) = 0;

    virtual const vqt::AttributeValue& GetValue(vqt::AttributeKey key) const = 0;
    /// Nothing for an attribute that is unset or holds another type.
    template <class T>
    std::optional<T> FindValue(vqt::AttributeKey key) const
    {
        return vqt::Decode<T>(GetValue(key));
    }
    /// The number of positions of a list of any type; 0 for anything else.
    virtual int GetListSize(vqt::AttributeKey key) const = 0;

    /// 0 for an attribute that holds no integer.
    virtual int GetInteger(vqt::AttributeKey key) const = 0;
    virtual void SetInteger(vqt::AttributeKey key, int value) = 0;

    /// The features that an attribute holds or points to, and the first of them.
    virtual VQTListValVQTISpecObject_var GetListSpecObject(vqt::AttributeKey key) const = 0;
    virtual VQTISpecObject_var GetSpecObject(vqt::AttributeKey key) const = 0;
    /// The feature at a position, counted from 1. A removed feature leaves its position empty.
    virtual VQTISpecObject_var GetSpecObjectAt(vqt::AttributeKey key, int position) const = 0;
    /// Makes a feature of the same document, with every feature below it, the last child in an attribute, where every
    /// `AdoptionRule` allows it.
    virtual HRESULT AppendSpecObject(vqt::AttributeKey key, VQTISpecObject* child) = 0;
};

/// Something that can be removed from the model.
class LifeCycleObject : public virtual VQTBaseUnknown {
    VQT_INTERFACE(LifeCycleObject);

    virtual void Remove() = 0;
};

namespace vqt {

/// The document of a feature or a container, or the document itself; null for anything else.
VQTDocument* DocumentOf(const IUnknown* object);

/// A rule that a feature must keep to take another, with every feature below it, as its child through
/// `AppendSpecObject`, from wherever that lies or from no parent at all; one that breaks it is refused. A facility
/// above the model declares its rule at load:
///
///     const AdoptionRule kNesting{&MayMoveInto};
struct AdoptionRule {
    using Check = bool (*)(const Feature& parent, const Feature& child);
    /// Told, where every rule allowed it, that the child has been adopted.
    using Adopted = void (*)(const Feature& parent, const Feature& child);
    explicit AdoptionRule(Check check, Adopted adopted = nullptr);
};

} // namespace vqt
