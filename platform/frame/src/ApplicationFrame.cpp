/*
 * Gives the session one application frame, made on first request, and lets the `vqt` helpers for
 * the busy cursor, idle work and notify boxes reach it. The helpers ask `GetFrame` anew at each
 * call and cope with null, which it returns once the frame is dismissed. A dialog made here also
 * follows the editor that was current at its construction and closes when that editor does.
 */
#include "frame/ApplicationFrame.h"

#include "frame/CommandAccess.h"
#include "frame/Dialogs.h"
#include "frame/Editor.h"
#include "frame/Window.h"
#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTApplicationFrame, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTFrmDialog, VQTDlgDialog);

VQTFrmDialog::VQTFrmDialog(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTDlgDialog(parent, std::move(name), style)
{
    const vqt::Weak<VQTFrmEditor> editor = VQTFrmEditor::GetCurrentEditor();
    if (!editor) return;
    // The layout publishes this event for whichever editor closes, so the handler compares the
    // sender with the editor noted at construction. A dialog already due for destruction is left
    // alone.
    vqt::AddCallback(this, VQTFrmLayout::GetCurrentLayout(), VQTFrmEditor::EDITOR_CLOSE_ENDED(),
                     [this, editor](const vqt::Event& closing) {
                         if (closing.sender == editor.Get() && !IsDestructionRequested()) CloseWithDocument();
                     });
}

namespace {

struct Presence {
    vqt::Ref<VQTApplicationFrame> frame;
    bool dismissed = false;

    // Whatever ends after the frame must not bring a new one into being.
    void CloseSession() { dismissed = true; }
};

} // namespace

VQTApplicationFrame::VQTApplicationFrame() : mainWindow_(new VQTDlgWindow(nullptr, "MainWindow"))
{
    mainWindow_.Get()->SetVisibility(vqt::Visibility::Shown);
}

VQTApplicationFrame* VQTApplicationFrame::GetFrame()
{
    Presence& presence = vqt::SessionLocal<Presence>();
    // Tested before the frame itself, so after a dismissal callers get null even while the old
    // frame still exists.
    if (presence.dismissed) return nullptr;
    if (!presence.frame) presence.frame = vqt::Ref<VQTApplicationFrame>::Adopt(new VQTApplicationFrame);
    return presence.frame;
}

void VQTApplicationFrame::Dismiss()
{
    vqt::SessionLocal<Presence>().dismissed = true;
}

void VQTApplicationFrame::SetCurrentWorkshop(const VQTString& workshop)
{
    // `std::exchange` stores the new workshop and yields the old one. Setting the same workshop
    // again therefore keeps the workbench and raises no event.
    if (std::exchange(workshop_, workshop) == workshop) return;
    workbench_ = nullptr;
    vqt::RaiseEvent(this, WorkshopChanged());
}

VQTString VQTApplicationFrame::GetCurrentWorkbench() const
{
    return workbench_ ? workbench_->GetName() : VQTString();
}

void VQTApplicationFrame::SetWorkbench(VQTCmdWorkbench* workbench)
{
    workbench_ = workbench;
}

namespace vqt {

VQTDialog* GetMainWindow()
{
    const VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

void SetBusyCursor()
{
    if (VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame()) frame->SetBusyCursor();
}

void Idle()
{
    // Pending destructions run with or without a frame; just the cursor needs one.
    RunDelayedDestructions();
    if (VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame()) frame->SetBusyCursor(false);
}

std::optional<Answer> ShowNotifyBox(const NotifyBox& box)
{
    VQTDialog* const parent = box.parent ? box.parent : GetMainWindow();
    // With neither a given parent nor a main window nobody can be asked, and the empty optional
    // tells this apart from a real answer.
    if (!parent) return std::nullopt;
    auto* const notify = parent->Add<VQTDlgNotify>(box.name, box.style);
    const Answer answer = notify->DisplayBlocked(box.text, box.title);
    notify->RequestDelayedDestruction();
    return answer;
}

} // namespace vqt
