#pragma once

#include "model/DocId.h"
#include "model/SpecObject.h"

#include <cstdint>
#include <optional>

VQT_HANDLE(VQTIPDMPersistency);
VQT_HANDLE(VQTIPDMVault);

/// Seconds since 1970; 0 stands for none.
using VQTTime = std::int64_t;

/// Where a document is kept. Every document answers it.
class VQTIPDMPersistency : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPDMPersistency);

    enum class VaultMode { OutsideVault = 1, InVault = 2 };

    virtual VaultMode GetVaultMode() const = 0;
    virtual void SetVaultMode(VaultMode mode) = 0;
};

/// What a PDM system plugs in.
class VQTIPDMVault : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPDMVault);

    /// Brings a context that was stored with `document` back into the session.
    virtual HRESULT RecoverContext(VQTDocument& document, const VQTUnicodeString& context) = 0;
};

struct VQTPDMContextManagement {
    /// Connects the session to a vault.
    static void Connect(VQTIPDMVault* vault);

    /// Notes down in the document's context container that it was made in a context of that name.
    static void StoreContext(VQTDocument& document, const VQTUnicodeString& context);
    /// Fails without a vault, or if one of the document's contexts cannot be recovered.
    static HRESULT RecoverSession(VQTDocument& document);
};

struct VQTDfsVantrixToolbox {
    /// Whether the document has a PDM context container; `contextCount` then receives how many contexts that holds.
    static bool FindPDMContextContainer(const VQTDocument* document, int* contextCount = nullptr);
    static std::optional<VQTIPDMPersistency::VaultMode> GetDocumentPersistency(const VQTDocument* document);
};

struct VQTDfsTimeServices {
    /// When the document's file was last written; nothing for a document without file.
    static std::optional<VQTTime> GetTimeStampFromDocID(const VQTIDocId* id);
};

/// The name by which links know a document: the path of its file. Nothing for a document that has none.
std::optional<VQTString> GetDocumentLinkableName(const VQTIDocId* id);

/// The document of that linkable name, in the session or on disk; empty if there is none.
VQTIDocId_var VQTFindDocId(const VQTString& linkableName);

namespace vqt {

/// The document that a link into another document leads to, whether or not it is in the session.
VQTIDocId_var DocIdOf(const Link& link);

} // namespace vqt
