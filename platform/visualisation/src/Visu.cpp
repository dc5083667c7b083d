/*
 * Holds the rep of one element and builds it when it is asked for. GetRep commits what waits,
 * returns the rep if it is current, and otherwise builds a new one, applies the graphic properties
 * and swaps it in for the old one in the parents. Changes of properties alone are applied to the
 * existing rep by ModifyRep, while other notifications ask the manager for a rebuild. Picking runs
 * the other way, from reps back to elements.
 */
#include "visualisation/Visu.h"

#include "model/Document.h"
#include "model/SpecObject.h"
#include "runtime/ScopeExit.h"
#include "visualisation/Layers.h"
#include "visualisation/PathElement.h"
#include "visualisation/VisManager.h"
#include "visualisation/VisuEvents.h"

VQT_DEFINE_PLATFORM_CLASS(VQTExtIVisu, VQTBaseUnknown);

namespace {

using Values = VQTVisPropertiesValues;
using Type = VQTVisPropertyType;
using Geometry = VQTVisGeomType;

/// Whether the layer filter of the element's document leaves that layer out.
bool IsFilteredOut(const IUnknown* element, std::optional<int> layer)
{
    // Without a layer no document is looked up, and the element counts as not filtered.
    const VQTILayersAndFilters_var layers = layer ? vqt::DocumentOf(element) : nullptr;
    return layers && !layers->IsLayerVisible(*layer);
}

// The setters work on such a copy, so values of types that were not asked for do not reach the
// rep.
Values Only(Type type, const Values& values)
{
    Values taken;
    taken.Take(values, type);
    return taken;
}

vqt::Inheritance ImposedBy(const Values& values)
{
    using enum vqt::Inheritance;
    return (values.GetInheritance(Type::Colour) ? Colour : None) |
           (values.GetInheritance(Type::LineType) ? LineType : None) |
           (values.GetInheritance(Type::Width) ? Thickness : None);
}

} // namespace

VQTRep* vqt::RepOf(const IUnknown* element)
{
    const VQTI2DGeoVisu_var visu = element;
    return visu ? visu->GetRep() : nullptr;
}

bool vqt::IsShownByItsProperties(const IUnknown* element)
{
    const Values global = StoredVisProperties(element, Geometry::Global);
    return !global.IsHidden() && !IsFilteredOut(element, global.GetLayer());
}

VQTRep* VQTExtIVisu::GiveRep()
{
    // A destroyed rep counts as none, even while it is still referenced here.
    return rep_ && !rep_->IsDestroyed() ? rep_.Get() : nullptr;
}

VQTRep* VQTExtIVisu::GiveContextualRep(const VQTPathElement& path)
{
    return IsEqual(path.GetLeaf()) ? GiveRep() : nullptr;
}

bool VQTExtIVisu::IsRepUpToDate()
{
    // A null rep can be up to date: the element was built and had nothing to draw. A destroyed one
    // cannot.
    return upToDate_ && !(rep_ && rep_->IsDestroyed());
}

VQTRep* VQTExtIVisu::GetRep()
{
    // A damaged model can make an element a part of itself.
    if (building_) return nullptr;
    // The commit may rebuild this very element, so the check for a current rep has to come after
    // it.
    VQTVisManager::GetVisManager()->Commit();
    if (IsRepUpToDate()) return rep_;

    // Holds back commits while the rep is being built. Declared before the building_ guard, it
    // ends after that guard has been undone.
    const vqt::VisuTransaction transaction;
    const auto building = vqt::ScopedValue(building_, true);
    // Before BuildRep, since links recorded during the build would otherwise be dropped again.
    VQTVisManager::GetVisManager()->ForgetSources(*this);
    const VQTRep_var built = BuildRep();
    if (built) {
        // An identificator given by BuildRep is kept. Picking finds the element through it.
        if (!built->GetIdentificator().GetId()) built->SetNewId(VQTModelIdentificator(this));
        ApplyVisProperties(*built);
    }
    // Also called when nothing was built, which marks the visu as up to date and spares it a new
    // attempt at each request.
    SetVisuRep(built);
    return rep_;
}

void VQTExtIVisu::SetVisuRep(VQTRep* rep)
{
    // The former rep is held until the parents have exchanged it, although rep_ no longer refers
    // to it.
    const VQTRep_var former = std::exchange(rep_, rep);
    upToDate_ = true;
    if (former) former->ReplaceInParents(rep);
}

// Unlike SetVisuRep, this leaves the rep in its parents.
void VQTExtIVisu::UnreferenceRep()
{
    rep_ = nullptr;
    upToDate_ = false;
}

