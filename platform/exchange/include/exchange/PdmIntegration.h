#pragma once

#include "exchange/Pdm.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTIDftGenViewLinksState);
VQT_HANDLE(VQTIPDMARPath);
VQT_HANDLE(VQTIPDMDocumentIntegration);
VQT_HANDLE(VQTIPDMDocumentIntegration1);

/// The way to a component of an assembly.
class VQTIPDMARPath : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPDMARPath);

    /// From the root product down.
    virtual VQTListValVQTUnicodeString GetInstanceNames() const = 0;
};

/// Asked before a document is saved into a PDM system.
class VQTIPDMDocumentIntegration : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPDMDocumentIntegration);

    virtual HRESULT AcceptPersistencyIntoPDM(const VQTUnicodeString& system) = 0;
    virtual HRESULT InitDataBeforeSaveOperation() = 0;
};

VQT_BEGIN_FORWARDER(VQTIPDMDocumentIntegration)
    VQT_FORWARD(HRESULT, AcceptPersistencyIntoPDM, (const VQTUnicodeString& system), (system))
    VQT_FORWARD(HRESULT, InitDataBeforeSaveOperation, (), ())
VQT_END_FORWARDER

/// Also tells the PDM system what a document, or a part of one, points to. Indexes count from 0.
class VQTIPDMDocumentIntegration1 : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIPDMDocumentIntegration1);

    virtual HRESULT AcceptPersistencyIntoPDM(const VQTUnicodeString& system) = 0;
    virtual HRESULT InitDataBeforeSaveOperation() = 0;

    virtual HRESULT GetARPathCount(int& count) = 0;
    virtual HRESULT GetARPath(int index, VQTUnicodeString& name, VQTIPDMARPath_var& path) = 0;

    virtual HRESULT GetPointedDocumentCount(int& count) = 0;
    /// Fails for a document that is not in the session.
    virtual HRESULT GetPointedDocument(int index, VQTUnicodeString& name, vqt::Ref<VQTDocument>& document) = 0;
    virtual HRESULT GetPointedDocId(int index, VQTUnicodeString& name, VQTIDocId_var& id) = 0;
    virtual HRESULT GetPointedDocTimeStamp(int index, VQTTime& time) = 0;

    /// Those of the pointed documents that lie in the vault.
    virtual HRESULT GetPointedVantrixObjectCount(int& count) = 0;
    virtual HRESULT GetPointedVantrixObject(int index, VQTBaseUnknown_var& object) = 0;
};

VQT_BEGIN_FORWARDER(VQTIPDMDocumentIntegration1)
    VQT_FORWARD(HRESULT, AcceptPersistencyIntoPDM, (const VQTUnicodeString& system), (system))
    VQT_FORWARD(HRESULT, InitDataBeforeSaveOperation, (), ())
    VQT_FORWARD(HRESULT, GetARPathCount, (int& count), (count))
    VQT_FORWARD(HRESULT, GetARPath, (int index, VQTUnicodeString& name, VQTIPDMARPath_var& path), (index, name, path))
    VQT_FORWARD(HRESULT, GetPointedDocumentCount, (int& count), (count))
    VQT_FORWARD(HRESULT, GetPointedDocument, (int index, VQTUnicodeString& name, vqt::Ref<VQTDocument>& document),
                (index, name, document))
    VQT_FORWARD(HRESULT, GetPointedDocId, (int index, VQTUnicodeString& name, VQTIDocId_var& id), (index, name, id))
    VQT_FORWARD(HRESULT, GetPointedDocTimeStamp, (int index, VQTTime& time), (index, time))
    VQT_FORWARD(HRESULT, GetPointedVantrixObjectCount, (int& count), (count))
    VQT_FORWARD(HRESULT, GetPointedVantrixObject, (int index, VQTBaseUnknown_var& object), (index, object))
VQT_END_FORWARDER

/// The base of the extensions that answer the two interfaces. By itself it points to nothing.
class VQTDrwPDMDocumentIntegrationAdpt : public VQTIPDMDocumentIntegration1 {
public:
    /// Any system may keep a document, as long as that is open.
    HRESULT AcceptPersistencyIntoPDM(const VQTUnicodeString& system) override;
    /// Gathers anew what is pointed to.
    HRESULT InitDataBeforeSaveOperation() override;

    HRESULT GetARPathCount(int& count) override;
    HRESULT GetARPath(int index, VQTUnicodeString& name, VQTIPDMARPath_var& path) override;
    HRESULT GetPointedDocumentCount(int& count) override;
    HRESULT GetPointedDocument(int index, VQTUnicodeString& name, vqt::Ref<VQTDocument>& document) override;
    HRESULT GetPointedDocId(int index, VQTUnicodeString& name, VQTIDocId_var& id) override;
    HRESULT GetPointedDocTimeStamp(int index, VQTTime& time) override;
    HRESULT GetPointedVantrixObjectCount(int& count) override;
    HRESULT GetPointedVantrixObject(int index, VQTBaseUnknown_var& object) override;

protected:
    struct ARPath {
        VQTUnicodeString name;
        VQTIPDMARPath_var path;
    };

    struct PointedDocument {
        VQTUnicodeString name;
        VQTIDocId_var id;
        std::optional<VQTTime> timeStamp;
    };

    struct Lists {
        std::vector<ARPath> paths;
        std::vector<PointedDocument> documents;
    };

    /// What the operations above answer from; nothing until a derived class has gathered it.
    std::optional<Lists> lists_;

private:
    VQTListValVQTBaseUnknown_var ListVaultObjects();
};

/// Answered by the links object of a generated view.
class VQTIDftGenViewLinksState : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenViewLinksState);

    /// The document of each positive link, in the session or on disk; empty for a link that is broken.
    virtual vqt::List<VQTIDocId_var> GetLinkedDocuments() const = 0;

    bool HasBrokenLink() const { return GetLinkedDocuments().Contains(nullptr); }
};
