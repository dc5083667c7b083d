#pragma once

#include "automation/Values.h"

VQT_HANDLE(OVRINApplication);
VQT_HANDLE(OVRINBase);
VQT_HANDLE(OVRINCollection);
VQT_HANDLE(VQTBaseDispatch);

/// The root of the interfaces that scripts use. Each of their members returns a result code.
///
/// One component often stands for several objects of a script: a sheet is also the collection of its views. Which of
/// them a pointer means shows in its `IsAKindOf`, and survives the conversion to a `VQTBaseDispatch_var`.
class VQTBaseDispatch : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTBaseDispatch);
};

/// Defines an automation interface from its member list, the macro `VQT_MEMBERS_<Name>(M)`. That has a line
/// `M(name, (parameters), (arguments))` per member and ends with the list of `Base`.
///
/// Recorded scripts know a member by its place in the list, its `Index`: never reorder the lines.
#define VQT_AUTOMATION_INTERFACE(Name, Base)                                                                           \
    class Name : public Base {                                                                                         \
        VQT_INTERFACE(Name, Base);                                                                                     \
        enum class Index { None, VQT_MEMBERS_##Name(VQT_MEMBER_INDEX) };                                               \
        VQT_MEMBERS_##Name(VQT_MEMBER_DECLARATION)                                                                     \
    }
#define VQT_MEMBER_INDEX(name, parameters, arguments) name,
#define VQT_MEMBER_DECLARATION(name, parameters, arguments) virtual HRESULT name parameters = 0;

// clang-format off

// Shorthands for the lines of a member list.
#define VQT_ACTION(M, name) M(name, (), ())
#define VQT_GETTER(M, name, Type) M(get_##name, (Type& value), (value))
#define VQT_SETTER(M, name, Type) M(put_##name, (Type value), (value))
#define VQT_PROPERTY(M, name, Type) VQT_GETTER(M, name, Type) VQT_SETTER(M, name, Type)
#define VQT_TEXT_PROPERTY(M, name) VQT_GETTER(M, name, BSTR) VQT_SETTER(M, name, const BSTR&)

#define VQT_MEMBERS_OVRINBase(M) \
    VQT_GETTER(M, Application, OVRINApplication_var) \
    VQT_GETTER(M, Parent, VQTBaseDispatch_var) \
    VQT_TEXT_PROPERTY(M, Name) \
    M(GetItem, (const BSTR& name, VQTBaseDispatch_var& item), (name, item))

#define VQT_MEMBERS_OVRINCollection(M) \
    VQT_GETTER(M, Application, OVRINApplication_var) \
    VQT_GETTER(M, Parent, VQTBaseDispatch_var) \
    M(GetItem, (const BSTR& name, VQTBaseDispatch_var& item), (name, item)) \
    VQT_GETTER(M, Name, BSTR) \
    VQT_GETTER(M, Count, int) \
    VQT_GETTER(M, _NewEnum, VQTBaseUnknown_var)

// clang-format on

VQT_AUTOMATION_INTERFACE(OVRINBase, VQTBaseDispatch);
VQT_AUTOMATION_INTERFACE(OVRINCollection, VQTBaseDispatch);

namespace vqt {

/// Hands out `object` as an `Interface`; without one, empties the output and returns E_NOINTERFACE.
template <class Interface, class Object>
HRESULT HandOut(const Object& object, Ref<Interface>& output)
{
    output = Ref<Interface>(object);
    return output ? S_OK : E_NOINTERFACE;
}

/// The same into an output that takes any object of a script.
template <class Interface, class Object>
HRESULT HandOutAs(const Object& object, VQTBaseDispatch_var& output)
{
    return HandOut(Ref<Interface>(object), output);
}

/// The same for an automation interface that is known only by its identifier.
HRESULT HandOutAs(const IID& iid, const IUnknown* object, VQTBaseDispatch_var& output);

/// E_FAIL, and a log entry that names the member, when the object stands for a feature that has been removed from the
/// model, for its page setup, or for a document that has been closed; else S_OK. No member of such an object runs, so
/// that a script that still holds it changes nothing.
HRESULT RefuseIfRemoved(const VQTBaseUnknown& object, std::string_view interface, std::string_view member);

} // namespace vqt
