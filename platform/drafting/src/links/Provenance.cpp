/*
 * Traces drawing items back to the model: the edge or vertex an item was generated from, the faces
 * of that edge and the product it shows, and also the reverse, from a cell and a product to the
 * items. The view's links give the candidate products for a cell, and the place of an item in the
 * view decides between them. DrawItemsOf relies on SourceOf, which in turn relies on
 * ProductsShowing. The same code lists the objects linked from annotations and sketch geometry.
 */
#include "drafting/Provenance.h"

#include "annotation/Annotation.h"
#include "model/Feature.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

constexpr LinkAttribute kSourceVertex{"SourceVertex"};

bool IsPartOf(const Feature* feature, const IUnknown* whole)
{
    while (feature && !feature->IsEqual(whole)) feature = feature->GetParent();
    return feature != nullptr;
}

/// The products that a linked shape stands for: those of an assembly, or the one of a part.
List<VQTIProduct_var> ProductsOf(const Feature& shape)
{
    if (!Answers<VQTIProduct>(&shape))
        return Select<VQTIProduct>(List{ProductOfPart(shape.FindUpwards<VQTIPrtPart>())});
    // The assembly itself goes first, then its descendants. The order matters, as callers fall
    // back on the first product.
    List<VQTIProduct_var> products{&shape};
    products.AppendAll(VQTIDescendants_var(&shape)->GetAllChildren(VQTIProduct::ClassId()));
    return products;
}

/// Items do not record their product. Where several place the same cell, the place of the item tells.
VQTIProduct_var NearestProduct(const VQTIDrawItem& item, const DrawItemSource& source)
{
    const Feature& feature = *As<Feature>(&item);
    const VQTIView_var view = feature.FindUpwards<VQTIView>();
    const List<VQTIProduct_var> products = ProductsShowing(view, source.EdgeOrVertex());
    const std::optional<Curve2D> geometry = GeometryOf(feature);
    // With one candidate, or no geometry to compare, the first product is taken without measuring.
    if (products.Size() < 2 || !geometry) return products.IsEmpty() ? nullptr : products[1];

    const VQTMathBox2D shown = BoxOf(*geometry);
    const VQTDrwCoordConverter converter(view);
    const auto points = source.edge ? Tessellate(source.edge->GetCurve()) : std::vector{source.vertex->GetPoint()};
    // Each candidate's position projects the source points into the view, and the product whose
    // box corners lie closest to the item's box wins. If the item spans (0,0) to (10,5) and two
    // candidates project to (0,0)-(10,5) and (20,0)-(30,5), they score 0 and 20 + 20 = 40, so the
    // first is chosen. On a tie the earlier product wins.
    return std::ranges::min(products, {}, [&](const VQTIProduct_var& product) {
        const VQTMathTransformation position = AbsolutePositionOf(product);
        VQTMathBox2D box;
        for (const VQTMathPoint point : points) box.Add(converter.SpaceToView(position * point));
        return box.low.DistanceTo(shown.low) + box.high.DistanceTo(shown.high);
    });
}

// Gathers the targets of every slot that holds links, through the whole subtree. An object linked
// twice is appended twice.
void CollectLinked(const Feature& feature, VQTListValVQTBaseUnknown_var& linked)
{
    for (const auto& [key, value] : feature.GetSlots()) {
        if (std::holds_alternative<Links>(value)) linked.AppendAll(feature.GetFeatures(key));
    }
    for (const Feature* part : feature.GetChildren()) CollectLinked(*part, linked);
}

class Element final : public FeatureExtension<VQTIDrwElement> {
public:
    VQTListValVQTBaseUnknown_var GetRelatedObjects() const override
    {
        VQTListValVQTBaseUnknown_var related;
        CollectLinked(Self(), related);
        return related;
    }
};

const ExtensionOf<Element> kElement{kAnnotationType, kSketchGeometryType};

} // namespace

DrawItemSource SourceOf(const VQTIDrawItem& item)
{
    DrawItemSource source{.edge = item.GetSourceEdge(), .vertex = As<Feature>(&item)->GetLink(kSourceVertex)};
    source.faces = VQTMfTopoServices::GetFaces(source.edge);
    // Must come last, because the search for the product reads the edge or vertex already stored
    // in the source.
    source.product = NearestProduct(item, source);
    return source;
}

void SetSourceVertex(const VQTIDrawItem& item, const VQTVertex* vertex)
{
    As<Feature>(&item)->SetLink(kSourceVertex, vertex);
}

VQTListValVQTIDrawItem_var DrawItemsOf(const VQTIView* view, const IUnknown* cell, const VQTIProduct* product)
{
    const VQTIDrwResult_var generated = view;
    const VQTIHlrView_var result = generated ? generated->GetResult() : nullptr;
    if (!result || !cell) return {};

    const VQTFace_var face = cell;
    // A face is looked up through its edges, so an item matches if any of them generated it. A
    // vertex leaves this list empty and is matched by the link stored on the item instead.
    const List<VQTEdge_var> edges = face ? face->GetCells() : Select<VQTEdge>(List{cell});
    const auto comesFromCell = [&](const VQTIDrawItem* item) {
        if (Answers<VQTVertex>(cell)) return cell->IsEqual(As<Feature>(item)->GetLink(kSourceVertex));
        return std::ranges::any_of(edges, [item](const VQTEdge* edge) { return item->IsGeneratedFrom(edge); });
    };

    VQTListValVQTIDrawItem_var items;
    for (const VQTIDrawItem_var& item : result->GetDrawItems()) {
        // The cell is tested first because SourceOf may project the geometry once per candidate
        // product. A null product keeps just the items for which no product was found.
        if (comesFromCell(item) && SourceOf(*item).product == product) items.Append(item);
    }
    return items;
}

List<VQTIProduct_var> ProductsShowing(const VQTIView* view, const IUnknown* cell)
{
    const VQTIDftGenView_var generated = view;
    const VQTIDftGenViewLinks_var links = generated ? generated->GetLinks() : nullptr;
    if (!links) return {};

    List<VQTIProduct_var> showing;
    for (const Feature* shape : Select<Feature>(links->GetLinkedObjects())) {
        for (const VQTIProduct_var& product : ProductsOf(*shape)) {
            // A product shows the cell if the cell lies at or below the product's shape, so
            // several products that place one part are all listed.
            if (IsPartOf(As<Feature>(cell), product->GetShape())) showing.Append(product);
        }
    }
    return showing;
}

} // namespace vqt
