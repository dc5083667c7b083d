#pragma once

#include "runtime/Dictionary.h"

/// Marks what sibling modules and the host may use. Everything else of the module is hidden.
#define VQT_EXPORT __attribute__((visibility("default")))

inline constexpr const char* kFrameworkName = "RiredareVI";
inline constexpr const char* kLibraryName = "VQTRiredareVI";

/// Defines the meta-object of a class of the module: its `vqt::ClassKind`, the base that it answers `IsAKindOf` for
/// and, for an extension, the late types that it extends.
///
///     VQT_DEFINE_CLASS(VQTDrwDocument, DataExtension, VQTBaseUnknown, "VQTDrawing");
///     VQT_REGISTER_TIE(VQTInit, VQTDrwDocument);
#define VQT_DEFINE_CLASS(Class, Kind, Base, ...) VQT_DEFINE_CLASS_IN(kFrameworkName, Class, Kind, Base, __VA_ARGS__)

/// The first line of an interface that the module defines.
#define VQT_MODULE_INTERFACE(Name, Base, id) VQT_INTERFACE_WITH_ID(Name, Base, GUID::Parse(id), kFrameworkName)

// Each of the following stands at file scope, exports a creator or a factory under its name, and enters it in the
// component dictionary when the module is loaded.

/// `Class` answers `Interface` through one forwarder per component.
#define VQT_REGISTER_TIE(Interface, Class)                                                                             \
    VQT_REGISTER_CREATOR(CreateTIE##Interface##Class, Interface, Class,                                                \
                         (vqt::LinkOrConstructTie<Interface, Class>(object)))

/// `Class` answers `Interface` through a new forwarder at every request.
#define VQT_REGISTER_TRANSIENT_TIE(Interface, Class)                                                                   \
    VQT_REGISTER_CREATOR(CreateTIE##Interface##Class, Interface, Class,                                                \
                         (vqt::ConstructTransientTie<Interface, Class>(object)))

/// `Class` derives from `Interface` and answers it itself.
#define VQT_REGISTER_BOA(Interface, Class)                                                                             \
    static_assert(std::is_base_of_v<Interface, Class>);                                                                \
    VQT_REGISTER_CREATOR(CreateBOA##Interface##Class, Interface, Class, object)

#define VQT_REGISTER_CREATOR(creator, Interface, Class, answer)                                                        \
    extern "C" VQT_EXPORT VQTBaseUnknown* creator(VQTBaseUnknown* object)                                              \
    {                                                                                                                  \
        return answer;                                                                                                 \
    }                                                                                                                  \
    static const VQTFillDictionary k##creator(Class::MetaObject(), Interface::MetaObject(), &creator)

/// Headers start the command `Class` by its name. The rest is what its constructor receives, and may use `argument`,
/// the header's own.
#define VQT_REGISTER_FACTORY(Class, ...)                                                                               \
    extern "C" VQT_EXPORT VQTCommand* fctCreate##Class([[maybe_unused]] void* argument)                                \
    {                                                                                                                  \
        return new Class(__VA_ARGS__);                                                                                 \
    }                                                                                                                  \
    static const VQTFillDictionary kFactoryOf##Class(#Class, &fctCreate##Class)

/// Publishes an interface that the module defines under its identifier.
#define VQT_REGISTER_INTERFACE(Interface)                                                                              \
    static const VQTFillDictionary kIdentifierOf##Interface(Interface::ClassId(), CLSID_VQTMetaClass,                  \
                                                            Interface::MetaObject())
