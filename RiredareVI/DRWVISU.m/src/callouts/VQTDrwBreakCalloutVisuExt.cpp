/*
 * Builds the picture of the two lines that mark a break in a view. BuildRep goes from the callout
 * to its broken lines, their offsets and the break, takes the line attributes from the callout's
 * visual properties, and turns each curve into a straight line or a zigzag, shifted along the
 * direction of the break. Lines parallel to an axis are stretched to the box of the view. That box
 * is kept between builds and has to be refreshed before the curves are built.
 */
#include "Registration.h"
#include "SharedCalloutOperations.h"
#include "drafting/BrokenView.h"
#include "drafting/GenerationOptions.h"
#include "drafting/GenerationTolerance.h"
#include "drafting/LinksAnalyzer.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Zigzag.h"
#include "model/ContainerServices.h"
#include "model/Document.h"
#include "model/DocumentServices.h"
#include "sketcher/Sketch.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/VisManager.h"

namespace {

double LeastExtent()
{
    return VQTDftGenEScaleServices::GetDftGenTolerance(VQTDftGenEScaleServices::Tolerance::Extent, VQTEpsilon);
}

VQTGraphicAttributeSet AttributesOf(const VQTIVisProperties_var& callout)
{
    VQTVisPropertiesValues lines;
    const bool readable = callout && SUCCEEDED(callout->GetPropertiesAtt(lines, VQTVisPropertyType::All,
                                                                         VQTVisGeomType::Line, vqt::Unset::Standard));
    // A missing width counts as 0. One out of range is not cut to the nearer limit: a width above
    // the thickest line becomes the thin one too.
    int width = lines.GetWidth().value_or(0);
    if (readable && (width < vqt::kThinLine || width > vqt::kThickestLine)) width = vqt::kThinLine;

    VQTGraphicAttributeSet attributes;
    // Without a line type of its own the break is drawn as a zigzag, and without a colour in
    // black.
    attributes.SetLineType(lines.GetLineType().value_or(vqt::kZigzagLine));
    attributes.SetThickness(width);
    attributes.SetColorRGBA(lines.GetColor().value_or(vqt::kBlack));

    // The show mode belongs to the callout as a whole and not to its lines, so it takes a second
    // query.
    VQTVisPropertiesValues global;
    if (callout)
        callout->GetPropertiesAtt(global, VQTVisPropertyType::Show, VQTVisGeomType::Global, vqt::Unset::Standard);
    if (global.IsHidden()) attributes.SetShowMode(vqt::ShowMode::Hidden);
    return attributes;
}

/// A drawing whose geometry has no container is incomplete, and shows no breaks.
bool HasGeometryFactory(const IUnknown* callout)
{
    const VQTIContainerOfDocument_var containers = vqt::DocumentOf(callout);
    VQTIContainer_var geometry;
    return containers && SUCCEEDED(containers->GetGeometryContainer(geometry)) && vqt::Answers<VQTGeoFactory>(geometry);
}

VQTMathBox2D ProjectedBoxOfShapes(const VQTIDftView_var& view)
{
    // Any link of this chain may be missing, the view included, and the box is then empty.
    const VQTIDftGenView_var generated = view ? view->GetGenView() : nullptr;
    const VQTIDftGenViewLinksAnalyzer_var analyzer = generated ? generated->GetGenerationManager() : nullptr;
    const VQTIGenerSpec_var specification = view;
    if (!analyzer || !specification) return {};

    const VQTIDftGenOptions_var options = view;
    const auto wireframe = options ? options->GetDressUp(vqt::DressUp::Wireframe) : std::nullopt;
    VQTDftGenContext context;
    // Curves count towards the box only if the view's wireframe option is present and not zero.
    // Otherwise the box is that of surfaces and solids.
    context.SetMinMaxDim(wireframe && wireframe->value != 0 ? VQTDftGenContext::kCurves : VQTDftGenContext::kSurfaces,
                         VQTDftGenContext::kSolids);
    return analyzer->Get3DBox(context).Project(specification->GetProjectionPlane());
}

VQTMathBox2D BoxOfView(const VQTIView_var& view)
{
    const VQTIDrwResult_var result = view;
    const VQTIHlrView_var hlr = result ? result->GetResult() : nullptr;
    if (!hlr) return {};
    const VQTMathBox2D box = hlr->GetBox();
    // The shapes are projected only if the view's result has an empty box. A view without any
    // result has returned before this.
    return box.IsEmpty() ? ProjectedBoxOfShapes(view) : box;
}

/// Moves two ends to the limits of a range, each to the side that it is on.
void Stretch(double& start, double& end, double low, double high)
{
    // The line keeps its sense: ends at 7 and 3 in a range from 0 to 10 become 10 and 0. Equal
    // ends are sent to high and low in that order.
    std::tie(start, end) = start < end ? std::pair(low, high) : std::pair(high, low);
}

/// Empty if the zigzag cannot be computed.
VQTRep_var LineRep(const vqt::Segment2D& line, int lineType, double scale)
{
    std::vector<VQTMathPoint2D> teeth;
    // S_FALSE stands for a plain line. It is set here for any type but the zigzag, and also
    // accepted from the computation itself.
    const HRESULT zigzag =
        lineType == vqt::kZigzagLine ? VQTDrwComputingToolbox::ComputeLineicZigzagPoints(line, teeth, scale) : S_FALSE;
    if (zigzag == S_OK) return vqt::Make<VQT2DLineRep>(std::move(teeth));
    return zigzag == S_FALSE ? vqt::Make<VQT2DLineRep>(line.start, line.end) : nullptr;
}

} // namespace

