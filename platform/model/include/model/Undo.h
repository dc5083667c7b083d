#pragma once

#include "model/Feature.h"
#include "runtime/Events.h"

#include <deque>
#include <memory>
#include <set>

/// Sent before a transaction is undone or redone.
class VQTSpecNotification : public VQTNotification {
    VQT_DECLARE_CLASS(VQTSpecNotification);

    explicit VQTSpecNotification(VQTListValVQTBaseUnknown_var path) : path_(std::move(path)) {}

    /// The features that the transaction changed.
    const VQTListValVQTBaseUnknown_var& GivePath() const { return path_; }

private:
    VQTListValVQTBaseUnknown_var path_;
};

/// Each is sent under its class name.
class VQTAfterUndoNotif final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTAfterUndoNotif);
};

class VQTAfterRedoNotif final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTAfterRedoNotif);
};

namespace vqt {

/// The changes made to a document's features, by transaction.
///
/// Nothing is recorded until a transaction is opened. From then on every change joins the latest transaction, so
/// that undoing always leads back to a state that the document has been in.
class UndoLog final : public VQTBaseUnknown {
public:
    /// Raised with a `VQTSpecNotification`.
    static constexpr std::string_view BeforeUndoEvent() { return "BeforeUndo"; }
    static constexpr std::string_view BeforeRedoEvent() { return "BeforeRedo"; }

    /// Ends the open transaction, and returns the number of the next.
    int NewTransaction();
    /// Gives a transaction the title that the user sees, which keeps it in the log even if it changed nothing.
    void SetTitle(int transaction, VQTUnicodeString title);
    /// Whether the transaction, open or closed, holds a change that can be undone.
    bool HasChanges(int transaction) const;
    /// Whether changes made now join this transaction.
    bool IsOpen(int transaction) const;
    /// Ends the transaction if it is the open one, so that later changes are no part of it.
    void EndTransaction(int transaction);
    /// The titles of what can be undone, oldest first; empty texts for transactions that have none.
    std::vector<VQTUnicodeString> GetUndoTitles() const;

    bool CanUndo() const;
    bool CanRedo() const { return !undone_.empty(); }
    /// False when there is nothing to undo, or to redo.
    bool Undo();
    bool Redo();
    /// How many transactions have been undone or redone so far.
    int GetReplays() const { return replays_; }

    /// Forgets everything, and records nothing until the next transaction is opened.
    void Empty();

    /// A change made while transactions are locked cannot be undone, and so empties the log.
    void LockTransactions() { ++locks_; }
    void UnlockTransactions() { locks_ -= locks_ > 0; }
    bool AreTransactionsLocked() const { return locks_ > 0; }

private:
    friend class Container;
    friend class Feature;
    friend class UnrecordedChanges;

    // Steps taken in a list of children, each recorded in place of the list's whole former value, so that a child
    // that moves costs the same however many siblings it leaves or joins. A step is taken back on the list as the
    // step left it, and taken again on the list as taking it back left it: the changes of a transaction are replayed
    // in reverse when undone, and in order when redone. Each is false where the list is not so, which only a change
    // that the log was not told of can cause.

    /// A child's link appended at the end.
    struct Appended {
        std::size_t position;
        Link link; ///< While undone.

        bool TakeBack(Children& children);
        bool TakeAgain(Children& children);
    };
    /// A child's link left dead in its place.
    struct Vacated {
        std::size_t position;
        Link link; ///< While done.

        bool TakeBack(Children& children);
        bool TakeAgain(Children& children);
    };
    /// The dead links swept out, by their places in ascending order, and the count of vacated ones before.
    struct Swept {
        std::vector<std::size_t> positions;
        std::size_t vacated;

        bool TakeBack(Children& children);
        bool TakeAgain(Children& children);
    };

    /// What an attribute held before, or the step taken in it.
    using AttributeState = std::variant<AttributeValue, Appended, Vacated, Swept>;
    struct AttributeChange {
        AttributeKey key;
        AttributeState state;
    };

    /// Holds the other state: a whole value or a placement is swapped with the feature's, which undoes the change, and
    /// swapped again, which redoes it; a step of a list of children is taken back or taken again. A removal records
    /// the placement of every feature that goes, so placements are held in place, and the rarer and larger changes
    /// of attributes apart.
    struct Change {
        Ref<Feature> feature;
        std::variant<Feature::Placement, std::unique_ptr<AttributeChange>> held;

        /// None for a change of placement.
        std::optional<AttributeKey> GetKey() const;
    };

    struct Transaction {
        int number = 0;
        VQTUnicodeString title;
        /// In the order made. Kept in blocks, so that a transaction of many changes grows without moving them.
        std::deque<Change> changes;

        bool IsVoid() const { return changes.empty() && title.empty(); }
    };

    void RecordAttribute(Feature& feature, AttributeKey key);
    /// Records a step just taken in the children that `key` holds, unless the transaction holds their whole value.
    void RecordChildStep(Feature& feature, AttributeKey key, AttributeState step);
    void RecordPlacement(Feature& feature, Feature::Placement before);
    Transaction* TransactionToJoin();
    void CloseTransaction();
    void Replay(Transaction& transaction, bool undoing, std::string_view eventBefore, VQTNotification& after);
    static void Replay(Change& change, bool undoing);

    std::deque<Transaction> done_;
    std::deque<Transaction> undone_;
    /// The attributes whose earlier value the open transaction holds already.
    std::set<std::pair<const Feature*, std::uint64_t>> recorded_;
    int lastNumber_ = 0;
    int replays_ = 0;
    int locks_ = 0;
    int pauses_ = 0;
    bool recording_ = false;
    bool open_ = false;
    bool replaying_ = false;
};

/// While it lives, the log of a feature's document takes no notice of changes. That is sound only for features that
/// nothing recorded refers to, and that only such unrecorded changes touch: scratch features made, changed and removed
/// under it, or the copy of outside state that a save writes into its document.
class UnrecordedChanges {
public:
    explicit UnrecordedChanges(const IUnknown* feature);
    UnrecordedChanges(const UnrecordedChanges&) = delete;
    UnrecordedChanges& operator=(const UnrecordedChanges&) = delete;
    ~UnrecordedChanges();

private:
    Ref<UndoLog> log_;
};

} // namespace vqt
