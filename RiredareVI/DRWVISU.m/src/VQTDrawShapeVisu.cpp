/*
 * Turns the pattern of an area fill into a rep. BuildRep fetches the pattern's description and
 * visits it with a FillBuilder, which holds the contours, the element's own colour and the view's
 * placement, and has one call operator for each kind of pattern. Pattern sizes and angles are
 * converted from paper to view there, and the reps get their colour and visual priority on the
 * way.
 */
#include "Registration.h"
#include "callouts/SharedCalloutOperations.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/PatternReps.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/VisManager.h"

/// Draws an area fill with its pattern.
class VQTDrawShapeVisu final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTDrawShapeVisu);

    VQTRep_var BuildRep() override;

    vqt::RepState ModifyRep(const VQTNotification& notification) override
    {
        return VQTSharedShowPickLayerModifyRep(*this, notification);
    }
};

VQT_DEFINE_CLASS(VQTDrawShapeVisu, DataExtension, VQTExtIVisu, "VQTEarlyGenShape");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTDrawShapeVisu);

namespace {

std::optional<vqt::Rgb> OwnColourOf(const VQTIVisProperties_var& properties)
{
    VQTVisPropertiesValues values;
    // Any result but S_OK, even another success code, means that the element has no colour of its
    // own and the pattern's is used.
    if (!properties || properties->GetPropertiesAtt(values, VQTVisPropertyType::Colour, VQTVisGeomType::Line) != S_OK)
        return std::nullopt;
    return values.GetColor();
}

VQTRep_var InBag(const VQTRep_var& rep)
{
    const auto bag = vqt::Make<VQT2DBagRep>();
    bag->AddChild(rep);
    return bag;
}

/// Builds the rep for each kind of pattern. Patterns are defined on paper, so the view's placement is taken out.
class FillBuilder {
public:
    explicit FillBuilder(const VQTIDrawShape_var& shape)
        : shape_(shape), contours_(shape->GetContours()), ownColour_(OwnColourOf(shape))
    {
        // Without a make-up the scale stays 1 and the angle 0, which leaves the pattern as it was
        // defined.
        if (const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(shape)) {
            scale_ = makeUp->GetScale();
            viewAngle_ = vqt::ToDegrees(makeUp->GetAngle());
        }
    }

    VQTRep_var operator()(const vqt::HatchingPattern& hatching) const
    {
        const auto bag = vqt::Make<VQT2DBagRep>();
        for (int taken = 0; const vqt::HatchFamily& family : hatching.families) {
            VQTGraphicAttributeSet attributes = Coloured(family.colour);
            attributes.SetLineType(family.lineType);
            attributes.SetThickness(family.thickness);
            // In a view at scale 0.5 turned by 30 degrees, a family with pitch 5 at 45 degrees is
            // built with pitch 10 at 15 degrees. The view's placement then brings it back to 5 and
            // 45 on paper.
            const VQTDrwHatchingRep::Lines lines{family.angle - viewAngle_, family.pitch / scale_,
                                                 family.offset / scale_};
            int isLast = taken == std::ssize(hatching.families) - 1;
            bag->AddChild(vqt::Make<VQTDrwHatchingRep>(contours_, attributes, isLast, lines));
            taken += isLast;
        }
        return bag;
    }

    VQTRep_var operator()(const vqt::DottingPattern& dotting) const
    {
        const VQTDrwDottingRep::Grid grid{-viewAngle_, dotting.pitch / scale_, dotting.staggered};
        return InBag(vqt::Make<VQTDrwDottingRep>(contours_, Coloured(dotting.colour), grid));
    }

    VQTRep_var operator()(const vqt::ColouringPattern& colouring) const
    {
        return InBag(
            vqt::Make<VQTDrwColoringRep>(contours_, Coloured(colouring.colour), colouring.colour | vqt::kOpaque));
    }

    VQTRep_var operator()(const vqt::MaterialPattern&) const
    {
        const VQTIDrwMotifPattern_var motif = shape_->GetPattern();
        const std::optional<VQTGraphicMaterial> material = motif ? motif->GetGraphicMaterial() : std::nullopt;
        if (!material) return nullptr;

        if (const VQTIGraphicMaterial_var materials = shape_) {
            const VQTString name = "DraftingMaterial";
            // The name is the same at each build, so the material of the build before is removed
            // before the new one is set.
            materials->RemoveMaterial(name);
            materials->SetMaterial(*material, name);
        }
        const auto rep = vqt::Make<VQT2DPerforatedPolygonRep>(contours_);
        rep->SetGraphicMaterial(*material);
        VQTDftVisuToolbox::SetVisualPriority(VQTDftVisualObjectTypes::MaterialImage, *rep);
        return rep;
    }

    VQTRep_var operator()(const vqt::BlankPattern&) const
    {
        return vqt::Make<VQTDrwShapeRep>(contours_, Coloured(vqt::ToColourWord(vqt::kBlack)));
    }

private:
    /// The element's own colour wins over the pattern's.
    VQTGraphicAttributeSet Coloured(vqt::ColourWord patternColour) const
    {
        // The priority is set on the attributes here, so that hatching, dotting, colouring and
        // blank fills share it. The material image takes its own priority on the rep.
        VQTGraphicAttributeSet attributes;
        attributes.SetColorRGBA(ownColour_.value_or(vqt::ToRgb(patternColour)));
        VQTDftVisuToolbox::SetVisualPriority(VQTDftVisualObjectTypes::AreaFill, attributes);
        return attributes;
    }

    VQTIDrawShape_var shape_;
    std::vector<vqt::Contour> contours_;
    std::optional<vqt::Rgb> ownColour_;
    double scale_ = 1;
    double viewAngle_ = 0; ///< In degrees.
};

} // namespace

VQTRep_var VQTDrawShapeVisu::BuildRep()
{
    const VQTIDrawShape_var shape = GetImpl();
    if (!shape) return nullptr;
    const VQTIDrwPattern_var pattern = shape->GetPattern();
    // A shape without a pattern gets an empty bag, which is a valid rep that draws nothing,
    // whereas a missing shape or description gives no rep at all.
    if (!pattern) return vqt::Make<VQT2DBagRep>();
    // Done before the description is read, so the visu is linked to its pattern even if that has
    // no description yet.
    VQTVisManager::GetVisManager()->DrawsFrom(*this, pattern);
    const std::optional<vqt::PatternDescription> description = pattern->GetDescription();
    // The builder must accept each alternative of the description, so a new kind of pattern does
    // not compile until it has an operator here.
    return description ? std::visit(FillBuilder(shape), *description) : nullptr;
}
