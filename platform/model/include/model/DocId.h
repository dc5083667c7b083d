#pragma once

#include "runtime/Ref.h"

#include <filesystem>

VQT_HANDLE(VQTIDocId);

/// Tells where a document is kept. Every document answers it.
class VQTIDocId : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocId);

    /// Empty for a document that has never been saved.
    virtual std::filesystem::path GetFile() const = 0;

    /// The store that the document comes from; its late type tells the kind. Empty for the file system.
    virtual VQTBaseUnknown_var GetEnvironment() const = 0;
    virtual void SetEnvironment(IUnknown* environment) = 0;
};
