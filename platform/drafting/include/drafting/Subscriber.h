/*
 * Declares how an object listens to publishers' events and to the drafting settings, with a
 * forwarder for the same calls. General subscriptions are entered with a callback and taken back
 * by publisher plus either event or interface name. The settings have their own pair of calls, a
 * state query and a handler that is given the event.
 */
#pragma once

#include "runtime/Events.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTIDrwSubscriber);

/// Keeps the display of something in step with the drafting settings.
class VQTIDrwSubscriber : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwSubscriber);

    // See `VQTEventSubscriber`.
    virtual vqt::CallbackId AddSubscription(const VQTBaseUnknown* publisher, std::string_view event,
                                            std::string_view interfaceName, vqt::Callback callback) = 0;
    // Selects by publisher and event, not by the id from `AddSubscription`, so the arguments
    // cannot single out one of several callbacks entered for the same pair.
    virtual void RemoveSubscriptionsOn(const VQTBaseUnknown* publisher, std::string_view event) = 0;
    virtual void RemoveInterfaceSubscriptions(const VQTBaseUnknown* publisher, std::string_view interfaceName) = 0;
    virtual VQTBaseUnknown* GetCallbackManager() = 0;

    virtual HRESULT SubscribeSettings() = 0;
    virtual HRESULT UnsubscribeSettings() = 0;
    virtual bool IsSubscribed() const = 0;
    virtual void OnSettingNotification(const vqt::Event& event) = 0;
};

// Each entry repeats a signature of the interface, `const` included, so the two must change
// together. The callback arrives by value and is moved on, which spares a second copy.
VQT_BEGIN_FORWARDER(VQTIDrwSubscriber)
    VQT_FORWARD(
        vqt::CallbackId, AddSubscription,
        (const VQTBaseUnknown* publisher, std::string_view event, std::string_view name, vqt::Callback callback),
        (publisher, event, name, std::move(callback)))
    VQT_FORWARD(void, RemoveSubscriptionsOn, (const VQTBaseUnknown* publisher, std::string_view event),
                (publisher, event))
    VQT_FORWARD(void, RemoveInterfaceSubscriptions, (const VQTBaseUnknown* publisher, std::string_view name),
                (publisher, name))
    VQT_FORWARD(VQTBaseUnknown*, GetCallbackManager, (), ())
    VQT_FORWARD(HRESULT, SubscribeSettings, (), ())
    VQT_FORWARD(HRESULT, UnsubscribeSettings, (), ())
    VQT_FORWARD(bool, IsSubscribed, () const, ())
    VQT_FORWARD(void, OnSettingNotification, (const vqt::Event& event), (event))
VQT_END_FORWARDER
