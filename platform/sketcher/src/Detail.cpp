#include "sketcher/Detail.h"

#include "math/Finite.h"
#include "model/Container.h"
#include "model/Document.h"
#include "model/Persistency.h"
#include "model/Undo.h"
#include "sketcher/Sketch.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace vqt {
namespace {

constexpr ChildAttribute kDittos{"Dittos"};
constexpr LinkAttribute kDetail{"Detail"};
constexpr Attribute<VQTMathTransformation2D> kMatrix{"Matrix"};

/// Whether `detail` is `sketch`, or shows it through dittos at any depth.
bool Shows(const Feature& detail, const Feature* sketch)
{
    std::vector<const Feature*> pending{&detail};
    std::unordered_set<const Feature*> seen{&detail};
    while (!pending.empty()) {
        const Feature* const next = pending.back();
        pending.pop_back();
        if (next == sketch) return true;
        for (const Feature* ditto : next->GetChildren(kDittos)) {
            const Feature* const shown = ditto->GetLink(kDetail);
            if (shown && seen.insert(shown).second) pending.push_back(shown);
        }
    }
    return false;
}

// Only the kinds of these types answer `VQTI2DDetail` and `VQTI2DDitto`. Telling a type is much cheaper than looking
// up an interface, and the measures below tell every feature that they pass.

bool IsDetail(const Feature* feature)
{
    static const VQTMetaClass* const type = fct_FindMetaObject(kDetailType);
    return feature && feature->GetMetaObject()->IsAKindOf(type);
}

bool IsDitto(const Feature* feature)
{
    static const VQTMetaClass* const type = fct_FindMetaObject(kDittoType);
    return feature && feature->GetMetaObject()->IsAKindOf(type);
}

/// Calls `visit` with each child of `feature`, in the order of `Feature::GetChildren`, without making that list: a
/// component may hold many thousands of elements, and is passed at every instance that it gains.
template <class Visit>
void ForEachChild(const Feature& feature, Visit visit)
{
    for (const Feature::Slot& slot : feature.GetSlots()) {
        const auto* const children = std::get_if<Children>(&slot.value);
        if (!children) continue;
        for (const Link& link : children->links) {
            if (const Feature* const child = link.Resolve()) visit(child);
        }
    }
}

/// What `feature` counts for where a component holds it: itself and every feature below it other than an instance.
std::int64_t ElementsWithin(const Feature& feature)
{
    std::int64_t elements = 0;
    std::vector<const Feature*> pending{&feature};
    while (!pending.empty()) {
        const Feature* const next = pending.back();
        pending.pop_back();
        ++elements;
        ForEachChild(*next, [&](const Feature* child) {
            if (!IsDitto(child)) pending.push_back(child);
        });
    }
    return elements;
}

/// How far the instances within a feature unfold: the levels of instances within instances, all of them, and all the
/// elements that they and the feature paint.
struct Nesting {
    int depth = 0;
    int instances = 0;
    std::int64_t elements = 0;
    /// How many of the instances within the feature, outside any other, reach each level: what tells the depth once
    /// one of them has gone.
    std::array<int, kMaxNestingDepth + 2> reaching{};

    /// Counts `count` more instances, or fewer, that reach `level`; false where fewer would be counted than there
    /// are.
    bool Reach(int level, int count)
    {
        int& reached = reaching[std::clamp(level, 0, kMaxNestingDepth + 1)];
        reached += count;
        if (reached < 0) return false;
        if (count > 0) depth = std::max(depth, level);
        while (depth > 0 && reaching[std::min(depth, kMaxNestingDepth + 1)] == 0) --depth;
        return true;
    }

    /// Takes away what `gone` counted within it; false where it did not count that much.
    bool Lose(const Nesting& gone)
    {
        instances -= gone.instances;
        elements -= gone.elements;
        for (int level = 0; level < std::ssize(reaching); ++level) {
            if (gone.reaching[level] && !Reach(level, -gone.reaching[level])) return false;
        }
        return instances >= 0 && elements >= 0;
    }
};

/// The sheet on which `feature` lies, the feature just below the drawing, if no component or instance holds it; else
/// empty. Only there does what it unfolds to count in the sheet's total.
const Feature* SheetOnTopOf(const Feature& feature)
{
    const Feature* sheet = &feature;
    for (const Feature* above = feature.GetParent(); above && above->GetParent(); above = above->GetParent()) {
        if (IsDitto(above) || IsDetail(above)) return nullptr;
        sheet = above;
    }
    return sheet;
}

/// The detail that `ditto` shows, if it lies in the ditto's own document. An instance of a component of another
/// drawing counts as one instance with nothing within: that component is measured in its own drawing, so that a
/// drawing is measured the same way whatever other drawings are open.
const Feature* ShownDetail(const Feature* detail, const Feature& ditto)
{
    return IsDetail(detail) && detail->GetDocument() == ditto.GetDocument() ? detail : nullptr;
}

bool HoldsUnfolding(const Feature& feature);

/// What a feature, with every feature below it, takes from what counts it as it goes: each instance among them,
/// outside any other, with what it unfolds to, and each other feature as one element; and what those instances paint.
struct Going {
    Nesting nesting;
    std::int64_t painted = 0;
};

/// What a document keeps for the measure of its components: its instances by the detail that each shows, and the
/// nesting last measured of its details and instances. The index takes in the instances made or linked anew since it
/// last looked; what was measured holds until a change reaches what it was measured of.
class NestingLedger : public virtual VQTBaseUnknown {
    VQT_INTERFACE(NestingLedger);

public:
    void Refresh(const VQTDocument& document)
    {
        if (version_ == document.GetStructureVersion()) return;
        expected_.reset();
        aliases_.clear();
        const std::optional<std::span<const StructureChange>> changes =
            version_ ? document.GetStructureChangesSince(*version_) : std::nullopt;
        if (!changes) {
            // Where the document no longer knows what changed, the stamps of the features tell whether anything that
            // was measured can have changed: a new name, or a feature made that lies nowhere yet, changes no measure;
            // nor does what changes only beside what was measured.
            if (placed_ != document.GetPlacementVersion() && !AllStayed()) ForgetAll();
            instances_.clear();
            unlinked_.clear();
            seen_.clear();
        }
        for (Weak<Feature>& waiting : std::exchange(unlinked_, {})) {
            if (Feature* const ditto = waiting.Get(); ditto && !ditto->IsNull()) IndexMade(*ditto);
        }
        for (const Ref<Container>& container : document.ListContainers()) {
            auto& [seen, made] = seen_[container.Get()];
            if (seen.Get() != container.Get()) made = 0;
            seen = container.Get();
            for (Feature* ditto : container->GetFeaturesOfKindSince(kDittoType, made)) IndexMade(*ditto);
        }
        if (changes) Follow(*changes);
        Seen(document);
    }

    /// Takes in the detail that `ditto` shows now. What it showed before stays in the index, which passes on only what
    /// holds, and so needs nothing new after an undo.
    void Index(Feature& ditto)
    {
        if (const Feature* const detail = ShownDetail(ditto.GetLink(kDetail), ditto))
            instances_[detail].emplace_back(&ditto);
    }

