/*
 * Ties a document to its windows, selection sets, undo engine and workshop, and keeps the
 * session's open editors with the current one among them. `Activate` and `Deactivate` move that
 * role and tell the document's `VQTIDocumentEdit`, while the frame is told which workshop to show.
 * An editor closes on request or when its document leaves the session, and closing takes its
 * commands and windows with it.
 */
#include "frame/Editor.h"

#include "Living.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandAccess.h"
#include "frame/CommandSelector.h"
#include "frame/CutCopyPaste.h"
#include "frame/DocumentEdit.h"
#include "frame/UndoEngine.h"
#include "frame/Window.h"
#include "model/Feature.h"
#include "model/Session.h"
#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTFrmEditor, VQTCommand);

namespace {

struct Editors {
    std::vector<vqt::Weak<VQTFrmEditor>> open;
    vqt::Weak<VQTFrmEditor> current;
};

Editors& TheEditors()
{
    return vqt::SessionLocal<Editors>();
}

void ShowWorkshop(const VQTString& workshop)
{
    if (VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame()) frame->SetCurrentWorkshop(workshop);
}

} // namespace

VQTFrmEditor::VQTFrmEditor(VQTDocument* document) : VQTCommand(nullptr, "Editor"), document_(document)
{
    TheEditors().open.emplace_back(this);
    // Without a document there is no undo engine and no removal to listen for, so users of the
    // engine have to check for null.
    if (!document) return;
    undoEngine_ = vqt::Make<VQTDiaNoEngine>(document->GetUndoLog());
    vqt::AddCallback(this, VQTSession::GetPtrSession(), VQTSession::DocumentRemovalEvent(),
                     [this](const vqt::Event& removal) {
                         if (document_ == removal.sender) Close();
                     });
}

VQTFrmEditor* VQTFrmEditor::GetCurrentEditor()
{
    return TheEditors().current.Get();
}

void VQTFrmEditor::SetCurrentEditor(VQTFrmEditor* editor)
{
    // A closed editor cannot become current again. Null is accepted and leaves the session without
    // a current editor.
    if (editor && editor->closed_) return;
    TheEditors().current = editor;
    ShowWorkshop(editor ? editor->workshop_ : VQTString());
}

void VQTFrmEditor::Init()
{
    const VQTIDocumentEdit_var edit = document_;
    // An active path that is already set is kept, so a repeated call changes nothing.
    if (edit && !uiActive_.GetLeaf()) uiActive_ = edit->GetDrawingPath();
}

void VQTFrmEditor::Activate()
{
    VQTFrmEditor* const previous = GetCurrentEditor();
    if (closed_) return;
    // The previous editor must step down first: `Deactivate` returns early for an editor that is
    // not current, and its document would never be told.
    if (previous && previous != this) previous->Deactivate();
    SetCurrentEditor(this);
    if (const VQTIDocumentEdit_var edit = document_) edit->Activate();
}

void VQTFrmEditor::Deactivate()
{
    if (GetCurrentEditor() != this) return;
    if (const VQTIDocumentEdit_var edit = document_) edit->Deactivate();
    // Cleared last, so the document's `Deactivate` still finds this editor as the current one.
    SetCurrentEditor(nullptr);
}

void VQTFrmEditor::Close()
{
    // Closing can lead back here, for instance through the removal of the document, and the flag
    // ends the second call at once. It also bars the editor from becoming current from here on.
    if (std::exchange(closed_, true)) return;
    // Commands are cancelled while the windows and the selection they may work with are still
    // there.
    vqt::CancelCommandsOf(*this);
    for (VQTFrmWindow* window : GetWindows()) window->RequestDelayedDestruction();
    if (GetCurrentEditor() == this) Deactivate();
    for (VQTSO* set : {GetCSO(), GetHSO(), GetPSO()}) set->Empty();
    uiActive_ = {};

    // Off the list before the event, so a listener that calls `FindEditorOf` no longer gets this
    // editor.
    std::erase(TheEditors().open, vqt::Weak(this));
    vqt::RaiseEvent(VQTFrmLayout::GetCurrentLayout(), EDITOR_CLOSE_ENDED(), nullptr, this);
    VQTCommand::RequestDelayedDestruction();
}

VQTSO* VQTFrmEditor::Swept(VQTSO* set) const
{
    const std::uint64_t removals = vqt::Feature::GetRemovalCount();
    // The sets are searched only if features were removed since the last sweep. With both counts
    // at 7 the set is returned as it is; at 8 all three are swept, whichever was asked for.
    if (sweptAt_ == removals) return set;
    // Noted before the sweep, so a call that comes back here during `RemoveIf` returns instead of
    // sweeping again.
    sweptAt_ = removals;
    for (VQTSO* held : {selection_.Get(), highlighted_.Get(), preselected_.Get()}) held->RemoveIf(vqt::HoldsRemoved);
    return set;
}

void VQTFrmEditor::SetWorkshop(const VQTString& workshop)
{
    workshop_ = workshop;
    // For an editor in the background the workshop is only stored, and `SetCurrentEditor` shows it
    // later.
    if (GetCurrentEditor() == this) ShowWorkshop(workshop);
}

VQTCmdContainer* VQTFrmEditor::GetContextualMenu()
{
    if (!contextualMenu_) contextualMenu_ = vqt::Make<VQTCmdContainer>("ContextualMenu", VQTCmdAccess::Volatile);
    return contextualMenu_;
}

VQTFrmWindow* VQTFrmEditor::CreateDefaultWindow()
{
    const VQTIDocumentEdit_var edit = document_;
    return edit ? edit->CreateDefaultWindow(this) : nullptr;
}

std::vector<VQTFrmWindow*> VQTFrmEditor::GetWindows() const
{
    return vqt::Living(windows_);
}

VQTFrmEditor* vqt::FindEditorOf(const IUnknown* object)
{
    const VQTDocument* const document = DocumentOf(object);
    if (!document) return nullptr;
    for (const Weak<VQTFrmEditor>& editor : TheEditors().open) {
        // Should several editors share the document, the one opened first is returned.
        if (editor && editor.Get()->GetDocument() == document) return editor.Get();
    }
    return nullptr;
}
