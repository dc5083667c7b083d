/*
 * Creates and reads the definitions by which a view is sectioned, projected, detailed, broken out
 * or clipped. A definition is a child feature of the view that it shapes, links to the view that
 * its callout lies in, and owns a profile sketch on that view's plane. DefineView, AddBreakout and
 * AddClipping check their views and then share Define, while CopyBreakout copies an existing
 * feature. The extension classes read the profile back as points and, for sections and
 * projections, derive a direction from it.
 */
#include "drafting/Callout.h"

#include "Structure.h"
#include "drafting/CalloutKinds.h"
#include "drafting/Generation.h"
#include "model/Container.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

using namespace structure;

constexpr std::string_view kBreakoutType = "Breakout";

constexpr ChildAttribute kProfile{"Profile"};
constexpr LinkAttribute kCalloutView{"CalloutView"};
constexpr Attribute<bool> kInverted{"Inverted"};

std::string_view TypeOf(DefinitionKind kind)
{
    switch (kind) {
    case DefinitionKind::Section: return "Section";
    case DefinitionKind::Projection: return "Projection";
    case DefinitionKind::QuickDetail: return "QuickDetail";
    case DefinitionKind::Detail: break;
    }
    return "Detail";
}

template <class Interface>
class Definition : public FeatureExtension<Interface> {
public:
    VQTISketch_var GetProfileSketch() const override { return this->Self().GetChild(kProfile); }
    VQTIView_var GetCalloutView() const override { return this->Self().GetLink(kCalloutView); }
    VQTIView_var GetDefinedView() const override { return this->Self().GetParent(); }

    std::vector<VQTMathPoint> GetProfilePoints() const override
    {
        const VQTISketch_var profile = GetProfileSketch();
        std::vector<VQTMathPoint> points;
        if (!profile) return points;
        for (const VQTI2DWFGeometry* curve : Select<VQTI2DWFGeometry>(profile->GetComponents<VQTI2DCurve>())) {
            for (const VQTMathPoint2D corner : Tessellate(curve->GetGeometry())) {
                const VQTMathPoint point = profile->GetPlane().EvalPoint(corner);
                // Curves that follow one another share an end point, which is kept once: lines
                // from (0, 0) to (10, 0) and from (10, 0) to (10, 5) give three points, not four.
                // Only neighbours are compared, so a closed profile still ends on its first point.
                if (points.empty() || points.back() != point) points.push_back(point);
            }
        }
        return points;
    }
};

template <class Interface>
class DirectedDefinition final : public Definition<Interface> {
public:
    std::optional<VQTMathVector> GetDirection() const override
    {
        const std::vector<VQTMathPoint> points = this->GetProfilePoints();
        if (points.size() < 2) return std::nullopt;
        // Only the first stretch of the profile counts. With normal (0, 0, 1) and points (0, 0, 0)
        // and (10, 0, 0), the cross product (0, 10, 0) is normalized to (0, 1, 0), and inversion
        // turns it to (0, -1, 0). GetProfilePoints drops equal neighbours, so the two points
        // differ.
        const VQTMathVector left =
            this->GetProfileSketch()->GetPlane().GetNormal().Cross(points[1] - points[0]).Normalized();
        return this->Self().Get(kInverted) ? -left : left;
    }

    void Invert() override { this->Self().Set(kInverted, !this->Self().Get(kInverted)); }
};

class Detail final : public Definition<VQTIDetail> {
public:
    bool DefinesDetailView() const override
    {
        const Feature* const view = Self().GetParent();
        // A clipping can have the same type but sits in another slot, so the slot has to be
        // compared.
        return view && view->GetChild(kDefinition) == &Self();
    }
};

Feature* Define(Feature& view, ChildAttribute slot, std::string_view type, const VQTISketch_var& support)
{
    // Cleared first, so that the new definition takes the place of an earlier one instead of
    // joining it.
    view.Unset(slot.key);
    Feature& definition = view.CreateChild(slot, type);
    definition.SetLink(kCalloutView, support);
    definition.CreateChild(kProfile, kSketchType).Set(kPlane, support->GetPlane());
    return &definition;
}

const LateTypes kTypes{kFeatureType, {"Section", "Projection", "Detail", kBreakoutType}};
const LateTypes kDetailKinds{"Detail", {"QuickDetail"}};

const ExtensionOf<DirectedDefinition<VQTISection>> kSection{"Section"};
const ExtensionOf<DirectedDefinition<VQTIProjection>> kProjection{"Projection"};
const ExtensionOf<Detail> kDetail{"Detail"};
const ExtensionOf<Definition<VQTIViewDefinition>> kBreakoutDefinition{kBreakoutType};

} // namespace

VQTIViewDefinition_var DefineView(VQTIView* definedView, DefinitionKind kind, VQTIView* calloutView)
{
    Feature* const view = As<Feature>(definedView);
    const VQTISketch_var support = calloutView;
    // SetReferenceView is tested last: it runs only once both views are found usable, and its
    // failure leaves the earlier definition in place.
    if (!view || view->IsNull() || !support || FAILED(definedView->SetReferenceView(calloutView))) return nullptr;

    Feature* const definition = Define(*view, kDefinition, TypeOf(kind), support);
    if (const VQTIGenerSpec_var specification = view) RecordParentProfile(*specification);
    return definition;
}

VQTIViewDefinition_var AddBreakout(VQTIView* view)
{
    // The view is its own support here, so the profile lies on the plane of the very view that is
    // broken out.
    Feature* const feature = As<Feature>(view);
    return feature && !feature->IsNull() ? Define(*feature, kBreakout, kBreakoutType, view) : nullptr;
}

VQTIDetail_var AddClipping(VQTIView* view, DefinitionKind kind)
{
    Feature* const feature = As<Feature>(view);
    return feature && !feature->IsNull() ? Define(*feature, kClipping, TypeOf(kind), view) : nullptr;
}

HRESULT CopyBreakout(VQTIView* from, VQTIView* to)
{
    const Feature* const breakout = from ? As<Feature>(from)->GetChild(kBreakout) : nullptr;
    Feature* const view = As<Feature>(to);
    // A view must not be copied onto itself, because clearing the target's slot below would take
    // away the source before it is copied.
    if (!breakout || !view || view->IsNull() || to->IsEqual(from)) return E_FAIL;

    view->Unset(kBreakout.key);
    Feature& copy = breakout->CopyInto(*view->GetContainer());
    copy.SetLink(kCalloutView, view);
    return view->AppendChild(kBreakout, copy);
}

} // namespace vqt
