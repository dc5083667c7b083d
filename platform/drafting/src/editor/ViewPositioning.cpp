#include "drafting/ViewPositioning.h"

#include "drafting/Generation.h"
#include "drafting/Sheet.h"
#include "math/Finite.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Feature.h"
#include "model/ModelEvents.h"
#include "model/Session.h"
#include "model/Structure.h"
#include "sketcher/Detail.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace vqt {
namespace {

constexpr std::string_view kPositioningRelationType = "DrwPositioningRelation";
constexpr ChildAttribute kRelation{"PositioningRelation"};
constexpr Attribute<bool> kAligned{"Aligned"};
/// Of the line of alignment, in radians.
constexpr Attribute<double> kDirection{"Direction"};

/// From the reference view to the view; nothing without a reference on the view's own sheet.
std::optional<VQTMathVector2D> OffsetFromReference(const VQTIDftViewMakeUp* makeUp)
{
    const VQTIView_var reference = ReferenceOnSheetOf(makeUp ? makeUp->GetView() : nullptr);
    const VQTIDftViewMakeUp_var anchor = reference ? reference->GetMakeUp() : nullptr;
    if (!anchor) return std::nullopt;
    return makeUp->GetPosition() - anchor->GetPosition();
}

/// The projection fixes the line of a left, right, rear, top or bottom view.
std::optional<double> FixedDirectionOf(DrwViewType type)
{
    switch (type) {
    case DrwViewType::Left:
    case DrwViewType::Right:
    case DrwViewType::Rear: return 0;
    case DrwViewType::Top:
    case DrwViewType::Bottom: return std::numbers::pi / 2;
    default: return std::nullopt;
    }
}

/// Any view whose line its projection does not fix takes the line through the two.
double DirectionOf(DrwViewType type, VQTMathVector2D offset)
{
    return FixedDirectionOf(type).value_or(std::atan2(offset.y, offset.x));
}

/// A section or projection callout, not the view's type, gives the line of sight of a view that it defines.
bool DefinedByCallout(const VQTIView& view)
{
    const VQTIGenerSpec_var generation = view.GetGenerSpec();
    return generation && (generation->GetSection() || generation->GetProjection());
}

/// What the make-up keeps of its positioning link, whether or not the view has a reference.
Feature* RelationIn(const VQTIDftViewMakeUp* makeUp)
{
    Feature* const feature = As<Feature>(makeUp);
    return feature ? feature->GetChild(kRelation) : nullptr;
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

        Feature* const relation = RelationOf(*As<Feature>(makeUp.Get()), *offset);
        if (!relation) return E_FAIL;
        const bool wasAligned = relation->Get(kAligned);
        relation->Set(kAligned, true);
        const double direction = relation->Get(kDirection);
        const VQTMathVector2D across{-std::sin(direction), std::cos(direction)};
        const HRESULT result = makeUp->SetPosition(makeUp->GetPosition() + across * -AstrayBy(*relation, *offset));
        if (FAILED(result)) relation->Set(kAligned, wasAligned);
        AnnounceModified(makeUp);
        return result;
    }

    HRESULT Unlink() override
    {
        const VQTIDftViewMakeUp_var makeUp = View()->GetMakeUp();
        const auto offset = OffsetFromReference(makeUp);
        if (!offset) return E_FAIL;
        Feature* const relation = RelationOf(*As<Feature>(makeUp.Get()), *offset);
        if (!relation) return E_FAIL;
        relation->Set(kAligned, false);
        return S_OK;
    }

private:
    VQTIView_var View() const { return &Self(); }

    /// Empty where a component's make-up, which counts among what the component paints, may not gain one.
    Feature* RelationOf(Feature& makeUp, VQTMathVector2D offset) const
    {
        if (Feature* const existing = makeUp.GetChild(kRelation)) return existing;
        return AddElementWithinBounds(makeUp, [&]() -> Feature& {
            Feature& relation = makeUp.CreateChild(kRelation, kPositioningRelationType);
            relation.Set(kDirection, DirectionOf(View()->GetViewType(), offset));
            return relation;
        });
    }
};

