#pragma once

#include "model/ModelEvents.h"

VQT_HANDLE(VQTIMechanicalEvents);
VQT_HANDLE(VQTIMechanicalMethods);

/// Names the object that a container's mechanical event is about.
class VQTMechanicalNotification final : public VQTNotification {
    VQT_DECLARE_CLASS(VQTMechanicalNotification);

    explicit VQTMechanicalNotification(const IUnknown* object) : object_(object) {}

    const VQTBaseUnknown_var& GetInterfaceObject() const { return object_; }

private:
    VQTBaseUnknown_var object_;
};

/// Tells the display of a sketch that a new constraint is hooked up and can be shown.
class VQTCreateConstraint final : public VQTStructureEvent {
    VQT_DECLARE_CLASS(VQTCreateConstraint);

    VQTCreateConstraint(const IUnknown* father, const IUnknown* constraint) : VQTStructureEvent(constraint, father) {}
};

/// What a container does about mechanical events.
class VQTIMechanicalMethods : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIMechanicalMethods);

    virtual vqt::CallbackId AddSubscription(const VQTBaseUnknown* publisher, std::string_view event,
                                            std::string_view interfaceName, vqt::Callback callback) = 0;
    virtual void RemoveSubscriptionsOn(const VQTBaseUnknown* publisher, std::string_view event) = 0;
    virtual void RemoveInterfaceSubscriptions(const VQTBaseUnknown* publisher, std::string_view interfaceName) = 0;
    virtual VQTBaseUnknown* GetCallbackManager() = 0;

    virtual void WhenCstCreated(const vqt::Event& event) = 0;
    virtual void WhenCstDeleted(const vqt::Event& event) = 0;

    // Only containers of solids have a use for these.
    virtual void WhenFeatureCreated(const vqt::Event&) {}
    virtual void WhenFeatureDeleted(const vqt::Event&) {}
    virtual void WhenFeatureModified(const vqt::Event&) {}
    virtual void WhenFeatureActivated(const vqt::Event&) {}
    virtual void WhenFeatureInactivated(const vqt::Event&) {}
    virtual void WhenUpdateStarted(const vqt::Event&) {}
    virtual void WhenUpdateEnded(const vqt::Event&) {}
};

VQT_BEGIN_FORWARDER(VQTIMechanicalMethods)
    VQT_FORWARD(vqt::CallbackId, AddSubscription,
                (const VQTBaseUnknown* publisher, std::string_view event, std::string_view interfaceName,
                 vqt::Callback callback),
                (publisher, event, interfaceName, std::move(callback)))
    VQT_FORWARD(void, RemoveSubscriptionsOn, (const VQTBaseUnknown* publisher, std::string_view event),
                (publisher, event))
    VQT_FORWARD(void, RemoveInterfaceSubscriptions, (const VQTBaseUnknown* publisher, std::string_view interfaceName),
                (publisher, interfaceName))
    VQT_FORWARD(VQTBaseUnknown*, GetCallbackManager, (), ())
    VQT_FORWARD(void, WhenCstCreated, (const vqt::Event& event), (event))
    VQT_FORWARD(void, WhenCstDeleted, (const vqt::Event& event), (event))
VQT_END_FORWARDER

/// Raises an event, with a `VQTMechanicalNotification`, whenever a constraint enters or leaves a container, be it
/// through an undo. Every container answers it.
class VQTIMechanicalEvents : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIMechanicalEvents);

    using Method = void (VQTIMechanicalMethods::*)(const vqt::Event&);

    static constexpr std::string_view CstCreated() { return "CstCreated"; }
    static constexpr std::string_view CstDeleted() { return "CstDeleted"; }

    virtual VQTBaseUnknown* GetPublisher() = 0;

    /// Has `method` of the container's interface of that name called for `event`, if the container answers it.
    virtual void AddSubscription(const VQTBaseUnknown* publisher, std::string_view event,
                                 std::string_view interfaceName, Method method) = 0;
    virtual void RemoveInterfaceSubscriptions(const VQTBaseUnknown* publisher, std::string_view interfaceName) = 0;
};