    /// Calls `visit` once with each instance that shows `detail` now. Entries that no longer hold are let go on the
    /// way: only an undo or a redo, after which the index is made anew, brings a removed instance back.
    template <class Visit>
    void ForEachInstanceOf(const Feature* detail, Visit visit) const
    {
        const auto found = instances_.find(detail);
        if (found == instances_.end()) return;
        std::unordered_set<const Feature*> listed;
        std::erase_if(found->second, [&](const Weak<Feature>& entry) {
            const Feature* const ditto = entry.Get();
            return !ditto || ditto->IsNull() || ShownDetail(ditto->GetLink(kDetail), *ditto) != detail ||
                   !listed.insert(ditto).second;
        });
        for (const Weak<Feature>& entry : found->second) visit(entry.Get());
    }

    const Nesting* Within(const Feature& detail) const
    {
        const auto found = within_.find(&detail);
        return found != within_.end() ? &found->second : nullptr;
    }

    /// An instance without copies of its own unfolds as its detail does, and is not kept apart.
    std::optional<Nesting> Unfolded(const Feature& ditto) const
    {
        if (!ditto.Has(kOwnElements.key)) {
            const Feature* const detail = ShownDetail(ditto.GetLink(kDetail), ditto);
            const Nesting* const within = detail ? Within(*detail) : nullptr;
            return within ? std::optional(*within) : detail ? std::nullopt : std::optional(Nesting());
        }
        const auto found = unfolded_.find(&ditto);
        return found != unfolded_.end() ? std::optional(found->second) : std::nullopt;
    }

    /// What the components and instances on `sheet` paint in all, if it is known.
    std::optional<std::int64_t> Painted(const Feature& sheet) const
    {
        const auto found = painted_.find(&sheet);
        return found != painted_.end() ? std::optional(found->second) : std::nullopt;
    }

    /// `made` has been added to the document, or shows another detail, as measured, and is within the bounds with
    /// everything else that was.
    template <class Measured, class Totals>
    void Record(Feature& made, const Measured& within, const Measured& unfolded, const Totals& painted)
    {
        for (const auto& [sheet, total] : painted) {
            painted_[sheet] = total;
            Keep(*sheet);
        }
        for (const auto& [feature, measured] : within) {
            if (!measured || !IsDetail(feature)) continue;
            within_[feature] = *measured;
            Keep(*feature);
        }
        for (const auto& [feature, measured] : unfolded) {
            if (!measured || !feature->Has(kOwnElements.key)) continue;
            unfolded_[feature] = *measured;
            Keep(*feature);
        }
        Index(made);
        Seen(*made.GetDocument());
    }

    /// What `removed`, with every feature below it, takes from what counts it as it goes, where all of that is known.
    std::optional<Going> Takes(const Feature& removed) const
    {
        Going going;
        std::vector<std::pair<const Feature*, bool>> pending{{&removed, false}};
        while (!pending.empty()) {
            const auto [next, withinInstance] = pending.back();
            pending.pop_back();
            if (IsDetail(next)) return std::nullopt;
            if (!withinInstance && IsDitto(next)) {
                const std::optional<Nesting> unfolded = Unfolded(*next);
                if (!unfolded) return std::nullopt;
                going.nesting.instances += unfolded->instances + 1;
                going.nesting.elements += unfolded->elements;
                going.nesting.Reach(unfolded->depth + 1, 1);
                going.painted += unfolded->elements;
            } else if (!withinInstance) {
                ++going.nesting.elements;
            }
            const bool below = withinInstance || IsDitto(next);
            ForEachChild(*next, [&](const Feature* child) { pending.emplace_back(child, below); });
        }
        return going;
    }

    /// `going` has just left `holder`, a component or a sheet beside every component, as `Takes` found it, and
    /// nothing else has changed since the ledger last looked. What it kept of a component and of its sheet loses that;
    /// what shows the component, at any depth, is measured anew when next asked.
    void Removed(const Feature& holder, const Going& going, std::span<const Ref<Feature>> features)
    {
        for (const Ref<Feature>& feature : features) unfolded_.erase(feature.Get());
        if (IsDetail(&holder)) {
            Subtract(holder, going.nesting);
        } else if (const auto kept = painted_.find(&holder); kept != painted_.end()) {
            kept->second -= going.painted;
        }
        Seen(*holder.GetDocument());
    }

    /// Whether anything measured is kept.
    bool KeepsAny() const { return !within_.empty() || !unfolded_.empty() || !painted_.empty(); }

    /// `moved`, with `elements` features that hold no instance or component, is about to become a child of `holder`
    /// as measured, leaving the component `left`, if any. Where the next change is that move and nothing else, the
    /// ledger takes it in as it takes in what it records.
    template <class Measured, class Totals>
    void Expect(const Feature& moved, const Feature& holder, const Feature* left, std::int64_t elements,
                const Measured& within, const Measured& unfolded, const Totals& painted)
    {
        const VQTDocument& document = *moved.GetDocument();
        expected_ = Move{.moved = const_cast<Feature*>(&moved),
                         .holder = &holder,
                         .left = left,
                         .elements = elements,
                         .hadParent = moved.GetParent() != nullptr,
                         .structure = document.GetStructureVersion(),
                         .placement = document.GetPlacementVersion(),
                         .within = {within.begin(), within.end()},
                         .unfolded = {unfolded.begin(), unfolded.end()},
                         .painted = {painted.begin(), painted.end()}};
    }

    /// `moved` has just become a child of `holder`. Where that is the move last measured, and nothing else has
    /// changed since, the ledger takes it in as it takes in what it records.
    void Moved(const Feature& holder, const Feature& moved)
    {
        const std::optional<Move> move = std::exchange(expected_, std::nullopt);
        const VQTDocument* const document = moved.GetDocument();
        if (!move || !document || move->moved.Get() != &moved || move->holder != &holder || !move->Happened(*document))
            return;
        Record(*move->moved.Get(), move->within, move->unfolded, move->painted);
        if (move->left) {
            Subtract(*move->left, Nesting{.elements = move->elements});
            Seen(*document);
        }
    }

    /// `stem`.N with the smallest N that no instance in `holder` has as its alias, as `UnusedAlias` would give it;
    /// it is then taken.
    std::string TakeAlias(const Feature& holder, std::string_view stem)
    {
        // A few instances are passed more quickly than they are kept.
        constexpr std::size_t kFew = 32;
        const auto* const held = std::get_if<Children>(&holder.GetValue(kDittos.key));
        if (!aliases_.contains(&holder) && (!held || held->links.size() < kFew))
            return UnusedAlias(stem, holder.GetChildren(kDittos));
        const auto [names, fresh] = aliases_.try_emplace(&holder);
        auto& [used, last] = names->second;
        if (fresh) {
            for (const Feature* sibling : holder.GetChildren(kDittos)) used.insert(sibling->Get(kAlias));
        }
        int& number = last[std::string(stem)];
        std::string alias;
        do {
            alias = std::string(stem) + '.' + std::to_string(++number);
        } while (used.contains(alias));
        used.insert(alias);
        return alias;
    }

private:
    /// The aliases of the instances in a holder, and the last number given with each stem.
    struct Aliases {
        std::unordered_set<std::string> used;
        std::unordered_map<std::string, int> last;
    };

    void Seen(const VQTDocument& document)
    {
        version_ = document.GetStructureVersion();
        placed_ = document.GetPlacementVersion();
        seenChange_ = Feature::GetLatestChange();
    }

