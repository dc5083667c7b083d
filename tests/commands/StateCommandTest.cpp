/*
 * Runs a small command with two states to check how a state command reacts to input, interruption
 * and its own end. Picking waits for an element of type Wanted; Pointing stores points until the
 * button's notification leads to the end state.
 */
#include "frame/StateCommand.h"

#include "frame/CommandSelector.h"
#include "runtime/Dictionary.h"
#include "support/SessionTest.h"

namespace {

using StateCommand = SessionTest;

/// Picks one element, then collects points until a notification ends it.
class Digitise final : public VQTStateCommand {
public:
    Digitise() : VQTStateCommand("Digitise") {}

    VQTCommand* const button = new VQTCommand(nullptr, "Done");
    std::vector<VQTMathPoint2D> points;
    bool acceptsPick = true;

private:
    void BuildGraph() override
    {
        auto* const pick = new VQTPathElementAgent("Pick");
        auto* const point = new VQTIndicationAgent("Point", VQTDlgEngBehavior::Repeat);
        auto* const finish = new VQTDialogAgent("Finish");
        pick->SetElementType("Wanted");
        finish->AcceptOnNotify(button, VQTNotification::ClassName());

        VQTDialogState* const picking = GetInitialState("Picking");
        VQTDialogState* const pointing = AddDialogState("Pointing");
        picking->AddDialogAgent(pick);
        pointing->AddDialogAgent(point);
        pointing->AddDialogAgent(finish);
        AddTransition(picking, pointing, IsOutputSetCondition(pick), [this, pick] {
            // Empties the agent before the answer is given, so that after a refused transition it
            // can take a new pick in the same state.
            pick->InitializeAcquisition();
            return acceptsPick;
        });
        // Leads back to its own state, so one repeating agent collects as many points as are sent.
        AddTransition(pointing, pointing, IsLastModifiedAgentCondition(point), [this, point] {
            points.push_back(point->GetValue());
            return true;
        });
        AddTransition(pointing, kEnd, IsOutputSetCondition(finish));
    }
};

bool PickA(const char* type)
{
    return vqt::Pick(VQTPathElement::To(vqt::Make<VQTObject>(type)));
}

TEST_F(StateCommand, FollowsItsGraphAndTakesItsAgentsWithIt)
{
    auto* const command = new Digitise;
    vqt::StartCommand(command);

    EXPECT_FALSE(PickA("Other"));
    command->acceptsPick = false;
    EXPECT_TRUE(PickA("Wanted"));
    EXPECT_EQ(command->GetCurrentState()->GetName(), "Picking");
    command->acceptsPick = true;
    EXPECT_TRUE(PickA("Wanted"));

    EXPECT_FALSE(vqt::MoveMouse({9, 9}));
    vqt::SendInput({.point = VQTMathPoint2D{1, 2}});
    auto* const interruption = new VQTCommand("Help", VQTCommandMode::Shared);
    vqt::StartCommand(interruption);
    // Sent during the interruption, so it must be missing from the points; {3, 4} shows that the
    // command then carries on where it was.
    EXPECT_FALSE(vqt::SendInput({.point = VQTMathPoint2D{9, 9}}));
    interruption->RequestDelayedDestruction();
    vqt::RunDelayedDestructions();
    vqt::SendInput({.point = VQTMathPoint2D{3, 4}});
    EXPECT_EQ(command->points, (std::vector<VQTMathPoint2D>{{1, 2}, {3, 4}}));

    VQTCommand* const button = command->button;
    VQTNotification done;
    button->SendNotification(button, done);
    vqt::RunDelayedDestructions();
    // Ending the command has to remove its agents too, so no dialog agent may be left among the
    // commands.
    for (const VQTCommand* left : vqt::ListCommands()) EXPECT_FALSE(vqt::As<VQTDialogAgent>(left)) << left->GetName();
}

} // namespace