vqt::RepState VQTExtIVisu::ModifyRep(const VQTNotification& notification)
{
    if (!rep_ || !vqt::IsAnyOf<VQTModifyVisProperties, VQTModifyAttribut, VQTModifyShowAttribut, VQTModifyPickAttribut,
                               VQTModifyLayerFilter>(notification))
        return vqt::RepState::Rebuild;
    ApplyVisProperties(*rep_);
    return vqt::RepState::UpToDate;
}

HRESULT VQTExtIVisu::BuildRepPath(VQTRepPath& reps)
{
    VQTRep* const rep = GetRep();
    reps.AddRep(rep);
    return rep ? S_OK : E_FAIL;
}

HRESULT VQTExtIVisu::BuildHighlightLook(const VQTPathElement&, VQTRepPath& look)
{
    return BuildRepPath(look);
}

bool VQTExtIVisu::IsHighlightValid(const VQTRepPath& look)
{
    // A rebuild puts another rep in place, so a look made from the old one no longer matches.
    return IsRepUpToDate() && look.GetReps().Contains(rep_);
}

HRESULT VQTExtIVisu::DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path)
{
    // Added before descending, because the manager compares the reps below with the leaf of the
    // path.
    path.AddChildElement(this);
    return VQTVisManager::GetVisManager()->DecodeNextGraphicElement(pick, path);
}

Values VQTExtIVisu::GetGraphicAttribute(Geometry geometry) const
{
    const VQTIVisProperties_var properties = GetImpl();
    // Without the interface just the stored values are given, with no standard for the rest.
    if (!properties) return vqt::StoredVisProperties(this, geometry);
    Values values;
    properties->GetPropertiesAtt(values, Type::All, geometry, vqt::Unset::Standard);
    return values;
}

void VQTExtIVisu::ApplyVisProperties(VQTRep& rep)
{
    const VQTIVisProperties_var properties = GetImpl();
    Values global = GetGlobalGraphicAttribute();
    // Show, pick and layer apply even to an element without the properties interface.
    SetGlobalGraphicAttribute(&rep, Type::All, global);
    if (!properties) return;

    for (const Geometry geometry : {Geometry::Point, Geometry::Line, Geometry::Assembly}) {
        if (FAILED(properties->IsGeomTypeDefined(geometry))) continue;
        Values values = GetGraphicAttribute(geometry);
        // The first defined geometry settles the look and ends the loop, so an element that
        // defines both points and lines is treated as a point.
        if (geometry == Geometry::Point) return SetPointGraphicAttribute(&rep, Type::All, values);
        if (geometry == Geometry::Assembly) rep.SetInheritanceMode(ImposedBy(values));
        return SetLineGraphicAttribute(&rep, Type::All, values);
    }
}

void VQTExtIVisu::SetGlobalGraphicAttribute(VQTRep* rep, Type type, Values& values)
{
    if (!rep) return;
    const Values given = Only(type, values);
    // An unset show value leaves the rep's mode as it is, and NoShowFree hides like NoShow.
    if (given.Has(Type::Show)) rep->SetShowMode(given.IsHidden() ? vqt::ShowMode::Hidden : vqt::ShowMode::Shown);
    if (const auto mode = given.GetPickAttr()) rep->SetPickMode(*mode);
    // For other types the copy holds no layer, and going on would lift a filter that still
    // applies. For Layer and All a missing layer lifts it on purpose.
    if (type != Type::Layer && type != Type::All) return;
    rep->SetFiltered(IsFilteredOut(this, given.GetLayer()));
}

void VQTExtIVisu::SetLineGraphicAttribute(VQTRep* rep, Type type, Values& values)
{
    if (!rep) return;
    const Values given = Only(type, values);
    if (const auto colour = given.GetColor()) rep->SetColorRGBA(*colour);
    if (const auto lineType = given.GetLineType()) rep->SetLineType(*lineType);
    const int width = given.GetWidth().value_or(0);
    // An unset width is read as 0. A width outside this range leaves the thickness unchanged.
    if (width >= vqt::kThinLine && width <= vqt::kThickestLine) rep->SetThickness(width);
}

void VQTExtIVisu::SetPointGraphicAttribute(VQTRep* rep, Type type, Values& values)
{
    if (!rep) return;
    const Values given = Only(type, values);
    if (const auto colour = given.GetColor()) rep->SetColorRGBA(*colour);
    auto* const point = dynamic_cast<VQT2DPointRep*>(rep);
    // Other kinds of rep take the colour but no symbol.
    if (const auto symbol = given.GetSymbolType(); symbol && point) point->SetSymbol(*symbol);
}
