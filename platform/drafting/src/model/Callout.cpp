#include "drafting/Callout.h"

#include "Structure.h"
#include "model/Container.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

using namespace structure;

constexpr ChildAttribute kProfile{"Profile"};
constexpr LinkAttribute kCalloutView{"CalloutView"};
constexpr Attribute<bool> kInverted{"Inverted"};

constexpr LinkAttribute kShownDefinition{"Definition"};
constexpr Attribute<int> kTypeCode{"TypeCode", 1};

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
        const VQTMathVector left =
            this->GetProfileSketch()->GetPlane().GetNormal().Cross(points[1] - points[0]).Normalized();
        return this->Self().Get(kInverted) ? -left : left;
    }

    void Invert() override { this->Self().Set(kInverted, !this->Self().Get(kInverted)); }
};

class Callout final : public FeatureExtension<VQTIDrwCallout> {
public:
    int GetTypeCode() const override { return Self().Get(kTypeCode); }
    void SetTypeCode(int code) override { Self().Set(kTypeCode, code); }
    VQTISpecObject_var GetDefinition() const override { return Self().GetLink(kShownDefinition); }
};

const LateTypes kTypes{kFeatureType, {"Section", "Projection", "Detail", kCalloutType}};
const LateTypes kDetailKinds{"Detail", {"QuickDetail"}};
const LateTypes kCalloutKinds{kCalloutType,
                              {"DrwSectionCallout", "DrwProjectionCallout", "DrwDetailCallout", "DrwBreakCallout"}};

const ExtensionOf<DirectedDefinition<VQTISection>> kSection{"Section"};
const ExtensionOf<DirectedDefinition<VQTIProjection>> kProjection{"Projection"};
const ExtensionOf<Definition<VQTIDetail>> kDetail{"Detail"};
const ExtensionOf<Callout> kCallout{kCalloutType};

} // namespace

VQTIViewDefinition_var DefineView(VQTIView* definedView, DefinitionKind kind, VQTIView* calloutView)
{
    Feature* const view = As<Feature>(definedView);
    const VQTISketch_var support = calloutView;
    if (!view || view->IsNull() || !support || FAILED(definedView->SetReferenceView(calloutView))) return nullptr;

    view->Unset(kDefinition.key);
    Feature& definition = view->CreateChild(kDefinition, TypeOf(kind));
    definition.SetLink(kCalloutView, calloutView);
    definition.CreateChild(kProfile, kSketchType).Set(kPlane, support->GetPlane());
    return &definition;
}

VQTIDrwCallout_var AddCallout(VQTIView* view, std::string_view type, const IUnknown* definition)
{
    Feature* const holder = As<Feature>(view);
    if (!holder || holder->IsNull()) return nullptr;
    Feature& callout = holder->GetContainer()->CreateFeature(type);
    callout.SetLink(kShownDefinition, definition);
    holder->AppendChild(kCallouts, callout);
    return &callout;
}

} // namespace vqt
