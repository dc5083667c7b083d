/*
 * Decides for callouts which notifications the platform may apply to an existing representation,
 * and whether a property belongs to their lines or to the callout as a whole.
 */
#include "SharedCalloutOperations.h"

#include "visualisation/VisuEvents.h"

namespace {

template <class... Kinds>
vqt::RepState PassOnly(VQTExtIVisu& visu, const VQTNotification& notification)
{
    // The qualified name calls the platform's own ModifyRep. A virtual call would come back to the
    // override that called the filter, and recurse without end.
    return vqt::IsAnyOf<Kinds...>(notification) ? visu.VQTExtIVisu::ModifyRep(notification) : vqt::RepState::Rebuild;
}

} // namespace

vqt::RepState VQTSharedShowPickModifyRep(VQTExtIVisu& visu, const VQTNotification& notification)
{
    return PassOnly<VQTModifyShowAttribut, VQTModifyPickAttribut>(visu, notification);
}

vqt::RepState VQTSharedShowPickLayerModifyRep(VQTExtIVisu& visu, const VQTNotification& notification)
{
    return PassOnly<VQTModifyShowAttribut, VQTModifyLayerFilter, VQTModifyPickAttribut>(visu, notification);
}

HRESULT VQTSharedCalloutIsGeomTypeDefined(VQTVisGeomType geometry)
{
    return geometry == VQTVisGeomType::Global || geometry == VQTVisGeomType::Line ? S_OK : E_FAIL;
}

HRESULT VQTSharedCalloutGetSubTypeFromPath(VQTVisPropertyType type, VQTVisGeomType& geometry)
{
    using enum VQTVisPropertyType;
    const bool ofLines = type == Colour || type == LineType || type == Width;
    // Any other type, All included, fails and leaves geometry as it was.
    if (!ofLines && type != Layer && type != Show && type != Pick) return E_FAIL;
    geometry = ofLines ? VQTVisGeomType::Line : VQTVisGeomType::Global;
    return S_OK;
}
