#pragma once

#include "model/Undo.h"

/// An editor's way to the undo log of its document. It raises `VQTAfterUndoNotif` and `VQTAfterRedoNotif` under their
/// class names.
class VQTDiaNoEngine final : public VQTBaseUnknown {
public:
    explicit VQTDiaNoEngine(vqt::UndoLog& log);

    vqt::UndoLog& GetLog() const { return *log_; }

    int NewTransaction() { return log_->NewTransaction(); }
    void LockTransactions() { log_->LockTransactions(); }
    void UnlockTransactions() { log_->UnlockTransactions(); }
    bool Undo() { return log_->Undo(); }
    bool Redo() { return log_->Redo(); }

private:
    vqt::Ref<vqt::UndoLog> log_;
};

/// The entry that the user sees for a transaction, in the undo list and in the redo list.
struct VQTUndoCommand {
    VQTUnicodeString title;
    int transactionNumber = 0;

    /// Enters it in the log of the current editor.
    void Post() const;
};

/// One step of the current editor's undo log for what the user does without a command: it opens a transaction, and
/// when it ends gives it the title, unless nothing was changed, and closes it.
class VQTUndoStep {
public:
    explicit VQTUndoStep(VQTUnicodeString title);
    VQTUndoStep(const VQTUndoStep&) = delete;
    VQTUndoStep& operator=(const VQTUndoStep&) = delete;
    ~VQTUndoStep();

private:
    vqt::Ref<vqt::UndoLog> log_;
    int transaction_ = 0;
    VQTUnicodeString title_;
};
