/*
 * Turns user input into values that a command can wait for. `Offer` decides whether an agent still
 * takes input and leaves the choice to its `Acquire`, which the path, indication and set agents
 * define in their own ways. A notification can value an agent too, and then a state command as
 * father is told directly.
 */
#include "frame/DialogAgent.h"

#include "frame/Editor.h"
#include "frame/StateCommand.h"

VQT_DEFINE_PLATFORM_CLASS(VQTDialogAgent, VQTCommand);

VQTDialogAgent::VQTDialogAgent(VQTString name, VQTDlgEngBehavior behavior, VQTCommandMode mode)
    : VQTCommand(std::move(name), mode), editor_(VQTFrmEditor::GetCurrentEditor()), behavior_(behavior)
{}

bool VQTDialogAgent::IsOtherResourceFile(int) const
{
    return false;
}

void VQTDialogAgent::AcceptOnNotify(VQTCommand* sender, std::string_view notificationClass)
{
    // The callback is registered with the sender, which may outlive the agent, so it holds the
    // agent weakly.
    const auto accept = [self = vqt::Weak(this)](VQTCommand*, VQTNotification*) {
        VQTDialogAgent* const agent = self.Get();
        if (!agent) return;
        agent->valued_ = true;
        if (auto* const command = vqt::As<VQTStateCommand>(agent->GetFather())) command->OnAgentValued(*agent);
    };
    sender->AddAnalyseNotificationCB(sender, notificationClass, accept);
}

bool VQTDialogAgent::Offer(const vqt::UserInput& input)
{
    // An agent that has its value declines more input unless it repeats, which leaves the input to
    // the next agent in a set.
    if (IsOutputSet() && !HasBehavior(VQTDlgEngBehavior::Repeat)) return false;
    if (!Acquire(input)) return false;
    valued_ = true;
    return true;
}

bool VQTDialogAgent::Acquire(const vqt::UserInput&)
{
    return false;
}

void VQTPathElementAgent::InitializeAcquisition()
{
    VQTDialogAgent::InitializeAcquisition();
    values_.RemoveAll();
}

bool VQTPathElementAgent::Acquire(const vqt::UserInput& input)
{
    // Collected apart, so that input without a fitting path leaves the earlier values untouched.
    // Of two fitting paths the first alone is kept, unless the agent has `MultiAcquisition`.
    vqt::PathList accepted;
    for (const auto& path : input.picked) {
        if (!path || !Accepts(*path)) continue;
        accepted.Append(path);
        if (!HasBehavior(VQTDlgEngBehavior::MultiAcquisition)) break;
    }
    if (accepted.IsEmpty()) return false;
    values_ = std::move(accepted);
    return true;
}

bool VQTPathElementAgent::Accepts(const VQTPathElement& path) const
{
    return elementType_.empty() || std::ranges::any_of(path.GetElements(), [&](const VQTBaseUnknown_var& element) {
               return element->QueryInterface(elementType_) != nullptr;
           });
}

bool VQTIndicationAgent::Acquire(const vqt::UserInput& input)
{
    // A point is required in either case; a mere move counts only with `AcceptOnMove`.
    if (!input.point || (!input.clicked && !HasBehavior(VQTDlgEngBehavior::AcceptOnMove))) return false;
    point_ = *input.point;
    return true;
}

bool VQTAgentSet::IsOutputSet() const
{
    // An agent that is gone keeps the set from being complete, while a set without agents is
    // complete at once.
    return std::ranges::all_of(agents_, [](const auto& agent) { return agent && agent.Get()->IsOutputSet(); });
}

bool VQTAgentSet::Acquire(const vqt::UserInput& input)
{
    // The search stops at the first agent that accepts, so one input values one member of the set
    // at most.
    return std::ranges::any_of(agents_, [&](const auto& agent) { return agent && agent.Get()->Offer(input); });
}