/// Where the sheet shows the middle of what the view's generation gives; its origin for a view that has none.
VQTMathPoint2D MiddleOnSheet(const VQTIView& view)
{
    const VQTIDrwResult_var result = &view;
    const VQTIHlrView_var shown = result ? result->GetResult() : nullptr;
    const VQTMathBox2D box = shown ? shown->GetBox() : VQTMathBox2D{};
    return view.GetMakeUp()->GetTransformation() * (box.IsEmpty() ? VQTMathPoint2D{} : box.low.MidpointTo(box.high));
}

/// The type of view that stands to the front as the view stands to its reference. The front, right, rear and left
/// views each look from a quarter turn further round than the one before, so a view a quarter turn round from its
/// reference stands to it as the right or the left view stands to the front: a rear view taken from a left view lies
/// on its right in the first angle. Any other view stands to its reference as the view wizard puts its type.
DrwViewType TypeAsFromFront(DrwViewType type, DrwViewType reference)
{
    using enum DrwViewType;
    constexpr std::array kRound{Front, Right, Rear, Left};
    const auto view = std::ranges::find(kRound, type);
    const auto from = std::ranges::find(kRound, reference);
    if (view == kRound.end() || from == kRound.end()) return type;
    const auto turns = ((view - from) + std::ssize(kRound)) % std::ssize(kRound);
    return turns % 2 == 1 ? kRound[turns] : type;
}

/// How far an aligned left, right, top, bottom or rear view moves along its line to where the view wizard puts it
/// under the method `to`, when the wizard puts it on the other side of its reference; nothing for a view that stays.
std::optional<VQTMathVector2D> CrossingOf(const VQTIView& view, ProjectionMethod from, ProjectionMethod to)
{
    if (!FixedDirectionOf(view.GetViewType()) || DefinedByCallout(view)) return std::nullopt;
    const Feature* const relation = As<Feature>(PositioningRelationOf(view.GetMakeUp()).Get());
    if (!relation || !relation->Get(kAligned)) return std::nullopt;

    const double direction = relation->Get(kDirection);
    const VQTMathVector2D along{std::cos(direction), std::sin(direction)};
    const DrwViewType type = TypeAsFromFront(view.GetViewType(), view.GetReferenceView()->GetViewType());
    const auto side = [&](ProjectionMethod method) {
        const ViewGridCell cell = GridCellOf(type, method);
        return VQTMathVector2D{double(cell.column), double(cell.row)}.Dot(along);
    };
    if (side(from) * side(to) >= 0) return std::nullopt;
    const VQTMathVector2D apart = MiddleOnSheet(view) - MiddleOnSheet(*view.GetReferenceView());
    return along * (-2 * apart.Dot(along));
}

/// A view that takes another view as its reference, with what its moves work on.
struct Referral {
    /// The view's address when it was read, by which the list finds it again.
    const Feature* key;
    Weak<Feature> view;
    /// Where the view lay when it was read, if anywhere; compared, never followed.
    const Feature* sheet;
    /// What the view's link led to when read, even while that is removed: an undo may bring it back. Compared only
    /// where the link holds the view itself.
    Weak<Feature> reference;
    Weak<Feature> makeUp;
    /// Null until the view is first linked to its reference or unlinked from it.
    Weak<Feature> relation;
};

/// What a view's link leads to, as the views that refer to it are kept: the view itself within a document, and the
/// drawing and number of a view of another drawing, which find it again once that drawing has been closed and opened.
using ReferenceKey = std::variant<const Feature*, std::string>;

std::string AddressKey(std::string_view document, int feature)
{
    return std::string(document).append(1, '\0').append(std::to_string(feature));
}

