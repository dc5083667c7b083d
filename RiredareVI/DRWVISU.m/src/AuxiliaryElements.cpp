/*
 * Extends several drafting element types that need little display code: it draws generated points
 * and path objects, withholds visual properties from folding lines and passes model events on. The
 * classes do not call one another; each is bound to its element types by VQT_DEFINE_CLASS and to
 * an interface by a tie, and is reached through that interface. Both visus build their rep afresh
 * in BuildRep from what the element itself answers.
 */
#include "Registration.h"
#include "drafting/Generation.h"
#include "drafting/PathObject.h"
#include "model/ModelEvents.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/Visu.h"

/// Draws a generated point, and gives it its first point properties.
class VQTEarlyGenPointVisu final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTEarlyGenPointVisu);

    VQTRep_var BuildRep() override;
};

VQT_DEFINE_CLASS(VQTEarlyGenPointVisu, DataExtension, VQTBaseUnknown, "VQTEarlyGenPoint");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTEarlyGenPointVisu);

VQTRep_var VQTEarlyGenPointVisu::BuildRep()
{
    const VQTIDrawItem_var item = GetImpl();
    const std::optional<VQTMathPoint2D> point = item ? item->GetPoint() : std::nullopt;
    if (!point) return nullptr;

    // Properties are written only while none are defined, so a colour or symbol set later survives
    // a rebuild. What the source lacks falls back to black or a cross: a red source without a
    // symbol gives a red cross.
    if (const VQTIVisProperties_var properties = item; properties && !IsPointPropertyDefined(item)) {
        const DrawItemLook look = item->GetSourceLook();
        VQTVisPropertiesValues values;
        values.SetColor(look.colour.value_or(vqt::kBlack));
        values.SetSymbolType(look.symbol.value_or(vqt::PointSymbol::Cross));
        properties->SetPropertiesAtt(values, VQTVisPropertyType::All, VQTVisGeomType::Point);
    }
    const auto rep = vqt::Make<VQT2DPointRep>(*point, vqt::PointSymbol::Cross);
    VQTDftVisuToolbox::SetVisualPriority(VQTDftVisualObjectTypes::GeneratedPoint, *rep);
    return rep;
}

/// Shows the first element of a path, under the placements of all of them.
class VQTPathObjectVisu final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTPathObjectVisu);

    VQTRep_var BuildRep() override;

    HRESULT BuildHighlightLook(const VQTPathElement& path, VQTRepPath& look) override
    {
        // The rep answers for its own highlighting, so without one there is nothing to highlight
        // and the call fails.
        VQTRep* const rep = GetRep();
        return rep ? rep->BuildHightlightLook(path, look) : E_FAIL;
    }
};

VQT_DEFINE_CLASS(VQTPathObjectVisu, DataExtension, VQTExtIVisu, "VQTPathObject");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTPathObjectVisu);

VQTRep_var VQTPathObjectVisu::BuildRep()
{
    const auto bag = vqt::Make<VQT2DBagRep>();
    const VQTIPathObject_var object = GetImpl();
    const std::optional<VQTListValVQTBaseUnknown_var> path = object ? object->GetPath() : std::nullopt;
    if (!path) return bag;

    // The rep shown keeps its own matrix; only what it is seen through places it.
    for (int position = 1; position <= path->Size(); ++position) {
        // Elements without a rep are passed over. If the first has none and the second has one,
        // the second is shown, and the placement is taken from position 3 on.
        VQTRep* const rep = vqt::RepOf((*path)[position]);
        if (!rep) continue;
        bag->AddChild(rep);
        if (const auto placement = vqt::PlacementAlong(*path, position + 1)) bag->SetMatrix(*placement);
        break;
    }
    return bag;
}

/// Folding lines offer no visual property for editing.
class VQTDrwFoldingLinesExtIVisProperties final : public VQTExtIVisProperties {
    VQT_DECLARE_CLASS(VQTDrwFoldingLinesExtIVisProperties);

    // The geometry type is not looked at, so points, lines and the rest are refused alike.
    HRESULT IsGeomTypeDefined(Geometry) override { return E_FAIL; }
};

VQT_DEFINE_CLASS(VQTDrwFoldingLinesExtIVisProperties, DataExtension, VQTBaseUnknown, "VQTDrwConstructLine");
VQT_REGISTER_TRANSIENT_TIE(VQTIVisProperties, VQTDrwFoldingLinesExtIVisProperties);

/// Lets the modifications of these elements reach their visus.
class VQTDrwModelEventsBase final : public VQTExtIModelEvents {
    VQT_DECLARE_CLASS(VQTDrwModelEventsBase);
};

// Nothing is overridden, so this list of names alone decides which types get the inherited
// behaviour; a new element type has to be added here to have it.
VQT_DEFINE_CLASS(VQTDrwModelEventsBase, DataExtension, VQTBaseUnknown, "Section", "DrwSectionCallout", "Projection",
                 "DrwProjectionCallout", "DrwDetailCallout", "DrwBreakCallout", "VQTEarlyGenShape", "DrwConnector");
VQT_REGISTER_TIE(VQTIModelEvents, VQTDrwModelEventsBase);
