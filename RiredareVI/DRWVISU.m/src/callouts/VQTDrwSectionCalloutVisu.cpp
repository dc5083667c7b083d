/*
 * Draws the profile of a section callout and turns a pick on it into a path. Drawing runs from the
 * definition's corners through ProfileInView to ProfileDrawing. Picking goes the other way:
 * PickedSegment rebuilds the corners, shifts them for a broken view and lets SegmentAt find the
 * number of the segment under the picked piece, which DecodeGraphic then looks up as a named
 * object.
 */
#include "LoadTimeSwitches.h"
#include "ProfileDrawing.h"
#include "Registration.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/PathObject.h"
#include "visualisation/PathElement.h"
#include "visualisation/VisManager.h"

namespace {

/// The number, from 1, of the segment on whose line a point lies. Several segments may share a line, so one that
/// holds the point comes before those that merely point at it.
std::optional<std::size_t> SegmentAt(const std::vector<VQTMathPoint2D>& corners, VQTMathPoint2D point)
{
    const double tolerance = GetDrwTolerance(DrwTolerance::Length);
    std::optional<std::size_t> firstInLine;
    // Segment n joins corners n-1 and n, so fewer than two corners give no segment.
    for (std::size_t number = 1; number < corners.size(); ++number) {
        const VQTMathPoint2D start = corners[number - 1];
        const VQTMathPoint2D end = corners[number];
        if (std::abs((start - point).Cross(end - point)) >= tolerance) continue;
        // A point on the line lies within the segment if neither end is farther away than the
        // segment is long. From (0,0) to (10,0), the point (4,0) has its farther end at 6 and is
        // answered at once; (12,0) has it at 12 and is only remembered.
        if (std::max(point.DistanceTo(start), point.DistanceTo(end)) <= start.DistanceTo(end) + tolerance)
            return number;
        if (!firstInLine) firstInLine = number;
    }
    return firstInLine;
}

} // namespace

class VQTDrwSectionCalloutVisu final : public CalloutVisuOf<VQTISection> {
    VQT_DECLARE_CLASS(VQTDrwSectionCalloutVisu);

    /// With `DRW_CALLOUT_DIMENSION` set, a pick on the profile means its segment, so that it can be dimensioned.
    HRESULT DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path) override
    {
        const std::optional<std::size_t> segment = kSwitches.pickCalloutSegments ? PickedSegment(pick) : std::nullopt;
        const VQTIPathObjectFactory_var factory = this;
        const VQTITechnoLink_var link = this;
        path.AddChildElement(this);
        if (!segment || !factory || !link) return VQTVisManager::GetVisManager()->DecodeNextGraphicElement(pick, path);

        VQTListValVQTBaseUnknown_var elements;
        // Without an object of that name the list holds just the link.
        if (const VQTBaseUnknown_var named = link->GetObjectNamed(std::to_string(*segment))) elements.Append(named);
        elements.Append(link);
        path.AddBrotherElement(factory->CreatePathObject(elements));
        return S_OK;
    }

protected:
    HRESULT BuildCalloutRep(const VQTISpecObject_var& definition, const VQTMathPlane& viewPlane,
                            const VQTIDrwBreakView_var& viewBreak, VQT2DBagRep& bag) override
    {
        const VQTIDrwSectionCallout_var callout = this;
        const VQTISection_var section = definition;
        // S_OK with nothing drawn lets BuildRep go on to the profile sketch, which a failure would
        // skip.
        if (!callout || !section || !GetGenerativeData()) return S_OK;
        const std::vector<VQTMathPoint> corners = section->GetProfilePoints();
        if (corners.empty()) return S_OK;

        const VQTIView_var view = section->GetCalloutView();
        ProfileDrawing{.callout = *callout,
                       .view = *view,
                       .points = ProfileInView(corners, viewPlane, *view),
                       .tint = GetTint(viewPlane),
                       .version = vqt::DataVersionOf(definition),
                       .broken = viewBreak != nullptr,
                       .endsFollow = ProfileDrawing::EndsFollow::Arrows}
            .Draw(bag);
        return S_OK;
    }

private:
    std::optional<std::size_t> PickedSegment(VQTPickPath pick) const
    {
        const VQTIDrwSectionCallout_var callout = this;
        pick.InitToLeafRep();
        const VQT2DRep_var piece = pick.NextFatherRep();
        VQTMathPlane plane;
        // GetProjPlane succeeds only when the definition and its view both exist, which is why
        // neither is tested again below.
        if (!callout || callout->GetTypeCode() <= 0 || !piece || FAILED(GetProjPlane(plane))) return std::nullopt;

        const VQTISection_var section = GetDefinition();
        const VQTIView_var view = section->GetCalloutView();
        std::vector<VQTMathPoint2D> corners = ProfileInView(section->GetProfilePoints(), plane, *view);
        for (VQTMathPoint2D& corner : corners) corner = GetPointInBrokenView(view, corner);
        const VQT2DBoundingBox box = piece->GetBoundingElement();
        // The middle of the piece's box stands for the pick; for a straight piece it is the
        // piece's own midpoint and so lies on its segment.
        return SegmentAt(corners, box.low.MidpointTo(box.high));
    }
};

VQT_DEFINE_CLASS(VQTDrwSectionCalloutVisu, DataExtension, vqt::NoBase, "DrwSectionCallout");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTDrwSectionCalloutVisu);
