/*
 * Creates connectors as children of a view, each linked to one geometry, and resolves that link
 * back to a 2D element or to a product. The link is written once at creation and read through the
 * interface that the extension adds to the connector type. Both lookups start from this link and
 * from the view in which the connector lies.
 */
#include "drafting/Connector.h"

#include "drafting/Provenance.h"
#include "model/Feature.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

constexpr std::string_view kConnectorType = "DrwConnector";
constexpr ChildAttribute kConnectors{"Connectors"};
constexpr LinkAttribute kLinkedGeometry{"LinkedGeometry"};

class Connector final : public FeatureExtension<VQTIDrwConnector> {
public:
    VQTBaseUnknown_var GetLinkedGeometry() const override { return Self().GetLink(kLinkedGeometry); }
};

const LateTypes kTypes{kFeatureType, {kConnectorType}};
const ExtensionOf<Connector> kConnector{kConnectorType};

} // namespace

VQTIDrwConnector_var CreateConnector(const IUnknown* view, const IUnknown* geometry)
{
    Feature& owner = *Ref<Feature>(view);
    return AddElementWithinBounds(owner, [&]() -> Feature& {
        Feature& connector = owner.CreateChild(kConnectors, kConnectorType);
        connector.SetLink(kLinkedGeometry, geometry);
        return connector;
    });
}

} // namespace vqt

VQTBaseUnknown_var VQTCntrUtilities::GetIDMxxx2DElt(const VQTIDrwConnector& connector)
{
    const VQTBaseUnknown_var geometry = connector.GetLinkedGeometry();
    // Linked 2D curves and points are already the answer; only a linked edge needs the search
    // through the items generated in the view.
    if (vqt::Answers<IDMCurve2D>(geometry) || vqt::Answers<IDMPoint2D>(geometry)) return geometry;

    const VQTEdge_var edge = geometry;
    const VQTIDrwResult_var view = VQTIDrwEltInView_var(&connector)->GetView();
    const VQTIHlrView_var result = view ? view->GetResult() : nullptr;
    if (!edge || !result) return nullptr;
    // The first item generated from the edge wins, even if several items show that edge.
    for (const VQTIDrawItem_var& item : result->GetDrawItems()) {
        if (item->IsGeneratedFrom(edge)) return item;
    }
    return nullptr;
}

VQTIProduct_var VQTCntrUtilities::GetProduct(const VQTIDrwConnector& connector)
{
    const auto products =
        vqt::ProductsShowing(VQTIDrwEltInView_var(&connector)->GetView(), connector.GetLinkedGeometry());
    // These lists count from 1, so this is the first product found, not the second.
    return products.IsEmpty() ? nullptr : products[1];
}
