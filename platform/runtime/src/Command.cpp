/*
 * Drives commands through activation and cancelling, carries notifications up the chain of
 * fathers, and destroys commands late. A request for destruction only puts the command in a
 * session-wide queue; RunDelayedDestructions later announces it and releases it. The registry of
 * living commands holds weak pointers, so it keeps none of them alive, and the end of the session
 * goes through it to request the destruction of those that are left.
 */
#include "runtime/Command.h"

#include "runtime/SessionLocal.h"

#include <deque>

VQT_DEFINE_PLATFORM_CLASS(VQTCommand, VQTEventSubscriber);

namespace {

using WeakCommand = vqt::Weak<VQTCommand>;

struct Commands {
    std::vector<WeakCommand> living;
    std::deque<WeakCommand> doomed;

    void Add(VQTCommand* command)
    {
        // Dead entries equal an empty pointer and are swept out only when the vector is full. With
        // 8 places and 3 dead, 5 stay and the new one needs no larger block.
        if (living.size() == living.capacity()) std::erase(living, WeakCommand());
        living.emplace_back(command);
    }

    /// Commands that have a father are left to it at first: it may own them, and use them while it is destroyed.
    void CloseSession()
    {
        for (const bool orphansOnly : {true, false}) {
            vqt::RunDelayedDestructions();
            // Walks a copy, newest first, because destroying a command can change the registry.
            // Each entry is asked afresh, since an earlier destruction may have taken its command
            // along.
            for (const WeakCommand& entry : std::vector(living.rbegin(), living.rend())) {
                VQTCommand* const command = entry.Get();
                if (!command || (orphansOnly && command->GetFather())) continue;
                command->RequestDelayedDestruction();
                vqt::RunDelayedDestructions();
            }
        }
    }
};

Commands& TheCommands()
{
    return vqt::SessionLocal<Commands>();
}

} // namespace

VQTCommand::VQTCommand(VQTCommand* father, VQTString name) : VQTCommand(std::move(name), VQTCommandMode::Undefined)
{
    father_ = father;
}

VQTCommand::VQTCommand(VQTString name, VQTCommandMode mode) : name_(std::move(name)), mode_(mode)
{
    TheCommands().Add(this);
}

VQTCommand::~VQTCommand() = default;

VQTStatusChangeRC VQTCommand::RequestStatusChange(VQTCommandMsg message, VQTCommand* from)
{
    // Set before the hooks run, which thus see the new state. A second Activate in a row calls no
    // hook, but Cancel runs even on an inactive command.
    const bool wasActive = std::exchange(active_, message == VQTCommandMsg::Activate);
    switch (message) {
    case VQTCommandMsg::Activate:
        if (wasActive) break;
        vqt::RaiseEvent(this, Activated());
        return Activate(from, nullptr);
    case VQTCommandMsg::Desactivate:
        if (!wasActive) break;
        return Desactivate(from, nullptr);
    case VQTCommandMsg::Cancel: vqt::RaiseEvent(this, Cancelled()); return Cancel(from, nullptr);
    }
    return VQTStatusChangeRC::Completed;
}

VQTStatusChangeRC VQTCommand::Activate(VQTCommand*, VQTNotification*)
{
    return VQTStatusChangeRC::Completed;
}

VQTStatusChangeRC VQTCommand::Desactivate(VQTCommand*, VQTNotification*)
{
    return VQTStatusChangeRC::Completed;
}

VQTStatusChangeRC VQTCommand::Cancel(VQTCommand*, VQTNotification*)
{
    RequestDelayedDestruction();
    return VQTStatusChangeRC::Completed;
}

void VQTCommand::RequestDelayedDestruction()
{
    // Queued once at most, since each entry gives up a reference when the queue is run.
    if (!std::exchange(destructionRequested_, true)) TheCommands().doomed.emplace_back(this);
}

void VQTCommand::AddAnalyseNotificationCB(VQTCommand* sender, std::string_view notificationClass,
                                          AnalyseCallback callback)
{
    analyses_.push_back({sender, sender == nullptr, VQTString(notificationClass), std::move(callback)});
}

void VQTCommand::SendNotification(VQTCommand* receiver, VQTNotification& notification)
{
    const vqt::Ref<VQTCommand> sender = this;
    // The first command with a matching callback ends the climb, whatever that callback does. If
    // the receiver has none, its father is tried next.
    for (vqt::Ref<VQTCommand> command = receiver; command; command = command->GetFather()) {
        if (command->Analyse(this, notification)) return;
    }
}

bool VQTCommand::Analyse(VQTCommand* sender, VQTNotification& notification)
{
    // Copied first, because a callback may add further ones.
    std::vector<AnalyseCallback> callbacks;
    for (const Analysis& analysis : analyses_) {
        if ((analysis.fromAnyone || analysis.sender.Get() == sender) &&
            notification.IsAKindOf(analysis.notificationClass)) {
            callbacks.push_back(analysis.callback);
        }
    }
    for (const AnalyseCallback& callback : callbacks) callback(sender, &notification);
    return !callbacks.empty();
}

namespace vqt {

void RunDelayedDestructions()
{
    auto& doomed = TheCommands().doomed;
    while (!doomed.empty()) {
        VQTCommand* const command = doomed.front().Get();
        // Popped before the event is raised, so that a nested run does not meet the entry again.
        // Commands queued by a handler still go in this run.
        doomed.pop_front();
        if (!command) continue;
        RaiseEvent(command, VQTCommand::Delete());
        // Gives up one reference, so a command that others hold lives on until they let go.
        command->Release();
    }
}

std::vector<VQTCommand*> ListCommands()
{
    std::vector<VQTCommand*> commands;
    for (const WeakCommand& entry : TheCommands().living) {
        if (entry) commands.push_back(entry.Get());
    }
    return commands;
}

} // namespace vqt
