#pragma once

#include "runtime/Events.h"
#include "runtime/Forwarder.h"

#include <unordered_map>

VQT_HANDLE(VQTIModelEvents);

/// Tells those who display an element that something has happened to it.
class VQTModelEvent : public VQTNotification {
    VQT_DECLARE_CLASS(VQTModelEvent);

    explicit VQTModelEvent(const IUnknown* element) : element_(element ? element->GetImpl() : nullptr) {}

    VQTBaseUnknown* GetElement() const { return element_; }

private:
    VQTBaseUnknown_var element_;
};

class VQTModify : public VQTModelEvent {
    VQT_DECLARE_CLASS(VQTModify);

    /// `iid` names the interface whose data changed; the default stands for any.
    explicit VQTModify(const IUnknown* element, const IID& iid = CLSID_VQTBaseUnknown)
        : VQTModelEvent(element), iid_(iid)
    {}

    const IID& GetInterfaceIID() const { return iid_; }

private:
    IID iid_;
};

/// An element has become, or has ceased to be, a part of another. Features send these themselves.
class VQTStructureEvent : public VQTModelEvent {
    VQT_DECLARE_CLASS(VQTStructureEvent);

    VQTStructureEvent(const IUnknown* element, const IUnknown* father) : VQTModelEvent(element), father_(father) {}

    /// May be null.
    VQTBaseUnknown* GetFather() const { return father_.Identity(); }

private:
    VQTBaseUnknown_var father_;
};

class VQTCreate final : public VQTStructureEvent {
    VQT_DECLARE_CLASS(VQTCreate);
    using VQTStructureEvent::VQTStructureEvent;
};

class VQTDelete final : public VQTStructureEvent {
    VQT_DECLARE_CLASS(VQTDelete);
    using VQTStructureEvent::VQTStructureEvent;
};

/// Sends an element's model events. Every feature answers it.
class VQTIModelEvents : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIModelEvents);

    /// Has the events of `child` count as news for this element's display too.
    virtual void ConnectTo(IUnknown* child) = 0;
    virtual bool IsConnectedTo(IUnknown* child) const = 0;
    virtual void Dispatch(VQTNotification& event) = 0;
};

VQT_BEGIN_FORWARDER(VQTIModelEvents)
    VQT_FORWARD(void, ConnectTo, (IUnknown * child), (child))
    VQT_FORWARD(bool, IsConnectedTo, (IUnknown * child) const, (child))
    VQT_FORWARD(void, Dispatch, (VQTNotification & event), (event))
VQT_END_FORWARDER

class VQTExtIModelEvents : public vqt::Implements<VQTIModelEvents> {
public:
    void ConnectTo(IUnknown* child) override;
    bool IsConnectedTo(IUnknown* child) const override;
    void Dispatch(VQTNotification& event) override;

private:
    /// By address; the weak reference tells a child from a later object at the same address.
    std::unordered_map<const IUnknown*, VQTBaseUnknown_WR> connected_;
};

namespace vqt {

/// The publisher of all model events of the session. Their sender is the element that dispatched them.
VQTBaseUnknown* ModelEventPublisher();
inline constexpr std::string_view kModelEvent = "ModelEvent";

void DispatchModelEvent(const IUnknown* element, VQTNotification& event);

/// Dispatches a plain `VQTModify`.
void AnnounceModified(const IUnknown* element);

} // namespace vqt
