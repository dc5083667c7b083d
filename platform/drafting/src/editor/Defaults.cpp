/*
 * Keeps one record per exact element type in a default container, holding the plain attribute
 * values of the element last recorded for it. Record writes it, and the lookups find it again by
 * the type name stored on it. A record takes the reserve mode in force when it is written, so
 * SetRecordingInReserve has to come before Record and leaves earlier records as they are.
 */
#include "drafting/Defaults.h"

#include "drafting/Drawing.h"
#include "model/Container.h"

namespace vqt {
namespace {

constexpr std::string_view kDefaultType = "DrwDefault";
constexpr Attribute<std::string> kElementType{"DefaultFor"};
constexpr Attribute<bool> kInReserve{"InReserve"};

class Defaults final : public ContainerExtension<VQTIDrwDefaultContainer> {
public:
    HRESULT Record(VQTIDrwDefault* element) override
    {
        const Feature* const source = As<Feature>(element);
        if (!source) return E_INVALIDARG;
        // A second element of a type replaces the first instead of merging with it, so no value
        // that the new one lacks lingers.
        if (Feature* const earlier = Find(source->IsA())) earlier->Remove();

        Feature& record = Self().CreateFeature(kDefaultType);
        for (const auto& [key, value] : source->GetSlots()) {
            // Links and children stay behind, so the record neither points to the source's
            // neighbours nor shares its parts.
            const bool isLink = std::holds_alternative<Links>(value) || std::holds_alternative<Children>(value);
            if (!isLink) record.SetValue(key, value);
        }
        // Written after the copy, so that these two win over slots of the same keys in the source.
        record.Set(kElementType, source->IsA());
        record.Set(kInReserve, inReserve_);
        return S_OK;
    }

    VQTISpecObject_var GetDefault(std::string_view type) const override { return Find(type); }

    void SetRecordingInReserve(bool on) override { inReserve_ = on; }

    bool IsInReserve(std::string_view type) const override
    {
        const Feature* const record = Find(type);
        return record && record->Get(kInReserve);
    }

private:
    Feature* Find(std::string_view type) const
    {
        for (Feature* record : Self().GetFeatures()) {
            if (record->Get(kElementType) == type) return record;
        }
        return nullptr;
    }

    bool inReserve_ = false;
};

class Defaultable final : public Implements<VQTIDrwDefault> {};

const LateTypes kTypes{kFeatureType, {kDefaultType}};
const ExtensionOf<Defaults> kDefaults{"VQTDrwDefaultCont"};
const ExtensionOf<Defaultable> kDefaultable{"DrwAnnotation", "View"};

} // namespace
} // namespace vqt