    /// Takes note of the feature just below the top that holds `kept`, such as its sheet: what the ledger keeps of a
    /// feature depends on what lies below it, and on components that it keeps too.
    void Keep(const Feature& kept)
    {
        const Feature* root = &kept;
        while (root->GetParent() && root->GetParent()->GetParent()) root = root->GetParent();
        roots_.try_emplace(root, const_cast<Feature*>(root));
    }

    /// Whether nothing has changed below any feature that holds what the ledger keeps, since it last looked. Asked
    /// only of a change that the ledger was not told of.
    bool AllStayed() const
    {
        return std::ranges::all_of(roots_, [this](const auto& entry) {
            const Feature* const root = entry.second.Get();
            return root && root->GetLastChange() <= seenChange_;
        });
    }

    /// What was kept of `detail` and of its sheet loses `elements`; what shows it is measured anew.
    void Subtract(const Feature& detail, const Nesting& going)
    {
        const Feature* const sheet = SheetOnTopOf(detail);
        if (const auto kept = within_.find(&detail); kept != within_.end() && !kept->second.Lose(going)) {
            within_.erase(kept);
            painted_.erase(sheet);
        }
        if (const auto kept = painted_.find(sheet); kept != painted_.end()) kept->second -= going.elements;
        ForgetWhatShows(detail);
    }

    void ForgetAll()
    {
        within_.clear();
        unfolded_.clear();
        painted_.clear();
        roots_.clear();
    }

    /// Takes in changes that the ledger was not told of: each drops only what was measured of what holds the changed
    /// feature, and what shows that. An undo or a redo is followed in the same way, an instance it brings back or
    /// links anew taken into the index.
    void Follow(std::span<const StructureChange> changes)
    {
        for (const StructureChange& change : changes) {
            Feature* const feature = change.feature.Get();
            if (IsDitto(feature) && !feature->IsNull()) Index(*feature);
        }
        if (!KeepsAny()) return;
        std::unordered_set<const Feature*> sheets;
        std::unordered_set<const Feature*> touched;
        bool movedUnfolding = false;
        bool lost = false;
        for (const StructureChange& change : changes) {
            const Feature* const feature = change.feature.Get();
            lost = lost || !feature;
            if (!feature || (change.key && !Counts(*feature, *change.key))) continue;
            // A sheet's total changes where an instance or a component comes or goes. What is placed, or taken out,
            // may leave a father that is known only by a change of its own, a change of its children.
            if (!change.key)
                movedUnfolding = movedUnfolding || IsDitto(feature) || IsDetail(feature) || HoldsUnfolding(*feature);
            if (!Touch(*feature, touched) && change.key) sheets.insert(SheetOnTopOf(*feature));
        }
        if (lost) return ForgetAll();
        if (!movedUnfolding) return;
        for (const Feature* sheet : sheets) painted_.erase(sheet);
    }

    /// Whether a change of `key` in `feature` can alter a measure: what it holds below it, which instance shows what,
    /// and which element an own copy stands for. An undo can take an attribute back to nothing, such as the children
    /// of a kind that a feature gained its first of, so an attribute that holds nothing now may have held them.
    static bool Counts(const Feature& feature, AttributeKey key)
    {
        const AttributeValue& value = feature.GetValue(key);
        return key == kDetail.key || key == kOriginalElement.key || std::holds_alternative<std::monostate>(value) ||
               std::holds_alternative<Children>(value);
    }

    /// Drops what was measured of every component and instance that is `feature` or holds it, and of what shows them,
    /// and the total of the sheet on which the outermost lies; false where none is or holds it. What is `touched`
    /// already, and so all that holds it, is passed once.
    bool Touch(const Feature& feature, std::unordered_set<const Feature*>& touched)
    {
        bool held = false;
        const Feature* sheet = &feature;
        for (const Feature* above = &feature; above; above = above->GetParent()) {
            if ((IsDetail(above) || IsDitto(above)) && !touched.insert(above).second) return true;
            if (IsDetail(above)) {
                within_.erase(above);
                ForgetWhatShows(*above);
                held = true;
            } else if (IsDitto(above)) {
                unfolded_.erase(above);
                held = true;
            }
            if (above->GetParent()) sheet = above;
        }
        if (held) painted_.erase(sheet);
        return held;
    }

    /// Drops what the ledger keeps of the instances of `detail`, of the components and sheets that hold them, and so
    /// on upwards.
    void ForgetWhatShows(const Feature& detail)
    {
        std::vector<const Feature*> pending{&detail};
        std::unordered_set<const Feature*> seen{&detail};
        while (!pending.empty()) {
            const Feature* const shown = pending.back();
            pending.pop_back();
            ForEachInstanceOf(shown, [&](const Feature* ditto) {
                const Feature* sheet = ditto;
                for (const Feature* above = ditto; above && above->GetParent(); above = above->GetParent()) {
                    if (IsDetail(above)) {
                        within_.erase(above);
                        if (seen.insert(above).second) pending.push_back(above);
                        return;
                    }
                    if (IsDitto(above)) unfolded_.erase(above);
                    sheet = above;
                }
                painted_.erase(sheet);
            });
            if (shown != &detail) painted_.erase(SheetOnTopOf(*shown));
        }
    }

    /// A new instance, which may not show its detail yet: a copy, for one, is linked once all is copied.
    void IndexMade(Feature& ditto)
    {
        if (ditto.Has(kDetail.key)) return Index(ditto);
        unlinked_.emplace_back(&ditto);
    }

    /// A move that has been measured, and may be made next.
    struct Move {
        Weak<Feature> moved;
        const Feature* holder = nullptr;
        const Feature* left = nullptr;
        std::int64_t elements = 0;
        bool hadParent = false;
        std::uint64_t structure = 0;
        std::uint64_t placement = 0;
        std::unordered_map<const Feature*, std::optional<Nesting>> within;
        std::unordered_map<const Feature*, std::optional<Nesting>> unfolded;
        std::unordered_map<const Feature*, std::int64_t> painted;

        /// A child appended moves both versions on twice, where it leaves no father, and once more where it does.
        bool Happened(const VQTDocument& document) const
        {
            const std::uint64_t steps = hadParent ? 3 : 2;
            const Feature* const feature = moved.Get();
            return feature && !feature->IsNull() && feature->GetParent() == holder &&
                   document.GetStructureVersion() - structure == steps &&
                   document.GetPlacementVersion() - placement == steps;
        }
    };

