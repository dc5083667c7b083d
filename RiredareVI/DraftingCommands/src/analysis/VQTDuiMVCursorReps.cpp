/*
 * Draws on the sheet where a point or an element of one analysed view lies in the other views.
 * SpaceAt takes a position from the analysed view into space, and SightThrough takes it on into
 * each entry of views_, where it appears as a dashed line or, if that view looks along the same
 * line of sight, as a point. The line of sight must be known before AddView runs, which compares
 * each view with it. ShowPath adds highlights, matches and projection lines, which HideLastShow
 * takes back together.
 */
#include "VQTDuiMVCursorReps.h"

#include "Registration.h"
#include "RelatedObjects.h"
#include "drafting/BrokenView.h"
#include "sketcher/Detail.h"
#include "sketcher/GeometricToolbox.h"
#include "sketcher/Sketch.h"
#include "visualisation/PathElement.h"
#include "visualisation/Visu.h"

VQT_DEFINE_CLASS(VQTDuiMVCursorReps, Implementation, VQTBaseUnknown);

namespace {

VQTMathVector NormalOf(const VQTISketch_var& view)
{
    const VQTMathVector normal = view ? view->GetPlane().GetNormal() : VQTMathVector{};
    // The fallback gives AddView a unit vector to compare with even for a null view or a plane
    // without a normal.
    return normal.Norm() > 0 ? normal.Normalized() : VQTMathVector{1, 0, 0};
}

/// The part of a line that crosses a rep, and a tenth of its size beyond. Where the line misses it, the origin.
vqt::Segment2D ClipToRep(const VQTMathLine2D& line, const VQT2DRep& rep)
{
    constexpr double kSlack = 0.1;

    const VQT2DBoundingBox box = rep.GetBoundingElement();
    if (box.IsEmpty()) return {};
    // A box from (0, 0) to (100, 50) grows to (-10, -5) and (110, 55), so a line at y = 20 along
    // (1, 0) is cut to run from (-10, 20) to (110, 20).
    const VQTMathVector2D margin = (box.high - box.low) / 10;
    const VQTMathPoint2D low = box.low - margin;
    const VQTMathPoint2D high = box.high + margin;

    std::vector<VQTMathPoint2D> ends;
    for (const VQTMathLine2D side : {VQTMathLine2D{low, {1, 0}}, {high, {1, 0}}, {low, {0, 1}}, {high, {0, 1}}}) {
        const std::optional<VQTMathPoint2D> point = line.Intersect(side);
        if (point && point->x >= low.x - kSlack && point->x <= high.x + kSlack && point->y >= low.y - kSlack &&
            point->y <= high.y + kSlack) {
            ends.push_back(*point);
        }
    }
    // Makes the two reads below valid whatever was found: missing ends are filled with default
    // points, and crossings beyond the second, possible where the line meets a corner, are
    // dropped.
    ends.resize(2);
    return {ends[0], ends[1]};
}

VQT2DRep_var MakeSightRep(const vqt::Curve2D& sight)
{
    const VQT2DRep_var rep = vqt::MakeCurveRep(sight);
    rep->SetLineType(vqt::kShortDashedLine);
    return rep;
}

bool IsSameFaceList(const vqt::List<VQTFace_var>& first, const vqt::List<VQTFace_var>& second)
{
    // Order does not matter: [A, B] equals [B, A], while [A] and [A, B] differ in size.
    return first.Size() == second.Size() &&
           std::ranges::all_of(second, [&first](const VQTFace_var& face) { return first.Contains(face); });
}

/// The points of an element, in the coordinates of the sketch that holds it, from which projection lines are drawn.
std::vector<VQTMathPoint2D> CharacteristicPointsOf(const IUnknown* object)
{
    if (const IDMPoint2D_var point = object) return {point->GetPoint()};
    if (const VQTI2DDitto_var ditto = object) return {VQTMathPoint2D{} + ditto->GetMatrix().translation};

    const IDMCurve2D_var curve = object;
    // Tested before the general curve, whose ends would be used instead. Only quadrant points that
    // lie on the arc count: centred on the origin with radius 10 and running from 0 to 90 degrees,
    // it gives (10, 0) and (0, 10).
    if (const IDMCircle2D_var circle = object) {
        const vqt::Arc2D arc = circle->GetArc();
        std::vector<VQTMathPoint2D> quadrants;
        for (const VQTMathVector2D side : {VQTMathVector2D{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const VQTMathPoint2D point = arc.centre + arc.radius * side;
            if (VQTSktGeometricToolbox::IsPointOnCurve(curve, point) == S_OK) quadrants.push_back(point);
        }
        return quadrants;
    }
    if (const auto ends = curve ? curve->GetEndPoints() : std::nullopt) return {ends->start, ends->end};
    return {};
}

/// From the coordinates of a path's leaf to those of the view that shows it: the placements of the dittos that the path
/// runs through, the outermost last.
VQTMathTransformation2D PlacementInViewOf(const VQTPathElement& path)
{
    VQTMathTransformation2D placement;
    for (int position = path.GetSize() - 1; position >= 1; --position) {
        const VQTBaseUnknown* const element = path.GetElements()[position];
        if (vqt::Answers<VQTIView>(element)) break;
        // Each outer ditto multiplies from the left: with B placed inside A the result is A * B,
        // so a point is moved by B first and by A last.
        if (const VQTI2DDitto_var ditto = element) placement = ditto->GetMatrix() * placement;
    }
    return placement;
}

} // namespace

vqt::Curve2D VQTDuiMVCursorReps::View::SightThrough(VQTMathPoint point) const
{
    // The break is applied in view coordinates, between the two conversions, because a broken view
    // shows its parts shifted from where the model has them.
    const VQTMathPoint2D onSheet = converter.ViewToSheet(GetPointInBrokenView(view, converter.SpaceToView(point)));
    return direction ? vqt::Curve2D(ClipToRep({onSheet, *direction}, *rep)) : onSheet;
}

VQTDuiMVCursorReps::VQTDuiMVCursorReps(VQTIDftSheet* sheet, VQTIDftViewMakeUp* analysed)
{
    mainBag_->SetColor(vqt::kAnalysisColour);
    mainBag_->SetPickMode(vqt::PickMode::Pickable);
    mainBag_->SetInheritanceMode(vqt::Inheritance::Colour);
    mainBag_->AddChild(projectionLines_);
    if (const VQT2DBagRep_var sheetRep = vqt::RepOf(sheet)) sheetRep->AddChild(mainBag_);

    if (const VQTIView_var view = analysed ? analysed->GetView() : nullptr) {
        analysed_.emplace(view);
        analysedView_ = view;
        lineOfSight_ = NormalOf(view);
    }
    AddView(analysed);
}

VQTDuiMVCursorReps::~VQTDuiMVCursorReps()
{
    // The highlighted reps belong to the drawing, not to mainBag_, and would stay highlighted
    // after this object is gone.
    HideLastShow();
    HideCursor();
    mainBag_->Destroy();
}

HRESULT VQTDuiMVCursorReps::AddView(VQTIDftViewMakeUp* makeUp)
{
    constexpr double kEndOnCosine = 0.99;

    if (!makeUp) return E_INVALIDARG;
    const VQTIView_var view = makeUp->GetView();
    const VQT2DBagRep_var rep = vqt::RepOf(makeUp);
    if (!view || !rep) return E_FAIL;

    View added{view, VQTDrwCoordConverter(view), rep};
    // Normals within about 8 degrees of the line of sight, in either sense, count as end-on:
    // direction stays empty and the cursor is a point. The analysed view itself gives 1 and is
    // such a case; a view at right angles gives 0 and gets a line. The limit also keeps the
    // projected vector well away from zero length when it is normalised.
    if (std::abs(NormalOf(view).Dot(lineOfSight_)) < kEndOnCosine) {
        added.direction = added.converter.ViewToSheet(added.converter.SpaceToView(lineOfSight_)).Normalized();
    }
    added.cursor =
        MakeSightRep(added.direction ? vqt::Curve2D(ClipToRep({{}, *added.direction}, *rep)) : VQTMathPoint2D{});

    added.matches = vqt::Make<VQT2DBagRep>();
    constexpr int kMatchThickness = 3;
    added.matches->SetThickness(kMatchThickness);
    added.matches->SetInheritanceMode(vqt::Inheritance::Thickness);
    // The bag hangs below mainBag_ and not below the view's rep, so it needs that rep's matrix for
    // the items to be drawn over themselves.
    added.matches->SetMatrix(rep->GetMatrix());

    mainBag_->AddChild(added.matches);
    mainBag_->AddChild(added.cursor);
    views_.push_back(std::move(added));
    return S_OK;
}

HRESULT VQTDuiMVCursorReps::SetCursorPosition(double x, double y)
{
    if (!analysed_) return E_UNEXPECTED;

    const VQTMathPoint point = SpaceAt(analysed_->SheetToView({x, y}));
    for (const View& view : views_) {
        const vqt::Curve2D sight = view.SightThrough(point);
        // The casts rely on the cursor's kind never changing: whether SightThrough gives a segment
        // or a point depends only on direction, which AddView settled before it made the cursor.
        if (const auto* const line = std::get_if<vqt::Segment2D>(&sight)) {
            vqt::Ref<VQT2DLineRep>(view.cursor)->Modify(line->start, line->end);
        } else {
            vqt::Ref<VQT2DPointRep>(view.cursor)->Modify(std::get<VQTMathPoint2D>(sight));
        }
    }
    return S_OK;
}

void VQTDuiMVCursorReps::SetCursorMode(vqt::ShowMode mode)
{
    for (const View& view : views_) view.cursor->SetShowMode(mode);
}

HRESULT VQTDuiMVCursorReps::ShowPath(const VQTPathElement* path)
{
    if (!path) return E_INVALIDARG;
    const VQTMathTransformation2D placement = PlacementInViewOf(*path);
    VisitWithRelated(path->GetLeaf(), [this, &placement](const IUnknown* object) { Show(object, placement); });
    return S_OK;
}

void VQTDuiMVCursorReps::Show(const IUnknown* object, const VQTMathTransformation2D& placement)
{
    if (const VQTIDrawItem_var item = object) {
        ShowDrawItem(*item);
    } else if (const VQTIDrwConnector_var connector = object) {
        ShowFace(connector->GetLinkedGeometry(), VQTCntrUtilities::GetProduct(*connector));
    } else if (vqt::Answers<VQTIDrwElement>(object)) {
        Highlight(object);
    }
    for (const VQTMathPoint2D point : CharacteristicPointsOf(object)) AddProjectionLines(placement * point);
}

void VQTDuiMVCursorReps::ShowDrawItem(const VQTIDrawItem& item)
{
    const vqt::DrawItemSource source = vqt::SourceOf(item);
    for (const View& view : views_) {
        if (source.faces.IsEmpty()) {
            for (const VQTIDrawItem* twin : vqt::DrawItemsOf(view.view, source.EdgeOrVertex(), source.product)) {
                view.matches->AddChild(vqt::RepOf(twin));
            }
        }
        for (const VQTFace* face : source.faces) {
            for (const VQTIDrawItem* other : vqt::DrawItemsOf(view.view, face, source.product)) {
                // For an item from faces A and B, another from the same pair is drawn thick, while
                // one from A and C shares just one face and is highlighted.
                if (IsSameFaceList(source.faces, vqt::SourceOf(*other).faces)) {
                    view.matches->AddChild(vqt::RepOf(other));
                } else {
                    Highlight(other);
                }
            }
        }
    }
}

HRESULT VQTDuiMVCursorReps::ShowFace(const IUnknown* face, const VQTIProduct* product)
{
    if (!face || !product) return E_INVALIDARG;
    if (!vqt::Answers<VQTFace>(face)) return E_FAIL;
    for (const View& view : views_) {
        for (const VQTIDrawItem* item : vqt::DrawItemsOf(view.view, face, product)) Highlight(item);
    }
    return S_OK;
}

void VQTDuiMVCursorReps::Highlight(const IUnknown* object)
{
    VQTRep* const rep = vqt::RepOf(object);
    if (!rep) return;
    rep->SetHighlightMode(true);
    // Remembered so that HideLastShow can switch it off; a rep entered twice is merely switched
    // off twice.
    highlighted_.emplace_back(rep);
}

void VQTDuiMVCursorReps::AddProjectionLines(VQTMathPoint2D inAnalysedView)
{
    if (!analysed_) return;
    const VQTMathPoint point = SpaceAt(inAnalysedView);
    for (const View& view : views_) {
        const VQT2DRep_var rep = MakeSightRep(view.SightThrough(point));
        if (const vqt::Ref<VQT2DPointRep> point = rep) point->SetSymbol(vqt::PointSymbol::Disc);
        projectionLines_->AddChild(rep);
    }
}

VQTMathPoint VQTDuiMVCursorReps::SpaceAt(VQTMathPoint2D inAnalysedView) const
{
    // Undoes the break before leaving view coordinates, the reverse of SightThrough. Callers must
    // have checked that analysed_ is set.
    return analysed_->ViewToSpace(GetPointInUnbrokenView(analysedView_, inAnalysedView));
}

void VQTDuiMVCursorReps::HideLastShow()
{
    for (VQTRep* rep : std::exchange(highlighted_, {})) rep->SetHighlightMode(false);
    for (const View& view : views_) view.matches->Empty();
    projectionLines_->Empty();
}
