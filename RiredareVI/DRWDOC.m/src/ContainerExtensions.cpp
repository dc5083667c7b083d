#include "Registration.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Subscriber.h"
#include "model/Container.h"
#include "model/Knowledge.h"
#include "model/Persistency.h"
#include "runtime/Log.h"
#include "sketcher/Constraint.h"
#include "sketcher/MechanicalEvents.h"

/// The root container of a drawing holds no drafting data, and so has no level to tell.
class VQTDrwAppliProjectFlag final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwAppliProjectFlag);

    VQTListValVQTUnicodeString ListFlagsToWrite() { return {}; }
    VQTListValVQTUnicodeString ListKnownFlags() { return {}; }
};

VQT_DEFINE_CLASS(VQTDrwAppliProjectFlag, CodeExtension, VQTBaseUnknown, "VQTAppliDrwCont");
VQT_REGISTER_TIE(VQTIProjectFlag, VQTDrwAppliProjectFlag);

/// A drawing container publishes its parameters under its one drawing.
class VQTDrwLiteralsRoot final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwLiteralsRoot);

    VQTIParmPublisher_var GetLiteralsRoot()
    {
        // A deleted drawing lives on for as long as the deletion can be undone.
        const VQTISpecObject_var known = publisher_.Get();
        if (known && !known->IsNull()) return known;

        const VQTIContainer_var container = this;
        if (!container) {
            vqt::AssertionFailed("Corrupted container");
            return nullptr;
        }
        const auto drawings = container->ListMembers<VQTIDrawing>();
        const VQTIParmPublisher_var publisher = drawings.Size() == 1 ? drawings[1] : nullptr;
        publisher_ = publisher.Identity();
        return publisher;
    }

    VQTString GetContextName() { return "DrawingContext"; }

private:
    VQTBaseUnknown_WR publisher_;
};

VQT_DEFINE_CLASS(VQTDrwLiteralsRoot, DataExtension, VQTBaseUnknown, "VQTDrwCont");
VQT_REGISTER_TIE(VQTILiteralsRoot, VQTDrwLiteralsRoot);

/// Hooks up the constraints that enter a container, and unhooks those that leave it.
class VQTDrwContForMecMethods final : public VQTEventSubscriber {
    VQT_DECLARE_CLASS(VQTDrwContForMecMethods);

    void WhenCstCreated(const vqt::Event& event)
    {
        const VQTISpecObject_var constraint = VQTIDimCst_var(ObjectOf(event, "WhenCstCreated"));
        const VQTISpecObject_var father = constraint ? constraint->GetFather() : nullptr;
        if (!father) return;

        if (const VQTIDrwSubscriber_var subscriber = constraint) subscriber->SubscribeSettings();
        if (const VQTIModelEvents_var events = father) events->ConnectTo(constraint);
        if (vqt::Answers<VQTI2DHybConstraint>(constraint)) return;
        VQTCreateConstraint creation(father, constraint);
        VQTDfsVisuEventsToolbox::DispatchNotification(father, creation);
    }

    void WhenCstDeleted(const vqt::Event& event)
    {
        if (const VQTIDrwSubscriber_var subscriber = ObjectOf(event, "WhenCstDeleted"))
            subscriber->UnsubscribeSettings();
    }

private:
    static VQTBaseUnknown_var ObjectOf(const vqt::Event& event, const std::string& callback)
    {
        const auto* const notification = dynamic_cast<VQTMechanicalNotification*>(event.notification);
        if (notification) return notification->GetInterfaceObject();
        VQTSysLogAbend(">> FATAL ERROR IN VQTDrwContForMecMethods::" + callback + ", invalid notif.\n");
        return nullptr;
    }
};

VQT_DEFINE_CLASS(VQTDrwContForMecMethods, CodeExtension, VQTEventSubscriber, "VQTDrwCont", "VQTPLQCont");
VQT_REGISTER_TIE(VQTIMechanicalMethods, VQTDrwContForMecMethods);