    std::optional<std::uint64_t> version_;
    std::optional<std::uint64_t> placed_;
    std::optional<Move> expected_;
    /// The features just below the top of all that the ledger keeps.
    std::unordered_map<const Feature*, Weak<Feature>> roots_;
    /// The latest change of any feature when the ledger last looked.
    std::uint64_t seenChange_ = 0;
    mutable std::unordered_map<const Feature*, std::vector<Weak<Feature>>> instances_;
    /// The instances that the index has met before they showed anything, to be looked at again.
    std::vector<Weak<Feature>> unlinked_;
    /// How many features each container had made when the index last looked.
    std::unordered_map<const Container*, std::pair<Weak<Container>, std::size_t>> seen_;
    std::unordered_map<const Feature*, Nesting> within_;
    std::unordered_map<const Feature*, Nesting> unfolded_;
    std::unordered_map<const Feature*, std::int64_t> painted_;
    std::unordered_map<const Feature*, Aliases> aliases_;
};

class DocumentLedger final : public Implements<NestingLedger> {};
const ExtensionOf<DocumentLedger> kDocumentLedger{kCompoundContainerType};

NestingLedger& LedgerOf(const VQTDocument& document)
{
    NestingLedger& ledger = *Ref<NestingLedger>(document.GetCompoundContainer());
    ledger.Refresh(document);
    return ledger;
}

/// A change that the model is about to undergo, to be measured as if it were done.
struct Change {
    /// Where an instance is to be added, of `detail`, or a copy of `like` with copies of its own elements.
    const Feature* holder = nullptr;
    const Feature* detail = nullptr;
    const Feature* like = nullptr;
    /// An instance that is to show `detail` instead, or else, where it `frees` them, to leave the elements of its
    /// detail in its place.
    const Feature* ditto = nullptr;
    bool frees = false;
    /// A detail that is to hold, in place of its elements, those of `content`.
    const Feature* refilled = nullptr;
    const Feature* content = nullptr;
    /// How many elements are added in `holder`, where no instance is.
    std::int64_t elements = 0;
    /// Own copies of nested instances that are to go, each letting the instance that it stands for show again.
    const std::vector<const Feature*>* dropped = nullptr;

    /// Whether the change only adds, so that nothing that it can alter unfolds any less.
    bool Adds() const { return holder != nullptr; }
};

/// Measures each component once, however many instances show it, and stops at the first bound that is passed, so
/// that neither the work nor the stack grows with what a crafted file holds. An instance unfolds as it is drawn: its
/// detail, with each element for which it holds a copy of its own replaced by that copy; a copy that stands for no
/// element of the detail is drawn nowhere and counts for nothing. The depth of the element replaced still counts,
/// which errs on the side of caution, as do the instances within an own copy of an element that is no instance, and
/// the elements of a component: every feature that it holds other than an instance counts as one that it paints, its
/// make-up too, and an own copy of an element counts beside the element. A sheet paints what the components and the
/// instances that lie on it, and in no other, unfold to; what it draws itself is bounded by the file.
class NestingMeasure {
public:
    enum class Fault { None, TooDeep, TooMany, TooLarge, SheetTooLarge, InItself };

    explicit NestingMeasure(Change change = {}) : change_(change) {}

    /// How every component and instance of the document, as it was read, nests. What they unfold to does not count:
    /// the file opens whatever that is, so that its user can see it and mend it, and no sheet draws more than may be
    /// painted.
    Fault MeasureNesting(const VQTDocument& document)
    {
        countsElements_ = false;
        for (const Ref<Container>& container : document.ListContainers()) {
            for (const Feature* feature : container->GetFeatures()) {
                if (IsDetail(feature) || IsDitto(feature)) Measured(*feature);
                if (fault_ != Fault::None) return fault_;
            }
        }
        return fault_;
    }

    /// Only what the change can alter, in a document that was within the bounds before it: the changed instance,
    /// everything that holds `holder` at any depth, and every instance that shows any of those, found upwards through
    /// the ledger. What the ledger knows of everything else is taken as it is, and what it knows of each component
    /// that holds the change changes by what changes within it.
    Fault MeasureAround(const Feature& holder, const NestingLedger& ledger)
    {
        ledger_ = &ledger;
        Gather(holder);
        for (const Feature* feature : around_) {
            if (IsDetail(feature)) Within(*feature);
            if (IsDitto(feature)) Unfolded(*feature);
            if (fault_ != Fault::None) return fault_;
        }
        if (MeasureChanged() != Fault::None) return fault_;
        return MeasureSheets(holder);
    }

    /// The changed instance alone, which is all that changes while neither a component nor an instance holds it.
    Fault MeasureChanged()
    {
        if (change_.ditto) {
            Unfolded(*change_.ditto);
        } else if (change_.holder) {
            Added();
        } else if (change_.refilled) {
            Within(*change_.refilled);
        }
        return fault_;
    }

    /// Tells the ledger of the instance that the change has added, or given another detail, as measured.
    void Record(NestingLedger& ledger, Feature& made) const { ledger.Record(made, within_, unfolded_, painted_); }
    /// Tells the ledger of a move that the change stands for, and that may be made next.
    void Expect(NestingLedger& ledger, const Feature& moved, const Feature* left) const
    {
        ledger.Expect(moved, *change_.holder, left, change_.elements, within_, unfolded_, painted_);
    }

private:
    /// The total of each sheet that the change alters: what the ledger knows of it, with what has grown on it since,
    /// or, where the ledger does not know what was there before, all that it holds.
    Fault MeasureSheets(const Feature& holder)
    {
        std::unordered_map<const Feature*, std::int64_t> grown;
        std::unordered_set<const Feature*> unknown;
        for (const Feature* feature : around_) {
            const Feature* const sheet = SheetOnTopOf(*feature);
            if (!sheet) continue;
            const std::optional<Nesting> now = Measured(*feature);
            const std::optional<Nesting> before =
                IsDetail(feature) ? OptionalOf(ledger_->Within(*feature)) : ledger_->Unfolded(*feature);
            if (!now) return fault_;
            if (before)
                grown[sheet] += now->elements - before->elements;
            else
                unknown.insert(sheet);
        }
        if (const Feature* const sheet =
                change_.Adds() && !IsDitto(&holder) && !IsDetail(&holder) ? SheetOnTopOf(holder) : nullptr) {
            if (const std::optional<Nesting> added = Added()) grown[sheet] += added->elements;
        }
        for (const auto& [sheet, growth] : grown) {
            const std::optional<std::int64_t> before =
                unknown.contains(sheet) ? std::nullopt : ledger_->Painted(*sheet);
            if (before)
                Paint(*sheet, *before + growth);
            else
                unknown.insert(sheet);
        }
        for (const Feature* sheet : unknown) Paint(*sheet, Tallied(*sheet));
        return fault_;
    }

    /// What every component and instance on `sheet` paints, as the change leaves them.
    std::int64_t Tallied(const Feature& sheet)
    {
        std::int64_t total = 0;
        std::vector<const Feature*> pending{&sheet};
        while (!pending.empty() && fault_ == Fault::None) {
            const Feature* const next = pending.back();
            pending.pop_back();
            if (next == change_.holder && change_.Adds()) total += Elements(Added());
            ForEachChild(*next, [&](const Feature* child) {
                if (IsDitto(child) || IsDetail(child)) {
                    total += Elements(Measured(*child));
                } else {
                    pending.push_back(child);
                }
            });
        }
        return total;
    }

    static std::optional<Nesting> OptionalOf(const Nesting* nesting)
    {
        return nesting ? std::optional(*nesting) : std::nullopt;
    }

    static std::int64_t Elements(const std::optional<Nesting>& nesting) { return nesting ? nesting->elements : 0; }

    void Paint(const Feature& sheet, std::int64_t total)
    {
        painted_[&sheet] = total;
        if (total > kMaxPaintedElements) Fail(Fault::SheetTooLarge);
    }

    std::optional<Nesting> Measured(const Feature& feature)
    {
        return IsDetail(&feature) ? Within(feature) : Unfolded(feature);
    }

