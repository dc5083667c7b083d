#include "drafting/ViewPositioning.h"

#include "drafting/Generation.h"
#include "drafting/Sheet.h"
#include "model/Feature.h"
#include "model/ModelEvents.h"

#include <numbers>
#include <unordered_set>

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

/// The projection fixes the line of a left, right, rear, top or bottom view; any other takes the line through the two.
double DirectionOf(DrwViewType type, VQTMathVector2D offset)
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

/// A section or projection callout, not the view's type, gives the line of sight of a view that it defines.
bool DefinedByCallout(const VQTIView& view)
{
    const VQTIGenerSpec_var generation = view.GetGenerSpec();
    return generation && (generation->GetSection() || generation->GetProjection());
}

/// How far the view lies to the left of its line of alignment.
double AstrayBy(const Feature& relation, VQTMathVector2D offset)
{
    return offset.Dot({-std::sin(relation.Get(kDirection)), std::cos(relation.Get(kDirection))});
}

class Relation final : public FeatureExtension<VQTIDrwRelation> {
public:
    bool IsAligned() const override { return Self().Get(kAligned); }

    void FollowPositions() override
    {
        const VQTIDftViewMakeUp_var makeUp = As<VQTIDftViewMakeUp>(Self().GetParent());
        const auto offset = OffsetFromReference(makeUp);
        if (!offset || *offset == VQTMathVector2D()) return;
        // Where its callout's edition has just put the view, it lies on its line of sight.
        const VQTIView_var view = makeUp->GetView();
        Self().Set(kDirection, DefinedByCallout(*view) ? std::atan2(offset->y, offset->x)
                                                       : DirectionOf(view->GetViewType(), *offset));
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
        const double direction = relation.Get(kDirection);
        const VQTMathVector2D across{-std::sin(direction), std::cos(direction)};
        const HRESULT result = makeUp->SetPosition(makeUp->GetPosition() + across * -AstrayBy(relation, *offset));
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
        relation.Set(kDirection, DirectionOf(View()->GetViewType(), offset));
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

std::vector<VQTIDftViewMakeUp_var> AlignedFollowersOf(const VQTIView* view)
{
    const VQTISheet_var sheet = view ? view->GetSheet() : nullptr;
    if (!sheet) return {};
    const List<VQTIView_var> views = Select<VQTIView>(sheet->GetViewList());

    // A damaged file may hold views that are each other's reference.
    std::unordered_set<const IUnknown*> reached{view->GetImpl()};
    std::vector<VQTIDftViewMakeUp_var> followers;
    std::vector<VQTIView_var> leaders{view};
    while (!leaders.empty()) {
        const VQTIView_var leader = leaders.back();
        leaders.pop_back();
        for (const VQTIView_var& candidate : views) {
            if (candidate->GetReferenceView().Identity() != leader.Identity()) continue;
            const VQTIDrwRelation_var relation = PositioningRelationOf(candidate->GetMakeUp());
            if (!relation || !relation->IsAligned() || !reached.insert(candidate->GetImpl()).second) continue;
            followers.push_back(candidate->GetMakeUp());
            leaders.push_back(candidate);
        }
    }
    return followers;
}

void LeaveAlignmentIfAstray(const VQTIDftViewMakeUp* makeUp)
{
    // Far below what a sheet shows, far above what placing a view on its line leaves.
    constexpr double kTolerance = 1e-6;
    Feature* const relation = As<Feature>(makeUp) ? As<Feature>(makeUp)->GetChild(kRelation) : nullptr;
    const auto offset = OffsetFromReference(makeUp);
    if (!relation || !offset || !relation->Get(kAligned)) return;
    if (std::abs(AstrayBy(*relation, *offset)) > kTolerance) relation->Set(kAligned, false);
}

} // namespace vqt
