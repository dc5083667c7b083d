/*
 * Turns the model's create and delete events into constraint events raised by the container that
 * holds the constraint. Asking the container for its publisher starts the watch on the model; from
 * then on OnModelEvent filters what arrives and Announce raises the matching event. Subscriptions
 * are handed on to the container's own methods interface.
 */
#include "sketcher/MechanicalEvents.h"

#include "model/Container.h"
#include "sketcher/Constraint.h"

VQT_DEFINE_PLATFORM_CLASS(VQTMechanicalNotification, VQTNotification);
VQT_DEFINE_PLATFORM_CLASS(VQTCreateConstraint, VQTStructureEvent);

namespace vqt {
namespace {

class MechanicalEvents final : public ContainerExtension<VQTIMechanicalEvents> {
public:
    VQTBaseUnknown* GetPublisher() override
    {
        // Zero means not yet watching; the test keeps later calls from adding a second callback,
        // which would announce each change twice.
        if (watch_ == 0)
            watch_ = AddCallback(this, ModelEventPublisher(), kModelEvent, &MechanicalEvents::OnModelEvent);
        return GetImpl();
    }

    void AddSubscription(const VQTBaseUnknown* publisher, std::string_view event, std::string_view interfaceName,
                         Method method) override
    {
        // The container holds its own subscriptions, so a counted handle in one would keep it alive for ever.
        VQTIMechanicalMethods* const methods = VQTIMechanicalMethods_var(QueryInterface(interfaceName));
        if (methods) methods->AddSubscription(publisher, event, interfaceName, std::bind_front(method, methods));
    }

    void RemoveInterfaceSubscriptions(const VQTBaseUnknown* publisher, std::string_view interfaceName) override
    {
        const VQTIMechanicalMethods_var methods = QueryInterface(interfaceName);
        if (methods) methods->RemoveInterfaceSubscriptions(publisher, interfaceName);
    }

private:
    void OnModelEvent(const Event& event)
    {
        const auto* const change = dynamic_cast<VQTStructureEvent*>(event.notification);
        const Feature* const feature = change ? As<Feature>(change->GetElement()) : nullptr;
        // The model's publisher is not tied to one container, so changes to features held
        // elsewhere are dropped here.
        if (!feature || feature->GetContainer() != &Self()) return;
        if (change->GetMetaObject() == VQTCreate::MetaObject()) Announce(*feature, CstCreated());
        if (change->GetMetaObject() == VQTDelete::MetaObject()) Announce(*feature, CstDeleted());
    }

    void Announce(const Feature& feature, std::string_view event) const
    {
        if (!Answers<VQTIDimCst>(&feature)) return;
        // The notification lives on the stack and ends with this call, so a handler must not keep
        // its address.
        VQTMechanicalNotification notification(&feature);
        RaiseEvent(this, event, &notification);
    }

    CallbackId watch_ = 0;
};

const ExtensionOf<MechanicalEvents> kMechanicalEvents{kContainerType};

} // namespace
} // namespace vqt
