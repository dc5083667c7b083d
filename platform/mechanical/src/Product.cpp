/*
 * Implements assemblies as a tree of product features, each with a position within its father and
 * a link to the shape it places. Product gives access to one node, while ProductShape presents a
 * node and all below it as a single shape. Edges and revisions come from PlacedShapes, which
 * follows the links and works out absolute positions. Completeness and loading use the raw links
 * instead, since these also exist for shapes that cannot be reached yet. ProductOfPart gives a
 * part a product of its own, so that it can be handled like any other node.
 */
#include "mechanical/Product.h"

#include "mechanical/Part.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Persistency.h"

namespace vqt {
namespace {

constexpr std::string_view kProductDocumentType = "VQTProduct";
constexpr std::string_view kProductContainerType = "VQTProdCont";

constexpr ChildAttribute kProducts{"Products"};
constexpr LinkAttribute kShape{"Shape"};
constexpr Attribute<VQTMathTransformation> kPosition{"Position"};

class Product final : public FeatureExtension<VQTIProduct, VQTIMovable> {
public:
    // The product of a part has the part's feature as its parent. That is no product, so the
    // conversion leaves the father empty and a walk upwards ends there.
    VQTIProduct_var GetFatherProduct() const override { return Self().GetParent(); }
    List<VQTIProduct_var> GetChildren() const override { return Select<VQTIProduct>(Self().GetChildren(kProducts)); }

    VQTIProduct_var AddProduct(const VQTUnicodeString& name, const IUnknown* shape) override
    {
        Feature& child = Self().CreateChild(kProducts, kProductType);
        child.Set(kAlias, name);
        child.SetLink(kShape, shape);
        return &child;
    }

    VQTBaseUnknown_var GetShape() const override { return Self().GetLink(kShape); }

    VQTMathTransformation GetPosition() const override { return Self().Get(kPosition); }
    void SetPosition(const VQTMathTransformation& position) override { Self().Set(kPosition, position); }
};

/// A product shows its own shape and those of the products below it, where they lie in the assembly.
class ProductShape final : public FeatureExtension<VQTIShape3D> {
public:
    List<VQTEdge_var> GetEdges() const override
    {
        List<VQTEdge_var> edges;
        // An edge placed by two products appears twice, in the same order as in GetPlacedEdges.
        for (const PlacedEdge& placed : GetPlacedEdges()) edges.Append(placed.edge);
        return edges;
    }

    std::vector<PlacedEdge> GetPlacedEdges() const override
    {
        std::vector<PlacedEdge> placed;
        for (const auto& [shape, position, occurrence] : PlacedShapes()) {
            for (const VQTEdge_var& edge : shape->GetEdges()) placed.push_back({edge, position, occurrence});
        }
        return placed;
    }

    // Tests the links because PlacedShapes passes over a shape it cannot reach, which leaves no
    // trace among the edges. A product without links counts as complete.
    bool IsComplete() const override { return std::ranges::all_of(ShapeLinks(), &Link::Resolve); }

    void LoadParts() override
    {
        for (const Link& link : ShapeLinks()) link.Load();
    }

    int GetRevision() const override
    {
        std::string state;
        for (const auto& [shape, position, occurrence] : PlacedShapes()) {
            // The spaces and the closing semicolon keep neighbouring numbers apart, so that 1 and
            // 23 do not read like 12 and 3.
            state += std::to_string(occurrence) + ' ' + std::to_string(shape->GetRevision());
            // These are absolute positions, so moving a product further up changes the revision of
            // this one as well.
            for (const double real : std::bit_cast<RealsOf<VQTMathTransformation>>(position))
                state += ' ' + FormatNumber(real);
            state += ';';
        }
        return static_cast<int>(HashText(state));
    }

private:
    struct PlacedShape {
        VQTIShape3D_var shape;
        VQTMathTransformation position;
        int occurrence;
    };

    /// This product and all below it.
    FeatureList Products() const
    {
        FeatureList products{&Self()};
        products.AppendAll(Select<Feature>(VQTIDescendants_var(this)->GetAllChildren(VQTIProduct::ClassId())));
        return products;
    }

    std::vector<Link> ShapeLinks() const
    {
        std::vector<Link> links;
        for (const Feature* product : Products())
            std::ranges::copy(product->GetRawLinks(kShape), std::back_inserter(links));
        return links;
    }

    std::vector<PlacedShape> PlacedShapes() const
    {
        std::vector<PlacedShape> shapes;
        for (const Feature* product : Products()) {
            // Only in a damaged file is the shape a product, which could then be this very one.
            const VQTIShape3D_var shape = product->GetLink(kShape);
            // Nodes that only group others have no shape and are passed over. Products answer
            // VQTIShape3D too, so without the second test a product linked to itself would ask for
            // its own edges without end.
            if (shape && !Answers<VQTIProduct>(shape))
                shapes.push_back({shape, AbsolutePositionOf(VQTIProduct_var(product)), product->GetId()});
        }
        return shapes;
    }
};

class ProductDocument final : public DocumentExtension<VQTInit> {
public:
    void Init(bool isNew) override
    {
        // An opened document keeps the content it has; only a new one gets a container and a root
        // product.
        if (!isNew || !Self().CreateRootContainer(kProductContainerType)) return;
        Self().GetRoot()->CreateFeature(kProductType).Set(kAlias, "Product");
    }

    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) override
    {
        return Self().GetRootContainer(interfaceName);
    }
};

const LateTypes kContainerTypes{"VQTFeatCont", {kProductContainerType}};
const LateTypes kFeatureTypes{kFeatureType, {kProductType}};
const ExtensionOf<Product> kProduct{kProductType};
// A second extension on the same feature type, so that one product feature answers VQTIProduct,
// VQTIMovable and VQTIShape3D.
const ExtensionOf<ProductShape> kProductShape{kProductType};
const ExtensionOf<ProductDocument> kProductDocument{kProductDocumentType};

} // namespace

VQTIProduct_var RootProductOf(const VQTDocument* document)
{
    // The type is checked first because a part document holds a product as well, which is reached
    // through ProductOfPart.
    if (!document || !document->IsAKindOf(kProductDocumentType) || !document->GetRoot()) return nullptr;
    return document->GetRoot()->FindFeature(kProductType);
}

VQTIProduct_var ProductOfPart(const IUnknown* part)
{
    Feature* const feature = As<Feature>(part);
    if (!feature || feature->IsNull()) return nullptr;
    // Returning the product that is already there makes repeated calls harmless: a part keeps a
    // single product of its own.
    if (Feature* const existing = feature->GetChild(kProducts)) return existing;

    Feature& product = feature->CreateChild(kProducts, kProductType);
    // The link leads from the child back to its parent. This does not loop, since the part takes
    // its edges from its body and not from its products.
    product.SetLink(kShape, feature);
    return &product;
}

VQTMathTransformation AbsolutePositionOf(const VQTIProduct* product)
{
    VQTMathTransformation position;
    for (VQTIProduct_var node = product; node; node = node->GetFatherProduct()) {
        // The father's position goes on the left because it applies after those below it. With a
        // child at (2, 0, 0) and a father turned by a quarter about z and shifted by (10, 0, 0),
        // the child lies at (10, 2, 0). The root's own position is included, and a null product
        // gives the identity.
        if (const VQTIMovable_var movable = node) position = movable->GetPosition() * position;
    }
    return position;
}

} // namespace vqt
