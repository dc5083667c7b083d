/*
 * Helpers that fill and empty groups of reps, announce modifications, and read or set an element's
 * colour, line type, show mode and layer. Colour and line type are asked of the element's
 * VQTIVisProperties, with standard values requested for what is unset, while show mode and layer
 * work on the stored Global values directly.
 */
#include "visualisation/Toolboxes.h"

#include "model/Document.h"
#include "visualisation/Layers.h"
#include "visualisation/Visu.h"
#include "visualisation/VisuEvents.h"

namespace {

VQTVisPropertiesValues Read(const IUnknown* element, VQTVisPropertyType type)
{
    using enum VQTVisGeomType;
    VQTVisPropertiesValues values;
    const VQTIVisProperties_var properties = element;
    if (!properties) return values;
    // The first geometry that the element accepts ends the search, even if it has nothing stored
    // for that type, since S_FALSE counts as success too.
    for (const VQTVisGeomType geometry : {Line, Point, Assembly}) {
        if (SUCCEEDED(properties->GetPropertiesAtt(values, type, geometry, vqt::Unset::Standard))) break;
    }
    return values;
}

} // namespace

void VQTDftVisuToolbox::RetrieveAndAddRep(VQT2DBagRep& bag, const IUnknown* element, RetrievingMode mode)
{
    VQTRep* const rep = vqt::RepOf(element);
    // A hidden rep is left out in Print mode alone.
    if (rep && !(mode == RetrievingMode::Print && rep->IsHidden())) bag.AddChild(rep);
}

void VQTDftVisuToolbox::EmptyRepAndDestroyOrphans(VQTRep& rep)
{
    vqt::RepGroup* const group = rep.AsGroup();
    if (!group) return;
    // The copy keeps the children at hand after Empty. Parents are counted after the group has let
    // go, so a child that another group still holds survives.
    const std::vector<VQTRep_var> children = group->GetChildren();
    group->Empty();
    for (const VQTRep_var& child : children) {
        if (child->GetNbParents() == 0) child->Destroy();
    }
}

void VQTDftVisuToolbox::DispatchModify(const IUnknown* element, const IID& iid)
{
    vqt::Announce<VQTModify>(element, iid);
}

std::optional<vqt::Rgb> VQTDftVisPropertiesToolbox::GetColor(const IUnknown* element)
{
    return Read(element, VQTVisPropertyType::Colour).GetColor();
}

std::optional<int> VQTDftVisPropertiesToolbox::GetLineType(const IUnknown* element)
{
    return Read(element, VQTVisPropertyType::LineType).GetLineType();
}

vqt::ShowMode VQTDftVisPropertiesToolbox::GetShowMode(const IUnknown* element)
{
    const bool hidden = vqt::StoredVisProperties(element, VQTVisGeomType::Global).IsHidden();
    return hidden ? vqt::ShowMode::Hidden : vqt::ShowMode::Shown;
}

void VQTDftVisPropertiesToolbox::SetLayer(const IUnknown* element)
{
    const VQTILayersAndFilters_var layers = vqt::DocumentOf(element);
    // Without a current layer the element keeps the one it has.
    if (!layers || layers->GetCurrentLayer() == VQTLayerNumber::GetNoneLayerNumber()) return;
    VQTVisPropertiesValues values = vqt::StoredVisProperties(element, VQTVisGeomType::Global);
    values.SetLayer(layers->GetCurrentLayer());
    vqt::StoreVisProperties(element, VQTVisGeomType::Global, values);
    vqt::AnnounceVisProperty(element, VQTVisPropertyType::Layer);
}
