#include "drafting/CalloutKinds.h"
#include "drafting/Generation.h"
#include "model/Feature.h"

namespace vqt {
namespace {

constexpr Attribute<int> kVersion{"DataVersion", DataVersion::kCurrent};

constexpr Attribute<std::vector<VQTMathPoint>> kParentPoints{"ParentProfilePoints"};
constexpr Attribute<int> kParentKind{"ParentProfileKind"};
constexpr Attribute<VQTMathVector> kParentDirection{"ParentProfileDirection", {1, 0, 0}};

class Version final : public FeatureExtension<VQTIDftGenVersion> {
public:
    int GetVersion() const override { return Self().Get(kVersion); }
    void SetVersion(int version) override { Self().Set(kVersion, version); }
};

const ExtensionOf<Version> kVersionExtension{"Section", "Projection", "Detail", kHlrViewType};

} // namespace

int DataVersionOf(const IUnknown* object)
{
    const VQTIDftGenVersion_var versioned = object;
    return versioned ? versioned->GetVersion() : 0;
}

ProfileRecord ProfileRecordOf(const VQTIGenerSpec& view)
{
    if (const VQTISection_var section = view.GetSection())
        return {section->GetProfilePoints(), 0, section->GetDirection().value_or(kParentDirection.fallback)};
    const Ref<Feature> detail = view.GetDetail();
    if (!detail) return {};
    return {detail->Get(kParentPoints), detail->Get(kParentKind), detail->Get(kParentDirection)};
}

void RecordParentProfile(const VQTIGenerSpec& view)
{
    const VQTIDetail_var detail = view.GetDetail();
    const VQTIGenerSpec_var parent = detail ? detail->GetCalloutView() : nullptr;
    if (!parent) return;
    const ProfileRecord record = ProfileRecordOf(*parent);
    const Ref<Feature> feature = detail;
    feature->Set(kParentPoints, record.points);
    feature->Set(kParentKind, record.kind);
    feature->Set(kParentDirection, record.direction);
}

} // namespace vqt
