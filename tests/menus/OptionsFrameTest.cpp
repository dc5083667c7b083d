/*
 * Builds options frames of different styles and checks which named parts remain, whether they take
 * input, and how collapsing affects the section. Built does the whole setup, so a test receives a
 * frame that is ready to be searched.
 */
#include "VQTDlgToolsOptionsFrame1.h"
#include "support/SessionTest.h"

namespace {

class OptionsFrame : public SessionTest {
protected:
    static VQTDlgToolsOptionsFrame1& Built(int style)
    {
        auto& frame = *new VQTDlgToolsOptionsFrame1(nullptr, "Section");
        frame.SetSensitivity(vqt::Sensitivity::Disabled);
        frame.SetStyle(style);
        frame.SetIconName("I_Grid");
        frame.Build();
        // Parts that are dropped with a delay could still be found until this has run.
        vqt::RunDelayedDestructions();
        return frame;
    }
};

TEST_F(OptionsFrame, KeepsThePartsThatItsStyleAsksFor)
{
    using Names = std::vector<std::string>;
    for (const auto& [style, expected] : std::vector<std::pair<int, Names>>{
             {0, {"HeaderFrame", "IconLabel"}},
             {3, {"HeaderFrame"}},
             {8 + 4, {"HeaderFrame", "pBtnCollapse", "IconLabel", "SpacingFrame"}},
             {16 + 8, {"IconLabel"}},
         }) {
        VQTDlgToolsOptionsFrame1& frame = Built(style);
        Names parts{"HeaderFrame", "pBtnCollapse", "IconLabel", "SpacingFrame"};
        // Erasing keeps the order, so the expected names must follow the order of this list.
        std::erase_if(parts, [&](const std::string& name) { return !frame.Find(name); });
        EXPECT_EQ(parts, expected) << style;

        // Built disabled the frame before Build, yet the built frame takes input. Disabling it
        // afterwards does work.
        EXPECT_TRUE(frame.GetOptionsFrame()->TakesInput());
        frame.SetSensitivity(vqt::Sensitivity::Disabled);
        EXPECT_FALSE(frame.GetOptionsFrame()->TakesInput());
    }
    EXPECT_EQ(Built(0).Find<VQTDlgLabel>("IconLabel")->GetIconName(), "I_Grid");
    EXPECT_FALSE(Built(2).Find("IconLabel")->IsShown());
}

TEST_F(OptionsFrame, CollapsesAndExpands)
{
    VQTDlgToolsOptionsFrame1& frame = Built(VQTDlgToolsOptionsFrame1::Collapsible);
    auto& button = *frame.Find<VQTDlgPushButton>("pBtnCollapse");
    const VQTDialog& section = *frame.Find("pCollapsableFrame");
    // A copy, because collapsing empties the section's own attachments and expanding must bring
    // back equal ones.
    const auto attachments = section.GetAttachments();

    button.Press();
    EXPECT_EQ(button.GetIconName(), "I_ChevronsCollapsed");
    EXPECT_FALSE(section.IsShown());
    EXPECT_TRUE(section.GetAttachments().empty());

    button.Press();
    EXPECT_EQ(button.GetIconName(), "I_ChevronsUncollapsed");
    EXPECT_TRUE(section.IsShown());
    EXPECT_EQ(section.GetAttachments(), attachments);
}

} // namespace
