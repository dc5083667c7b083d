#pragma once

#include "frame/DialogAgent.h"

#include <deque>

/// A state of a command: while the command is in it, its agents receive the user's input.
class VQTDialogState {
public:
    VQTDialogState(VQTString name, VQTCommand& command) : name_(std::move(name)), command_(command) {}

    const VQTString& GetName() const { return name_; }
    void AddDialogAgent(VQTDialogAgent* agent);

private:
    friend class VQTStateCommand;

    VQTString name_;
    VQTCommand& command_;
    std::vector<vqt::Weak<VQTDialogAgent>> agents_;
};

/// A command that is a graph of states.
///
/// The graph is built at the first activation and runs once `Activate` has completed; an aborted activation leaves the
/// command idle. The command ends when a transition leads to the end, when it has nothing left to wait for, or when it
/// is cancelled. The agents that were added to its states end with it.
class VQTStateCommand : public VQTDialogAgent {
    VQT_DECLARE_CLASS(VQTStateCommand);

    using Condition = std::function<bool()>;
    /// Answers false to keep the command in its state. A transition to the end ends the command all the same.
    using Action = std::function<bool()>;

    static constexpr VQTDialogState* kEnd = nullptr;

    explicit VQTStateCommand(VQTString name, VQTDlgEngBehavior behavior = VQTDlgEngBehavior::None,
                             VQTCommandMode mode = VQTCommandMode::Exclusive);
    ~VQTStateCommand() override;

    VQTStatusChangeRC RequestStatusChange(VQTCommandMsg message, VQTCommand* from = nullptr) override;

    /// Null before the graph runs, and after it has ended.
    const VQTDialogState* GetCurrentState() const { return current_; }
    /// What the user is asked to do in the current state: the text of the key "<state>.Message", if there is one.
    std::optional<VQTUnicodeString> GetPrompt() const;

    /// Gives an input to the first agent of the current state that takes it, and follows the transitions.
    bool Receive(const vqt::UserInput& input);
    /// Follows the transitions after an agent of the current state has been valued in another way.
    void OnAgentValued(const VQTDialogAgent& agent);

protected:
    virtual void BuildGraph() {}

    VQTDialogState* GetInitialState(VQTString name);
    VQTDialogState* AddDialogState(VQTString name);
    /// Of the transitions from a state, the first whose condition holds is taken. An empty condition always holds.
    void AddTransition(VQTDialogState* source, VQTDialogState* target, Condition condition = {}, Action action = {});

    static Condition IsOutputSetCondition(VQTDialogAgent* agent);
    Condition IsLastModifiedAgentCondition(VQTDialogAgent* agent) const;

    /// Has the agent valued at the start with what is selected already.
    static void AddCSOClient(VQTDialogAgent* agent);

private:
    struct Transition {
        VQTDialogState* source;
        VQTDialogState* target;
        Condition condition;
        Action action;
    };

    void Start();
    void OfferSelection();
    void Advance();
    void End();

    std::deque<VQTDialogState> states_;
    std::vector<Transition> transitions_;
    VQTDialogState* initial_ = nullptr;
    VQTDialogState* current_ = nullptr;
    const VQTDialogAgent* lastModified_ = nullptr;
    bool built_ = false;
};

namespace vqt {

/// Gives an input to the current command, and tells whether that took it.
bool SendInput(const UserInput& input);

inline bool Pick(Ref<VQTPathElement> path)
{
    return SendInput({.picked = {std::move(path)}});
}

inline bool MoveMouse(VQTMathPoint2D point)
{
    return SendInput({.point = point, .clicked = false});
}

} // namespace vqt
