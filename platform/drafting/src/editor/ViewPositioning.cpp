#include "drafting/ViewPositioning.h"

#include "model/Feature.h"
#include "model/ModelEvents.h"

#include <numbers>

namespace vqt {
namespace {

constexpr std::string_view kPositioningRelationType = "DrwPositioningRelation";
constexpr ChildAttribute kRelation{"PositioningRelation"};
constexpr Attribute<bool> kAligned{"Aligned"};
/// Of the line of alignment, in radians.
constexpr Attribute<double> kDirection{"Direction"};

/// From the reference view to the view; nothing without a reference.
std::optional<VQTMathVector2D> OffsetFromReference(const VQTIDftViewMakeUp* makeUp)
{
    const VQTIView_var view = makeUp ? makeUp->GetView() : nullptr;
    const VQTIView_var reference = view ? view->GetReferenceView() : nullptr;
    const VQTIDftViewMakeUp_var anchor = reference ? reference->GetMakeUp() : nullptr;
    if (!anchor) return std::nullopt;
    return makeUp->GetPosition() - anchor->GetPosition();
}

double FirstDirection(DrwViewType type, VQTMathVector2D offset)
{
    switch (type) {
    case DrwViewType::Left:
    case DrwViewType::Right:
    case DrwViewType::Rear: return 0;
    case DrwViewType::Top:
    case DrwViewType::Bottom: return std::numbers::pi / 2;
    default: return std::atan2(offset.y, offset.x);
    }
}

class Relation final : public FeatureExtension<VQTIDrwRelation> {
public:
    bool IsAligned() const override { return Self().Get(kAligned); }

    void FollowPositions() override
    {
        const auto offset = OffsetFromReference(As<VQTIDftViewMakeUp>(Self().GetParent()));
        if (offset && *offset != VQTMathVector2D()) Self().Set(kDirection, std::atan2(offset->y, offset->x));
    }
};

class PositioningLink final : public FeatureExtension<VQTIDbiViewPositioningLink> {
public:
    VQTIView_var GetReference() const override { return View()->GetReferenceView(); }

    HRESULT Link() override
    {
        const VQTIDftViewMakeUp_var makeUp = View()->GetMakeUp();
        const auto offset = OffsetFromReference(makeUp);
        if (!offset) return E_FAIL;

        Feature& relation = RelationOf(*As<Feature>(makeUp.Get()), *offset);
        relation.Set(kAligned, true);
        const VQTMathVector2D across{-std::sin(relation.Get(kDirection)), std::cos(relation.Get(kDirection))};
        const double astray = offset->x * across.x + offset->y * across.y;
        const HRESULT result = makeUp->SetPosition(makeUp->GetPosition() + across * -astray);
        AnnounceModified(makeUp);
        return result;
    }

    HRESULT Unlink() override
    {
        const VQTIDftViewMakeUp_var makeUp = View()->GetMakeUp();
        const auto offset = OffsetFromReference(makeUp);
        if (!offset) return E_FAIL;
        RelationOf(*As<Feature>(makeUp.Get()), *offset).Set(kAligned, false);
        return S_OK;
    }

private:
    VQTIView_var View() const { return &Self(); }

    Feature& RelationOf(Feature& makeUp, VQTMathVector2D offset) const
    {
        if (Feature* const existing = makeUp.GetChild(kRelation)) return *existing;
        Feature& relation = makeUp.CreateChild(kRelation, kPositioningRelationType);
        relation.Set(kDirection, FirstDirection(View()->GetViewType(), offset));
        return relation;
    }
};

const LateTypes kTypes{kFeatureType, {kPositioningRelationType}};
const ExtensionOf<Relation> kRelationExtension{kPositioningRelationType};
const ExtensionOf<PositioningLink> kLinkExtension(kViewTypes);

} // namespace

VQTIDrwRelation_var PositioningRelationOf(const VQTIDftViewMakeUp* makeUp)
{
    const Feature* const feature = As<Feature>(makeUp);
    return feature && OffsetFromReference(makeUp) ? feature->GetChild(kRelation) : nullptr;
}

} // namespace vqt
