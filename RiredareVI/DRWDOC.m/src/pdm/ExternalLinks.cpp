#include "exchange/ExternalLinks.h"

#include "Registration.h"
#include "drafting/DittoServices.h"
#include "export/ComponentPreview.h"
#include "model/Container.h"
#include "model/Document.h"
#include "runtime/Log.h"
#include "sketcher/Sketch.h"

namespace {

class VQTDrwContExtIExternalLinks final : public VQTEContExternalLinks {
    VQT_DECLARE_CLASS(VQTDrwContExtIExternalLinks);
};

class VQTDrwMirrorContExternalLinksExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwMirrorContExternalLinksExt);

    HRESULT GetExternalLinks(VQTListValVQTBaseUnknown_var& links) const
    {
        links.AppendAll(VQTIContainer_var(this)->ListMembersHere(VQTIExternalLink::ClassId()));
        return S_OK;
    }
};

bool IsStandardLinked(const VQTI2DDetail_var& detail)
{
    const VQTIStandard_var standard = detail;
    VQT_REQUIRE_HANDLER_OR(standard, false);
    return standard->GetLinkState() == S_OK;
}

bool LiesInProduct(const IUnknown* element)
{
    const VQTDocument* const document = vqt::DocumentOf(element);
    return document && document->IsAKindOf("VQTProduct");
}

HRESULT GetReferenceDocumentName(const VQTISpecObject_var& detail, VQTString& linkableName)
{
    VQT_REQUIRE_HANDLER(detail);
    const VQTIDocId_var id = VQTSpecLinkServices::GetReferenceDocId(*detail);
    if (!id) return vqt::AssertionFailed("GetReferenceDocId FAILED");
    const std::optional<VQTString> name = GetDocumentLinkableName(id);
    if (!name) return vqt::AssertionFailed("GetDocumentLinkableName FAILED");
    linkableName = *name;
    return S_OK;
}

/// The elements that came from the original still refer to the details of the original's document.
void ResetLocalReferences(VQTISpecObject& detail)
{
    const VQTIDescendants_var tree = &detail;
    VQT_REQUIRE_HANDLER_OR(tree);
    for (const VQTISpecObject_var& element : tree->GetAllChildren(VQTISpecObject::ClassId())) {
        const VQTISpecObject_var referred = VQTSpecLinkServices::GetReference(*element);
        const VQTIDrwForLocalRef_var referrer = element;
        if (referred && referrer) referrer->UseLocalReference(detail.GetImpl(), referred->GetImpl());
    }
}

HRESULT SynchronizeDetail(const VQTI2DDetail_var& detail)
{
    const VQTISpecObject_var feature = detail;
    VQT_REQUIRE_HANDLER(feature);
    const VQTISketch_var sketch = detail;
    VQT_REQUIRE_HANDLER(sketch);

    sketch->OpenEdition();
    VQTDfsDittoServices::RefreshDittosVisu(detail, VQTDfsDittoServices::kBeforeSynchronisation);
    VQTSpecResetLocalReference(*feature);
    const HRESULT copied = VQTSpecSmartSynchro(*feature);
    if (SUCCEEDED(copied)) {
        ResetLocalReferences(*feature);
        VQTSpecSmartSynchroAllInstances(*feature);
        if (FAILED(VQTDfsDetailServices::SetPDMTimeStamp(*feature))) vqt::AssertionFailed("SetPDMTimeStamp FAILED");
    }
    sketch->CloseEdition();

    sketch->OpenEdition();
    VQTDfsDittoServices::RefreshDittosVisu(detail, VQTDfsDittoServices::kAfterSynchronisation);
    sketch->CloseEdition();
    return copied;
}

