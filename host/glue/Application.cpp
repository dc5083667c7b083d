/*
 * Loads the module and installs the workshops, then passes each event that precedes a view's
 * generation on to the sender as a model notification.
 */
#include "glue/Application.h"

#include "VQTHlrViewNotifPreUpdate.h"
#include "drafting/Generation.h"
#include "glue/Workshop.h"
#include "runtime/Library.h"

namespace host {
namespace {

void EmptyDisplayBeforeGeneration(const vqt::Event& event)
{
    VQTHlrViewNotifPreUpdate notification(event.sender);
    vqt::DispatchModelEvent(event.sender, notification);
}

} // namespace

bool StartApplication()
{
    // The workshops ask the module for headers and workbenches, so nothing is connected without
    // it.
    if (!vqt::LoadModule("VQTRiredareVI")) return false;
    InstallDraftingWorkshops();
    const IUnknown* const events = vqt::ModelEventPublisher();
    vqt::AddCallback(events, events, vqt::kBeforeViewGeneration, EmptyDisplayBeforeGeneration);
    return true;
}

} // namespace host
