#include "frame/StateCommand.h"

#include "frame/ApplicationFrame.h"
#include "frame/CommandSelector.h"
#include "frame/Editor.h"
#include "frame/UndoEngine.h"
#include "runtime/Messages.h"

VQT_DEFINE_PLATFORM_CLASS(VQTStateCommand, VQTDialogAgent);

void VQTDialogState::AddDialogAgent(VQTDialogAgent* agent)
{
    agent->SetFather(&command_);
    agents_.emplace_back(agent);
}

VQTStateCommand::VQTStateCommand(VQTString name, VQTDlgEngBehavior behavior, VQTCommandMode mode)
    : VQTDialogAgent(std::move(name), behavior, mode)
{}

VQTStateCommand::~VQTStateCommand()
{
    for (const VQTDialogState& state : states_) {
        for (const auto& agent : state.agents_) {
            if (agent) agent.Get()->RequestDelayedDestruction();
        }
    }
}

VQTStatusChangeRC VQTStateCommand::RequestStatusChange(VQTCommandMsg message, VQTCommand* from)
{
    const bool starts = message == VQTCommandMsg::Activate && !IsActive() && !current_;
    if (starts && !std::exchange(built_, true)) BuildGraph();
    const VQTStatusChangeRC status = VQTDialogAgent::RequestStatusChange(message, from);
    if (message == VQTCommandMsg::Cancel) {
        End();
    } else if (starts && status == VQTStatusChangeRC::Completed && !IsDestructionRequested()) {
        Start();
    }
    return status;
}

std::optional<VQTUnicodeString> VQTStateCommand::GetPrompt() const
{
    for (int level = 0; current_ && !GetResourceFilename(level).empty(); ++level) {
        const VQTString prefix = IsOtherResourceFile(level) ? GetResourceClass(level) + "." : "";
        const VQTString key = prefix + current_->GetName() + ".Message";
        if (auto prompt = VQTMsgCatalog::FindMessage(GetResourceFilename(level), key)) return prompt;
    }
    return std::nullopt;
}

bool VQTStateCommand::Receive(const vqt::UserInput& input)
{
    if (!current_) return false;
    const auto taker =
        std::ranges::find_if(current_->agents_, [&](const auto& agent) { return agent && agent.Get()->Offer(input); });
    if (taker == current_->agents_.end()) return false;
    OnAgentValued(*taker->Get());
    return true;
}

void VQTStateCommand::OnAgentValued(const VQTDialogAgent& agent)
{
    if (!current_) return;
    VQTDiaNoEngine* const undoEngine = GetEditor() ? GetEditor()->GetNoEngine() : nullptr;
    if (undoEngine && HasBehavior(VQTDlgEngBehavior::UndoStepPerInput)) undoEngine->NewTransaction();
    lastModified_ = &agent;
    Advance();
}

VQTDialogState* VQTStateCommand::GetInitialState(VQTString name)
{
    if (!initial_) initial_ = AddDialogState(std::move(name));
    return initial_;
}

VQTDialogState* VQTStateCommand::AddDialogState(VQTString name)
{
    return &states_.emplace_back(std::move(name), *this);
}

void VQTStateCommand::AddTransition(VQTDialogState* source, VQTDialogState* target, Condition condition, Action action)
{
    transitions_.push_back({source, target, std::move(condition), std::move(action)});
}

VQTStateCommand::Condition VQTStateCommand::IsOutputSetCondition(VQTDialogAgent* agent)
{
    return [agent = vqt::Weak(agent)] { return agent && agent.Get()->IsOutputSet(); };
}

VQTStateCommand::Condition VQTStateCommand::IsLastModifiedAgentCondition(VQTDialogAgent* agent) const
{
    return [this, agent] { return lastModified_ == agent; };
}

void VQTStateCommand::AddCSOClient(VQTDialogAgent* agent)
{
    agent->AddBehavior(VQTDlgEngBehavior::ValuedFromSelection);
}

void VQTStateCommand::Start()
{
    current_ = initial_;
    if (current_) OfferSelection();
    Advance();
}

void VQTStateCommand::OfferSelection()
{
    VQTFrmEditor* const editor = GetEditor();
    if (!editor) return;

    const vqt::UserInput selected{.picked = editor->GetCSO()->GetPaths()};
    for (const auto& entry : current_->agents_) {
        VQTDialogAgent* const agent = entry.Get();
        if (agent && agent->HasBehavior(VQTDlgEngBehavior::ValuedFromSelection) && agent->Offer(selected)) {
            lastModified_ = agent;
            return;
        }
    }
}

void VQTStateCommand::Advance()
{
    // An action may start another command, which cancels this one.
    const vqt::Ref<VQTStateCommand> keepAlive = this;
    while (current_ && !IsDestructionRequested()) {
        const auto taken = std::ranges::find_if(transitions_, [&](const Transition& transition) {
            return transition.source == current_ && (!transition.condition || transition.condition());
        });
        lastModified_ = nullptr;
        if (taken == transitions_.end()) break;

        const bool done = !taken->action || taken->action();
        if (!current_ || taken->target == current_ || (!done && taken->target != kEnd)) break;
        current_ = taken->target;
    }
    if (!current_ || current_->agents_.empty() || IsDestructionRequested()) return End();

    VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame();
    if (const auto prompt = GetPrompt(); prompt && frame) frame->SetMessage(*prompt);
}

void VQTStateCommand::End()
{
    current_ = nullptr;
    RequestDelayedDestruction();
}

bool vqt::SendInput(const UserInput& input)
{
    auto* const receiver = As<VQTStateCommand>(GetCurrentCommand());
    return receiver && receiver->Receive(input);
}
