/*
 * Proposes the constraint that the cursor is close to meeting on a curve or point, and creates a
 * given one. The query half turns an element into candidate snaps, lets Choose take one and
 * creates nothing; the other half sketches the constraint's geometry in the element's own sketch
 * and ties it to the element. The two must agree: a type proposed for a kind of element but absent
 * from its creation list is refused with E_INVALIDARG.
 */
#include "sketcher/ConstraintQuery.h"

#include "model/Feature.h"
#include "sketcher/Detail.h"
#include "sketcher/GeometricToolbox.h"

namespace {

using Model = VQTSketchingAssistantModel;
using Manager = VQTSktConstraintManager;
using Found = std::optional<VQTSktConstraint>;
using enum VQT2DCstType;

/// A constraint that would hold if the cursor were at `target`.
struct Snap {
    VQT2DCstType type;
    std::optional<VQTMathPoint2D> target;
};

/// Finds the first snap that is allowed and within reach.
HRESULT Choose(std::initializer_list<Snap> snaps, const Model& model, const Manager& manager, Found& found)
{
    // Cleared first, so that S_FALSE leaves no earlier proposal behind.
    found.reset();
    // List order decides, not distance: with snapDistance 2 and the cursor at (10, 2), a line
    // along y = 0 gives On at (10, 0), exactly 2 away and still in reach, which wins over a
    // parallel target at (10, 3), only 1 away.
    for (const auto& [type, target] : snaps) {
        if (!target || !manager.proposed.contains(type) || target->DistanceTo(model.cursor) > model.snapDistance)
            continue;
        found = {type, *target};
        // A parallel snap has a target only where lineStart is set, so the dereference holds.
        if (type == Parallelism) found->geometry = vqt::Segment2D{*model.lineStart, *target};
        if (type == Concentricity) found->geometry = vqt::Arc2D{*target, model.snapDistance};
        return S_OK;
    }
    return S_FALSE;
}

Snap Onto(const IDMCurve2D_var& curve, const Model& model)
{
    return {On, VQTSktGeometricToolbox::ProjectPoint(curve, model.cursor)};
}

// E_INVALIDARG covers a null or removed element, one outside any sketch, and a type not in
// `possible`.
HRESULT Create(const IUnknown* element, const VQTSktConstraint& constraint,
               std::initializer_list<VQT2DCstType> possible, VQTListValVQTBaseUnknown_var* created)
{
    const vqt::Feature* const feature = vqt::As<vqt::Feature>(element);
    const VQTISketch_var sketch = feature && !feature->IsNull() ? feature->FindUpwards<VQTISketch>() : nullptr;
    if (!sketch || std::ranges::count(possible, constraint.type) == 0) return E_INVALIDARG;
    // The sketched element and its tie are made together, or neither is.
    if (!vqt::MayGrowBy(*vqt::Ref<vqt::Feature>(sketch), 2)) return E_FAIL;

    const VQTBaseUnknown_var sketched = sketch->AddGeometry(constraint.geometry);
    // The new geometry becomes the tie's first element and the existing one its second.
    const VQTBaseUnknown_var tie = vqt::CreateHybridConstraint(sketch, constraint.type, {sketched, element});
    if (created) created->AppendAll(std::array{sketched, tie});
    return S_OK;
}

} // namespace

HRESULT VQTSktConstraintQueryToolbox::GetConstraintOnLine(const IDMLine2D* line, const Model& model,
                                                          const Manager& manager, Found& found)
{
    if (!line) return E_INVALIDARG;
    const VQTMathLine2D support = line->GetLine();
    Snap parallel{Parallelism};
    // Drops the cursor on the line through the start along the support's direction: start (0, 3)
    // and cursor (10, 2) beside y = 0 give (10, 3). Without a start the target stays empty and
    // Choose skips it.
    if (model.lineStart) parallel.target = VQTMathLine2D{*model.lineStart, support.direction}.Project(model.cursor);
    return Choose({{On, support.Project(model.cursor)}, parallel}, model, manager, found);
}

HRESULT VQTSktConstraintQueryToolbox::GetConstraintOnCircle(const IDMCircle2D* circle, const Model& model,
                                                            const Manager& manager, Found& found)
{
    if (!circle) return E_INVALIDARG;
    // The centre goes first: on a circle of radius 3 with snapDistance 5, a cursor on the rim gets
    // Concentricity, if proposed, and not On.
    return Choose({{Concentricity, circle->GetArc().centre}, Onto(circle, model)}, model, manager, found);
}

HRESULT VQTSktConstraintQueryToolbox::GetConstraintOnEllipse(const IDMEllipse2D* ellipse, const Model& model,
                                                             const Manager& manager, Found& found)
{
    const std::optional<IDMEllipse2D::Axis> axis = ellipse ? ellipse->GetAxis() : std::nullopt;
    // Reached for a null ellipse and for one without an axis; `found` then keeps the caller's
    // value.
    if (!axis) return E_INVALIDARG;
    return Choose({{Concentricity, axis->centre}, Onto(ellipse, model)}, model, manager, found);
}

HRESULT VQTSktConstraintQueryToolbox::GetConstraintOnCurve(const IDMCurve2D* curve, const Model& model,
                                                           const Manager& manager, Found& found)
{
    return curve ? Choose({Onto(curve, model)}, model, manager, found) : E_INVALIDARG;
}

HRESULT VQTSktConstraintQueryToolbox::GetConstraintOnPoint(const IDMPoint2D* point, const Model& model,
                                                           const Manager& manager, Found& found)
{
    return point ? Choose({{Coincidence, point->GetPoint()}}, model, manager, found) : E_INVALIDARG;
}

HRESULT VQTSktCstQueryModelToolbox::CreateConstraintOnLine(const IUnknown* line, const VQTSktConstraint& constraint,
                                                           Created* created)
{
    return Create(line, constraint, {On, Parallelism}, created);
}

HRESULT VQTSktCstQueryModelToolbox::CreateConstraintOnCircle(const IUnknown* circle, const VQTSktConstraint& constraint,
                                                             Created* created)
{
    return Create(circle, constraint, {On, Concentricity}, created);
}

HRESULT VQTSktCstQueryModelToolbox::CreateConstraintOnEllipse(const IUnknown* ellipse,
                                                              const VQTSktConstraint& constraint, Created* created)
{
    // Shares the circle's list, so changing that list changes what ellipses accept too.
    return CreateConstraintOnCircle(ellipse, constraint, created);
}

HRESULT VQTSktCstQueryModelToolbox::CreateConstraintOnCurve(const IUnknown* curve, const VQTSktConstraint& constraint,
                                                            Created* created)
{
    return Create(curve, constraint, {On}, created);
}

HRESULT VQTSktCstQueryModelToolbox::CreateConstraintOnPoint(const IUnknown* point, const VQTSktConstraint& constraint,
                                                            Created* created)
{
    return Create(point, constraint, {Coincidence}, created);
}
