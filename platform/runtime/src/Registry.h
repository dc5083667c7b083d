#pragma once

#include "runtime/Dictionary.h"

namespace vqt {

/// The implementation that components of `type` answer `iid` with, or null. The answer is remembered, also when there
/// is none, so that only the first query of a type walks its bases.
const Implementation* ResolveImplementation(const VQTMetaClass* type, const IID& iid);

/// The meta-object of that name, or null if nobody has named it.
const VQTMetaClass* FindExistingMetaObject(std::string_view name);

} // namespace vqt