/// The tie of a 2D component, or of an instance of one, to an original in another document.
class VQTDrwDetailExternalLinkExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwDetailExternalLinkExt);

    // VQTIExternalLink

    HRESULT GetLinkType(VQTUnicodeString& type) const
    {
        if (!LinkedDetail()) return E_FAIL;
        type = "MML";
        return S_OK;
    }

    HRESULT GetPointedObject(VQTBaseUnknown_var* object, bool force) const
    {
        if (!object) return E_INVALIDARG;
        *object = nullptr;
        const VQTI2DDetail_var detail = LinkedDetail();
        if (!detail) return E_FAIL;
        const VQTISpecObject_var feature = detail;
        VQT_REQUIRE_HANDLER(feature);
        if (!force && !VQTSpecLinkServices::GetReference(*feature)) return E_FAIL;

        *object = VQTIStandard_var(detail)->LoadReference().Identity();
        return *object ? S_OK : E_FAIL;
    }

    HRESULT GetLinkOwner(VQTBaseUnknown_var* owner) const
    {
        if (!owner) return E_INVALIDARG;
        *owner = LinkedDetail() ? GetImpl() : nullptr;
        return *owner ? S_OK : E_FAIL;
    }

    HRESULT GetPointedDocumentName(VQTString& linkableName) const
    {
        const VQTI2DDetail_var detail = LinkedDetail();
        if (!detail) return E_FAIL;
        return SUCCEEDED(GetReferenceDocumentName(detail, linkableName))
                   ? S_OK
                   : vqt::AssertionFailed(vqt::Assertion::BoolIsFalse);
    }

    HRESULT GetLinkStatus(LinkStatus& status) const
    {
        status = LinkedDetail() ? LinkStatus::Linked : LinkStatus::None;
        return status == LinkStatus::Linked ? S_OK : E_FAIL;
    }

    // VQTISynchronize

    HRESULT GetSynchronizationStatus(SynchronizationStatus& status) const
    {
        status = SynchronizationStatus::Unknown;
        VQTBaseUnknown_var pointed;
        if (FAILED(GetPointedObject(&pointed, false))) return E_FAIL;
        const VQTISpecObject_var original = pointed;
        VQT_REQUIRE_HANDLER(original);

        const bool isInStep = VQTSpecLinkServices::IsInStep(*VQTISpecObject_var(LinkedDetail()), *original);
        status = isInStep ? SynchronizationStatus::InStep : SynchronizationStatus::OutOfStep;
        return S_OK;
    }

    HRESULT Synchronize() const
    {
        const VQTI2DDetail_var detail = LinkedDetail();
        return detail && SUCCEEDED(SynchronizeDetail(detail)) ? S_OK : E_FAIL;
    }

    HRESULT GetTimeStamp(VQTTime& time) const
    {
        const VQTISpecObject_var detail = LinkedDetail();
        if (!detail) return E_FAIL;
        time = VQTSpecGetSynchroTimeStamp(*detail);
        return S_OK;
    }

    HRESULT GetReference(VQTBaseUnknown_var& reference) const
    {
        const VQTIStandard_var standard = LinkedDetail();
        if (!standard) return E_FAIL;
        reference = standard->GetReference().Identity();
        return reference ? S_OK : E_FAIL;
    }

    // VQTICatalogSynchronize

    HRESULT GetName(VQTUnicodeString& name) const
    {
        const VQTIAlias_var alias = this;
        if (!alias) return E_FAIL;
        name = alias->GetAlias();
        return S_OK;
    }

    HRESULT GetPreview(std::optional<Preview>& preview) const
    {
        const VQTIDocumentPreview_var previewable = this;
        preview = previewable ? CatalogPreviewOf(*previewable) : std::nullopt;
        return previewable ? S_OK : E_FAIL;
    }

    // What a 2D component does not provide.

    HRESULT GetLinkName(VQTUnicodeString&) const { return E_FAIL; }
    HRESULT GetPublicationName(VQTUnicodeString&) const { return E_FAIL; }
    HRESULT Reroute(IUnknown*) const { return E_FAIL; }
    HRESULT GetKeywords(VQTListValVQTUnicodeString&) const { return E_FAIL; }
    HRESULT GetText(std::string_view, VQTUnicodeString&) const { return E_FAIL; }
    HRESULT GetInteger(std::string_view, int&) const { return E_FAIL; }
    HRESULT GetReal(std::string_view, double&) const { return E_FAIL; }

private:
    /// The detail that is tied to an original: a ditto's, or in a product document the component itself.
    VQTI2DDetail_var LinkedDetail() const
    {
        if (const VQTI2DDitto_var ditto = this) {
            const VQTI2DDetail_var detail = ditto->GetDetail();
            VQT_REQUIRE_HANDLER_OR(detail, nullptr);
            return IsStandardLinked(detail) ? detail : nullptr;
        }
        const VQTI2DDetail_var detail = this;
        return detail && IsStandardLinked(detail) && LiesInProduct(detail) ? detail : nullptr;
    }
};

} // namespace

VQT_DEFINE_CLASS(VQTDrwContExtIExternalLinks, DataExtension, VQTBaseUnknown, "VQTDrwCont", "VQTPLQCont");
VQT_REGISTER_TIE(VQTIExternalLinks, VQTDrwContExtIExternalLinks);

VQT_DEFINE_CLASS(VQTDrwMirrorContExternalLinksExt, DataExtension, VQTBaseUnknown, "VQTDrwMirrorCont");
VQT_REGISTER_TIE(VQTIExternalLinks, VQTDrwMirrorContExternalLinksExt);

VQT_DEFINE_CLASS(VQTDrwDetailExternalLinkExt, CodeExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TIE(VQTIExternalLink, VQTDrwDetailExternalLinkExt);
VQT_REGISTER_TIE(VQTISynchronize, VQTDrwDetailExternalLinkExt);
VQT_REGISTER_TIE(VQTICatalogSynchronize, VQTDrwDetailExternalLinkExt);
