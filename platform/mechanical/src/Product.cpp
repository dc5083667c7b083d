#include "mechanical/Product.h"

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

class ProductDocument final : public DocumentExtension<VQTInit> {
public:
    void Init(bool isNew) override
    {
        if (!isNew || !Self().CreateRootContainer(kProductContainerType)) return;
        Self().GetRoot()->CreateFeature(kProductType).Set(kAlias, "Product");
    }

    VQTBaseUnknown_var GetRootContainer(std::string_view interfaceName) override
    {
        return Self().GetRootContainer(interfaceName);
    }
};

const LateTypes kDocumentTypes{"VQTDocument", {kProductDocumentType}};
const LateTypes kContainerTypes{"VQTFeatCont", {kProductContainerType}};
const LateTypes kFeatureTypes{kFeatureType, {kProductType}};
const ExtensionOf<Product> kProduct{kProductType};
const ExtensionOf<ProductDocument> kProductDocument{kProductDocumentType};

} // namespace

VQTIProduct_var RootProductOf(const VQTDocument* document)
{
    if (!document || !document->IsAKindOf(kProductDocumentType) || !document->GetRoot()) return nullptr;
    return document->GetRoot()->FindFeature(kProductType);
}

VQTIProduct_var ProductOfPart(const IUnknown* part)
{
    Feature* const feature = As<Feature>(part);
    if (!feature || feature->IsNull()) return nullptr;
    if (Feature* const existing = feature->GetChild(kProducts)) return existing;

    Feature& product = feature->CreateChild(kProducts, kProductType);
    product.SetLink(kShape, feature);
    return &product;
}

VQTMathTransformation AbsolutePositionOf(const VQTIProduct* product)
{
    VQTMathTransformation position;
    for (VQTIProduct_var node = product; node; node = node->GetFatherProduct()) {
        if (const VQTIMovable_var movable = node) position = movable->GetPosition() * position;
    }
    return position;
}

} // namespace vqt
