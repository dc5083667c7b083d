#include "frame/UndoEngine.h"

#include "frame/Editor.h"

VQTDiaNoEngine::VQTDiaNoEngine(vqt::UndoLog& log) : log_(&log)
{
    for (const char* name : {VQTAfterUndoNotif::ClassName(), VQTAfterRedoNotif::ClassName()}) {
        vqt::AddCallback(this, &log, name,
                         [this](const vqt::Event& event) { vqt::RaiseEvent(this, event.name, event.notification); });
    }
}

void VQTUndoCommand::Post() const
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (editor && editor->GetNoEngine()) editor->GetNoEngine()->GetLog().SetTitle(transactionNumber, title);
}

VQTUndoStep::VQTUndoStep(VQTUnicodeString title) : title_(std::move(title))
{
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    if (!editor || !editor->GetNoEngine()) return;
    log_ = &editor->GetNoEngine()->GetLog();
    transaction_ = log_->NewTransaction();
}

VQTUndoStep::~VQTUndoStep()
{
    if (!log_) return;
    if (log_->HasChanges(transaction_)) log_->SetTitle(transaction_, std::move(title_));
    // The next input of a command that waits, or of a script, is no part of this step.
    log_->EndTransaction(transaction_);
}
