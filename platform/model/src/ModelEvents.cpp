/*
 * Raises model events through one publisher per session, passing along the element concerned, so
 * that a subscriber need not attach to each feature. VQTExtIModelEvents brings the same dispatch
 * to every feature and records which children it is connected to.
 */
#include "model/ModelEvents.h"

#include "model/Feature.h"
#include "runtime/SessionLocal.h"

VQT_DEFINE_PLATFORM_CLASS(VQTModelEvent, VQTNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTModify, VQTModelEvent);
VQT_DEFINE_PLATFORM_CLASS(VQTStructureEvent, VQTModelEvent);
VQT_DEFINE_PLATFORM_CLASS(VQTCreate, VQTStructureEvent);
VQT_DEFINE_PLATFORM_CLASS(VQTDelete, VQTStructureEvent);

void VQTExtIModelEvents::ConnectTo(IUnknown* child)
{
    if (child) connected_[child->GetImpl()] = child->GetImpl();
}

bool VQTExtIModelEvents::IsConnectedTo(IUnknown* child) const
{
    const auto found = connected_.find(child ? child->GetImpl() : nullptr);
    // An entry whose value is null counts as not connected, and a null child is looked up as the
    // null key.
    return found != connected_.end() && found->second;
}

void VQTExtIModelEvents::Dispatch(VQTNotification& event)
{
    vqt::DispatchModelEvent(this, event);
}

namespace vqt {
namespace {

struct Publisher final : VQTBaseUnknown {};

const ExtensionOf<VQTExtIModelEvents> kModelEvents{kFeatureType};

} // namespace

VQTBaseUnknown* ModelEventPublisher()
{
    return &SessionLocal<Publisher>();
}

void DispatchModelEvent(const IUnknown* element, VQTNotification& event)
{
    // A null element raises nothing.
    if (element) RaiseEvent(ModelEventPublisher(), kModelEvent, &event, element->GetImpl());
}

void AnnounceModified(const IUnknown* element)
{
    VQTModify modification(element);
    DispatchModelEvent(element, modification);
}

} // namespace vqt
