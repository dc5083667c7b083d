#pragma once

#include "Registration.h"
#include "frame/CommandHeader.h"

/// The bits of a header's style word. A bit that is clear sets the opposite.
enum DrwHdrStyle : unsigned {
    DrwHdrHidden = 0x1,
    DrwHdrNotRepeatable = 0x2,
    DrwHdrPointCommand = 0x4, ///< This and the next two are read by the sketch-lock header only.
    DrwHdrCurveCommand = 0x8,
    DrwHdrNoLockCheck = 0x10,
    DrwHdrAvailableWhenReadOnly = 0x20,
    DrwHdrAvailableInVisualisation = 0x40,
};

class VQT_EXPORT VQTDrwHdrDefines {
public:
    /// Applies the visibility, the repeatability and the two availability modes of a style word.
    static void SetBasicModesOnHeader(VQTCommandHeader* header, unsigned style);

    /// S_OK when the header may be created, S_FALSE when the header list holds one of that identifier and class.
    static HRESULT CanCreateHdr(const VQTString& id, const VQTMetaClass* headerClass);
};

/// The library of a header that never loads a command.
inline constexpr const char* kNoLibrary = "NotUsed";

/// The first line of every header class of the module.
#define VQT_DECLARE_HEADER(Class)                                                                                      \
    VQT_DECLARE_CLASS(Class);                                                                                          \
    VQTString GetResourceFile(int level) const override;                                                               \
    const char* GetFW() const override

/// Defines what `VQT_DECLARE_HEADER` declared. `resourceName` is the catalogue of the class's texts.
#define VQT_DEFINE_HEADER(Class, Base, resourceName)                                                                   \
    VQTString Class::GetResourceFile(int level) const                                                                  \
    {                                                                                                                  \
        return level <= 0 ? VQTString(resourceName) : Base::GetResourceFile(level - 1);                                \
    }                                                                                                                  \
    const char* Class::GetFW() const                                                                                   \
    {                                                                                                                  \
        return kFrameworkName;                                                                                         \
    }                                                                                                                  \
    VQT_DEFINE_CLASS(Class, Implementation, Base)
