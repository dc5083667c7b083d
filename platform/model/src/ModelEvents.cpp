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
    if (child && !IsConnectedTo(child)) connected_.emplace_back(child->GetImpl());
}

bool VQTExtIModelEvents::IsConnectedTo(IUnknown* child) const
{
    return child && std::ranges::any_of(connected_, [&](const auto& entry) { return child->IsEqual(entry.Get()); });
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
    if (element) RaiseEvent(ModelEventPublisher(), kModelEvent, &event, element->GetImpl());
}

void AnnounceModified(const IUnknown* element)
{
    VQTModify modification(element);
    DispatchModelEvent(element, modification);
}

} // namespace vqt