    /// The components and instances that hold `holder`, and those that hold an instance of any of them, at any
    /// depth, each with those of them that lie directly within it. Each is climbed from once, so that neither a long
    /// chain nor a damaged file makes the search unbounded.
    void Gather(const Feature& holder)
    {
        std::unordered_set<const Feature*> owned;
        std::vector<const Feature*> pending{&holder};
        if (change_.ditto) pending.push_back(change_.ditto);
        for (const Feature* copy : change_.dropped ? *change_.dropped : std::vector<const Feature*>())
            pending.push_back(copy->GetParent());
        while (!pending.empty()) {
            std::vector<const Feature*> shown;
            for (const Feature* start : pending) {
                const Feature* below = start == &holder && change_.Adds() ? &holder : nullptr;
                for (const Feature* feature = start; feature; feature = feature->GetParent()) {
                    if (!IsDitto(feature) && !IsDetail(feature)) continue;
                    if (below && owned.insert(below).second) members_[feature].push_back(below);
                    below = feature;
                    if (!around_.insert(feature).second) break;
                    if (IsDetail(feature)) shown.push_back(feature);
                }
            }
            pending.clear();
            for (const Feature* detail : shown)
                ledger_->ForEachInstanceOf(detail, [&](const Feature* ditto) { pending.push_back(ditto); });
        }
    }

    std::optional<Nesting> Within(const Feature& feature)
    {
        if (const auto known = within_.find(&feature); known != within_.end()) return known->second;
        if (const Nesting* const kept = ledger_ && !around_.contains(&feature) ? ledger_->Within(feature) : nullptr)
            return *kept;
        if (!openWithin_.insert(&feature).second) return Fail(Fault::InItself);
        // What a component held before the change, with the change within it: what lies directly within it stays as
        // it was, but for a component given other elements.
        const Nesting* const before = ledger_ && &feature != change_.refilled ? ledger_->Within(feature) : nullptr;
        const std::optional<Nesting> nesting = before ? Grown(feature, *before) : Walked(feature);
        openWithin_.erase(&feature);
        return within_[&feature] = nesting ? Checked(*nesting) : std::nullopt;
    }

    /// What `feature` holds at any depth, each instance with what it unfolds to.
    std::optional<Nesting> Walked(const Feature& feature)
    {
        Nesting nesting;
        std::vector<const Feature*> pending{&feature == change_.refilled ? change_.content : &feature};
        while (!pending.empty() && fault_ == Fault::None) {
            const Feature* const next = pending.back();
            pending.pop_back();
            if (next == change_.holder) AddChange(nesting);
            ForEachChild(*next, [&](const Feature* child) {
                if (IsDitto(child)) {
                    Add(nesting, Instance(*child));
                } else {
                    ++nesting.elements;
                    pending.push_back(child);
                }
            });
        }
        return nesting;
    }

    /// What `feature` held before the change, with what has changed within it since.
    std::optional<Nesting> Grown(const Feature& feature, Nesting nesting)
    {
        const auto members = members_.find(&feature);
        for (const Feature* member : members != members_.end() ? members->second : std::vector<const Feature*>()) {
            if (member == change_.holder) {
                AddChange(nesting);
                continue;
            }
            const std::optional<Nesting> before = ledger_->Unfolded(*member);
            if (!before) return Walked(feature);
            const std::optional<Nesting> now = Instance(*member);
            if (!now) return std::nullopt;
            if (!nesting.Reach(before->depth + 1, -1)) return Walked(feature);
            nesting.Reach(now->depth + 1, 1);
            nesting.instances += now->instances - before->instances;
            nesting.elements += now->elements - before->elements;
        }
        return nesting;
    }

    std::optional<Nesting> Unfolded(const Feature& ditto)
    {
        if (const auto known = unfolded_.find(&ditto); known != unfolded_.end()) return known->second;
        if (ledger_ && !around_.contains(&ditto)) {
            if (const std::optional<Nesting> kept = ledger_->Unfolded(ditto)) return kept;
        }
        if (!openUnfolded_.insert(&ditto).second) return Fail(Fault::InItself);
        const std::optional<Nesting> nesting = Drawn(ditto);
        openUnfolded_.erase(&ditto);
        return unfolded_[&ditto] = nesting ? Checked(*nesting) : std::nullopt;
    }

    /// The detail of `ditto`, with each element for which it holds a copy of its own replaced by that copy. The copies
    /// lie in the ditto's document, and so count even where the detail lies in another.
    std::optional<Nesting> Drawn(const Feature& ditto)
    {
        const Feature* const shown = ShownBy(ditto);
        const Feature* const detail = ShownDetail(shown, ditto);
        std::optional<Nesting> nesting = detail ? Within(*detail) : Nesting();
        const Feature* const elements = shown && shown == change_.refilled ? change_.content : shown;
        std::unordered_set<const Feature*> replaced;
        for (const Feature* copy : ditto.GetChildren(kOwnElements)) {
            if (!nesting) break;
            if (change_.dropped && std::ranges::find(*change_.dropped, copy) != change_.dropped->end()) continue;
            const Feature* const original = copy->GetLink(kOriginalElement);
            if (!original || !elements || original->GetParent() != elements || !replaced.insert(original).second)
                continue;
            if (IsDitto(original) && detail) {
                const std::optional<Nesting> standing = Instance(*original);
                if (!standing) return std::nullopt;
                nesting->instances -= standing->instances + 1;
                nesting->elements -= standing->elements;
            }
            if (IsDitto(copy)) {
                Add(*nesting, Instance(*copy));
            } else if (const std::optional<Nesting> inside = Within(*copy)) {
                for (int level = 0; level < std::ssize(inside->reaching); ++level) {
                    if (inside->reaching[level]) nesting->Reach(level, inside->reaching[level]);
                }
                nesting->instances += inside->instances;
                nesting->elements += inside->elements + 1;
            }
            if (fault_ != Fault::None) return std::nullopt;
        }
        if (&ditto == change_.ditto && change_.frees && shown && !detail && nesting) Free(*nesting, *shown, replaced);
        return nesting;
    }

    /// Set free, the elements of a component of another drawing become this drawing's: an instance among them counts
    /// here with what it unfolds to, and the instance that held them no more; each other counts only where a component
    /// or an instance holds them, as on a sheet it paints nothing that the sheet's total takes in. Their level still
    /// counts one below it, which errs on the side of caution.
    void Free(Nesting& nesting, const Feature& shown, const std::unordered_set<const Feature*>& replaced)
    {
        const bool held = !SheetOnTopOf(*change_.ditto);
        ForEachChild(shown, [&](const Feature* element) {
            if (replaced.contains(element)) return;
            if (!IsDitto(element)) {
                if (held) nesting.elements += ElementsWithin(*element);
                Checked(nesting);
                return;
            }
            const Feature* const local = ShownDetail(element->GetLink(kDetail), *change_.ditto);
            Add(nesting, OneLevelDown([&] { return local ? Within(*local) : Nesting(); }));
        });
        --nesting.instances;
    }

    /// How a nested instance unfolds.
    std::optional<Nesting> Instance(const Feature& ditto)
    {
        return OneLevelDown([&] { return Unfolded(ditto); });
    }

    /// How the instance that the change adds unfolds.
    std::optional<Nesting> Added()
    {
        if (!added_) {
            const Feature* const shown = ShownDetail(change_.detail, *change_.holder);
            added_ = OneLevelDown([&] {
                return change_.like ? Unfolded(*change_.like) : shown ? Within(*shown) : Nesting();
            });
        }
        return *added_;
    }