/// The key of what the view's link leads to, and the view it leads to now if any; a removed view, which an undo may
/// bring back, where no other is linked.
std::optional<std::pair<ReferenceKey, Feature*>> LinkedReferenceOf(const Feature& view)
{
    const std::vector<Link> links = view.GetRawLinks(structure::kReferenceView);
    if (links.empty()) return std::nullopt;
    const auto resolving = std::ranges::find_if(links, [](const Link& link) { return link.Resolve() != nullptr; });
    const Link& link = resolving != links.end() ? *resolving : links.front();
    Feature* const target = resolving != links.end() ? link.Resolve() : link.GetTarget();
    if (const ExternalAddress* const address = link.GetAddress())
        return std::pair(AddressKey(address->documentId, address->featureId), target);
    if (!target) return std::nullopt;
    return std::pair(ReferenceKey(target), target);
}

/// Who refers to each view of a document. The list follows the document's structural changes: each feature that
/// changed is read again with its father and its father's father, so that a view given another reference, linked,
/// unlinked, added, removed, moved to another sheet or brought back by an undo lies where it belongs, and what is
/// asked of it costs what it finds. It is made afresh where the document no longer knows every change since it was
/// last brought up to date.
class ReferringViews : public virtual VQTBaseUnknown {
    VQT_INTERFACE(ReferringViews);

    /// The views of `document` that refer to `reference`, in no particular order, as the document is now: first those
    /// whose link holds the view itself, some of which may have been freed since or may refer to a view that took the
    /// address of a freed reference; then those whose link names the drawing of `reference` and its number.
    std::pair<std::span<const Referral>, std::span<const Referral>> To(const VQTDocument& document,
                                                                       const Feature& reference)
    {
        FollowChanges(document);
        const auto listed = [](const auto& lists, const auto& key) {
            const auto found = lists.find(key);
            return found != lists.end() ? std::span<const Referral>(found->second) : std::span<const Referral>();
        };
        const VQTDocument* const holder = byAddress_.empty() ? nullptr : reference.GetDocument();
        if (!holder) return {listed(byView_, &reference), {}};
        return {listed(byView_, &reference),
                listed(byAddress_, AddressKey(holder->GetIdentifier(), reference.GetId()))};
    }

private:
    struct Place {
        ReferenceKey reference;
        std::size_t index;
    };

    void FollowChanges(const VQTDocument& document)
    {
        const auto changes = madeAt_ ? document.GetStructureChangesSince(*madeAt_) : std::nullopt;
        if (!changes) {
            byView_.clear();
            byAddress_.clear();
            places_.clear();
            for (const Ref<Container>& container : document.ListContainers()) {
                for (const std::string_view type : kViewTypes) {
                    for (Feature* view : container->GetFeaturesOfKind(type)) Read(*view);
                }
            }
        } else {
            for (const StructureChange& change : *changes) {
                if (change.key && std::ranges::find(kReadAgainFor, *change.key) == kReadAgainFor.end()) continue;
                // A change of the view itself, of its make-up or of its relation.
                Feature* changed = change.feature.Get();
                for (int level = 0; changed && level < 3; ++level, changed = changed->GetParent()) Read(*changed);
            }
        }
        madeAt_ = document.GetStructureVersion();
    }

    void Read(Feature& view)
    {
        Forget(&view);
        const auto reference = view.IsNull() ? std::nullopt : LinkedReferenceOf(view);
        if (!reference) return;
        const auto& [key, target] = *reference;
        Feature* const makeUp = view.GetChild(structure::kMakeUp);
        std::vector<Referral>& referring =
            std::visit([&](const auto& by) -> std::vector<Referral>& { return ListsBy(by)[by]; }, key);
        places_.emplace(&view, Place{key, referring.size()});
        referring.push_back(
            {&view, &view, view.GetParent(), target, makeUp, makeUp ? makeUp->GetChild(kRelation) : nullptr});
    }

    void Forget(const Feature* view)
    {
        const auto found = places_.find(view);
        if (found == places_.end()) return;
        const Place place = std::move(found->second);
        places_.erase(found);
        std::visit([&](const auto& by) { TakeOut(ListsBy(by), by, place.index); }, place.reference);
    }

    template <class Key>
    using Lists = std::unordered_map<Key, std::vector<Referral>>;

