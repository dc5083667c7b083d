#include "VQTDuiRattrapServices.h"

#include "sketcher/Detail.h"

namespace {

constexpr vqt::AttributeKey kFeatureList = "_FtrList";

enum class Holder { Detail, Ditto };

HRESULT ResetFeatureList(const VQTISpecObject_var& feature, Holder holder)
{
    const VQTISpecAttrAccess_var attributes = feature;
    if (!attributes || !attributes->HasValue(kFeatureList)) return E_FAIL;
    // What an instance lists belongs to its detail.
    if (holder == Holder::Ditto) attributes->DropLinks(kFeatureList);
    attributes->UnsetValue(kFeatureList);
    return S_OK;
}

} // namespace

HRESULT VQTDuiRattrapServices::RattrapDittoVisuR7(IUnknown* object)
{
    if (vqt::Answers<VQTI2DDetail>(object)) return ResetFeatureList(object, Holder::Detail);

    const VQTI2DDitto_var ditto = object;
    const VQTI2DDetail_var detail = ditto ? ditto->GetDetail() : nullptr;
    if (!detail) return E_FAIL;
    RattrapDittoVisuR7(detail);
    if (!vqt::Answers<VQTISpecObject>(detail) || detail == ditto) return E_FAIL;
    return ResetFeatureList(ditto, Holder::Ditto);
}
