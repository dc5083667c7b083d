/*
 * Brings the dimension generations of a sheet into line with the objects its views are linked to.
 * The linked objects are turned into pairs of product and target; every existing storage that
 * still has a target is reloaded and strikes its pair off the pending list. Pairs left over get a
 * new generation, and finally all storages run and finish. The purges drop storages without
 * dimensions and pattern mapping tables without users.
 */
#include "VQTDrawingSheet.h"
#include "drafting/GeneratedDimensions.h"
#include "drafting/ModelToolboxes.h"
#include "mechanical/Part.h"
#include "model/Document.h"
#include "model/Persistency.h"

#include <ranges>
#include <unordered_set>

namespace {

// Applies to new generations only; Refresh hands a storage the options its own generation has
// kept.
constexpr vqt::GenDimOptions kOptionsOfNewGeneration{
    .overallWidth = true, .overallHeight = true, .sketchConstraints = true, .featureConstraints = true};

/// What one generation takes its dimensions from.
struct Source {
    VQTIProduct_var product;
    VQTBaseUnknown_var target;

    // Both handles have to match: one product with two different targets makes two sources.
    bool operator==(const Source&) const = default;
};

VQTListValVQTBaseUnknown_var LinkedObjectsOf(const VQTIDftView_var& view)
{
    const VQTIDftGenView_var generated = view ? view->GetGenView() : nullptr;
    const VQTIDftGenViewLinks_var links = generated ? generated->GetLinks() : nullptr;
    return links ? links->GetLinkedObjects() : VQTListValVQTBaseUnknown_var{};
}

/// Empty for a document that is no part.
VQTIPrtContainer_var PartContainerOf(const VQTDocument* document)
{
    const VQTInit_var part = document && document->IsAKindOf("VQTPart") ? document : nullptr;
    return part ? part->GetRootContainer(VQTIPrtContainer::ClassName()) : nullptr;
}

VQTIProduct_var ProductOf(const VQTIPrtContainer_var& container)
{
    return container ? vqt::ProductOfPart(container->GetPart()) : nullptr;
}

Source SourceOf(const VQTBaseUnknown_var& linked, const VQTDocument* document)
{
    if (const VQTIPrtContainer_var container = PartContainerOf(document)) {
        // In a part, a linked basic tool is the target itself, and anything else stands for the
        // whole part container. Two such other objects of one part thus yield equal sources.
        return {ProductOf(container), vqt::Answers<VQTIBasicTool>(linked) ? linked : VQTBaseUnknown_var(container)};
    }
    // In a product document the linked object serves as both product and target. Any other
    // document gives an empty source, which SourcesOf drops.
    return document && document->IsAKindOf("VQTProduct") ? Source{linked, linked} : Source{};
}

std::vector<Source> SourcesOf(const VQTListValVQTBaseUnknown_var& linkedObjects)
{
    std::vector<Source> sources;
    for (const VQTBaseUnknown_var& linked : linkedObjects) {
        const VQTILinkableObject_var linkable = linked;
        if (!linkable) {
            VQTSysLogAbend(">> FATAL ERROR in VQTDrawingSheet::GeneratingDimensions, invalid link value");
        } else if (Source source = SourceOf(linked, linkable->GetDocument()); source.product && source.target) {
            sources.push_back(std::move(source));
        }
    }
    return sources;
}

/// For a generation that names no product.
VQTIProduct_var DeriveProduct(const VQTBaseUnknown_var& target)
{
    if (const VQTIProduct_var product = target) return product;
    if (const VQTIPrtContainer_var container = target) return ProductOf(container);
    // The last resort goes from the tool to its document, and from there to the part container and
    // its product.
    return vqt::Answers<VQTIBasicTool>(target) ? ProductOf(PartContainerOf(vqt::DocumentOf(target))) : nullptr;
}

/// Loads a storage from its generation. Nothing for a generation that has lost its target.
std::optional<Source> Refresh(const VQTIGenDimStorage_var& storage)
{
    const VQTIDrwGenDim_var generation = storage;
    const VQTBaseUnknown_var target = generation ? generation->GetTarget() : nullptr;
    // The caller takes this empty answer as the order to remove the storage.
    if (!target) return std::nullopt;

    VQTIProduct_var product = generation->GetProduct();
    // Pending sources always have a product, so a generation without one could match none of them
    // and its source would be generated a second time. The derived product is stored, which spares
    // the next refresh the search.
    if (!product && (product = DeriveProduct(target))) generation->SetProduct(product);

    std::vector<vqt::GenDimItem> items = generation->GetItems();
    // Works on a copy: items whose dimension is gone are kept from the storage, while the
    // generation's own list is not touched here.
    std::erase_if(items, [](const vqt::GenDimItem& item) { return !item.dimension; });

    storage->Prepare();
    storage->SetSource(target, product);
    storage->SetOptions(generation->GetOptions());
    storage->SetItems(std::move(items));
    return Source{product, target};
}

void CreateGeneration(VQTIGenerativeSheet& sheet, VQTIContainer* container, const Source& source)
{
    const VQTIDrwGenDim_var generation = VQTGenDimEarlyServices::CreateGenDim(container);
    const VQTIGenDimStorage_var storage = generation;
    if (!storage) return;

    sheet.AddStorage(storage);
    // The source is given to both objects: the storage takes it for this run, and Refresh reads it
    // back from the generation in a later one.
    generation->SetTarget(source.target);
    generation->SetProduct(source.product);
    storage->SetSource(source.target, source.product);
    storage->Prepare();
    storage->SetOptions(kOptionsOfNewGeneration);
    storage->Run();
}

} // namespace