    /// Measures what lies one level of instances further down. The levels that callers further up have gone down
    /// bound the stack: no sound nesting goes deeper than the bound and the level of an instance that is added.
    template <class Measure>
    std::optional<Nesting> OneLevelDown(Measure measure)
    {
        if (level_ > kMaxNestingDepth) return Fail(Fault::TooDeep);
        ++level_;
        const std::optional<Nesting> inside = measure();
        --level_;
        return inside;
    }

    void Add(Nesting& nesting, const std::optional<Nesting>& inside)
    {
        if (!inside) return;
        nesting.Reach(inside->depth + 1, 1);
        nesting.instances += inside->instances + 1;
        nesting.elements += inside->elements;
        Checked(nesting);
    }

    /// What the change adds to `nesting`, which holds its holder directly.
    void AddChange(Nesting& nesting)
    {
        if (change_.elements == 0) return Add(nesting, Added());
        nesting.elements += change_.elements;
        Checked(nesting);
    }

    const Feature* ShownBy(const Feature& ditto) const
    {
        return &ditto == change_.ditto ? change_.detail : ditto.GetLink(kDetail);
    }

    std::optional<Nesting> Checked(const Nesting& nesting)
    {
        if (nesting.depth > kMaxNestingDepth) return Fail(Fault::TooDeep);
        if (nesting.instances > kMaxNestedInstances) return Fail(Fault::TooMany);
        if (countsElements_ && nesting.elements > kMaxPaintedElements) return Fail(Fault::TooLarge);
        if (fault_ != Fault::None) return std::nullopt;
        return nesting;
    }

    std::nullopt_t Fail(Fault fault)
    {
        if (fault_ == Fault::None) fault_ = fault;
        return std::nullopt;
    }

    Change change_;
    const NestingLedger* ledger_ = nullptr;
    /// What the change can alter: each is measured anew.
    std::unordered_set<const Feature*> around_;
    /// The instances that the change alters, and the change's holder, by the nearest component or instance above.
    std::unordered_map<const Feature*, std::vector<const Feature*>> members_;
    std::unordered_map<const Feature*, std::optional<Nesting>> within_;
    std::unordered_map<const Feature*, std::optional<Nesting>> unfolded_;
    /// What the components and instances on each sheet measured paint in all.
    std::unordered_map<const Feature*, std::int64_t> painted_;
    std::optional<std::optional<Nesting>> added_;
    /// What is being measured further up, which a damaged file can make a part of itself.
    std::unordered_set<const Feature*> openWithin_;
    std::unordered_set<const Feature*> openUnfolded_;
    int level_ = 0;
    bool countsElements_ = true;
    Fault fault_ = Fault::None;
};

/// Measures the change where it is made; `record` is then told whether the change may go ahead, and does it.
template <class Make>
bool KeepsWithinBounds(const Feature* holder, Change change, Make make)
{
    NestingMeasure measure(change);
    const Feature* const placed = holder ? holder : change.ditto;
    const VQTDocument* const document = placed ? placed->GetDocument() : nullptr;
    NestingLedger* const ledger = document ? &LedgerOf(*document) : nullptr;
    const NestingMeasure::Fault fault =
        holder && ledger ? measure.MeasureAround(*holder, *ledger) : measure.MeasureChanged();
    if (fault != NestingMeasure::Fault::None) return false;
    make(measure, ledger);
    return true;
}

bool KeepsWithinBounds(const Feature* holder, Change change)
{
    return KeepsWithinBounds(holder, change, [](const NestingMeasure&, NestingLedger*) {});
}

std::string NestingFaultOf(const VQTDocument& document)
{
    using enum NestingMeasure::Fault;
    switch (NestingMeasure().MeasureNesting(document)) {
    case TooDeep: return "it nests 2D components more than " + std::to_string(kMaxNestingDepth) + " levels deep";
    case TooMany:
        return "a 2D component in it unfolds to more than " + std::to_string(kMaxNestedInstances) + " instances";
    case InItself: return "a 2D component in it holds an instance of itself";
    case TooLarge:
    case SheetTooLarge:
    case None: break;
    }
    return {};
}

const ReadRule kNestingRule{&NestingFaultOf};

bool MayShowIn(const Feature* holder, const Feature* shown)
{
    return Answers<VQTISketch>(holder) && !holder->IsNull() && shown && !shown->IsNull() && !Shows(*shown, holder);
}

/// The nearest component or instance that is `feature` or holds it, or else the sheet on which it lies: what counts
/// whatever `feature` holds.
const Feature* CountedIn(const Feature& feature)
{
    const Feature* sheet = &feature;
    for (const Feature* next = &feature; next->GetParent(); next = next->GetParent()) {
        if (IsDitto(next) || IsDetail(next)) return next;
        sheet = next;
    }
    return sheet;
}

/// The nearest component that is `feature` or holds it; empty where none does.
const Feature* DetailAbove(const Feature* feature)
{
    while (feature && !IsDetail(feature)) feature = feature->GetParent();
    return feature;
}

/// Whether an instance or a component lies anywhere below `feature`.
bool HoldsUnfolding(const Feature& feature)
{
    bool found = false;
    std::vector<const Feature*> pending{&feature};
    while (!pending.empty() && !found) {
        const Feature* const next = pending.back();
        pending.pop_back();
        ForEachChild(*next, [&](const Feature* child) {
            found = found || IsDitto(child) || IsDetail(child);
            pending.push_back(child);
        });
    }
    return found;
}

/// Whether `holder` may gain `taken`, or a copy of it, from outside what counts it there. An instance is measured as
/// its copy would be, a component as it is where it lies on a sheet. An instance gains no own copy from elsewhere: it
/// would show in place of an element of the detail, unmeasured.
bool MayGain(const Feature& holder, const Feature& taken)
{
    if (IsDitto(&holder)) return false;
    if (IsDitto(&taken)) {
        const Feature* const shown = taken.GetLink(kDetail);
        return !(shown && Shows(*shown, DetailAbove(&holder))) &&
               KeepsWithinBounds(&holder, {.holder = &holder, .detail = shown, .like = &taken});
    }
    const Feature* const into = CountedIn(holder);
    if (IsDetail(&taken))
        return !IsDitto(into) && !IsDetail(into) && KeepsWithinBounds(&holder, {.holder = &holder, .detail = &taken});
    return !HoldsUnfolding(taken) && MayGrowBy(holder, ElementsWithin(taken));
}

void Adopted(const Feature& holder, const Feature& moved)
{
    if (const VQTDocument* const document = moved.GetDocument()) {
        if (const Ref<NestingLedger> ledger = document->GetCompoundContainer()) ledger->Moved(holder, moved);
    }
}

const AdoptionRule kNestingAdoption{&MayMoveInto, &Adopted};

/// Removing an own copy of a nested instance shows that instance again, which may unfold to more than the copy did;
/// removing anything else takes nothing further. The copies that go together are measured together; one whose
/// instance, or the instance that it stands for, goes as well shows nothing again.
bool MayGoWithout(const FeatureList& removed)
{
    std::vector<const Feature*> copies;
    for (const Feature* feature : removed) {
        if (IsDitto(feature) && IsDitto(feature->GetParent()) && IsDitto(feature->GetLink(kOriginalElement)))
            copies.push_back(feature);
    }
    if (copies.empty()) return true;
    const std::unordered_set<const Feature*> going(removed.begin(), removed.end());
    const auto goes = [&going](const Feature* feature) {
        for (; feature; feature = feature->GetParent()) {
            if (going.contains(feature)) return true;
        }
        return false;
    };
    std::erase_if(
        copies, [&](const Feature* copy) { return goes(copy->GetParent()) || goes(copy->GetLink(kOriginalElement)); });
    return copies.empty() || KeepsWithinBounds(copies.front()->GetParent(), {.dropped = &copies});
}

const RemovalRule kNestingRemoval{&MayGoWithout};

/// A new instance of `detail` in `holder`, as the last of its instances there.
Feature& MakeInstance(Feature& holder, const Feature& detail, NestingLedger* ledger)
{
    const std::string stem = detail.Get(kAlias);
    const std::string alias = ledger ? ledger->TakeAlias(holder, stem) : UnusedAlias(stem, holder.GetChildren(kDittos));
    Feature& ditto = holder.GetContainer()->CreateFeature(kDittoType);
    ditto.Set(kAlias, alias);
    ditto.SetLink(kDetail, &detail);
    holder.AppendChild(kDittos, ditto);
    return ditto;
}

/// An instance holds its own copies of elements of its detail, and shows them in their place; so does its copy.
void CopyOwnElements(const Feature& instance, Feature& copy)
{
    for (const auto& [key, value] : instance.GetSlots()) {
        if (!std::holds_alternative<Children>(value)) continue;
        for (const Feature* child : instance.GetFeatures(key))
            copy.AppendChild(ChildAttribute{key}, child->CopyInto(*copy.GetContainer()));
    }
}

} // namespace

