#pragma once

#include "automation/Interface.h"
#include "model/Document.h"

#include <optional>
#include <unordered_map>

VQT_HANDLE(IEnumVARIANT);

/// For a member list: declares each member as a plain function of an implementation.
#define VQT_MEMBER_SIGNATURE(name, parameters, arguments) HRESULT name parameters;

/// For a member list: implements each member by the function of that name in the base class `Body`.
#define VQT_MEMBER_OF_BODY(name, parameters, arguments)                                                                \
    HRESULT name parameters override                                                                                   \
    {                                                                                                                  \
        return Body::name arguments;                                                                                   \
    }

/// The name that asks a collection to leave a new element the name that the model gives it.
inline constexpr std::string_view kAutomaticNaming = "AutomaticNaming";

/// What the implementations of objects and of collections have in common.
class VQTBaseAutomation : public virtual VQTBaseUnknown {
public:
    HRESULT get_Application(OVRINApplication_var& application);
    /// Another face of the same component, by the name of its interface.
    virtual HRESULT GetItem(const BSTR& name, VQTBaseDispatch_var& item);
};

/// The base of the classes that implement an `OVRINBase`.
class VQTBaseObject : public VQTBaseAutomation {
    VQT_DECLARE_CLASS(VQTBaseObject);

    /// The application, unless a class knows better.
    virtual HRESULT get_Parent(VQTBaseDispatch_var& parent);
    /// The alias of the component; for one without, a name that this object keeps.
    virtual HRESULT get_Name(BSTR& name);
    virtual HRESULT put_Name(const BSTR& name);

private:
    BSTR name_;
};

/// The base of the classes that implement an `OVRINCollection`.
class VQTBaseCollection : public VQTBaseAutomation {
    VQT_DECLARE_CLASS(VQTBaseCollection);

    /// The same component under the interface that `GetParentIID` names.
    virtual HRESULT get_Parent(VQTBaseDispatch_var& parent);

protected:
    virtual IID GetParentIID() const { return OVRINBase::ClassId(); }
};

/// Walks through the elements of a collection.
class IEnumVARIANT : public virtual VQTBaseUnknown {
    VQT_INTERFACE(IEnumVARIANT);

    /// S_FALSE after the last element.
    virtual HRESULT Next(VARIANT& element) = 0;
    virtual void Reset() = 0;
};

/// Enumerates a list of its own, which later changes of the collection leave as it is.
class VQTEnumDisp final : public vqt::Implements<IEnumVARIANT> {
public:
    VQTEnumDisp(VQTListValVQTBaseUnknown_var elements, const IID& elementInterface)
        : elements_(std::move(elements)), elementInterface_(elementInterface)
    {}

    HRESULT Next(VARIANT& element) override;
    void Reset() override { position_ = 1; }

private:
    VQTListValVQTBaseUnknown_var elements_;
    IID elementInterface_;
    int position_ = 1;
};

namespace vqt {

/// A collection whose elements are a list that the model gives. The list is kept while the structure of the document
/// that it comes from stays as it was, so that a script that reads each element by its number passes them once.
class ListCollection : public VQTBaseCollection {
public:
    /// The element of that name.
    HRESULT GetItem(const BSTR& name, VQTBaseDispatch_var& item) override;
    HRESULT get_Name(BSTR& name);
    HRESULT get_Count(int& count);
    HRESULT get__NewEnum(VQTBaseUnknown_var& enumerator);

protected:
    virtual VQTListValVQTBaseUnknown_var ListElements() const = 0;
    virtual IID GetItemIID() const = 0;
    /// The document whose structure is all that `ListElements` depends on; none for a list to be made at every call.
    virtual VQTDocument* ListedDocument() const;

    /// What `ListElements` gives now, until the next change of the collection.
    const VQTListValVQTBaseUnknown_var& Elements() const;

    /// Empty for an index that designates no element.
    VQTBaseUnknown_var FindElement(const VARIANT& index) const;

    template <class Interface>
    HRESULT DoHelper_Item(const VARIANT& index, Ref<Interface>& item) const
    {
        const VQTBaseUnknown_var element = FindElement(index);
        return element ? HandOut(element, item) : E_FAIL;
    }

private:
    /// The elements, and once a name is asked for, where the first of each name lies among them.
    struct Listed {
        VQTListValVQTBaseUnknown_var elements;
        mutable std::optional<std::unordered_map<VQTUnicodeString, int>> firstByName;
    };
    const Listed& GetListed() const;

    mutable KeptWhileStructureStays<Listed> listed_;
};

/// For the member list of the platform's own objects: as `VQT_MEMBER_OF_BODY`, but a member that sets a property
/// first refuses for an object whose feature was removed, as their other acting members do.
#define VQT_MEMBER_OF_LIVE_BODY(name, parameters, arguments)                                                           \
    HRESULT name parameters override                                                                                   \
    {                                                                                                                  \
        if constexpr (std::string_view(#name).starts_with("put_")) {                                                   \
            if (FAILED(RefuseIfRemoved(#name))) return E_FAIL;                                                         \
        }                                                                                                              \
        return Body::name arguments;                                                                                   \
    }

/// As `VQT_MEMBER_OF_BODY`, but no member runs for an object that stands for what was removed, as through a forwarder.
#define VQT_MEMBER_OF_REFUSING_BODY(name, parameters, arguments)                                                       \
    HRESULT name parameters override                                                                                   \
    {                                                                                                                  \
        if (FAILED(RefuseIfRemoved(#name))) return E_FAIL;                                                             \
        return Body::name arguments;                                                                                   \
    }

/// The base of the platform's own objects, which implement their interface themselves and so pass no hooks.
template <class Interface, class Body = VQTBaseObject>
class AutomationObject : public Implements<Interface>, public Body {
public:
    const VQTMetaClass* GetMetaObject() const override { return Interface::MetaObject(); }
    VQT_MEMBERS_OVRINBase(VQT_MEMBER_OF_LIVE_BODY)

protected:
    /// What a member that acts on the model answers first: such objects pass no forwarder that refuses for them.
    HRESULT RefuseIfRemoved(std::string_view member) const
    {
        return vqt::RefuseIfRemoved(*this, Interface::ClassName(), member);
    }
};

/// The same for its own collections.
template <class Interface, class Body = ListCollection>
class AutomationCollection : public Implements<Interface>, public Body {
public:
    const VQTMetaClass* GetMetaObject() const override { return Interface::MetaObject(); }
    VQT_MEMBERS_OVRINCollection(VQT_MEMBER_OF_BODY)
};

} // namespace vqt
