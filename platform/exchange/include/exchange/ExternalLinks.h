#pragma once

#include "exchange/Pdm.h"
#include "exchange/ViewImages.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTICatalogSynchronize);
VQT_HANDLE(VQTIDrwForLocalRef);
VQT_HANDLE(VQTIExternalLink);
VQT_HANDLE(VQTIExternalLinks);
VQT_HANDLE(VQTISynchronize);

/// The members of a container that link to other documents.
class VQTIExternalLinks : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIExternalLinks);

    /// Appends to `links`.
    virtual HRESULT GetExternalLinks(VQTListValVQTBaseUnknown_var& links) = 0;
};

VQT_BEGIN_FORWARDER(VQTIExternalLinks)
    VQT_FORWARD(HRESULT, GetExternalLinks, (VQTListValVQTBaseUnknown_var & links), (links))
VQT_END_FORWARDER

/// The generic answer: the features that hold a link into another document.
class VQTEContExternalLinks : public VQTBaseUnknown {
public:
    virtual HRESULT GetExternalLinks(VQTListValVQTBaseUnknown_var& links);
};

enum class LinkStatus { None = 0, Linked = 2 };

/// An element that may stand for one of another document.
class VQTIExternalLink : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIExternalLink);

    virtual HRESULT GetLinkName(VQTUnicodeString& name) = 0;
    virtual HRESULT GetLinkType(VQTUnicodeString& type) = 0;
    /// With `force` the pointed document is opened if it has to be.
    virtual HRESULT GetPointedObject(VQTBaseUnknown_var* object, bool force) = 0;
    virtual HRESULT GetLinkOwner(VQTBaseUnknown_var* owner) = 0;
    virtual HRESULT GetPublicationName(VQTUnicodeString& name) = 0;
    virtual HRESULT GetPointedDocumentName(VQTString& linkableName) = 0;
    virtual HRESULT GetLinkStatus(LinkStatus& status) = 0;
    virtual HRESULT Reroute(IUnknown* object) = 0;
};

VQT_BEGIN_FORWARDER(VQTIExternalLink)
    VQT_FORWARD(HRESULT, GetLinkName, (VQTUnicodeString & name), (name))
    VQT_FORWARD(HRESULT, GetLinkType, (VQTUnicodeString & type), (type))
    VQT_FORWARD(HRESULT, GetPointedObject, (VQTBaseUnknown_var * object, bool force), (object, force))
    VQT_FORWARD(HRESULT, GetLinkOwner, (VQTBaseUnknown_var * owner), (owner))
    VQT_FORWARD(HRESULT, GetPublicationName, (VQTUnicodeString & name), (name))
    VQT_FORWARD(HRESULT, GetPointedDocumentName, (VQTString & linkableName), (linkableName))
    VQT_FORWARD(HRESULT, GetLinkStatus, (LinkStatus & status), (status))
    VQT_FORWARD(HRESULT, Reroute, (IUnknown * object), (object))
VQT_END_FORWARDER

enum class SynchronizationStatus { InStep = 0, OutOfStep = 1, Unknown = 2 };

class VQTISynchronize : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTISynchronize);

    virtual HRESULT GetSynchronizationStatus(SynchronizationStatus& status) = 0;
    virtual HRESULT Synchronize() = 0;
    /// Of the last synchronisation.
    virtual HRESULT GetTimeStamp(VQTTime& time) = 0;
    virtual HRESULT GetReference(VQTBaseUnknown_var& reference) = 0;
};

VQT_BEGIN_FORWARDER(VQTISynchronize)
    VQT_FORWARD(HRESULT, GetSynchronizationStatus, (SynchronizationStatus & status), (status))
    VQT_FORWARD(HRESULT, Synchronize, (), ())
    VQT_FORWARD(HRESULT, GetTimeStamp, (VQTTime & time), (time))
    VQT_FORWARD(HRESULT, GetReference, (VQTBaseUnknown_var & reference), (reference))
VQT_END_FORWARDER

/// What a catalogue's entry takes over from the component that it describes.
class VQTICatalogSynchronize : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICatalogSynchronize);

    virtual HRESULT GetName(VQTUnicodeString& name) = 0;
    virtual HRESULT GetPreview(std::optional<Preview>& preview) = 0;
    /// The keywords that the component brings along, and their values by type.
    virtual HRESULT GetKeywords(VQTListValVQTUnicodeString& keywords) = 0;
    virtual HRESULT GetText(std::string_view keyword, VQTUnicodeString& value) = 0;
    virtual HRESULT GetInteger(std::string_view keyword, int& value) = 0;
    virtual HRESULT GetReal(std::string_view keyword, double& value) = 0;
};

VQT_BEGIN_FORWARDER(VQTICatalogSynchronize)
    VQT_FORWARD(HRESULT, GetName, (VQTUnicodeString & name), (name))
    VQT_FORWARD(HRESULT, GetPreview, (std::optional<Preview> & preview), (preview))
    VQT_FORWARD(HRESULT, GetKeywords, (VQTListValVQTUnicodeString & keywords), (keywords))
    VQT_FORWARD(HRESULT, GetText, (std::string_view keyword, VQTUnicodeString & value), (keyword, value))
    VQT_FORWARD(HRESULT, GetInteger, (std::string_view keyword, int& value), (keyword, value))
    VQT_FORWARD(HRESULT, GetReal, (std::string_view keyword, double& value), (keyword, value))
VQT_END_FORWARDER

/// Answered by dittos.
class VQTIDrwForLocalRef : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwForLocalRef);

    /// If `referred` lies in another document than `owner`, has the element refer to a copy in the owner's instead.
    virtual HRESULT UseLocalReference(IUnknown* owner, IUnknown* referred) = 0;
};

/// Ties between a feature and its reference: a copied detail and its original, or a ditto and its detail.
struct VQTSpecLinkServices {
    /// Empty while the reference is not in the session.
    static VQTISpecObject_var GetReference(const VQTISpecObject& feature);
    static VQTIDocId_var GetReferenceDocId(const VQTISpecObject& detail);
    /// Whether a copied detail holds the same elements as its original.
    static bool IsInStep(const VQTISpecObject& detail, const VQTISpecObject& original);
};

/// Looks for a copied detail's original anew, and opens its document if it has to.
void VQTSpecResetLocalReference(VQTISpecObject& detail);
/// Gives a copied detail the present elements of its original. Fails, and changes nothing, without the original.
HRESULT VQTSpecSmartSynchro(VQTISpecObject& detail);
void VQTSpecSmartSynchroAllInstances(VQTISpecObject& detail);
/// 0 for a detail that has never been synchronised.
VQTTime VQTSpecGetSynchroTimeStamp(const VQTISpecObject& detail);

/// The time stamp that the original's document had when a copied detail was last synchronised.
struct VQTDfsDetailServices {
    /// 0 if none has been stored; nothing for what is no feature.
    static std::optional<VQTTime> GetPDMTimeStamp(const IUnknown* detail);
    /// Fails if the original's document has no file.
    static HRESULT SetPDMTimeStamp(VQTISpecObject& detail);
};