bool MayHoldCopyOf(const IUnknown* sketch, const VQTI2DDitto* instance)
{
    const Feature* const holder = As<Feature>(sketch);
    const Feature* const copied = As<Feature>(instance);
    const Feature* const shown = copied ? copied->GetLink(kDetail) : nullptr;
    return IsDetail(shown) && MayShowIn(holder, shown) &&
           KeepsWithinBounds(holder, {.holder = holder, .detail = shown, .like = copied});
}

VQTI2DDitto_var CopyInstance(const IUnknown* sketch, const VQTI2DDitto* instance)
{
    Feature* const holder = As<Feature>(sketch);
    const Feature* const copied = As<Feature>(instance);
    const Feature* const shown = copied ? copied->GetLink(kDetail) : nullptr;
    if (!IsDetail(shown) || !MayShowIn(holder, shown)) return nullptr;
    Feature* copy = nullptr;
    KeepsWithinBounds(holder, {.holder = holder, .detail = shown, .like = copied},
                      [&](const NestingMeasure&, NestingLedger* ledger) {
                          copy = &MakeInstance(*holder, *shown, ledger);
                          CopyOwnElements(*copied, *copy);
                      });
    return copy;
}

bool MayTakeElementsOf(const IUnknown* detail, const IUnknown* content)
{
    const Feature* const refilled = As<Feature>(detail);
    const Feature* const elements = As<Feature>(content);
    return IsDetail(refilled) && elements && !Shows(*elements, refilled) &&
           KeepsWithinBounds(refilled, {.refilled = refilled, .content = elements});
}

bool MayBeExplodedOnce(const VQTI2DDitto* instance)
{
    const Feature* const freed = As<Feature>(instance);
    const Feature* const shown = freed ? freed->GetLink(kDetail) : nullptr;
    return IsDetail(shown) && KeepsWithinBounds(freed->GetParent(), {.detail = shown, .ditto = freed, .frees = true});
}

bool UnfoldsWithinBounds(const VQTI2DDitto* instance)
{
    const Feature* const ditto = As<Feature>(instance);
    return !ditto || KeepsWithinBounds(ditto->GetParent(), {.detail = ditto->GetLink(kDetail), .ditto = ditto});
}

bool MayLieOn(const IUnknown* detail, const IUnknown* sheet)
{
    const Feature* const lying = As<Feature>(detail);
    const Feature* const on = As<Feature>(sheet);
    return IsDetail(lying) && on && KeepsWithinBounds(on, {.holder = on, .detail = lying});
}

HRESULT LayWithinBounds(const IUnknown* detail, const IUnknown* sheet, const std::function<HRESULT()>& lay)
{
    Feature* const lying = As<Feature>(detail);
    const Feature* const on = As<Feature>(sheet);
    if (!IsDetail(lying) || !on) return E_FAIL;
    HRESULT result = E_FAIL;
    KeepsWithinBounds(on, {.holder = on, .detail = lying}, [&](const NestingMeasure& measure, NestingLedger* ledger) {
        result = lay();
        if (SUCCEEDED(result) && ledger && lying->GetParent() == on) measure.Record(*ledger, *lying);
    });
    return result;
}

bool MayGrowBy(const Feature& holder, std::int64_t elements)
{
    if (elements <= 0 || (!IsDetail(&holder) && SheetOnTopOf(holder))) return true;
    return KeepsWithinBounds(&holder, {.holder = &holder, .elements = elements});
}

bool MayGrowBy(const IUnknown* holder, std::int64_t elements)
{
    const Feature* const feature = As<Feature>(holder);
    return !feature || MayGrowBy(*feature, elements);
}

std::int64_t ElementsWithin(const IUnknown* feature)
{
    const Feature* const counted = As<Feature>(feature);
    return counted ? ElementsWithin(*counted) : 0;
}

Feature* AddElementWithinBounds(Feature& holder, const std::function<Feature&()>& make, std::int64_t elements)
{
    // What is drawn on a sheet outside any component paints nothing that a component unfolds to.
    if (!IsDetail(&holder) && SheetOnTopOf(holder)) return &make();
    Feature* made = nullptr;
    KeepsWithinBounds(&holder, {.holder = &holder, .elements = elements},
                      [&](const NestingMeasure& measure, NestingLedger* ledger) {
                          made = &make();
                          // Where `make` made other than it said, the ledger drops what it kept at its next look.
                          if (ledger && ElementsWithin(*made) == elements) measure.Record(*ledger, *made);
                      });
    return made;
}

bool MayMoveInto(const Feature& holder, const Feature& moved)
{
    const Feature* const from = moved.GetParent();
    // Without its own copy, an instance would show the element that the copy stands for again, unmeasured.
    if (IsDitto(from)) return false;
    const VQTDocument* const document = holder.GetDocument();
    const Feature* const counting = from ? CountedIn(*from) : nullptr;
    if (counting && counting == CountedIn(holder)) {
        // An own copy stands only for an element that its component holds directly, and paints what it holds only
        // where it stands for one. So a move between an instance's copies, or into a component's own elements from
        // further down or out of them, is measured as a gain, and the ledger finds out what it changed.
        if (IsDitto(counting) || (IsDetail(counting) && (from == counting) != (&holder == counting)))
            return MayGain(holder, moved);
        // Anywhere else a move within what counts it changes no total; the ledger is told, so that it keeps what it
        // measured.
        if (document) NestingMeasure({.holder = &holder}).Expect(LedgerOf(*document), moved, nullptr);
        return true;
    }
    if (IsDitto(&holder) || IsDitto(&moved) || IsDetail(&moved) || HoldsUnfolding(moved)) return MayGain(holder, moved);
    // A plain element: the ledger is told of the move, so that the next move is measured from what this one left.
    const Feature* const left = from && IsDetail(CountedIn(*from)) ? CountedIn(*from) : nullptr;
    const std::int64_t elements = ElementsWithin(moved);
    const auto expect = [&](const NestingMeasure& measure, NestingLedger* ledger) {
        if (ledger) measure.Expect(*ledger, moved, left);
    };
    if (IsDetail(&holder) || !SheetOnTopOf(holder))
        return KeepsWithinBounds(&holder, {.holder = &holder, .elements = elements}, expect);
    // What lies on a sheet outside any component paints nothing that a component unfolds to.
    if (document) expect(NestingMeasure({.holder = &holder, .elements = elements}), &LedgerOf(*document));
    return true;
}

