/*
 * Counts locks per document and refuses to remove a document while its count is above 0; opening
 * and removing themselves are left to the session.
 */
#include "exchange/DocumentLock.h"

#include "model/Session.h"

namespace {

class DocumentLock final : public vqt::DocumentExtension<VQTIDocumentLock> {
public:
    HRESULT Lock() override
    {
        if (Self().IsNull()) return E_FAIL;
        ++count_;
        return S_OK;
    }

    HRESULT Unlock() override
    {
        // Keeps the count from going below 0. After two calls of `Lock`, the second `Unlock` frees
        // the document and a third fails.
        if (!IsLocked()) return E_FAIL;
        --count_;
        return S_OK;
    }

    bool IsLocked() const override { return count_ > 0; }

private:
    int count_ = 0;
};

const vqt::ExtensionOf<DocumentLock> kDocumentLock{"VQTDocument"};

} // namespace

HRESULT VQTLockDocument(VQTDocument& document)
{
    const VQTIDocumentLock_var lock = &document;
    return lock ? lock->Lock() : E_NOINTERFACE;
}

HRESULT VQTUnLockDocument(VQTDocument& document)
{
    const VQTIDocumentLock_var lock = &document;
    return lock ? lock->Unlock() : E_NOINTERFACE;
}

HRESULT VQTDocumentServices::OpenDocument(const std::filesystem::path& path, VQTDocument_var& document)
{
    return VQTSession::GetPtrSession()->Open(path, document);
}

HRESULT VQTDocumentServices::Remove(VQTDocument& document)
{
    const VQTIDocumentLock_var lock = &document;
    // A document that does not answer the lock interface counts as unlocked and goes straight to
    // the session.
    return lock && lock->IsLocked() ? E_FAIL : VQTSession::GetPtrSession()->Remove(document);
}
