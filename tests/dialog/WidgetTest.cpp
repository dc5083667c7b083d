/*
 * Checks how dialog widgets behave when they are driven as a user would drive them: lifetime,
 * blocked input, exclusive radio buttons, combo selection, typed numbers and message boxes. Each
 * test builds its widgets under the fixture's dialog or frame and acts on them through calls such
 * as Tick, Choose or Type, whose results tell whether the input was taken. Record gathers the
 * names of notifying widgets in order, which shows both what was announced and what stayed silent.
 */
#include "dialog/Editors.h"
#include "dialog/Lists.h"
#include "dialog/Notify.h"
#include "support/SessionTest.h"

using namespace vqt;
using testing::ElementsAre;

namespace {

class Widgets : public SessionTest {
protected:
    void Record(VQTDialog* widget, std::string_view notification)
    {
        dialog->On(widget, notification, [this, widget] { heard.push_back(widget->GetName()); });
    }

    VQTDlgDialog* dialog = new VQTDlgDialog(nullptr, "Dialog");
    VQTDlgFrame* frame = dialog->Add<VQTDlgFrame>("Frame");
    std::vector<std::string> heard;
};

TEST_F(Widgets, EndWithTheirParentEvenWhenQueuedThemselves)
{
    const Weak<VQTDialog> early = frame->Add<VQTDlgLabel>("Early");
    const Weak<VQTDialog> late = frame->Add<VQTDlgLabel>("Late");
    early.Get()->RequestDelayedDestruction();
    // A queued widget can no longer be found, although its destruction has not run yet.
    EXPECT_EQ(dialog->Find("Early"), nullptr);
    EXPECT_EQ(dialog->Find<VQTDlgLabel>("Late"), late.Get());

    dialog->RequestDelayedDestruction();
    // Queued behind the dialog that takes it along, so the run comes to a label whose parent went
    // first.
    late.Get()->RequestDelayedDestruction();
    RunDelayedDestructions();
    EXPECT_THAT(ListCommands(), testing::IsEmpty());
}

TEST_F(Widgets, TakeNoInputInADisabledFrameOrBehindAModalWindow)
{
    auto* const button = frame->Add<VQTDlgCheckButton>("Check");
    Record(button, button->GetChkBModifyNotification());

    frame->SetSensitivity(Sensitivity::Disabled);
    EXPECT_FALSE(button->Tick());
    // Releasing the frame is enough, since the button itself was not disabled.
    frame->SetSensitivity(Sensitivity::Undetermined);

    auto* const panel = frame->Add<VQTDlgDialog>("Panel", VQTDlgWindow::Modal);
    panel->SetVisibility(Visibility::Shown);
    EXPECT_FALSE(button->Tick());
    EXPECT_FALSE(dialog->PressOk());
    EXPECT_TRUE(panel->PressClose());
    panel->SetVisibility(Visibility::Hidden);

    EXPECT_TRUE(button->Tick());
    button->SetState(CheckState::Unchecked);
    // One name for the one tick that was taken: refused ticks and a state set by the program
    // notify nobody.
    EXPECT_THAT(heard, ElementsAre("Check"));
}

TEST_F(Widgets, RadiosExcludeEachOtherPerParent)
{
    auto* const first = frame->Add<VQTDlgRadioButton>("First");
    auto* const second = frame->Add<VQTDlgRadioButton>("Second");
    auto* const apart = dialog->Add<VQTDlgRadioButton>("Apart");
    for (auto* const radio : {first, second, apart}) Record(radio, radio->GetRadBModifyNotification());
    first->SetState(CheckState::Checked);
    apart->SetState(CheckState::Checked);

    second->Click();
    second->Click();
    // Clicking Second unchecks First, which is heard before Second. The repeated click changes
    // nothing, and the SetState calls above stay silent.
    EXPECT_THAT(heard, ElementsAre("First", "Second"));
    EXPECT_TRUE(!first->IsChecked() && second->IsChecked() && apart->IsChecked());
}

TEST_F(Widgets, ComboSelectionStaysWithItsLine)
{
    auto* const combo = frame->Add<VQTDlgCombo>("Combo");
    for (const char* const line : {"a", "b", "c"}) combo->AppendLine(line);
    EXPECT_EQ(combo->GetSelect(), kNoSelection);
    EXPECT_TRUE(combo->Choose("b"));
    EXPECT_FALSE(combo->Choose("z"));

    // The selection follows b: the insertion moves it from 1 to 2, the removal of a brings it back
    // to 1, and removing b itself clears it.
    combo->InsertLine(0, "");
    EXPECT_EQ(combo->GetSelect(), 2);
    combo->RemoveLine(1);
    EXPECT_EQ(combo->GetLine(combo->GetSelect()), "b");
    combo->RemoveLine(1);
    EXPECT_EQ(combo->GetSelect(), kNoSelection);
}

TEST_F(Widgets, NumbersAreShownInTheUsersUnitAndBindOnlyTheUser)
{
    auto* const editor = frame->Add<VQTDlgEditor>("Length", VQTDlgEditor::Real);
    editor->SetControlUnitToCkeLength(3);
    EXPECT_TRUE(editor->Type("12.5 mm"));
    for (const char* const text : {"twelve", "1x", "inf", "mm"}) EXPECT_FALSE(editor->Type(text)) << text;
    // The value is held in metres, and the refused texts have left it alone.
    EXPECT_DOUBLE_EQ(editor->GetFloatValue(), 0.0125);
    EXPECT_EQ(editor->GetText(), "12.5mm");

    auto* const spinner = frame->Add<VQTDlgSpinner>("Spinner");
    spinner->SetMinMaxStep(1, 15, 1);
    // The program may go beyond the range of 1 to 15, but a step may not: 100 - 1 = 99 is brought
    // down to 15.
    spinner->SetValue(100);
    EXPECT_EQ(spinner->GetText(), "100");
    spinner->Step(-1);
    spinner->SetFormat({.width = 6, .decimals = 2});
    EXPECT_EQ(spinner->GetText(), " 15.00");
}

TEST_F(Widgets, OnlyQuestionsUseUpAnswersAndUnansweredOnesAreDeclined)
{
    auto* const message = dialog->Add<VQTDlgNotify>("Message", VQTDlgNotify::Warning);
    auto* const question = dialog->Add<VQTDlgNotify>("Question", VQTDlgNotify::YesNo);
    QueueAnswer(Answer::Yes);
    // A warning answers Ok and leaves the queued Yes for the first question. The second question
    // then finds no answer and gets No.
    EXPECT_EQ(message->DisplayBlocked("Mind", "Warning"), Answer::Ok);
    EXPECT_EQ(question->DisplayBlocked("Sure?", "Asking"), Answer::Yes);
    EXPECT_EQ(question->DisplayBlocked("Really?", "Asking"), Answer::No);

    using testing::Field;
    EXPECT_THAT(TakeShownBoxes(), ElementsAre(Field(&ShownBox::text, "Mind"), Field(&ShownBox::title, "Asking"),
                                              Field(&ShownBox::name, "Question")));
}

} // namespace
