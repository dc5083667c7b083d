/*
 * Keeps the data version of views and definitions, and the profile that a detail takes over from
 * its parent view. A section's record is worked out from its definition whenever it is asked for,
 * while a detail's is read from attributes that RecordParentProfile stored. A detail of a detail
 * therefore passes on the record of the first, which must have been stored before.
 */
#include "drafting/CalloutKinds.h"
#include "drafting/Generation.h"
#include "drafting/ModelToolboxes.h"
#include "model/Feature.h"

namespace vqt {
namespace {

// A feature with no stored version counts as current.
constexpr Attribute<int> kVersion{"DataVersion", DataVersion::kCurrent};

// These three form one record and are written and read together.
constexpr Attribute<std::vector<VQTMathPoint>> kParentPoints{"ParentProfilePoints"};
constexpr Attribute<ProfileRecord::Kind> kParentKind{"ParentProfileKind"};
constexpr Attribute<VQTMathVector> kParentDirection{"ParentProfileDirection", {1, 0, 0}};

class Version final : public FeatureExtension<VQTIDftGenVersion> {
public:
    int GetVersion() const override { return Self().Get(kVersion); }
    void SetVersion(int version) override { Self().Set(kVersion, version); }
};

const ExtensionOf<Version> kVersionExtension{"Section", "Projection", "Detail", kHlrViewType};

// Compares the first and last segments only. Points (0,0,0), (10,0,0), (10,5,0), (20,5,0) start
// and end in the same direction, so they are Offset; ending at (10,5,0) they turn by 90 degrees
// and are Aligned.
ProfileRecord::Kind KindOf(const std::vector<VQTMathPoint>& points)
{
    if (points.size() < 3) return ProfileRecord::Kind::Offset;
    const double turn = (points[1] - points[0]).GetAngleTo(points.back() - points[points.size() - 2]);
    return turn > GetDrwTolerance(DrwTolerance::Angle) ? ProfileRecord::Kind::Aligned : ProfileRecord::Kind::Offset;
}

} // namespace

int DataVersionOf(const IUnknown* object)
{
    const VQTIDftGenVersion_var versioned = object;
    // 0 marks an object that keeps no version at all.
    return versioned ? versioned->GetVersion() : 0;
}

ProfileRecord ProfileRecordOf(const VQTIGenerSpec& view)
{
    if (const VQTISection_var section = view.GetSection()) {
        const std::vector<VQTMathPoint> points = section->GetProfilePoints();
        // A section without a direction gets the same fallback as a detail that has none stored.
        return {points, KindOf(points), section->GetDirection().value_or(kParentDirection.fallback)};
    }
    const Ref<Feature> detail = view.GetDetail();
    if (!detail) return {};
    return {detail->Get(kParentPoints), detail->Get(kParentKind), detail->Get(kParentDirection)};
}

void RecordParentProfile(const VQTIGenerSpec& view)
{
    const VQTIDetail_var detail = view.GetDetail();
    const VQTIGenerSpec_var parent = detail ? detail->GetCalloutView() : nullptr;
    // Without a parent view, what was recorded earlier stays.
    if (!parent) return;
    const ProfileRecord record = ProfileRecordOf(*parent);
    const Ref<Feature> feature = detail;
    feature->Set(kParentPoints, record.points);
    feature->Set(kParentKind, record.kind);
    feature->Set(kParentDirection, record.direction);
}

} // namespace vqt
