/*
 * Generates overall width and height dimensions in the views of a sheet and records each
 * generation as a feature. That feature carries two extensions: Generation reads the recorded
 * target, product, options and items, while Storage performs a run on fields of its own. Prepare
 * comes first, since it clears the options and items; the setters then fill the fields, Run
 * creates or updates dimensions, and Finish writes options and items to the attributes that
 * Generation reads. The sheet owns the storages, and the pattern mapping tables, as children.
 */
#include "drafting/GeneratedDimensions.h"

#include "annotation/DimensionFactory.h"
#include "drafting/Generation.h"
#include "drafting/Sheet.h"
#include "mechanical/Part.h"
#include "model/Container.h"

namespace vqt {
namespace {

constexpr std::string_view kGenDimType = "DrwGenDim";
constexpr std::string_view kPatternMappingTableType = "PatternMappingTable";

// Of a sheet.
constexpr ChildAttribute kStorages{"GenDimStorages"};
constexpr ChildAttribute kPatternMappingTables{"PatternMappingTables"};
constexpr Attribute<int> kViewsPositionMode{"ViewsPositionMode"};

// Of a generation. A link cannot lead to a container, so that of a part is stored as the part and a flag.
constexpr LinkAttribute kTarget{"Target"};
constexpr Attribute<bool> kTargetIsContainer{"TargetIsContainer"};
constexpr LinkAttribute kProduct{"Product"};
// Holds one bit for each entry of kOptionFlags, so reordering those entries would change the
// meaning of values already stored.
constexpr Attribute<int> kOptions{"Options"};
constexpr LinkAttribute kItems{"Items"};
constexpr LinkAttribute kFrozenItems{"FrozenItems"};

constexpr LinkAttribute kUsers{"Users"};

/// In the order of their bits.
constexpr std::array kOptionFlags{&GenDimOptions::overallWidth,         &GenDimOptions::overallHeight,
                                  &GenDimOptions::wireframeConstraints, &GenDimOptions::sketchConstraints,
                                  &GenDimOptions::assemblyConstraints,  &GenDimOptions::featureConstraints};

/// The feature that views link to in order to show a target.
VQTBaseUnknown_var ShapeOf(const IUnknown* target)
{
    // A part container is replaced by its part. SetTarget and SetSource both go through here, so
    // the recorded link and the shape sought in the views are the same feature.
    const VQTIPrtContainer_var container = target;
    return container ? VQTBaseUnknown_var(container->GetPart()) : VQTBaseUnknown_var(target);
}

class Generation final : public FeatureExtension<VQTIDrwGenDim> {
public:
    VQTBaseUnknown_var GetTarget() const override
    {
        // Undoes what SetTarget did: the link gives the part, and the flag tells whether its
        // container was meant.
        Feature* const target = Self().GetLink(kTarget);
        if (target && Self().Get(kTargetIsContainer)) return target->GetFeatContainer();
        return target;
    }

    void SetTarget(const IUnknown* target) override
    {
        // Link and flag describe one target and must be written together; a flag left over from an
        // earlier target would make GetTarget return a container by mistake.
        Self().SetLink(kTarget, ShapeOf(target));
        Self().Set(kTargetIsContainer, Answers<VQTIPrtContainer>(target));
    }

    VQTIProduct_var GetProduct() const override { return Self().GetLink(kProduct); }
    void SetProduct(VQTIProduct* product) override { Self().SetLink(kProduct, product); }

    GenDimOptions GetOptions() const override
    {
        GenDimOptions options;
        for (std::size_t bit = 0; bit < kOptionFlags.size(); ++bit) {
            // The shift binds before the mask. A stored 5, binary 101, sets overallWidth and
            // wireframeConstraints and clears the rest.
            options.*kOptionFlags[bit] = (Self().Get(kOptions) >> bit & 1) != 0;
        }
        return options;
    }

