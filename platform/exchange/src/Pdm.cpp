#include "exchange/Pdm.h"

#include "model/Container.h"
#include "model/LinkedFiles.h"
#include "model/Session.h"
#include "runtime/SessionLocal.h"

#include <sys/stat.h>

namespace {

constexpr std::string_view kContextContainerType = "PDMContextCont";
constexpr std::string_view kContextType = "PDMContext";

struct Connection {
    VQTIPDMVault_var vault;
};

class Persistency final : public vqt::DocumentExtension<VQTIPDMPersistency> {
public:
    VaultMode GetVaultMode() const override { return mode_; }
    void SetVaultMode(VaultMode mode) override { mode_ = mode; }

private:
    VaultMode mode_ = VaultMode::OutsideVault;
};

/// Stands for a document that is not in the session.
class ClosedDocument final : public vqt::Implements<VQTIDocId> {
public:
    explicit ClosedDocument(std::filesystem::path file) : file_(std::move(file)) {}

    std::filesystem::path GetFile() const override { return file_; }
    VQTBaseUnknown_var GetEnvironment() const override { return environment_; }
    void SetEnvironment(IUnknown* environment) override { environment_ = environment; }

private:
    std::filesystem::path file_;
    VQTBaseUnknown_var environment_;
};

vqt::Container* ContextContainerOf(const VQTDocument* document)
{
    return document ? document->GetCompoundContainer()->FindContainer(kContextContainerType) : nullptr;
}

const vqt::LateTypes kContainerTypes{"VQTFeatCont", {kContextContainerType}};
const vqt::LateTypes kFeatureTypes{vqt::kFeatureType, {kContextType}};
const vqt::ExtensionOf<Persistency> kPersistency{"VQTDocument"};

} // namespace

void VQTPDMContextManagement::Connect(VQTIPDMVault* vault)
{
    vqt::SessionLocal<Connection>().vault = vault;
}

void VQTPDMContextManagement::StoreContext(VQTDocument& document, const VQTUnicodeString& context)
{
    if (!ContextContainerOf(&document)) document.GetCompoundContainer()->CreateContainer(kContextContainerType);
    ContextContainerOf(&document)->CreateFeature(kContextType).Set(vqt::kAlias, context);
}

HRESULT VQTPDMContextManagement::RecoverSession(VQTDocument& document)
{
    const VQTIPDMVault_var vault = vqt::SessionLocal<Connection>().vault;
    const vqt::Container* const contexts = ContextContainerOf(&document);
    if (!vault || !contexts) return E_FAIL;
    for (const vqt::Feature* context : contexts->GetFeatures()) {
        if (const HRESULT result = vault->RecoverContext(document, context->Get(vqt::kAlias)); FAILED(result))
            return result;
    }
    return S_OK;
}

bool VQTDfsVantrixToolbox::FindPDMContextContainer(const VQTDocument* document, int* contextCount)
{
    const vqt::Container* const contexts = ContextContainerOf(document);
    if (contexts && contextCount) *contextCount = contexts->GetFeatures().Size();
    return contexts != nullptr;
}

std::optional<VQTIPDMPersistency::VaultMode> VQTDfsVantrixToolbox::GetDocumentPersistency(const VQTDocument* document)
{
    const VQTIPDMPersistency_var persistency = document;
    return persistency ? std::optional(persistency->GetVaultMode()) : std::nullopt;
}

std::optional<VQTTime> VQTDfsTimeServices::GetTimeStampFromDocID(const VQTIDocId* id)
{
    struct stat status {};
    if (!id || stat(id->GetFile().c_str(), &status) != 0) return std::nullopt;
    return status.st_mtime;
}

std::optional<VQTString> GetDocumentLinkableName(const VQTIDocId* id)
{
    if (!id || id->GetFile().empty()) return std::nullopt;
    return id->GetFile().string();
}

VQTIDocId_var VQTFindDocId(const VQTString& linkableName)
{
    if (linkableName.empty()) return nullptr;
    for (const VQTDocument* document : VQTSession::GetPtrSession()->ListDocuments()) {
        if (document->GetPath() == linkableName) return document;
    }
    std::error_code ignored;
    return std::filesystem::is_regular_file(linkableName, ignored) ? vqt::Make<ClosedDocument>(linkableName) : nullptr;
}

VQTIDocId_var vqt::DocIdOf(const Link& link)
{
    if (const Feature* const target = link.Resolve()) return target->GetDocument();
    const ExternalAddress* const address = link.GetAddress();
    // If the document is open and the link still leads nowhere, its target is gone.
    if (!address || DocumentStandingFor(*address)) return nullptr;
    return VQTFindDocId(FileHolding(*address));
}
