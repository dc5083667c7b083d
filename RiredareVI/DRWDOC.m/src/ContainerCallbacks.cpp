#include "VQTExtInitDrwContAdapter.h"
#include "drafting/ContainerUndo.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "drafting/Subscriber.h"
#include "model/ContainerServices.h"
#include "model/Undo.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "sketcher/MechanicalEvents.h"

#include <ranges>

namespace {

/// A view has to be loaded before an undo can change it. Answers whether any was not.
bool ActivateViewsOf(const VQTListValVQTBaseUnknown_var& path)
{
    bool activated = false;
    for (const VQTIView_var view : path | std::views::reverse) {
        if (!view || VQTDfsViewActivationToolbox::GetActivationState(view) != ActivationState::Inactive) continue;
        VQTDfsViewActivationToolbox::SetActivationState(view, ActivationMode::Additive, ActivationState::Loaded);
        activated = true;
    }
    return activated;
}

void RemoveUndoCallbacks(const VQTIContainer& container)
{
    const VQTDocument* const context = VQTOmbClusterDraftingR14Service::GetClusterDocContext(&container);
    const auto undo = context ? VQTOmbClusterDraftingR14Service::GetUndoRedoEvents(*context) : std::nullopt;
    if (undo) return vqt::RemoveCallbacksOn(&container, undo->publisher, undo->beforeUndo);
    VQTError::VQTCleanLastError();
    vqt::AssertionFailed(context ? "GetUndoRedoEvents Failed" : "GetClusterDocContext Failed");
}

} // namespace

void VQTExtInitDrwContAdapter::_OnBeforeUndo(const vqt::Event& event)
{
    const auto* const notification = dynamic_cast<VQTSpecNotification*>(event.notification);
    if (!notification) return;
    const VQTIDrwContInfraUIAppUndo_var undo = this;
    if (!undo) {
        vqt::AssertionFailed(
            ">> FATAL ERROR in VQTExtInitDrwCont::_OnBeforeUndo can't find interface VQTIDrwContInfraUIAppUndo\n");
        return;
    }
    auto* const extension = dynamic_cast<VQTDrwContInfraUIAppUndoExt*>(undo->GetImplementer());
    if (!extension) return;

    extension->KeepView(nullptr);
    if (ActivateViewsOf(notification->GivePath())) return;
    const VQTIDrawing_var drawing = VQTDftModelToolbox::FindDrawing(this);
    if (const VQTISheet_var sheet = drawing ? drawing->GetCurrentSheet() : nullptr)
        extension->KeepView(sheet->GetCurrentView());
}

void VQTExtInitDrwContAdapter::_OnRemoveContainer(const vqt::Event& event)
{
    const VQTIContainer_var container = event.sender;
    if (!container) return;
    vqt::RemoveCallback(container, event.id);
    RemoveUndoCallbacks(*container);

    if (const VQTIMechanicalEvents_var events = container) {
        events->RemoveInterfaceSubscriptions(events->GetPublisher(), VQTIMechanicalMethods::ClassName());
    }
    for (VQTIDrwSubscriber* subscriber : container->ListMembers<VQTIDrwSubscriber>()) {
        if (subscriber->IsSubscribed()) subscriber->UnsubscribeSettings();
    }
}
