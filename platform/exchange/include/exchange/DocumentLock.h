#pragma once

#include "runtime/Ref.h"

#include <filesystem>

VQT_HANDLE(VQTDocument);
VQT_HANDLE(VQTIDocumentLock);

/// Keeps a document in the session while somebody works on it. Every document answers it.
class VQTIDocumentLock : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDocumentLock);

    virtual HRESULT Lock() = 0;
    /// Fails for a document that is not locked.
    virtual HRESULT Unlock() = 0;
    virtual bool IsLocked() const = 0;
};

HRESULT VQTLockDocument(VQTDocument& document);
HRESULT VQTUnLockDocument(VQTDocument& document);

struct VQTDocumentServices {
    /// S_FALSE when the document was in the session already.
    static HRESULT OpenDocument(const std::filesystem::path& path, VQTDocument_var& document);
    /// Fails for a document that is locked.
    static HRESULT Remove(VQTDocument& document);
};
