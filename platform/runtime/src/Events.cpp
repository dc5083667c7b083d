/*
 * Delivers named events from a publisher to the callbacks subscribed to it. The subscriptions sit
 * in a CallbackManager, an extension of the publisher; AddCallback obtains it with GetExtension,
 * while removing and raising use FindExtension and do nothing if there is none. Removal empties
 * the weak reference to the subscriber, which RaiseEvent checks before each call, so a callback
 * removed by an earlier one in the same round is skipped. VQTEventSubscriber goes through the same
 * functions, with itself as the subscriber and the interface name as the group.
 */
#include "runtime/Events.h"

#include <string>
#include <vector>

VQT_DEFINE_PLATFORM_CLASS(VQTNotification, VQTBaseUnknown);
VQT_DEFINE_PLATFORM_CLASS(VQTEventSubscriber, VQTBaseUnknown);

namespace vqt {
namespace {

struct Subscription {
    CallbackId id;
    /// Emptied when the subscription is removed.
    Weak<VQTBaseUnknown> subscriber;
    std::string event;
    std::string group;
    Callback callback;
};

/// The subscriptions on one publisher, of which it is an extension.
class CallbackManager final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(CallbackManager);

    static CallbackManager* Of(const VQTBaseUnknown* publisher)
    {
        return publisher ? static_cast<CallbackManager*>(publisher->FindExtension(MetaObject())) : nullptr;
    }

    void Add(Subscription subscription)
    {
        // Sweeps only when the vector is full, just before it would have to grow; the predicate
        // matches nothing, so only the dead go. At a capacity of 8 with 3 dead, 5 stay and the new
        // one becomes the sixth.
        if (subscriptions_.size() == subscriptions_.capacity()) RemoveIf([](const Subscription&) { return false; });
        subscriptions_.push_back(std::make_shared<Subscription>(std::move(subscription)));
    }

    /// Also sweeps out the subscriptions of dead subscribers.
    template <class Predicate>
    void RemoveIf(Predicate matches)
    {
        // Emptied first and erased afterwards, because a RaiseEvent under way holds its own
        // pointers to the subscriptions and learns of the removal only from the empty subscriber.
        for (const auto& subscription : subscriptions_) {
            if (matches(*subscription)) subscription->subscriber = {};
        }
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->subscriber; });
    }

    std::vector<std::shared_ptr<Subscription>> SubscriptionsTo(std::string_view event) const
    {
        // A list of its own, as callbacks may add or remove subscriptions while the caller walks
        // through it. One added meanwhile is first called at the next event.
        std::vector<std::shared_ptr<Subscription>> found;
        for (const auto& subscription : subscriptions_) {
            if (subscription->event == event) found.push_back(subscription);
        }
        return found;
    }

private:
    // Shared, so that a callback survives its own removal while it runs.
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

VQT_DEFINE_PLATFORM_CLASS(CallbackManager, VQTBaseUnknown);

// The pointer to member chooses what `value` is compared with, so that removal by event and by
// group share this code.
void RemoveWhere(const VQTBaseUnknown* subscriber, const VQTBaseUnknown* publisher, std::string Subscription::*field,
                 std::string_view value)
{
    CallbackManager* const manager = CallbackManager::Of(publisher);
    if (!manager || !subscriber) return;
    manager->RemoveIf(
        [&](const Subscription& s) { return s.*field == value && subscriber->IsEqual(s.subscriber.Get()); });
}

} // namespace

CallbackId AddCallback(const VQTBaseUnknown* subscriber, const VQTBaseUnknown* publisher, std::string_view event,
                       Callback callback, std::string_view group)
{
    // Counted across all publishers. The first id is 1, which leaves 0 to say that nothing was
    // subscribed.
    static CallbackId lastId = 0;
    if (!subscriber || !publisher) return 0;
    auto* const manager = static_cast<CallbackManager*>(publisher->GetExtension(CallbackManager::MetaObject()));
    manager->Add({++lastId, subscriber->GetImpl(), std::string(event), std::string(group), std::move(callback)});
    return lastId;
}

void RemoveCallback(const VQTBaseUnknown* publisher, CallbackId id)
{
    if (CallbackManager* const manager = CallbackManager::Of(publisher)) {
        manager->RemoveIf([id](const Subscription& subscription) { return subscription.id == id; });
    }
}

void RemoveCallbacksOn(const VQTBaseUnknown* subscriber, const VQTBaseUnknown* publisher, std::string_view event)
{
    RemoveWhere(subscriber, publisher, &Subscription::event, event);
}

void RemoveCallbackGroup(const VQTBaseUnknown* subscriber, const VQTBaseUnknown* publisher, std::string_view group)
{
    RemoveWhere(subscriber, publisher, &Subscription::group, group);
}

void RaiseEvent(const VQTBaseUnknown* publisher, std::string_view event, VQTNotification* notification,
                VQTBaseUnknown* sender)
{
    const CallbackManager* const manager = CallbackManager::Of(publisher);
    if (!manager) return;

    // Holds the publisher until the last callback has returned, even if one of them lets go of the
    // last other reference.
    const VQTBaseUnknown_var keptPublisher = publisher->GetImpl();
    for (const auto& subscription : manager->SubscriptionsTo(event)) {
        // Null if the subscriber is dead or the subscription was removed during this round;
        // otherwise it keeps the subscriber alive through the call.
        if (const VQTBaseUnknown_var subscriber = subscription->subscriber.Get()) {
            subscription->callback({event, sender ? sender : keptPublisher.Get(), notification, subscription->id});
        }
    }
}

} // namespace vqt

vqt::CallbackId VQTEventSubscriber::AddSubscription(const VQTBaseUnknown* publisher, std::string_view event,
                                                    std::string_view interfaceName, vqt::Callback callback)
{
    return vqt::AddCallback(this, publisher, event, std::move(callback), interfaceName);
}

void VQTEventSubscriber::RemoveSubscriptionsOn(const VQTBaseUnknown* publisher, std::string_view event)
{
    vqt::RemoveCallbacksOn(this, publisher, event);
}

void VQTEventSubscriber::RemoveInterfaceSubscriptions(const VQTBaseUnknown* publisher, std::string_view interfaceName)
{
    vqt::RemoveCallbackGroup(this, publisher, interfaceName);
}