bool MayCopyInto(const Feature& holder, const Feature& copied)
{
    return MayGain(holder, copied);
}

namespace {

/// `top` and every feature below it, held so that each change made to them can be told by its feature.
std::vector<Ref<Feature>> FeaturesFrom(const Feature& top)
{
    std::vector<Ref<Feature>> features{const_cast<Feature*>(&top)};
    for (std::size_t next = 0; next < features.size(); ++next)
        ForEachChild(*features[next],
                     [&](const Feature* child) { features.emplace_back(const_cast<Feature*>(child)); });
    return features;
}

/// Has `remove` take out the first of `features`, and tells whether that, taking all of them, is every structural
/// change made since `before`. A removal of its own that takes more along, such as companions, or a subscriber that
/// changes more, makes it false.
bool RemovesOnly(const VQTDocument& document, std::span<const Ref<Feature>> features,
                 const std::function<void()>& remove)
{
    const std::uint64_t before = document.GetStructureVersion();
    remove();
    const std::optional<std::span<const StructureChange>> changes = document.GetStructureChangesSince(before);
    const std::unordered_set<const Feature*> gone(features.begin(), features.end());
    return changes &&
           std::ranges::all_of(
               *changes, [&gone](const StructureChange& change) { return gone.contains(change.feature.Get()); }) &&
           std::ranges::all_of(features, [](const Ref<Feature>& feature) { return feature->IsNull(); });
}

/// Removing an own copy of an instance shows what it stands for again, which the measure of the instance, and of what
/// holds it, takes in.
void RemoveOwnCopy(Feature& copy, const Feature& instance, const std::function<void()>& remove)
{
    const std::vector<Ref<Feature>> features = FeaturesFrom(copy);
    const std::vector<const Feature*> dropped{&copy};
    bool removed = false;
    bool followed = false;
    KeepsWithinBounds(&instance, {.dropped = &dropped}, [&](const NestingMeasure& measure, NestingLedger* ledger) {
        removed = true;
        followed = RemovesOnly(*instance.GetDocument(), features, remove) && ledger;
        if (followed) measure.Record(*ledger, const_cast<Feature&>(instance));
    });
    // The removal rule has let it go: beyond the bounds, it goes unmeasured, and the ledger finds out what changed.
    if (!removed) remove();
    if (!followed) LedgerOf(*instance.GetDocument());
}

} // namespace

void RemoveMeasured(Feature& removed, const std::function<void()>& remove)
{
    const VQTDocument* const document = removed.GetDocument();
    const Feature* const holder = removed.GetParent() ? CountedIn(*removed.GetParent()) : nullptr;
    if (!document || removed.IsNull() || !holder || IsDetail(&removed)) return remove();
    if (IsDitto(holder)) {
        if (removed.GetParent() == holder) return RemoveOwnCopy(removed, *holder, remove);
        return remove();
    }
    // What goes beside every component changes nothing that is measured, and needs telling only where something is:
    // a ledger that keeps nothing keeps nothing once it has looked at what changed either.
    NestingLedger& ledger = *Ref<NestingLedger>(document->GetCompoundContainer());
    if (!IsDetail(holder) && !ledger.KeepsAny()) return remove();
    ledger.Refresh(*document);
    const std::optional<Going> going = ledger.Takes(removed);
    const std::vector<Ref<Feature>> features = FeaturesFrom(removed);
    // Where anything more changed, the ledger follows each change while the features it names are still there.
    if (RemovesOnly(*document, features, remove) && going)
        ledger.Removed(*holder, *going, features);
    else
        ledger.Refresh(*document);
}

namespace {

class Detail final : public FeatureExtension<VQTI2DDetail> {
public:
    /// Those in the component's own container, in the order in which they were made.
    List<VQTI2DDitto_var> GetDittos() const override
    {
        if (Self().IsNull()) return {};
        std::vector<const Feature*> found;
        LedgerOf(*Self().GetDocument()).ForEachInstanceOf(&Self(), [&](const Feature* ditto) {
            if (ditto->GetContainer() == Self().GetContainer() && Answers<VQTI2DDitto>(ditto)) found.push_back(ditto);
        });
        std::ranges::sort(found, {}, &Feature::GetPosition);
        const auto [last, end] = std::ranges::unique(found);
        found.erase(last, end);
        List<VQTI2DDitto_var> dittos;
        for (const Feature* ditto : found) dittos.Append(ditto);
        return dittos;
    }

    VQTI2DDitto_var Instantiate(const IUnknown* sketch) override
    {
        Feature* const holder = As<Feature>(sketch);
        if (!MayShowIn(holder, &Self())) return nullptr;
        Feature* made = nullptr;
        KeepsWithinBounds(holder, {.holder = holder, .detail = &Self()},
                          [&](const NestingMeasure& measure, NestingLedger* ledger) {
                              made = &MakeInstance(*holder, Self(), ledger);
                              if (ledger) measure.Record(*ledger, *made);
                          });
        return made;
    }
};

class Ditto final : public FeatureExtension<VQTI2DDitto> {
public:
    VQTI2DDetail_var GetDetail() const override { return Self().GetLink(kDetail); }

    HRESULT SetDetail(VQTI2DDetail* detail) override
    {
        const Feature* const feature = As<Feature>(detail);
        if (!feature || Shows(*feature, Self().GetParent())) return E_INVALIDARG;
        const bool done = KeepsWithinBounds(Self().GetParent(), {.detail = feature, .ditto = &Self()},
                                            [&](const NestingMeasure& measure, NestingLedger* ledger) {
                                                Self().SetLink(kDetail, feature);
                                                if (ledger) measure.Record(*ledger, Self());
                                            });
        return done ? S_OK : E_INVALIDARG;
    }

    VQTMathTransformation2D GetMatrix() const override { return Self().Get(kMatrix); }

    HRESULT SetMatrix(const VQTMathTransformation2D& matrix) override
    {
        if (!AllFinite(matrix)) return E_INVALIDARG;
        Self().Set(kMatrix, matrix);
        return S_OK;
    }
};

const LateTypes kBase{kFeatureType, {"DrwDetail"}};
const LateTypes kKinds{"DrwDetail", {kDetailType, kDittoType}};
const ExtensionOf<Detail> kDetailExtension{kDetailType};
const ExtensionOf<Ditto> kDittoExtension{kDittoType};

} // namespace
} // namespace vqt
