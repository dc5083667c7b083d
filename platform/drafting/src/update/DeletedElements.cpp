#include "drafting/DeletedElements.h"

#include "drafting/Generation.h"
#include "frame/CutCopyPaste.h"
#include "model/Feature.h"
#include "visualisation/VisProperties.h"

namespace vqt {
namespace {

constexpr std::string_view kTableType = "GMETable";
constexpr std::string_view kEntryType = "GMEEntry";

constexpr Attribute<bool> kDeleted{"Deleted"};

class Deletion final : public FeatureExtension<VQTIGenDrwDelete, VQTICutAndPastable> {
public:
    bool IsDeleted() const override { return Self().Get(kDeleted); }

    void Delete() override
    {
        Feature* const result = Self().GetParent();
        if (!result || IsDeleted()) return;
        Feature* table = result->GetChild(kGeneratedElementTable);
        if (!table) table = &result->CreateChild(kGeneratedElementTable, kTableType);
        table->CreateChild(kGeneratedElementEntries, kEntryType).Set(kDeletedByUser, true);
        Mark(true);
    }

    void ResetDeletion() override { Mark(false); }
    void Cut() override { Delete(); }
    bool IsCut() const override { return IsDeleted(); }

private:
    void Mark(bool deleted)
    {
        Self().Set(kDeleted, deleted);
        VQTVisPropertiesValues values = StoredVisProperties(this, VQTVisGeomType::Global);
        values.SetShowAttr(deleted ? VQTShowAttribut::NoShow : VQTShowAttribut::Show);
        StoreVisProperties(this, VQTVisGeomType::Global, values);
        AnnounceVisProperty(this, VQTVisPropertyType::Show);
        // A deleted edge counts as removed for whoever holds it, such as the editor's sets.
        if (deleted) Feature::CountRemoval();
    }
};

const LateTypes kTypes{kFeatureType, {kTableType, kEntryType}};
const ExtensionOf<Deletion> kDeletion{"VQTEarlyGenPoint", "VQTEarlyGenItem"};

} // namespace

List<VQTIGenDrwDelete_var> GeneratedElementsOf(const IUnknown* view)
{
    const VQTIDrwResult_var generated = view;
    const Ref<Feature> result = generated ? generated->GetResult() : nullptr;
    return result ? Select<VQTIGenDrwDelete>(result->GetChildren()) : List<VQTIGenDrwDelete_var>();
}

} // namespace vqt