HRESULT VQTDrawingSheet::GeneratingDimensions()
{
    const VQTISpecObject_var feature = this;
    const VQTIContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
    // S_FALSE still passes SUCCEEDED, so a sheet without a container is not reported as a failure.
    if (!container) return S_FALSE;

    std::vector<Source> pending = SourcesOf(CollectGeneratedViewLinks());
    // Has to come before the matching. A storage without dimensions would otherwise strike its
    // source off the list; once it is purged, the source stays pending and gets a new generation.
    PurgeGenDimStorages();

    const VQTIGenerativeSheet_var sheet = VQTISheet_var(this);
    VQT_REQUIRE_HANDLER(sheet);
    for (const VQTIGenDimStorage_var& storage : sheet->GetStorages()) {
        if (const std::optional<Source> source = Refresh(storage)) {
            // One storage serves one pending entry. If two entries are equal, the second waits for
            // another storage or gets a new generation.
            if (const auto served = std::ranges::find(pending, *source); served != pending.end()) pending.erase(served);
        } else {
            sheet->RemoveStorage(storage);
        }
    }
    for (const Source& source : pending) CreateGeneration(*sheet, container, source);

    // The list is fetched again, since storages have been removed and added since the first loop.
    for (const VQTIGenDimStorage_var& storage : sheet->GetStorages()) {
        storage->Run();
        storage->Finish();
    }
    return S_FALSE;
}

// Lists each linked object once, in the order of first appearance. Views linked to A and B, then
// to B and C, give A, B, C. The background and main views are passed over.
VQTListValVQTBaseUnknown_var VQTDrawingSheet::CollectGeneratedViewLinks() const
{
    const VQTISheet_var sheet = this;
    VQT_REQUIRE_HANDLER_OR(sheet, {});

    VQTListValVQTBaseUnknown_var objects;
    std::unordered_set<const VQTBaseUnknown*> seen;
    for (const VQTIView_var& view : vqt::Select<VQTIView>(sheet->GetViewList())) {
        if (view->GetViewType() == DrwViewType::Background || view->GetViewType() == DrwViewType::Main) continue;
        for (const VQTBaseUnknown_var& linked : LinkedObjectsOf(view)) {
            // The null test comes first, so that an empty link neither enters the set nor reaches
            // the list.
            if (linked && seen.insert(linked.Identity()).second) objects.Append(linked);
        }
    }
    return objects;
}

void VQTDrawingSheet::PurgeGenDimStorages()
{
    const VQTIGenerativeSheet_var sheet = VQTISheet_var(this);
    VQT_REQUIRE_HANDLER_OR(sheet);
    for (const auto storages = sheet->GetStorages(); const auto& storage : storages | std::views::reverse) {
        if (storage->CountDimensions() == 0) sheet->RemoveStorage(storage);
    }
}

void VQTDrawingSheet::PurgePatternMappingTables()
{
    const VQTIDrwTechnoSpec_var technicalData = this;
    if (!technicalData) return;
    for (const VQTIPatternMappingTable_var& table : technicalData->ListPatternMappingTables()) {
        // Only a table that counts no users is deleted; one that is still in use stays.
        if (table->CountUsers() == 0) VQTDftModelToolbox::DeleteSpec(table);
    }
}