    Lists<const Feature*>& ListsBy(const Feature*) { return byView_; }
    Lists<std::string>& ListsBy(const std::string&) { return byAddress_; }

    template <class Key>
    void TakeOut(Lists<Key>& lists, const Key& key, std::size_t index)
    {
        const auto listed = lists.find(key);
        std::vector<Referral>& referring = listed->second;
        if (index + 1 != referring.size()) {
            referring[index] = std::move(referring.back());
            places_.at(referring[index].key).index = index;
        }
        referring.pop_back();
        if (referring.empty()) lists.erase(listed);
    }

    /// The links and children that a referral is read from; any other changes it only where a feature is placed.
    static constexpr std::array<AttributeKey, 3> kReadAgainFor{structure::kReferenceView.key, structure::kMakeUp.key,
                                                               kRelation.key};

    std::optional<std::uint64_t> madeAt_;
    /// The views that refer to each view, by the view where their link holds it, and by its drawing and number where
    /// their link names a view of another drawing.
    Lists<const Feature*> byView_;
    Lists<std::string> byAddress_;
    /// Where each view lies in `byView_` or `byAddress_`.
    std::unordered_map<const Feature*, Place> places_;
};

class KeptReferrals final : public Implements<ReferringViews> {};

/// The views that refer to `reference` now, each a live view whose own link names it.
template <class Visit>
void ForEachReferring(ReferringViews& referring, const VQTDocument& document, const Feature& reference, Visit&& visit)
{
    const auto [byView, byAddress] = referring.To(document, reference);
    for (const Referral& referral : byView) {
        // A reference that has been freed leads to no view, even one made later at its address.
        Feature* const view = referral.view.Get();
        if (view && referral.reference.Get() == &reference) visit(*view, referral);
    }
    // A copy of the reference's drawing from another folder has the same identifier and numbers: the link says which
    // of them it leads to.
    for (const Referral& referral : byAddress) {
        Feature* const view = referral.view.Get();
        if (view && view->GetLink(structure::kReferenceView) == &reference) visit(*view, referral);
    }
}

/// The view that `view` follows when that one moves: its reference on the same sheet, if the two are aligned.
const Feature* AlignedLeaderOf(const Feature& view)
{
    const Feature* const reference = view.GetLink(structure::kReferenceView);
    if (!reference || reference->GetParent() != view.GetParent()) return nullptr;
    const Feature* const makeUp = view.GetChild(structure::kMakeUp);
    const Feature* const relation = makeUp ? makeUp->GetChild(kRelation) : nullptr;
    return relation && relation->Get(kAligned) ? reference : nullptr;
}

/// What a change of the projection method works on for one view of a sheet, read in one pass while the view is at
/// hand.
struct Standing {
    /// Along its line, to the other side of its reference; none for a view that stays.
    VQTMathVector2D crossing;
    /// Of the view that it follows, among the sheet's views; none for a view that follows none.
    std::optional<std::size_t> leader;
    Feature* makeUp = nullptr;
    VQTMathPoint2D position;
};

/// How far each of `views` moves when each moves by its own crossing and takes the views that follow it along: by its
/// crossing and those of all the views that it follows.
std::vector<VQTMathVector2D> MovesOf(const std::vector<Standing>& views)
{
    enum class Known : char { Not, OnTheWay, Yes };
    std::vector<VQTMathVector2D> moves(views.size());
    std::vector<Known> known(views.size(), Known::Not);
    // The views from a start up to one whose move is known, that follows none, or that is on the way already.
    std::vector<std::size_t> path;
    std::vector<std::size_t> onPath(views.size());
    for (std::size_t start = 0; start < views.size(); ++start) {
        path.clear();
        std::optional<std::size_t> view = start;
        while (view && known[*view] == Known::Not) {
            known[*view] = Known::OnTheWay;
            onPath[*view] = path.size();
            path.push_back(*view);
            view = views[*view].leader;
        }
        VQTMathVector2D above = view && known[*view] == Known::Yes ? moves[*view] : VQTMathVector2D();
        std::size_t below = path.size();
        if (view && known[*view] == Known::OnTheWay) {
            // A damaged file made these views follow one another round: whichever moves takes all the others along.
            below = onPath[*view];
            above = {};
            for (std::size_t index = below; index < path.size(); ++index) above = above + views[path[index]].crossing;
            for (std::size_t index = below; index < path.size(); ++index) moves[path[index]] = above;
        }
        while (below-- > 0) {
            above = views[path[below]].crossing + above;
            moves[path[below]] = above;
        }
        for (const std::size_t passed : path) known[passed] = Known::Yes;
    }
    return moves;
}

