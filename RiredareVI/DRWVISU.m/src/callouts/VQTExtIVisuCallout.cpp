/*
 * Builds the shared part of a callout's picture and keeps its colour in step with the view.
 * BuildRep finds the definition, registers the objects the picture depends on, works out the
 * view's plane and break, and passes them to the subclass's BuildCalloutRep; the profile sketch
 * comes last. IsCalloutOutOfDate compares the view's plane with the sketch's, and
 * kSwitches.forceRedCallouts decides what turns red: the sketch, through UpdateOutOfDateColor and
 * savedColour_, or the drawn pieces, through GetTint.
 */
#include "VQTExtIVisuCallout.h"

#include "LoadTimeSwitches.h"
#include "Registration.h"
#include "drafting/ModelToolboxes.h"
#include "model/SpecEvents.h"
#include "visualisation/PathElement.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/VisManager.h"

VQT_DEFINE_CLASS(VQTExtIVisuCallout, Implementation, VQTExtIVisu);

namespace {

void FollowUpdatesOfView(const VQTISpecAttrAccess_var& definition, const VQTISpecEvents_var& view)
{
    const VQTISpecEvents_var follower = definition ? definition->GetSpecObject(vqt::kCalloutViewDef) : nullptr;
    if (follower) follower->ConnectTo(view);
}

void Recolour(const VQTIVisProperties_var& sketch, vqt::Rgb colour)
{
    if (!sketch) return;
    VQTVisPropertiesValues values;
    values.SetColor(colour);
    sketch->SetPropertiesAtt(values, VQTVisPropertyType::Colour, VQTVisGeomType::Line);
}

/// The first element below the pick's cursor. The bags that merely group a callout's pieces stand for none.
VQTBaseUnknown* NextElement(VQTPickPath pick)
{
    // A rep without an identifier is stepped over and the search goes on to the next one down;
    // null means that the path ran out.
    while (const VQTRep* const rep = pick.NextChildRep()) {
        if (VQTBaseUnknown* const element = rep->GetIdentificator().GetId()) return element;
    }
    return nullptr;
}

} // namespace

void CalloutTint::Add(VQT2DBagRep& bag, VQTRep* rep, std::optional<VQTDftVisualObjectTypes> priority) const
{
    if (!rep) return;
    rep->SetInheritanceMode(outOfDate ? vqt::Inheritance::Colour : vqt::Inheritance::None);
    rep->SetColorRGBA(colour);
    if (priority) VQTDftVisuToolbox::SetVisualPriority(*priority, *rep);
    bag.AddChild(rep);
}

void CalloutTint::AddPiece(VQT2DBagRep& bag, const VQTRep_var& piece, const VQTGraphicAttributeSet& attributes) const
{
    piece->SetGraphicAttributeSet(attributes);
    piece->SetColorRGBA(colour);
    bag.AddChild(piece);
}

VQTGraphicAttributeSet CalloutAttributes(int thickness, int lineType)
{
    VQTGraphicAttributeSet attributes;
    attributes.SetThickness(thickness);
    attributes.SetLineType(lineType);
    VQTDftVisuToolbox::SetVisualPriority(VQTDftVisualObjectTypes::Callout, attributes);
    return attributes;
}

