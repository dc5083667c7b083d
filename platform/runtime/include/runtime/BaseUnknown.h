#pragma once

#include "runtime/Guid.h"
#include "runtime/MetaClass.h"
#include "runtime/Result.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace vqt {

template <class T>
class Ref;

/// Outlives an object for as long as weak references to it do.
struct Lifeline {
    unsigned holders = 1;
    bool alive = true;
};

} // namespace vqt

/// The root of every component, extension, forwarder and interface.
///
/// A component, its extensions and its forwarders share one identity and one reference count, and a query on any of
/// them reaches all of them. An object starts with one reference, which belongs to whoever made it; `vqt::Make` hands
/// that to a `vqt::Ref`. Interfaces derive from this class virtually, so that one class can implement several.
class VQTBaseUnknown {
public:
    VQTBaseUnknown();
    /// A copy is a component of its own.
    VQTBaseUnknown(const VQTBaseUnknown&);
    VQTBaseUnknown& operator=(const VQTBaseUnknown&) { return *this; }
    virtual ~VQTBaseUnknown();

    static constexpr const char* ClassName() { return "VQTBaseUnknown"; }
    static constexpr CLSID ClassId() { return CLSID_VQTBaseUnknown; }
    static VQTMetaClass* MetaObject();

    virtual const VQTMetaClass* GetMetaObject() const;
    const char* IsA() const { return GetMetaObject()->IsA(); }
    bool IsAKindOf(std::string_view name) const { return GetMetaObject()->IsAKindOf(name); }

    void AddRef() const noexcept;
    void Release() const noexcept;

    /// The component that this object is or belongs to.
    VQTBaseUnknown* GetImpl() const { return component_; }
    /// The object whose code runs behind this one: for a forwarder the one it is bound to, else this one.
    virtual VQTBaseUnknown* GetImplementer() { return this; }
    bool IsEqual(const VQTBaseUnknown* other) const { return other && other->component_ == component_; }

    /// The component's interface with that identifier, or null. Adds no reference; prefer converting to a `_var`.
    void* FindInterface(const IID& iid) const;

    /// Stores the interface, with a reference for the caller, or null and returns E_NOINTERFACE.
    HRESULT QueryInterface(const IID& iid, void** result) const;

    /// The interface of that name, or the component itself if it is a kind of the class of that name.
    vqt::Ref<VQTBaseUnknown> QueryInterface(std::string_view name) const;

    /// The component's extension of that class, or null while nothing has asked for it.
    VQTBaseUnknown* FindExtension(const VQTMetaClass* extensionClass) const;
    /// The component's extension of that class, made on the first request; null if it cannot be made.
    VQTBaseUnknown* GetExtension(const VQTMetaClass* extensionClass) const;

    /// Makes `extension` a part of the component, for the rest of the component's life.
    void AdoptExtension(std::unique_ptr<VQTBaseUnknown> extension, const VQTMetaClass* extensionClass = nullptr) const;
    /// Makes `forwarder` a part of the component until the last reference taken through it is released.
    void AdoptTransient(std::unique_ptr<VQTBaseUnknown> forwarder) const;
    /// Has this one component answer `iid` with `object`, or not at all if that is null, whatever its type says.
    void BindInterface(const IID& iid, void* object) const;

    /// The component's lifeline, with one more holder. For `vqt::Weak`.
    vqt::Lifeline* HoldLifeline() const;

protected:
    /// The interfaces that a component's own class derives from; see `vqt::Implements`.
    virtual void* FindOwnInterface(const IID& iid);

private:
    struct Facets;

    Facets& GetFacets() const;
    void* CreateInterface(const IID& iid);
    void DropTransient() const noexcept;
    void DestroyComponent() noexcept;
    void DestroyFacets() noexcept;

    VQTBaseUnknown* component_ = this;
    mutable std::unique_ptr<Facets> facets_;
    mutable vqt::Lifeline* lifeline_ = nullptr;
    mutable unsigned references_ = 1;
    bool transient_ = false;
};

using IUnknown = VQTBaseUnknown;

inline void VQTBaseUnknown::AddRef() const noexcept
{
    if (transient_) ++references_;
    ++component_->references_;
}