const LateTypes kTypes{kFeatureType, {kPositioningRelationType}};
const ExtensionOf<Relation> kRelationExtension{kPositioningRelationType};
const ExtensionOf<PositioningLink> kLinkExtension(kViewTypes);
const ExtensionOf<KeptReferrals> kReferralsExtension{"VQTDocument"};

} // namespace

VQTIView_var ReferenceOnSheetOf(const VQTIView* view)
{
    const VQTIView_var reference = view ? view->GetReferenceView() : nullptr;
    return reference && reference->GetSheet().Identity() == view->GetSheet().Identity() ? reference : nullptr;
}

VQTIDrwRelation_var PositioningRelationOf(const VQTIDftViewMakeUp* makeUp)
{
    return OffsetFromReference(makeUp) ? RelationIn(makeUp) : nullptr;
}

std::vector<Ref<Feature>> AlignedFollowersOf(const VQTIView* view)
{
    const Feature* const moved = As<Feature>(view);
    const Feature* const sheet = moved ? moved->GetParent() : nullptr;
    const VQTDocument* const document = moved ? moved->GetDocument() : nullptr;
    const Ref<ReferringViews> referring = document;
    // No view refers to a removed one, and views follow one another on a sheet only.
    if (!referring || moved->IsNull() || !Answers<VQTISheet>(sheet)) return {};

    // A view has one reference, so a walk down its followers meets no view twice, unless a damaged file made this
    // view a follower of its own followers.
    std::vector<Ref<Feature>> followers;
    std::vector<const Feature*> leaders{moved};
    std::vector<std::pair<Feature*, Feature*>> led;
    while (!leaders.empty()) {
        const Feature* const leader = leaders.back();
        leaders.pop_back();
        led.clear();
        ForEachReferring(*referring, *document, *leader, [&](Feature& follower, const Referral& referral) {
            const Feature* const relation = referral.relation.Get();
            Feature* const makeUp = referral.makeUp.Get();
            if (&follower == moved || referral.sheet != sheet || !makeUp) return;
            if (relation && !relation->IsNull() && relation->Get(kAligned)) led.emplace_back(&follower, makeUp);
        });
        // In the order in which the views were made, whatever the order of the changes that led here.
        if (led.size() > 1) std::ranges::sort(led, {}, [](const auto& pair) { return pair.first->GetPosition(); });
        for (const auto& [follower, makeUp] : led) {
            leaders.push_back(follower);
            followers.emplace_back(makeUp);
        }
    }
    return followers;
}

bool LeadsRoundTo(const VQTIView* view, const VQTIView* reference)
{
    const Feature* const start = As<Feature>(view);
    const Feature* const target = As<Feature>(reference);
    // A view that no sheet holds yet may take one of another drawing as its reference, so the views that refer to
    // one are those of every open document.
    std::vector<std::pair<const VQTDocument*, Ref<ReferringViews>>> referring;
    for (const VQTDocument_var& document : VQTSession::GetPtrSession()->ListDocuments()) {
        if (Ref<ReferringViews> kept = document) referring.emplace_back(document.Get(), std::move(kept));
    }
    // Up from the reference along the links, and down from the view through the views that refer to it, a step of
    // each in turn: whichever ends first gives the answer, so that a new view at the end of a long chain walks none.
    // A view of no open document is only walked up from.
    const bool down =
        start && std::ranges::any_of(referring, [&](const auto& kept) { return kept.first == start->GetDocument(); });
    std::unordered_set<const Feature*> passed;
    std::vector<const Feature*> below{start};
    for (const Feature* up = target; up; up = up->GetLink(structure::kReferenceView)) {
        if (up == start) return true;
        // Links that lead round without the view, as a damaged file may hold, lead to it no more than an end does.
        if (!passed.insert(up).second) return false;
        if (!down) continue;
        if (below.empty()) return false;
        const Feature* const lower = below.back();
        below.pop_back();
        if (lower == target) return true;
        for (const auto& [document, kept] : referring) {
            ForEachReferring(*kept, *document, *lower,
                             [&](const Feature& follower, const Referral&) { below.push_back(&follower); });
        }
    }
    return false;
}

