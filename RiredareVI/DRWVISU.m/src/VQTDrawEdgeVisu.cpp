/*
 * Gives generated edges their rep and their line properties. BuildRep decides whether the edge is
 * a zigzag, builds the teeth from the curve if so, and otherwise takes over the rep that the
 * geometry makes. The decision is kept in zigzag_, which ModifyRep compares with a fresh one to
 * tell when a changed line type calls for a different sort of rep. The visus themselves are
 * allocated from a single pool.
 */
#include "Registration.h"
#include "drafting/Generation.h"
#include "drafting/ViewVisu.h"
#include "drafting/Zigzag.h"
#include "runtime/Pool.h"
#include "visualisation/CustomRep.h"
#include "visualisation/GraphicProperties.h"
#include "visualisation/PathElement.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/Visu.h"
#include "visualisation/VisuEvents.h"

/// Draws a generated edge with the rep of its geometry, or as a zigzag if it is a break line.
class VQTDrawEdgeVisu final : public VQTExtIVisu {
    VQT_DECLARE_CLASS(VQTDrawEdgeVisu);

    // Views hold so many edges that these come from a pool.
    static void* operator new(std::size_t) { return GetPool().Allocate(); }
    // The class is final, so each slot holds exactly one VQTDrawEdgeVisu. That is why operator new
    // may ignore the size it is given.
    static void operator delete(void* slot) { GetPool().Free(slot); }

    VQTRep_var BuildRep() override;
    vqt::RepState ModifyRep(const VQTNotification& notification) override;
    HRESULT DecodeGraphic(const VQTPickPath& pick, VQTPathElement& path) override;

private:
    static vqt::Pool& GetPool();

    bool IsZigzag(const VQTIDrawItem& item) const;
    VQTRep_var BuildZigzagRep(const VQTIDrawItem& item) const;

    // What the last check asked for, not what is drawn: it stays true when no teeth could be
    // computed and the geometry's rep is shown instead.
    bool zigzag_ = false;
};

VQT_DEFINE_CLASS(VQTDrawEdgeVisu, DataExtension, VQTBaseUnknown, "VQTEarlyGenItem");
VQT_REGISTER_TIE(VQTI2DGeoVisu, VQTDrawEdgeVisu);

class VQTBaseGraphicProperties final : public VQTExtILineicGraphicProperties {
    VQT_DECLARE_CLASS(VQTBaseGraphicProperties);
};

VQT_DEFINE_CLASS(VQTBaseGraphicProperties, DataExtension, VQTBaseUnknown, "VQTEarlyGenItem");
VQT_REGISTER_TIE(VQTILineicGraphicProperties, VQTBaseGraphicProperties);

namespace {

VQTRep_var TakeRepOfGeometry(const VQTIDrawItem& item)
{
    const VQTI2DGeoVisu_var geometry = item.GetGeometry();
    if (!geometry) return nullptr;
    VQTRep_var rep = geometry->GetRep();
    // The local handle must hold the rep before the geometry gives up its reference, or the rep
    // could go with it.
    geometry->UnreferenceRep();
    if (item.GetOrientation()) return rep;
    // An edge that runs against its geometry needs its route turned round. Only line reps are
    // turned; other kinds are returned as they are.
    if (const vqt::Ref<VQT2DLineRep> line = rep) line->ReverseLineRoute();
    return rep;
}

/// The teeth keep their size on paper, so they are computed at the view's scale and scaled back.
std::vector<VQTMathPoint2D> ZigzagPoints(const VQTPCurve_var& geometry, double scale)
{
    // At scale 0.5 a line from 0 to 100 is 50 long on paper. A tooth point computed at 10 there
    // goes back to 20 in the view, and is seen at 10 again.
    const auto onPaper = [scale](VQTMathPoint2D point) { return VQTMathPoint2D{point.x * scale, point.y * scale}; };
    std::vector<VQTMathPoint2D> points;
    if (const VQTPLine_var line = geometry) {
        const auto [start, end] = line->GetSegment();
        if (FAILED(VQTDrwComputingToolbox::ComputeLineicZigzagPoints({onPaper(start), onPaper(end)}, points)))
            return {};
    } else if (const VQTPCircle_var circle = geometry) {
        const auto [centre, radius, start, end] = circle->GetArc();
        // Centre and radius are lengths and are scaled; the start and end angles do not depend on
        // the scale.
        const vqt::Arc2D arc{onPaper(centre), radius * scale, start, end};
        if (FAILED(VQTDrwComputingToolbox::ComputeCircularZigzagPoints(arc, points))) return {};
    }
    for (VQTMathPoint2D& point : points) point = {point.x / scale, point.y / scale};
    return points;
}

} // namespace