/// Draws the two lines of a break across its view.
class VQTDrwBreakCalloutVisuExt final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTDrwBreakCalloutVisuExt);

    vqt::RepState ModifyRep(const VQTNotification& notification) override
    {
        return VQTSharedShowPickModifyRep(*this, notification);
    }

    VQTRep_var BuildRep() override
    {
        const auto bag = vqt::Make<VQT2DBagRep>();
        const VQTIDrwBreakViewCallout_var callout = this;
        // A callout with type code 0 is treated as one without lines. From here on, each missing
        // link ends in the empty bag, never in a null result.
        const VQTIDrwBrokenLines_var lines =
            callout && callout->GetTypeCode() != 0 ? callout->GetDefinition() : nullptr;
        const auto offsets = lines ? lines->GetOffsets() : std::nullopt;
        const VQTIDrwBreakView_var viewBreak = offsets ? VQTISpecObject_var(lines)->GetFather() : nullptr;
        if (!viewBreak) return bag;

        const VQTGraphicAttributeSet attributes = AttributesOf(callout);
        bag->SetGraphicAttributeSet(attributes);
        bag->SetInheritanceMode(vqt::Inheritance::All);
        if (!HasGeometryFactory(callout)) return bag;

        const VQTIView_var view = VQTISpecObject_var(viewBreak)->GetFather();
        // The lines span what the view shows.
        VQTVisManager& manager = *VQTVisManager::GetVisManager();
        manager.DrawsFrom(*this, lines);
        if (const VQTIDrwResult_var result = view) manager.DrawsFrom(*this, result->GetResult());
        // Has to come before the loop, since AcrossView reads the box that this call stores.
        KeepIfNotFlat(BoxOfView(view));
        const VQTIDftViewMakeUp_var makeUp = VQTDftModelToolbox::FindMakeup(view);
        const double scale = makeUp ? makeUp->GetScale() : 1.0;
        const auto curves = lines->GetCurves();
        for (const std::size_t side : {0, 1}) {
            // With the direction normalised, the offset is a true length: an offset of 20 along
            // (0, 2) shifts the line by (0, 20).
            const VQTMathVector2D shift = (*offsets)[side] * viewBreak->GetDirection().Normalized();
            for (const VQTISpecObject_var& curve : curves[side])
                bag->AddChild(BuildBrokenLineRep(curve, shift, attributes, scale));
        }
        VQTDftVisuToolbox::SetVisualPriority(VQTDftVisualObjectTypes::Callout, *bag);
        return bag;
    }

private:
    void KeepIfNotFlat(const VQTMathBox2D& box)
    {
        // The shorter side decides: a box of 100 by 0 is flat, and the box stored earlier stays in
        // use.
        if (!box.IsEmpty() && std::min(box.high.x - box.low.x, box.high.y - box.low.y) > LeastExtent()) viewBox_ = box;
    }

    /// A slanted line keeps its ends.
    vqt::Segment2D AcrossView(vqt::Segment2D line) const
    {
        // Until a first usable box has been seen, a line keeps its sketched length.
        if (viewBox_.IsEmpty()) return line;
        auto& [start, end] = line;
        // A line from (5, 2) to (5, 8) in a box that reaches from 0 to 10 both ways becomes (5, 0)
        // to (5, 10). The ends are compared within a tolerance, and a line too short in both
        // directions counts as upright.
        if (std::abs(start.x - end.x) < LeastExtent()) {
            Stretch(start.y, end.y, viewBox_.low.y, viewBox_.high.y);
        } else if (std::abs(start.y - end.y) < LeastExtent()) {
            Stretch(start.x, end.x, viewBox_.low.x, viewBox_.high.x);
        }
        return line;
    }

    VQTRep_var BuildBrokenLineRep(const VQTISpecObject_var& curve, VQTMathVector2D shift,
                                  const VQTGraphicAttributeSet& attributes, double scale) const
    {
        const auto bag = vqt::Make<VQT2DBagRep>();
        // The shift is a matrix on the bag, so the line inside is stretched and given its teeth in
        // the coordinates of the sketch, before it is moved.
        bag->SetMatrix(VQT3x3Matrix::Translation(shift));
        const IDMCurve2D_var sketched = VQTI2DCurve_var(curve);
        const std::optional<vqt::Segment2D> ends = sketched ? sketched->GetEndPoints() : std::nullopt;
        // A curve without end points, or a zigzag that fails, leaves this bag empty. The caller
        // adds it all the same and goes on with the other curves.
        if (const VQTRep_var line = ends ? LineRep(AcrossView(*ends), attributes.GetLineType(), scale) : nullptr) {
            line->SetGraphicAttributeSet(attributes);
            bag->AddChild(line);
        }
        return bag;
    }

    /// The last box of the view that was not flat. It outlasts the moments at which the view has none.
    VQTMathBox2D viewBox_;
};

VQT_DEFINE_CLASS(VQTDrwBreakCalloutVisuExt, DataExtension, VQTExtIVisu, "DrwBreakCallout");
VQT_REGISTER_TRANSIENT_TIE(VQTI2DGeoVisu, VQTDrwBreakCalloutVisuExt);