void LeaveAlignmentIfAstray(const VQTIDftViewMakeUp* makeUp)
{
    // Far below what a sheet shows, far above what placing a view on its line leaves.
    constexpr double kTolerance = 1e-6;
    Feature* const relation = RelationIn(makeUp);
    if (!relation || !relation->Get(kAligned)) return;
    const auto offset = OffsetFromReference(makeUp);
    if (offset && std::abs(AstrayBy(*relation, *offset)) > kTolerance) relation->Set(kAligned, false);
}

void AlignWithNewReference(const VQTIView* view)
{
    const VQTIDftViewMakeUp_var makeUp = view ? view->GetMakeUp() : nullptr;
    Feature* const relation = RelationIn(makeUp);
    if (!relation || !relation->Get(kAligned) || !OffsetFromReference(makeUp)) return;
    if (FAILED(VQTIDbiViewPositioningLink_var(view)->Link())) relation->Set(kAligned, false);
}

void FollowProjectionMethod(const VQTISheet* sheet, ProjectionMethod previous)
{
    if (!sheet || sheet->GetProjectionMethod() == previous) return;
    // Each crossing is measured before any view moves. A view that follows another across then crosses by its own, and
    // so ends as far from its reference as it was. Each position is written once, and none where a file cannot follow.
    const FeatureList views = Select<Feature>(sheet->GetViewList());
    const ProjectionMethod method = sheet->GetProjectionMethod();
    std::vector<Standing> standings(views.Size());
    std::unordered_map<const Feature*, std::size_t> places;
    places.reserve(views.Size());
    std::vector<const Feature*> leaders(views.Size());
    bool anyCrossing = false;
    for (std::size_t index = 0; const Feature* view : views) {
        Standing& standing = standings[index];
        if (const auto crossing = CrossingOf(*VQTIView_var(view), previous, method)) {
            standing.crossing = *crossing;
            anyCrossing = true;
        }
        leaders[index] = AlignedLeaderOf(*view);
        standing.makeUp = view->GetChild(structure::kMakeUp);
        if (standing.makeUp) standing.position = standing.makeUp->Get(structure::kPosition);
        places.emplace(view, index++);
    }
    if (!anyCrossing) return;
    // The view that a view follows lies on the same sheet, and so among the views.
    for (std::size_t index = 0; index < standings.size(); ++index) {
        const auto found = leaders[index] ? places.find(leaders[index]) : places.end();
        if (found != places.end()) standings[index].leader = found->second;
    }

    const std::vector<VQTMathVector2D> moves = MovesOf(standings);
    std::vector<std::pair<Feature*, VQTMathPoint2D>> landings;
    for (std::size_t index = 0; index < standings.size(); ++index) {
        const Standing& standing = standings[index];
        if (!standing.makeUp || moves[index] == VQTMathVector2D()) continue;
        const VQTMathPoint2D landing = standing.position + moves[index];
        if (!AllFinite(landing)) return;
        landings.emplace_back(standing.makeUp, landing);
    }
    // A view crosses along its line, and its reference moves as far as it does besides: it stays aligned.
    for (const auto& [makeUp, landing] : landings) {
        makeUp->Set(structure::kPosition, landing);
        AnnounceModified(makeUp);
    }
}

} // namespace vqt