vqt::Pool& VQTDrawEdgeVisu::GetPool()
{
    constexpr std::size_t kBlockSize = 0x400000;
    // Never destroyed: a session that is still open at exit frees its edges after the statics have gone.
    static auto* const pool = new vqt::Pool(ClassName(), sizeof(VQTDrawEdgeVisu), kBlockSize);
    return *pool;
}

bool VQTDrawEdgeVisu::IsZigzag(const VQTIDrawItem& item) const
{
    return item.GetKind() == DrawItemKind::Zigzag || VQTDftVisPropertiesToolbox::GetLineType(this) == vqt::kZigzagLine;
}

VQTRep_var VQTDrawEdgeVisu::BuildRep()
{
    const VQTIDrawItem_var item = GetImpl();
    if (!item || item->GetKind() == DrawItemKind::Support) return nullptr;

    zigzag_ = IsZigzag(*item);
    VQTRep_var rep = zigzag_ ? BuildZigzagRep(*item) : nullptr;
    if (!rep) rep = TakeRepOfGeometry(*item);
    if (!rep) return nullptr;

    // The rep may have been made by the geometry, so it is given the identity of this edge.
    rep->SetNewId(VQTModelIdentificator(this));
    VQTDftVisuToolbox::SetVisualPriority(VQTDftVisualObjectTypes::GeneratedEdge, *rep);
    return rep;
}

VQTRep_var VQTDrawEdgeVisu::BuildZigzagRep(const VQTIDrawItem& item) const
{
    const VQTPCurve_var geometry = item.GetGeometry();
    std::vector<VQTMathPoint2D> points = ZigzagPoints(geometry, vqt::ViewScaleOf(this));
    // Also covers a null geometry, which is neither line nor circle and so gives no points;
    // GetLimits below relies on this return.
    if (points.empty()) return nullptr;

    const auto rep = vqt::Make<VQT2DCustomRep>();
    rep->AddGP(std::make_shared<VQT2DPolylineGP>(std::move(points)));
    rep->SetBoundingElement(geometry->GetLimits());
    return rep;
}

vqt::RepState VQTDrawEdgeVisu::ModifyRep(const VQTNotification& notification)
{
    // With no rep there is nothing to bring up to date, and BuildRep will set zigzag_ itself.
    if (!CurrentRep()) return vqt::RepState::UpToDate;

    const bool wasZigzag = zigzag_;
    const VQTIDrawItem_var item = GetImpl();
    if (item && vqt::IsAnyOf<VQTModifyVisProperties, VQTModifyAttribut>(notification)) zigzag_ = IsZigzag(*item);
    const vqt::RepState state = VQTExtIVisu::ModifyRep(notification);
    // The inherited update cannot turn a plain line into teeth or back, so a change of sort
    // overrides whatever state it returned.
    return zigzag_ != wasZigzag ? vqt::RepState::Rebuild : state;
}

HRESULT VQTDrawEdgeVisu::DecodeGraphic(const VQTPickPath&, VQTPathElement& path)
{
    // Whichever part of the rep was picked, the edge as a whole is added to the path.
    path.AddChildElement(this);
    return S_OK;
}