    std::vector<GenDimItem> GetItems() const override
    {
        const FeatureList frozen = Self().GetLinks(kFrozenItems);
        std::vector<GenDimItem> items;
        // Frozen items are recorded in both lists, so the main list gives the items and their
        // order, and the second merely marks them.
        for (const Link& link : Self().GetRawLinks(kItems)) {
            items.push_back({link.Resolve(), frozen.Contains(link.Resolve())});
        }
        return items;
    }
};

class Storage final : public FeatureExtension<VQTIGenDimStorage> {
public:
    void Prepare() override
    {
        // The source is kept; SetSource replaces shape and product together.
        options_ = {};
        items_.clear();
    }

    void SetSource(const IUnknown* target, VQTIProduct* product) override
    {
        shape_ = ShapeOf(target);
        product_ = VQTBaseUnknown_var(product);
    }

    void SetOptions(const GenDimOptions& options) override { options_ = options; }
    void SetItems(std::vector<GenDimItem> items) override { items_ = std::move(items); }

    void Run() override
    {
        // Without a sheet as parent there are no views to measure, so a storage has to be added to
        // its sheet before it is run.
        const VQTISheet_var sheet = Self().GetParent();
        if (!sheet) return;
        for (const VQTIView_var& view : Select<VQTIView>(sheet->GetViewList())) {
            const VQTMathBox2D box = ShownBox(view);
            // A view that does not show the source, or has no result yet, keeps the dimensions it
            // has.
            if (box.IsEmpty()) continue;
            // For a box from (10, 20) to (110, 70) this corner is (10, 70): the width runs from it
            // to (110, 70) and measures 100, the height runs up to it from (10, 20) and measures
            // 50.
            const VQTMathPoint2D topLeft{box.low.x, box.high.y};
            if (options_.overallWidth) Generate(view, "Width", MeasureAlong(topLeft, box.high, {1, 0}));
            if (options_.overallHeight) Generate(view, "Height", MeasureAlong(box.low, topLeft, {0, 1}));
        }
    }

    void Finish() override
    {
        int bits = 0;
        // The inverse of GetOptions: width and height together give 1 | 2 = 3.
        for (std::size_t bit = 0; bit < kOptionFlags.size(); ++bit) bits |= options_.*kOptionFlags[bit] << bit;
        Self().Set(kOptions, bits);

        // The loop below appends, so without clearing both lists the items of the previous run
        // would be recorded again.
        Self().Unset(kItems.key);
        Self().Unset(kFrozenItems.key);
        // The exchange leaves items_ empty, so a second Finish without new items would record an
        // empty list.
        for (const GenDimItem& item : std::exchange(items_, {})) {
            Self().AppendLink(kItems, item.dimension);
            if (item.frozen) Self().AppendLink(kFrozenItems, item.dimension);
        }
    }

    // Counts the recorded items, so dimensions added by a run are included once Finish has been
    // called.
    int CountDimensions() const override { return Self().GetLinks(kItems).Size(); }

private:
    /// Empty unless the view shows this storage's target, or its product.
    VQTMathBox2D ShownBox(const VQTIView_var& view) const
    {
        const VQTIDftView_var draftingView = view;
        const VQTIDftGenView_var generated = draftingView ? draftingView->GetGenView() : nullptr;
        const VQTIDftGenViewLinks_var links = generated ? generated->GetLinks() : nullptr;
        const VQTIDrwResult_var result = view;
        const VQTIHlrView_var shown = links && result ? result->GetResult() : nullptr;
        if (!shown) return {};

        // The null test matters: product_ may be empty, and an unresolved link would otherwise
        // compare equal to it.
        const auto isSource = [&](const VQTBaseUnknown_var& linked) {
            return linked && (linked == shape_.Get() || linked == product_.Get());
        };
        return std::ranges::any_of(links->GetLinkedObjects(), isSource) ? shown->GetBox() : VQTMathBox2D{};
    }

    /// A view has one dimension for each role, whichever generation made it.
    static VQTIDrwDimDimension_var FindOrCreate(const VQTIView_var& view, const std::string& role)
    {
        static constexpr Attribute<std::string> kRole{"GeneratedRole"};
        for (const Ref<Feature>& dimension : Select<Feature>(VQTIDrwDimContainer_var(view)->ListDimensions())) {
            if (dimension->Get(kRole) == role) return dimension;
        }
        const Ref<Feature> made = VQTIDrwAnnotationFactory_var(view)->CreateDimension(VQTDrwDimType::Distance);
        // The role is what later runs search for; without it they would create a second dimension
        // for the same view.
        made->Set(kRole, role);
        made->Set(kAlias, role);
        VQTIDrwDimDimensionMdl_var(made)->SetGenerated(true);
        return made;
    }

