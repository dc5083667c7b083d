#include "model/Undo.h"

#include "model/Document.h"
#include "model/ModelEvents.h"
#include "runtime/Log.h"
#include "runtime/ScopeExit.h"

#include <unordered_set>

VQT_DEFINE_PLATFORM_CLASS(VQTSpecNotification, VQTNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTAfterUndoNotif, VQTNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTAfterRedoNotif, VQTNotification);

namespace vqt {
namespace {

constexpr std::size_t kMaxTransactions = 100;

/// What became of a feature that a transaction touched.
struct Touched {
    Ref<Feature> feature;
    bool wasRemoved;

    void Announce() const
    {
        Feature* const parent = feature->GetParent();
        if (feature->IsNull() == wasRemoved) {
            if (!wasRemoved) AnnounceModified(feature);
        } else if (wasRemoved) {
            VQTCreate creation(feature, parent);
            DispatchModelEvent(parent ? parent : feature.Get(), creation);
        } else {
            VQTDelete deletion(feature, parent);
            DispatchModelEvent(feature, deletion);
        }
    }
};

} // namespace

int UndoLog::NewTransaction()
{
    CloseTransaction();
    done_.push_back({.number = ++lastNumber_});
    if (done_.size() > kMaxTransactions) done_.pop_front();
    recording_ = open_ = true;
    return lastNumber_;
}

void UndoLog::CloseTransaction()
{
    if (!done_.empty() && done_.back().IsVoid()) done_.pop_back();
    recorded_.clear();
    open_ = false;
}

void UndoLog::SetTitle(int transaction, VQTUnicodeString title)
{
    const auto found = std::ranges::find(done_, transaction, &Transaction::number);
    if (found != done_.end()) found->title = std::move(title);
}

bool UndoLog::HasChanges(int transaction) const
{
    const auto found = std::ranges::find(done_, transaction, &Transaction::number);
    return found != done_.end() && !found->changes.empty();
}

bool UndoLog::IsOpen(int transaction) const
{
    return open_ && !done_.empty() && done_.back().number == transaction;
}

void UndoLog::EndTransaction(int transaction)
{
    if (IsOpen(transaction)) CloseTransaction();
}

std::vector<VQTUnicodeString> UndoLog::GetUndoTitles() const
{
    std::vector<VQTUnicodeString> titles;
    for (const Transaction& transaction : done_) {
        if (!transaction.IsVoid()) titles.push_back(transaction.title);
    }
    return titles;
}

bool UndoLog::CanUndo() const
{
    return !std::ranges::all_of(done_, &Transaction::IsVoid);
}

bool UndoLog::Undo()
{
    if (replaying_ || !CanUndo()) return false;
    CloseTransaction();
    Transaction transaction = std::move(done_.back());
    done_.pop_back();
    VQTAfterUndoNotif after;
    Replay(transaction, true, BeforeUndoEvent(), after);
    if (recording_) undone_.push_back(std::move(transaction));
    return true;
}

bool UndoLog::Redo()
{
    if (replaying_ || !CanRedo()) return false;
    CloseTransaction();
    Transaction transaction = std::move(undone_.back());
    undone_.pop_back();
    VQTAfterRedoNotif after;
    Replay(transaction, false, BeforeRedoEvent(), after);
    if (recording_) done_.push_back(std::move(transaction));
    return true;
}

void UndoLog::Replay(Transaction& transaction, bool undoing, std::string_view eventBefore, VQTNotification& after)
{
    // What subscribers change in answer, such as the active view, is no work of the user's and must not cost the redo.
    const auto replaying = ScopedValue(replaying_, true);
    ++replays_;

    // An undo replays the changes last first, and a redo in the order made; the features are announced the other way.
    const auto inOrder = [&](auto each) {
        if (undoing) {
            std::ranges::for_each(transaction.changes, each);
        } else {
            std::for_each(transaction.changes.rbegin(), transaction.changes.rend(), each);
        }
    };
    const auto inReplayOrder = [&](auto each) {
        if (undoing) {
            std::for_each(transaction.changes.rbegin(), transaction.changes.rend(), each);
        } else {
            std::ranges::for_each(transaction.changes, each);
        }
    };

    std::vector<Touched> touched;
    VQTListValVQTBaseUnknown_var path;
    std::unordered_set<const Feature*> seen;
    inOrder([&](const Change& change) {
        if (!seen.insert(change.feature).second) return;
        touched.push_back({change.feature, change.feature->IsNull()});
        path.Append(change.feature);
    });
    VQTSpecNotification before(std::move(path));
    RaiseEvent(this, eventBefore, &before);

    // What the features keep of their children's aliases is not worth following through a replay.
    const auto forgetAliases = [](Feature& feature) {
        feature.ForgetChildAliases();
        if (Feature* const parent = feature.GetParent()) parent->ForgetChildAliases();
    };
    const auto replay = [&](Change& change) {
        forgetAliases(*change.feature);
        Replay(change, undoing);
        forgetAliases(*change.feature);
        if (VQTDocument* const document = change.feature->GetDocument()) {
            document->SetDirty(true);
            document->NoteStructureChange(*change.feature, change.GetKey());
            ++document->placementVersion_;
        }
    };
    inReplayOrder(replay);

    // A replay can take an element out of sight that the model keeps, such as a deleted generated edge.
    Feature::CountRemoval();
    for (const Touched& entry : touched) entry.Announce();
    RaiseEvent(this, after.IsA(), &after);
}

bool UndoLog::Appended::TakeBack(Children& children)
{
    std::vector<Link>& links = children.links;
    if (links.size() != position + 1) return false;
    link = std::move(links.back());
    links.pop_back();
    return true;
}

bool UndoLog::Appended::TakeAgain(Children& children)
{
    std::vector<Link>& links = children.links;
    if (links.size() != position) return false;
    links.push_back(std::exchange(link, Link()));
    return true;
}

bool UndoLog::Vacated::TakeBack(Children& children)
{
    std::vector<Link>& links = children.links;
    if (position >= links.size() || !links[position].IsDead()) return false;
    links[position] = std::exchange(link, Link());
    children.vacated -= children.vacated > 0;
    return true;
}

bool UndoLog::Vacated::TakeAgain(Children& children)
{
    std::vector<Link>& links = children.links;
    if (position >= links.size()) return false;
    link = std::exchange(links[position], Link());
    ++children.vacated;
    return true;
}

bool UndoLog::Swept::TakeBack(Children& children)
{
    std::vector<Link>& links = children.links;
    if (!positions.empty() && positions.back() >= links.size() + positions.size()) return false;
    std::vector<Link> restored;
    restored.reserve(links.size() + positions.size());
    auto kept = links.begin();
    for (auto dead = positions.begin(); dead != positions.end() || kept != links.end();) {
        if (dead != positions.end() && *dead == restored.size()) {
            restored.emplace_back();
            ++dead;
        } else {
            restored.push_back(std::move(*kept++));
        }
    }
    links = std::move(restored);
    children.vacated = vacated;
    return true;
}

bool UndoLog::Swept::TakeAgain(Children& children)
{
    std::vector<Link>& links = children.links;
    const bool allDead = std::ranges::all_of(
        positions, [&](std::size_t position) { return position < links.size() && links[position].IsDead(); });
    if (!allDead) return false;
    std::size_t kept = 0;
    auto dead = positions.begin();
    for (std::size_t position = 0; position < links.size(); ++position) {
        if (dead != positions.end() && *dead == position) {
            ++dead;
        } else {
            links[kept++] = std::move(links[position]);
        }
    }
    links.resize(kept);
    children.vacated = 0;
    return true;
}

std::optional<AttributeKey> UndoLog::Change::GetKey() const
{
    const auto* const attribute = std::get_if<std::unique_ptr<AttributeChange>>(&held);
    return attribute ? std::optional((*attribute)->key) : std::nullopt;
}

void UndoLog::Replay(Change& change, bool undoing)
{
    Feature& feature = *change.feature;
    if (auto* const placement = std::get_if<Feature::Placement>(&change.held)) {
        feature.SwapPlacement(*placement);
        return;
    }
    AttributeChange& attribute = *std::get<std::unique_ptr<AttributeChange>>(change.held);
    AttributeValue& value = feature.SlotOf(attribute.key);
    feature.NoteChange();
    if (auto* const whole = std::get_if<AttributeValue>(&attribute.state)) {
        std::swap(value, *whole);
        return;
    }

    auto* const children = std::get_if<Children>(&value);
    const auto replay = [&](auto& step) {
        if constexpr (requires { step.TakeBack(*children); }) {
            return undoing ? step.TakeBack(*children) : step.TakeAgain(*children);
        } else {
            return false;
        }
    };
    if (!children || !std::visit(replay, attribute.state))
        AssertionFailed("children changed unrecorded: " + std::string(attribute.key.GetName()));
}

void UndoLog::Empty()
{
    recording_ = open_ = false;
    recorded_.clear();
    // Taken out first: letting go of removed features runs their extensions' destructors.
    std::exchange(done_, {});
    std::exchange(undone_, {});
}

UndoLog::Transaction* UndoLog::TransactionToJoin()
{
    if (pauses_ > 0) return nullptr;
    if (recording_ && !replaying_ && AreTransactionsLocked()) Empty();
    if (!recording_ || replaying_) return nullptr;
    if (!open_) NewTransaction();
    undone_.clear();
    return &done_.back();
}

void UndoLog::RecordAttribute(Feature& feature, AttributeKey key)
{
    Transaction* const transaction = TransactionToJoin();
    if (transaction && recorded_.emplace(&feature, key.GetHash()).second) {
        transaction->changes.push_back(
            {.feature = &feature, .held = std::make_unique<AttributeChange>(key, feature.GetValue(key))});
    }
}

void UndoLog::RecordChildStep(Feature& feature, AttributeKey key, AttributeState step)
{
    Transaction* const transaction = TransactionToJoin();
    if (transaction && !recorded_.contains({&feature, key.GetHash()})) {
        transaction->changes.push_back(
            {.feature = &feature, .held = std::make_unique<AttributeChange>(key, std::move(step))});
    }
}

void UndoLog::RecordPlacement(Feature& feature, Feature::Placement before)
{
    if (Transaction* const transaction = TransactionToJoin()) {
        transaction->changes.push_back({.feature = &feature, .held = std::move(before)});
    }
}

UnrecordedChanges::UnrecordedChanges(const IUnknown* feature)
{
    if (VQTDocument* const document = DocumentOf(feature)) log_ = &document->GetUndoLog();
    if (log_) ++log_->pauses_;
}

UnrecordedChanges::~UnrecordedChanges()
{
    if (log_) --log_->pauses_;
}

} // namespace vqt