VQTRep_var VQTExtIVisuCallout::BuildRep()
{
    const auto bag = vqt::Make<VQT2DBagRep>();
    const VQTIDrwCallout_var callout = this;
    const int code = callout ? callout->GetTypeCode() : 0;
    // A type code of 0 counts as having no definition, so the bag stays empty.
    const VQTISpecObject_var definition = code != 0 ? callout->GetDefinition() : nullptr;
    if (!definition) return bag;
    // The profile, with its curves, and the line of sight. The arrows and texts are tinted here, and an arrow may be
    // drawn in the callout's own rep.
    VQTVisManager& manager = *VQTVisManager::GetVisManager();
    manager.DrawsFrom(*this, definition);
    manager.DrawsFrom(*this, callout->GetFirstText());
    manager.DrawsFrom(*this, callout->GetSecondText());
    if (const VQTIDrwStyledCallout_var styled = callout) {
        manager.DrawsFrom(*this, styled->GetFirstArrow());
        manager.DrawsFrom(*this, styled->GetSecondArrow());
    }

    VQTMathPlane viewPlane;
    VQTIDrwBreakView_var viewBreak;
    const VQTISpecObject_var feature = callout;
    // A father takes precedence; only a callout without one gets its plane through GetProjPlane.
    // If the father gives no view or no generative data, viewPlane keeps its default value and
    // viewBreak stays empty.
    if (const VQTISpecObject_var father = feature ? feature->GetFather() : nullptr) {
        const VQTIView_var view = father;
        FollowUpdatesOfView(definition, view);
        // Its colour tells whether the profile still lies on the view's plane.
        manager.DrawsFrom(*this, view, VQTVisManager::Reach::Itself);
        if (const VQTIGenerSpec_var data = view ? view->GetGenerSpec() : nullptr) {
            viewBreak = vqt::BreakOf(view);
            viewPlane = data->GetProjectionPlane();
        }
    } else if (feature) {
        GetProjPlane(viewPlane);
    }
    // A failure returns the bag before the sketch is recoloured or added, along with whatever the
    // subclass has already put in it.
    if (FAILED(BuildCalloutRep(definition, viewPlane, viewBreak, *bag))) return bag;

    const VQTISketch_var sketch = GetProfileSketch();
    if (kSwitches.forceRedCallouts) UpdateOutOfDateColor(viewPlane, sketch);
    if (code < 0) bag->AddChild(vqt::RepOf(sketch));
    return bag;
}

vqt::RepState VQTExtIVisuCallout::ModifyRep(const VQTNotification& notification)
{
    return VQTSharedShowPickModifyRep(*this, notification);
}

HRESULT VQTExtIVisuCallout::DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path)
{
    path.AddChildElement(this);
    if (vqt::Answers<VQTIDrwMarkupArrow>(NextElement(pick))) return S_OK;
    return VQTVisManager::GetVisManager()->DecodeNextGraphicElement(pick, path);
}

HRESULT VQTExtIVisuCallout::BuildCalloutRep(const VQTISpecObject_var&, const VQTMathPlane&, const VQTIDrwBreakView_var&,
                                            VQT2DBagRep&)
{
    return E_FAIL;
}

void VQTExtIVisuCallout::UpdateOutOfDateColor(const VQTMathPlane& viewPlane, const VQTISketch_var& sketch)
{
    // A saved colour means that the sketch is red now, so there is work only when that disagrees
    // with the out-of-date state. Without this test a second build in the same state would switch
    // the colour back.
    if (!sketch || IsCalloutOutOfDate(viewPlane) == savedColour_.has_value()) return;
    if (savedColour_) return Recolour(sketch, *std::exchange(savedColour_, std::nullopt));
    savedColour_ = VQTDftVisPropertiesToolbox::GetColor(sketch).value_or(vqt::kBlack);
    Recolour(sketch, vqt::kRed);
}

bool VQTExtIVisuCallout::IsCalloutOutOfDate(const VQTMathPlane& viewPlane) const
{
    const VQTISketch_var sketch = GetProfileSketch();
    if (!sketch) return false;
    const VQTMathPlane axis = sketch->GetPlane();
    // Unit normals that agree have a dot product of 1. Opposite normals give |-1 - 1| = 2, so a
    // view from behind counts as out of date too.
    if (std::abs(viewPlane.GetNormal().Dot(axis.GetNormal()) - 1) > GetDrwTolerance(DrwTolerance::UnitVector))
        return true;
    // Equal normals still allow a turn within the plane, which the angles between the axes reveal;
    // the larger of the two decides.
    return std::max(viewPlane.first.GetAngleTo(axis.first), viewPlane.second.GetAngleTo(axis.second)) >
           GetDrwTolerance(DrwTolerance::Angle);
}

CalloutTint VQTExtIVisuCallout::GetTint(const VQTMathPlane& viewPlane) const
{
    const bool outOfDate = IsCalloutOutOfDate(viewPlane);
    // With the switch on, the pieces keep the callout's own colour even when out of date, but
    // outOfDate is still passed on and lets Add impose that colour on nested parts.
    if (outOfDate && !kSwitches.forceRedCallouts) return {vqt::kRed, outOfDate};
    return {VQTDftVisPropertiesToolbox::GetColor(this).value_or(vqt::kBlack), outOfDate};
}
