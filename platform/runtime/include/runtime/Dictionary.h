#pragma once

#include "runtime/Forwarder.h"
#include "runtime/Ref.h"

#include <string_view>
#include <vector>

class VQTCommand;

namespace vqt {

/// Given the object that implements an interface, answers with the object that stands for the interface.
using InterfaceCreator = VQTBaseUnknown* (*)(VQTBaseUnknown* object);

/// Makes a command from the argument of the header that starts it.
using CommandFactory = VQTCommand* (*)(void* argument);

/// One line of the dictionary: a class implements an interface.
struct Implementation {
    const VQTMetaClass* implementer;
    const VQTMetaClass* interface;
    InterfaceCreator creator;
};

/// Every implementation registered by the classes of a framework, in the order of registration.
std::vector<Implementation> ListImplementations(std::string_view framework);

/// The class that was the last to be registered for an interface, or null.
const VQTMetaClass* FindImplementer(const IID& iid);

/// The factory registered under a class name, or null.
CommandFactory FindCommandFactory(std::string_view className);

/// The meta-object of the interface with that identifier, or null when none is registered.
const VQTMetaClass* FindInterfaceMetaObject(const IID& iid);

} // namespace vqt

/// Constructing one adds an entry to the component dictionary. It works during static initialisation, and entries
/// are never taken out. A later entry for the same type and interface, or the same class name, replaces the earlier.
struct VQTFillDictionary {
    VQTFillDictionary(const VQTMetaClass* implementer, const VQTMetaClass* interface, vqt::InterfaceCreator creator);
    VQTFillDictionary(std::string_view className, vqt::CommandFactory factory);
    VQTFillDictionary(const IID& iid, const CLSID& metaClassId, const VQTMetaClass* interface);
};

namespace vqt {

/// Describes an extension class that has no name of its own, and registers it for each of `interfaces`.
void RegisterExtension(std::initializer_list<std::string_view> lateTypes, VQTBaseUnknown* (*create)(),
                       const std::vector<const VQTMetaClass*>& interfaces);

/// Registers a class derived from `Implements<...>` as an extension of the given types, for all its interfaces:
///
///     const ExtensionOf<SheetFormat> kSheetFormat{"Sheet", "SheetPLQ"};
template <class Class>
struct ExtensionOf {
    ExtensionOf(std::initializer_list<std::string_view> lateTypes)
    {
        RegisterExtension(
            lateTypes, []() -> VQTBaseUnknown* { return new Class; }, Class::InterfaceMetaObjects());
    }
};

/// A component that is nothing but its late type: it answers the extensions registered for that type.
class LateTyped : public virtual VQTBaseUnknown {
public:
    explicit LateTyped(const VQTMetaClass* type) : type_(type) {}
    const VQTMetaClass* GetMetaObject() const override { return type_; }

private:
    const VQTMetaClass* type_;
};

} // namespace vqt

/// A transient component of any late type.
class VQTObject final : public vqt::LateTyped {
public:
    explicit VQTObject(std::string_view lateType) : LateTyped(fct_FindMetaObject(lateType)) {}
};

VQT_HANDLE(VQTICreateInstance);

/// Makes the component that a late type stands for.
class VQTICreateInstance : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICreateInstance);

    /// Stores a new component, with a reference for the caller.
    virtual HRESULT CreateInstance(VQTBaseUnknown** instance) = 0;
};

VQT_BEGIN_FORWARDER(VQTICreateInstance)
    VQT_FORWARD(HRESULT, CreateInstance, (VQTBaseUnknown * *instance), (instance))
VQT_END_FORWARDER

/// A new component of that type, made through the type's `VQTICreateInstance`; empty if it has none.
VQTBaseUnknown_var VQTInstantiateComponent(std::string_view type);