    void Generate(const VQTIView_var& view, const std::string& role, const Measurement& measurement)
    {
        const VQTIDrwDimDimension_var dimension = FindOrCreate(view, role);
        const VQTIDrwDimValue_var value = Descend(dimension, VQTIDrwDimDimension::kValue);
        // Leaves before the item is listed, so a dimension that cannot hold a measure is not
        // recorded.
        if (!value) return;

        // Items handed in through SetItems are matched by dimension and keep their frozen mark; a
        // dimension not among them is appended.
        auto item = std::ranges::find_if(items_, [&](const GenDimItem& each) { return each.dimension == dimension; });
        if (item == items_.end()) item = items_.insert(item, {dimension});
        // One that still holds stays where the user has put it.
        if (item->frozen || value->Get(VQTIDrwDimValue::kMeasure) == measurement.value) return;
        // Reached when the measure differs, for example when a width of 100 has become 120, or
        // when a new dimension still lacks its measure.
        ApplyMeasurement(*dimension, measurement);
        AnnounceModified(dimension);
    }

    VQTBaseUnknown_WR shape_;
    VQTBaseUnknown_WR product_;
    GenDimOptions options_;
    std::vector<GenDimItem> items_;
};

class GenerativeSheet final : public FeatureExtension<VQTIGenerativeSheet, VQTIDrwTechnoSpec> {
public:
    int GetViewsPositionMode() const override { return Self().Get(kViewsPositionMode); }
    void SetViewsPositionMode(int mode) override { Self().Set(kViewsPositionMode, mode); }

    List<VQTIGenDimStorage_var> GetStorages() const override
    {
        return Select<VQTIGenDimStorage>(Self().GetChildren(kStorages));
    }

    HRESULT AddStorage(VQTIGenDimStorage* storage) override
    {
        Feature* const feature = As<Feature>(storage);
        return feature ? Self().AppendChild(kStorages, *feature) : E_INVALIDARG;
    }

    void RemoveStorage(VQTIGenDimStorage* storage) override
    {
        Feature* const feature = As<Feature>(storage);
        // The parent test keeps a storage that belongs to another sheet from being removed through
        // this one.
        if (feature && feature->GetParent() == &Self()) feature->Remove();
    }

    List<VQTIPatternMappingTable_var> ListPatternMappingTables() const override
    {
        return Select<VQTIPatternMappingTable>(Self().GetChildren(kPatternMappingTables));
    }

    VQTIPatternMappingTable_var AddPatternMappingTable() override
    {
        return &Self().CreateChild(kPatternMappingTables, kPatternMappingTableType);
    }
};

class PatternMappingTable final : public FeatureExtension<VQTIPatternMappingTable> {
public:
    void AddUser(const IUnknown* areaFill) override { Self().AppendLink(kUsers, areaFill); }
    int CountUsers() const override { return Self().GetLinks(kUsers).Size(); }
};

const LateTypes kTypes{kFeatureType, {kGenDimType, kPatternMappingTableType}};
// Both extensions sit on the same type, which is how one feature answers as the record and as the
// storage.
const ExtensionOf<Generation> kGeneration{kGenDimType};
const ExtensionOf<Storage> kStorage{kGenDimType};
const ExtensionOf<GenerativeSheet> kGenerativeSheet{"Sheet"};
const ExtensionOf<PatternMappingTable> kPatternMappingTable{kPatternMappingTableType};
const DimensionOwnerExtension kDimensionOwners{kViewTypes};

} // namespace
} // namespace vqt

VQTIDrwGenDim_var VQTGenDimEarlyServices::CreateGenDim(VQTIContainer* container)
{
    // Returns null for a container of another implementation. The new feature still has to be
    // given to a sheet through AddStorage before a run can find any views.
    vqt::Container* const features = vqt::As<vqt::Container>(container);
    return features ? &features->CreateFeature(vqt::kGenDimType) : nullptr;
}
