/*
 * Lines, arcs, texts and points are put into bags, which can be nested and can share children, and
 * the resulting trees are changed, painted or picked. A recording painter turns a tree into lists
 * of lines, arcs and texts, so the tests can check order, position and look. Much of it concerns
 * the links from children back to their bags, which must stay right when something is removed,
 * replaced or destroyed.
 */
#include "support/RecordingPainter.h"
#include "support/SessionTest.h"
#include "visualisation/CustomRep.h"
#include "visualisation/RepPath.h"

#include <algorithm>
#include <numeric>

using testing::ElementsAre;
using vqt::Make;

namespace {

using Reps = SessionTest;

// An upright line of length 1. Its x tells it apart from the others in the painted output.
vqt::Ref<VQT2DLineRep> Line(double x)
{
    return Make<VQT2DLineRep>(VQTMathPoint2D{x, 0}, VQTMathPoint2D{x, 1});
}

VQT2DBagRep_var Bag(std::initializer_list<VQTRep_var> children)
{
    auto bag = Make<VQT2DBagRep>();
    for (const VQTRep_var& child : children) bag->AddChild(child);
    return bag;
}

TEST_F(Reps, DestroyingOneDetachesItAndSparesSharedChildren)
{
    const auto shared = Line(1);
    const auto doomed = Bag({shared, Line(2)});
    const auto first = Bag({Line(0), doomed, shared});
    const auto second = Bag({doomed, doomed});

    // `doomed` leaves all its places, one in `first` and two in `second`. Its line at 2 goes with
    // it, but `shared` is still painted through its own place in `first`.
    doomed->Destroy();

    EXPECT_THAT(RecordingPainter(first).lines, ElementsAre(RunsBetween(0, 0, 0, 1), RunsBetween(1, 0, 1, 1)));
    EXPECT_EQ(second->GetNbChildren(), 0);
    EXPECT_THAT(shared->GetParentListCopy(), ElementsAre(first));
}

TEST_F(Reps, KeepTheirOrderThroughRemovalAndReplacement)
{
    const VQTRep_var a = Line(0), b = Line(1), c = Line(2), d = Line(3);
    const auto bag = Bag({a, b, c, b});
    bag->RemoveChild(a);
    EXPECT_THAT(bag->GetChildren(), ElementsAre(b, c, b));

    // Both places of `b` are taken over by `d`, with `c` still between them.
    b->ReplaceInParents(d);
    EXPECT_THAT(bag->GetChildren(), ElementsAre(d, c, d));
    EXPECT_EQ(b->GetNbParents(), 0);
}

TEST_F(Reps, OneHeldTwiceByEachOfManyBagsLeavesOnlyThePlacesItIsTakenFrom)
{
    const auto shared = Line(0);
    std::vector<VQT2DBagRep_var> bags;
    for (int count = 0; count < 30; ++count) bags.push_back(Bag({shared, Line(1), shared}));
    std::vector<int> held(bags.size(), 2);
    for (std::size_t index = 0; index < bags.size(); index += 3) {
        // Takes away one of the two places, not both.
        bags[index]->RemoveChild(shared);
        held[index] = 1;
    }
    for (std::size_t index = 1; index < bags.size(); index += 4) {
        bags[index]->Destroy();
        // Overrides the 1 that bags 9 and 21 got in the loop above. In the end 8 bags hold
        // nothing, 8 hold one and 14 hold two, so 36 places are left.
        held[index] = 0;
    }

    const auto other = Line(5);
    shared->ReplaceInParents(other);
    for (std::size_t index = 0; index < bags.size(); ++index) {
        const bool destroyed = index % 4 == 1;
        std::vector<double> painted;
        for (const RecordingPainter::Line& line : RecordingPainter(bags[index]).lines)
            painted.push_back(line.points.front().x);
        EXPECT_EQ(std::ranges::count(painted, 5), held[index]) << index;
        EXPECT_EQ(std::ranges::count(painted, 1), destroyed ? 0 : 1) << index;
    }
    EXPECT_EQ(shared->GetNbParents(), 0);
    // Parents are counted once for each place, so a bag that holds the line twice counts twice.
    EXPECT_EQ(other->GetNbParents(), std::reduce(held.begin(), held.end()));
    bags.clear();
    EXPECT_EQ(other->GetNbParents(), 0);
}

TEST_F(Reps, NeverFormACycle)
{
    const auto leaf = Line(0);
    const auto inner = Bag({leaf});
    const auto outer = Bag({inner});
    // `outer` already contains `inner`, so it is not added. Putting it in place of the leaf would
    // close the same circle, so the leaf goes and nothing follows it.
    inner->AddChild(outer);
    leaf->ReplaceInParents(outer);
    EXPECT_EQ(inner->GetNbChildren(), 0);
}

TEST_F(Reps, ArePaintedWithMatricesAndTheOutermostImposedLook)
{
    const auto line = Line(1);
    line->SetThickness(4);
    const auto hidden = Line(2);
    hidden->SetShowMode(vqt::ShowMode::Hidden);
    const auto label = Make<VQT2DCustomRep>();
    label->AddGP(std::make_shared<VQT2DGeometricTextGP>(VQTMathPoint2D{1, 0}, "A", 2));
    const auto inner = Bag({line, hidden, label});
    inner->SetMatrix(VQT3x3Matrix::Placement({10, 0}, VQTPI / 2, 2));
    inner->SetColorRGBA({0, 0, 255});
    inner->SetLineType(vqt::kDashedLine);
    inner->SetInheritanceMode(vqt::Inheritance::Colour | vqt::Inheritance::LineType);
    const auto outer = Bag({inner});
    outer->SetMatrix(VQT3x3Matrix::Translation({0, 100}));
    outer->SetColorRGBA(vqt::kRed);
    outer->SetInheritanceMode(vqt::Inheritance::Colour);

    const RecordingPainter painted(outer);

    // The point (1, 0) is scaled to (2, 0), turned to (0, 2), moved to (10, 2) and by the outer
    // bag to (10, 102); (1, 1) ends at (8, 102). The outer red beats the inner blue, while the
    // dashes come from the inner bag because the outer one imposes colour only.
    ASSERT_THAT(painted.lines, ElementsAre(RunsBetween(10, 102, 8, 102)));
    EXPECT_EQ(painted.lines[0].pen.colour, vqt::kRed);
    EXPECT_EQ(painted.lines[0].pen.width, 0.7);
    EXPECT_FALSE(painted.lines[0].pen.dashes.empty());
    ASSERT_EQ(painted.texts.size(), 1U);
    EXPECT_DOUBLE_EQ(painted.texts[0].height, 4);
    EXPECT_DOUBLE_EQ(painted.texts[0].angle, VQTPI / 2);
    EXPECT_EQ(painted.texts[0].colour, vqt::kRed);
}

TEST_F(Reps, AreasArePaintedFirstAndArcsRunThroughZero)
{
    const auto fill = Bag({Make<VQT2DPointRep>(VQTMathPoint2D{}, vqt::PointSymbol::Square)});
    fill->SetPriority(VQTDftVisualObjectTypes::AreaFill);
    const RecordingPainter painted(Bag({Line(0), Make<VQT2DArcCircleRep>(VQTMathPoint2D{}, 1, 1.0, 0.5), fill}));

    // The fill was added last but is painted first. The arc starts at 1.0 and ends at 0.5, so it
    // runs on through zero and covers a full turn less 0.5.
    ASSERT_EQ(painted.order, "FLA");
    EXPECT_NEAR(painted.arcs[0].arc.endAngle - painted.arcs[0].arc.startAngle, 2 * VQTPI - 0.5, 1e-9);
}

TEST_F(Reps, APickFindsTheNearestPickableOne)
{
    const auto near = Line(1.1), far = Line(1.3), unpickable = Line(1);
    unpickable->SetPickMode(vqt::PickMode::Unpickable);
    const auto bag = Bag({far, unpickable, near});

    // The unpickable line lies exactly on the point, `near` is 0.1 away and `far` 0.3. The path
    // runs from the bag down to the line that was hit; at x = 5 the closest line is 3.7 away and
    // nothing is found.
    EXPECT_THAT(vqt::PickRep(*bag, {1, 0.5})->GetReps(), ElementsAre(bag, near));
    EXPECT_FALSE(vqt::PickRep(*bag, {5, 0.5}));
}

} // namespace
