#pragma once

#include "runtime/Guid.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class VQTBaseUnknown;

namespace vqt {

enum class ClassKind {
    LateType = 0, ///< A name only: components of one C++ class take it on at run time.
    Implementation = 1,
    DataExtension = 2,
    CodeExtension = 3,
    InterfaceExtension = 4, ///< An extension whose base is the interface that it implements.
    Interface = 8,
};

} // namespace vqt

/// What is known at run time of a class, an interface or a late type. There is one per name, and it is never destroyed.
class VQTMetaClass {
public:
    struct Description {
        std::string_view name;
        vqt::ClassKind kind = vqt::ClassKind::Implementation;
        const VQTMetaClass* base = nullptr;
        /// For an extension, the types that it extends.
        std::initializer_list<std::string_view> lateTypes = {};
        std::string_view framework = {};
        GUID id = {};
        VQTBaseUnknown* (*create)() = nullptr;
        /// For an interface: finds it in an object that derives from it.
        void* (*cast)(VQTBaseUnknown*) = nullptr;
        /// For an interface: the way back from `cast`.
        VQTBaseUnknown* (*uncast)(void*) = nullptr;
    };

    explicit VQTMetaClass(std::string_view name) : name_(name), id_(GUID::OfName(name)) {}

    const char* IsA() const { return name_.c_str(); }
    bool IsAKindOf(std::string_view name) const;
    bool IsAKindOf(const VQTMetaClass* other) const;

    const GUID& GetClassId() const { return id_; }
    vqt::ClassKind GetKind() const { return kind_; }
    bool IsExtension() const { return !extendedTypes_.empty(); }
    const VQTMetaClass* GetBase() const { return base_; }
    const std::string& GetFramework() const { return framework_; }
    const std::vector<const VQTMetaClass*>& GetExtendedTypes() const { return extendedTypes_; }

    /// Makes this class an extension of one more type. Call it before the class is registered.
    void SetExtensionOf(const VQTMetaClass* type) { extendedTypes_.push_back(type); }

    /// A new instance, or null for a class that only its constructor makes.
    VQTBaseUnknown* CreateInstance() const { return create_ ? create_() : nullptr; }

    void* ToInterface(VQTBaseUnknown* object) const { return cast_(object); }
    VQTBaseUnknown* FromInterface(void* object) const { return uncast_(object); }

private:
    friend VQTMetaClass* fct_RetrieveMetaObject(const Description& description);

    std::string name_;
    GUID id_;
    bool described_ = false;
    vqt::ClassKind kind_ = vqt::ClassKind::LateType;
    const VQTMetaClass* base_ = nullptr;
    std::vector<const VQTMetaClass*> extendedTypes_;
    std::string framework_;
    VQTBaseUnknown* (*create_)() = nullptr;
    void* (*cast_)(VQTBaseUnknown*) = nullptr;
    VQTBaseUnknown* (*uncast_)(void*) = nullptr;
};

/// The meta-object of that name. The first description given for a name holds.
VQTMetaClass* fct_RetrieveMetaObject(const VQTMetaClass::Description& description);

/// The meta-object of that name. A name that nobody has described yet stands for a late type without base.
VQTMetaClass* fct_FindMetaObject(std::string_view name);

namespace vqt {

/// The meta-object of that name if it is a kind of `base`, else null. Made for names that come from a file.
const VQTMetaClass* FindKindOf(std::string_view name, const VQTMetaClass* base);

/// Declares late types that inherit the extensions of `base`:
///
///     const LateTypes kCallouts{"DrwCallout", {"DrwSectionCallout", "DrwDetailCallout"}};
struct LateTypes {
    LateTypes(std::string_view base, std::initializer_list<std::string_view> names);
};

} // namespace vqt
