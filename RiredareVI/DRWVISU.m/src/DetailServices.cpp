/*
 * Puts the detail and ditto services behind interfaces of the detail element. Both classes are
 * thin adapters without state: they turn the extended object into the interface a service wants,
 * return E_FAIL if it does not answer, and otherwise hand back the service's own result.
 */
#include "drafting/DetailServices.h"

#include "VQTDittoServices.h"

class VQTDftDetailServicesExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDftDetailServicesExt);

    HRESULT RefreshDittosVisu()
    {
        const VQTI2DDetail_var detail = GetImpl();
        return detail ? VQTDfsDittoServices::RefreshDittosVisu(detail, VQTDfsDittoServices::kAfterEdition) : E_FAIL;
    }

    HRESULT BecomeModifiable(IUnknown* element, int mode)
    {
        if (!element) return E_INVALIDARG;
        const VQTISpecObject_var feature = element;
        // Only a direct child of this detail may be made modifiable; an element nested deeper, or
        // one of another detail, is refused before the service is called.
        if (!feature || feature->GetFather() != this) return E_FAIL;
        return VQTDfsDittoServices::BecomeModifiable(element, mode);
    }
};

VQT_DEFINE_CLASS(VQTDftDetailServicesExt, CodeExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TRANSIENT_TIE(VQTIDftDetailServices, VQTDftDetailServicesExt);

class VQTDftDittoServicesExt final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDftDittoServicesExt);

    HRESULT VisitDittoChildren(VQTIVisitor* visitor) { return Call(VQTDittoServices::VisitDittoChildren, visitor); }
    HRESULT VisitTrueDittoChildren(VQTIVisitor* visitor)
    {
        return Call(VQTDittoServices::VisitTrueDittoChildren, visitor);
    }
    HRESULT GetDittoChildrenList(VQTIUnknownList* children)
    {
        return Call(VQTDittoServices::GetDittoChildrenList, children);
    }
    HRESULT GetTrueDittoChildrenList(VQTIUnknownList* children)
    {
        return Call(VQTDittoServices::GetTrueDittoChildrenList, children);
    }

private:
    // Argument is deduced from the service, so visitors and lists share this one check. The
    // argument is passed on as it came, null included.
    template <class Argument>
    HRESULT Call(HRESULT (*service)(VQTI2DDitto*, Argument*), Argument* argument) const
    {
        const VQTI2DDitto_var ditto = GetImpl();
        return ditto ? service(ditto, argument) : E_FAIL;
    }
};

VQT_DEFINE_CLASS(VQTDftDittoServicesExt, CodeExtension, VQTBaseUnknown, "DrwDetail");
VQT_REGISTER_TRANSIENT_TIE(VQTIDftDittoServices, VQTDftDittoServicesExt);
