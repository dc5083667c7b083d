#include "exchange/PdmIntegration.h"

#include "drafting/View.h"
#include "model/Document.h"
#include "model/Feature.h"

namespace {

constexpr vqt::LinkAttribute kPositiveLinks{VQTKeySetDraftCatalog::GetKeyPositiveLinks()};

template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& entries, int index)
{
    return index >= 0 && index < std::ssize(entries) ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

class InstancePath final : public vqt::Implements<VQTIPDMARPath> {
public:
    explicit InstancePath(const vqt::Feature& instance)
    {
        for (const vqt::Feature* step = &instance; step; step = step->GetParent())
            names_.InsertAt(1, step->Get(vqt::kAlias));
    }

    VQTListValVQTUnicodeString GetInstanceNames() const override { return names_; }

private:
    VQTListValVQTUnicodeString names_;
};

/// What a generated view points to.
class ViewSources final : public VQTDrwPDMDocumentIntegrationAdpt, public VQTIDftGenViewLinksState {
public:
    static auto InterfaceMetaObjects()
    {
        return std::vector<const VQTMetaClass*>{VQTIPDMDocumentIntegration1::MetaObject(),
                                                VQTIDftGenViewLinksState::MetaObject()};
    }

    vqt::List<VQTIDocId_var> GetLinkedDocuments() const override
    {
        vqt::List<VQTIDocId_var> documents;
        for (const vqt::Link& link : Self().GetRawLinks(kPositiveLinks)) documents.Append(vqt::DocIdOf(link));
        return documents;
    }

    HRESULT GetARPathCount(int& count) override
    {
        Gather();
        return VQTDrwPDMDocumentIntegrationAdpt::GetARPathCount(count);
    }

    HRESULT GetPointedDocumentCount(int& count) override
    {
        Gather();
        return VQTDrwPDMDocumentIntegrationAdpt::GetPointedDocumentCount(count);
    }

private:
    const vqt::Feature& Self() const { return *vqt::As<vqt::Feature>(GetImpl()); }

    void Gather()
    {
        lists_.emplace();
        for (const VQTIDocId_var& id : vqt::Select<VQTIDocId>(GetLinkedDocuments())) {
            lists_->documents.push_back({id->GetFile().filename(), id, VQTDfsTimeServices::GetTimeStampFromDocID(id)});
        }
        for (const vqt::Feature* target : Self().GetLinks(kPositiveLinks)) {
            if (target->GetDocument()->IsAKindOf("VQTProduct"))
                lists_->paths.push_back({target->Get(vqt::kAlias), vqt::Make<InstancePath>(*target)});
        }
    }
};

const vqt::ExtensionOf<ViewSources> kViewSources{"GenViewLinks"};

} // namespace

HRESULT VQTDrwPDMDocumentIntegrationAdpt::AcceptPersistencyIntoPDM(const VQTUnicodeString&)
{
    const VQTDocument* const document = vqt::DocumentOf(this);
    return document && !document->IsNull() ? S_OK : E_FAIL;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::InitDataBeforeSaveOperation()
{
    const VQTIPDMDocumentIntegration1_var component = GetImpl();
    int count = 0;
    return component ? component->GetPointedDocumentCount(count) : E_NOINTERFACE;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetARPathCount(int& count)
{
    count = lists_ ? static_cast<int>(lists_->paths.size()) : 0;
    return S_OK;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetARPath(int index, VQTUnicodeString& name, VQTIPDMARPath_var& path)
{
    const ARPath* const entry = lists_ ? EntryAt(lists_->paths, index) : nullptr;
    if (!entry) return E_FAIL;
    name = entry->name;
    path = entry->path;
    return S_OK;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetPointedDocumentCount(int& count)
{
    count = lists_ ? static_cast<int>(lists_->documents.size()) : 0;
    return S_OK;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetPointedDocId(int index, VQTUnicodeString& name, VQTIDocId_var& id)
{
    const PointedDocument* const entry = lists_ ? EntryAt(lists_->documents, index) : nullptr;
    if (!entry) return E_FAIL;
    name = entry->name;
    id = entry->id;
    return S_OK;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetPointedDocTimeStamp(int index, VQTTime& time)
{
    const PointedDocument* const entry = lists_ ? EntryAt(lists_->documents, index) : nullptr;
    if (!entry || !entry->timeStamp) return E_FAIL;
    time = *entry->timeStamp;
    return S_OK;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetPointedDocument(int index, VQTUnicodeString& name,
                                                             VQTDocument_var& document)
{
    VQTIDocId_var id;
    if (const HRESULT result = GetPointedDocId(index, name, id); FAILED(result)) return result;
    document = id;
    return document ? S_OK : E_FAIL;
}

VQTListValVQTBaseUnknown_var VQTDrwPDMDocumentIntegrationAdpt::ListVaultObjects()
{
    VQTListValVQTBaseUnknown_var objects;
    int count = 0;
    GetPointedDocumentCount(count);
    for (int index = 0; index < count; ++index) {
        VQTUnicodeString name;
        VQTDocument_var document;
        GetPointedDocument(index, name, document);
        if (VQTDfsVantrixToolbox::GetDocumentPersistency(document) == VQTIPDMPersistency::VaultMode::InVault)
            objects.Append(document);
    }
    return objects;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetPointedVantrixObjectCount(int& count)
{
    count = ListVaultObjects().Size();
    return S_OK;
}

HRESULT VQTDrwPDMDocumentIntegrationAdpt::GetPointedVantrixObject(int index, VQTBaseUnknown_var& object)
{
    const VQTListValVQTBaseUnknown_var objects = ListVaultObjects();
    if (!objects.HasPosition(index + 1L)) return E_FAIL;
    object = objects[index + 1];
    return S_OK;
}
