#pragma once

#include "runtime/Dictionary.h"

/// The base of the platform's adapters for classes that are components by themselves.
class VQTImplementationAdapter : public virtual VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTImplementationAdapter);
};

/// The base of the platform's adapters for classes that extend a late type.
class VQTExtensionAdapter : public virtual VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTExtensionAdapter);
};

namespace vqt {

/// What the extensions of a late type have registered, in the order of registration.
std::vector<Implementation> ListExtensionsOf(const VQTMetaClass* type);

} // namespace vqt