namespace vqt {

/// What `CreateItself` does: a new instance, unless the class is abstract or needs arguments.
template <class Class>
VQTBaseUnknown* CreateIfConstructible()
{
    if constexpr (std::is_default_constructible_v<Class>) {
        return new Class;
    } else {
        return nullptr;
    }
}

/// Stands in for the base of a class whose meta-object names none.
struct NoBase {
    static constexpr VQTMetaClass* MetaObject() { return nullptr; }
};

template <class Interface, class Base = VQTBaseUnknown>
VQTMetaClass* DescribeInterface(std::string_view framework = {})
{
    static VQTMetaClass* const meta = fct_RetrieveMetaObject({
        .name = Interface::ClassName(),
        .kind = ClassKind::Interface,
        .base = Base::MetaObject(),
        .framework = framework,
        .id = Interface::ClassId(),
        .cast = [](VQTBaseUnknown* object) -> void* { return dynamic_cast<Interface*>(object); },
        .uncast = [](void* object) -> VQTBaseUnknown* { return static_cast<Interface*>(object); },
    });
    return meta;
}

template <class T>
concept Interface = std::is_same_v<typename T::InterfaceType, T>;

/// The base of a class that implements interfaces by deriving from them.
template <class... Interfaces>
class Implements : public Interfaces... {
public:
    using InterfaceType = void;

    static auto InterfaceMetaObjects() { return std::vector<const VQTMetaClass*>{Interfaces::MetaObject()...}; }

protected:
    void* FindOwnInterface(const IID& iid) override
    {
        void* found = nullptr;
        (void)((iid == kId<Interfaces> && (found = static_cast<Interfaces*>(this))) || ...);
        return found;
    }

private:
    template <class Interface>
    static constexpr IID kId = Interface::ClassId();
};

} // namespace vqt

/// Declares a class and its smart pointer `<Name>_var`. The class may stay incomplete.
#define VQT_HANDLE(Name)                                                                                               \
    class Name;                                                                                                        \
    using Name##_var = ::vqt::Ref<Name>

#define VQT_INTERFACE_WITH_ID(Name, Base, id, framework)                                                               \
public:                                                                                                                \
    using InterfaceType = Name;                                                                                        \
    static constexpr const char* ClassName()                                                                           \
    {                                                                                                                  \
        return #Name;                                                                                                  \
    }                                                                                                                  \
    static constexpr IID ClassId()                                                                                     \
    {                                                                                                                  \
        return id;                                                                                                     \
    }                                                                                                                  \
    static VQTMetaClass* MetaObject()                                                                                  \
    {                                                                                                                  \
        return ::vqt::DescribeInterface<Name, Base>(framework);                                                        \
    }                                                                                                                  \
    static_assert(true)

/// The first line of an interface. A second argument names the interface that it derives from.
#define VQT_INTERFACE(Name, ...)                                                                                       \
    VQT_INTERFACE_WITH_ID(Name, VQT_FIRST(__VA_ARGS__ __VA_OPT__(, ) VQTBaseUnknown), GUID::OfName(#Name), {})
#define VQT_FIRST(first, ...) first

/// The first line of a class that has a meta-object of its own.
#define VQT_DECLARE_CLASS(Name)                                                                                        \
public:                                                                                                                \
    static constexpr const char* ClassName()                                                                           \
    {                                                                                                                  \
        return #Name;                                                                                                  \
    }                                                                                                                  \
    static constexpr CLSID ClassId()                                                                                   \
    {                                                                                                                  \
        return GUID::OfName(#Name);                                                                                    \
    }                                                                                                                  \
    static VQTMetaClass* MetaObject();                                                                                 \
    static VQTBaseUnknown* CreateItself();                                                                             \
    const VQTMetaClass* GetMetaObject() const override

#define VQT_DEFINE_CLASS_IN(frameworkName, Name, Kind, Base, ...)                                                      \
    VQTBaseUnknown* Name::CreateItself()                                                                               \
    {                                                                                                                  \
        return ::vqt::CreateIfConstructible<Name>();                                                                   \
    }                                                                                                                  \
    const VQTMetaClass* Name::GetMetaObject() const                                                                    \
    {                                                                                                                  \
        return MetaObject();                                                                                           \
    }                                                                                                                  \
    VQTMetaClass* Name::MetaObject()                                                                                   \
    {                                                                                                                  \
        static VQTMetaClass* const meta = fct_RetrieveMetaObject({.name = ClassName(),                                 \
                                                                  .kind = ::vqt::ClassKind::Kind,                      \
                                                                  .base = Base::MetaObject(),                          \
                                                                  .lateTypes = {__VA_ARGS__},                          \
                                                                  .framework = frameworkName,                          \
                                                                  .create = &CreateItself});                           \
        return meta;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

/// Defines what `VQT_DECLARE_CLASS` declared, for a plain class of the platform.
#define VQT_DEFINE_PLATFORM_CLASS(Name, Base) VQT_DEFINE_CLASS_IN("Platform", Name, Implementation, Base)
