/*
 * Paints and picks a filled area under different patterns and compares the outcome with lines,
 * fills and colours worked out beforehand. Tests give the fixture's fill its patterns in turn and
 * paint it again after each change. Pitches, offsets and angles hold on paper, so the view's scale
 * and angle are taken out of the hatching before the view's placement applies them again.
 */
#include "DisplayTest.h"
#include "drafting/PatternReps.h"
#include "visualisation/Toolboxes.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using vqt::RepOf;

namespace {

constexpr vqt::Rgb kBlue{0, 0, 255};
constexpr vqt::ColourWord kClearBlue = vqt::ToColourWord(kBlue, 0);

class AreaFill : public DisplayTest {
protected:
    /// A square of 10 with a square hole of 4 in its middle.
    VQTIDrawShape_var fill =
        vqt::AddAreaFill(view, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}});
};

TEST_F(AreaFill, HatchesAroundHolesAtAPitchOnPaper)
{
    EXPECT_THAT(ChildrenOf(RepOf(fill)), IsEmpty());
    // The lines lie at y = 1, 5 and 9. The one at 5 meets the hole from x = 3 to x = 7 and breaks
    // in two, hence four runs.
    fill->SetPattern(vqt::HatchingPattern{{{.offset = 1, .angle = 0, .pitch = 4, .colour = kClearBlue}}});

    const RecordingPainter painted = Painted(fill);
    ASSERT_THAT(painted.lines, ElementsAre(RunsBetween(0, 1, 10, 1), RunsBetween(0, 5, 3, 5), RunsBetween(7, 5, 10, 5),
                                           RunsBetween(0, 9, 10, 9)));
    EXPECT_EQ(painted.lines[0].pen.colour, kBlue);

    RepOf(sheet);
    // (1, 3) lies between two hatching lines and still picks the fill, whereas (4, 6) lies in the
    // hole and picks nothing.
    EXPECT_EQ(fill, PickAt({1, 3}).GetLeaf());
    EXPECT_EQ(PickAt({4, 6}).GetSize(), 0);
    makeUp->SetScale(0.5);
    // On paper the side of 10 shrinks to 5, but the first line keeps its offset of 1.
    EXPECT_THAT(Painted(sheet).lines, testing::Contains(RunsBetween(0, 1, 5, 1)));
}

TEST_F(AreaFill, TakesTheViewsPlacementOutOfEveryFamily)
{
    makeUp->SetScale(2);
    makeUp->SetAngle(VQTPI / 2);
    fill->SetPattern(vqt::HatchingPattern{{{4, 45, 6}, {0, 90, 2}, {0, 135, 2}}});

    const auto families = vqt::Select<VQTDrwHatchingRep>(ChildrenOf(RepOf(fill)));
    ASSERT_THAT(families, SizeIs(3));
    // The angle is 45 - 90 = -45 degrees, the pitch 6 / 2 = 3 and the offset 4 / 2 = 2.
    EXPECT_DOUBLE_EQ(families[1]->GetLines().angle, -45);
    EXPECT_EQ(families[1]->GetLines().pitch, 3);
    EXPECT_EQ(families[1]->GetLines().offset, 2);
    EXPECT_EQ(families[1]->GetGraphicAttributeSet().GetPriority(), VQTDftVisualObjectTypes{11});
    EXPECT_FALSE(families[2]->IsLastFamily());
    EXPECT_TRUE(families[3]->IsLastFamily());
}

TEST_F(AreaFill, PaintsEveryPatternInItsColourOrInTheElementsOwn)
{
    struct Case {
        vqt::PatternDescription pattern;
        // What is painted, in turn: F for a filled area and L for a line.
        std::string order;
        vqt::Rgb colour;
    };
    // The blank pattern draws the two contours, square and hole, as lines. A pitch of 1e-9 would
    // need billions of lines, so that hatching is painted as one fill.
    const std::vector<Case> cases{
        {vqt::DottingPattern{8, kClearBlue}, "FFFF", kBlue},
        {vqt::ColouringPattern{kClearBlue}, "F", kBlue},
        {vqt::BlankPattern{}, "LL", vqt::kBlack},
        {vqt::HatchingPattern{{{.pitch = 1e-9, .colour = kClearBlue}}}, "F", kBlue},
    };
    const auto colourOf = [](const RecordingPainter& p) {
        return p.areas.empty() ? p.lines.at(0).pen.colour : p.areas[0].colour;
    };
    const VQTIVisProperties_var properties = fill;
    VQTVisPropertiesValues red;
    red.SetColor(vqt::kRed);

    for (const auto& [pattern, order, colour] : cases) {
        fill->SetPattern(pattern);
        // Takes back the red of the previous round, which would otherwise cover the pattern's
        // colour.
        properties->ResetPropertiesAtt(VQTVisPropertyType::Colour, VQTVisGeomType::Line);
        EXPECT_EQ(Painted(fill).order, order);
        EXPECT_EQ(colourOf(Painted(fill)), colour);
        properties->SetPropertiesAtt(red, VQTVisPropertyType::Colour, VQTVisGeomType::Line);
        EXPECT_EQ(colourOf(Painted(fill)), vqt::kRed);
    }
}

TEST_F(AreaFill, ShowsAMaterialOnlyWhenItsMotifHasOne)
{
    fill->SetPattern(vqt::MaterialPattern{});
    // Read while the fill has no rep, so it holds what the sheet paints besides the fill.
    const std::string crossAlone = Painted(sheet).order;
    EXPECT_EQ(RepOf(fill), nullptr);

    const VQTGraphicMaterial brick{"Brick.tif", {170, 70, 50}};
    fill->SetPattern(vqt::MaterialPattern{brick});
    // The material goes beneath the rest: its area is painted before everything else on the sheet.
    EXPECT_EQ(Painted(sheet).order, "F" + crossAlone);
    EXPECT_EQ(Painted(fill).areas.at(0).colour, brick.meanColour);
    EXPECT_EQ(RepOf(fill)->GetGraphicAttributeSet().GetPriority(), VQTDftVisualObjectTypes{1});
    EXPECT_EQ(VQTIGraphicMaterial_var(fill)->GetMaterial("DraftingMaterial"), brick);
}

} // namespace
