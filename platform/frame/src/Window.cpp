#include "frame/Window.h"

#include "Living.h"
#include "frame/Editor.h"
#include "runtime/SessionLocal.h"
#include "visualisation/Viewer.h"

VQT_DEFINE_PLATFORM_CLASS(VQTFrmWindow, VQTDlgWindow);
VQT_DEFINE_PLATFORM_CLASS(VQTFrmLayout, VQTEventSubscriber);

VQTFrmWindow::VQTFrmWindow(VQTString name, VQTFrmEditor* editor)
    : VQTDlgWindow(nullptr, std::move(name)), editor_(editor)
{
    if (editor) editor->windows_.emplace_back(this);
    if (VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout()) layout->windows_.emplace_back(this);
    On(this, GetWindCloseNotification(), [this] { RequestDelayedDestruction(); });
    SetVisibility(vqt::Visibility::Shown);
}

void VQTFrmWindow::SetViewer(VQTViewer* viewer)
{
    viewer_ = viewer;
}

void VQTFrmWindow::RequestDelayedDestruction()
{
    if (IsDestructionRequested()) return;
    VQTDlgWindow::RequestDelayedDestruction();
    if (editor_) std::erase(GetEditor()->windows_, vqt::Weak(this));

    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!layout) return;
    std::erase(layout->windows_, vqt::Weak(this));
    if (layout->GetCurrentWindow() == this) layout->current_ = nullptr;
    vqt::RaiseEvent(layout, WINDOW_DELETED(), nullptr, this);
}

VQTFrmLayout* VQTFrmLayout::GetCurrentLayout()
{
    VQTFrmLayout& layout = vqt::SessionLocal<VQTFrmLayout>();
    return layout.dismissed_ ? nullptr : &layout;
}

void VQTFrmLayout::Dismiss()
{
    vqt::SessionLocal<VQTFrmLayout>().dismissed_ = true;
}

std::vector<VQTFrmWindow*> VQTFrmLayout::GetWindowList() const
{
    return vqt::Living(windows_);
}

void VQTFrmLayout::SetCurrentWindow(VQTFrmWindow* window)
{
    current_ = window;
    VQTFrmEditor* const editor = window ? window->GetEditor() : nullptr;
    if (editor && editor != VQTFrmEditor::GetCurrentEditor()) editor->Activate();
}
