#pragma once

#include "runtime/Ref.h"

#include <functional>
#include <string_view>

/// What a sender tells its subscribers, or a command its fathers. Usually made on the stack.
class VQTNotification : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTNotification);
};

namespace vqt {

/// Names one subscription; 0 stands for none.
using CallbackId = int;

struct Event {
    std::string_view name;
    /// The object that the event is about: the publisher, unless the publisher speaks for another object.
    VQTBaseUnknown* sender = nullptr;
    VQTNotification* notification = nullptr;
    CallbackId id = 0;
};

using Callback = std::function<void(const Event&)>;

/// Has `callback` called whenever `publisher` raises `event`. Subscriber and publisher each stand for their whole
/// component. The subscription ends when either of them dies, and may be removed while an event is being raised.
/// `group` names subscriptions that are to be removed together.
CallbackId AddCallback(const VQTBaseUnknown* subscriber, const VQTBaseUnknown* publisher, std::string_view event,
                       Callback callback, std::string_view group = {});

template <class Subscriber, class Class>
CallbackId AddCallback(Subscriber* subscriber, const VQTBaseUnknown* publisher, std::string_view event,
                       void (Class::*member)(const Event&))
{
    return AddCallback(subscriber, publisher, event,
                       [subscriber, member](const Event& e) { (subscriber->*member)(e); });
}

void RemoveCallback(const VQTBaseUnknown* publisher, CallbackId id);
void RemoveCallbacksOn(const VQTBaseUnknown* subscriber, const VQTBaseUnknown* publisher, std::string_view event);
void RemoveCallbackGroup(const VQTBaseUnknown* subscriber, const VQTBaseUnknown* publisher, std::string_view group);

/// Calls the subscribers in the order in which they subscribed. Those added meanwhile hear the next event.
void RaiseEvent(const VQTBaseUnknown* publisher, std::string_view event, VQTNotification* notification = nullptr,
                VQTBaseUnknown* sender = nullptr);

} // namespace vqt

/// The base of classes that offer subscriptions on behalf of one of their interfaces.
class VQTEventSubscriber : public virtual VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTEventSubscriber);

    vqt::CallbackId AddSubscription(const VQTBaseUnknown* publisher, std::string_view event,
                                    std::string_view interfaceName, vqt::Callback callback);
    void RemoveSubscriptionsOn(const VQTBaseUnknown* publisher, std::string_view event);
    void RemoveInterfaceSubscriptions(const VQTBaseUnknown* publisher, std::string_view interfaceName);

    /// The publisher of this object's own events.
    VQTBaseUnknown* GetCallbackManager() { return GetImpl(); }
};
