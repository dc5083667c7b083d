/*
 * Compares the bounds that VQTDfsBoundsToolbox and the script call Size report for a view with
 * what a RecordingPainter records of the same view. The main test puts one kind of element at a
 * time in a fresh view, measures it, places the view and measures again, both in the view's own
 * coordinates and on the sheet. The other tests cover what a measurement before placement leaves
 * behind, and a view that draws nothing.
 */
#include "AutomationTest.h"
#include "annotation/DimensionFactory.h"
#include "annotation/Text.h"
#include "drafting/AreaFill.h"
#include "drafting/CalloutKinds.h"
#include "drafting/ViewProperties.h"
#include "runtime/Settings.h"
#include "support/RecordingPainter.h"
#include "visualisation/CustomRep.h"
#include "visualisation/Visu.h"

#include <functional>

namespace {

using vqt::Arc2D;
using vqt::Segment2D;

struct Placement {
    VQTMathPoint2D position;
    double degrees;
    double scale;
};

class ViewBounds : public DrawingTest {
protected:
    /// The box around what the sheet paints of the view, in the sheet's coordinates taken by `toView`.
    static VQTMathBox2D PaintedBox(const VQTIView_var& view, const VQT3x3Matrix& toView)
    {
        return RecordingPainter(vqt::RepOf(view->GetMakeUp())).GetBox(toView);
    }

    static void ExpectEncloses(const VQTMathBox2D& box, const VQTMathBox2D& inner)
    {
        constexpr double kNear = 1e-6;
        EXPECT_LE(box.low.x, inner.low.x + kNear);
        EXPECT_LE(box.low.y, inner.low.y + kNear);
        EXPECT_GE(box.high.x, inner.high.x - kNear);
        EXPECT_GE(box.high.y, inner.high.y - kNear);
    }

    static void Place(const VQTIView_var& view, const Placement& placement)
    {
        const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
        makeUp->SetPosition(placement.position);
        makeUp->SetAngle(vqt::ToRadians(placement.degrees));
        makeUp->SetScale(placement.scale);
    }

    /// A ditto moved, turned and scaled, that shows a line and, flipped, a ditto of a quarter circle.
    void AddNestedDittos(const VQTIView_var& view)
    {
        const VQTI2DDetail_var inner = AddDetail();
        VQTISketch_var(inner)->AddGeometry(Arc2D{{0, 0}, 1, 0, VQTPI / 2});
        const VQTI2DDetail_var outer = AddDetail(VQTIView_var(inner)->GetSheet());
        VQTISketch_var(outer)->AddGeometry(Segment2D{{0, 0}, {1, 0}});
        // The flip takes (x, y) to (x + 3, 1 - y), so the quarter circle's box from (0, 0) to (1,
        // 1) lies from (3, 0) to (4, 1) in the outer detail.
        inner->Instantiate(outer)->SetMatrix({{1, 0}, {0, -1}, {3, 1}});
        // This takes (x, y) to (30 - 2y, 2x - 20). The outer detail with its line spans (0, 0) to
        // (4, 1), which lands on (28, -20) to (30, -12) in the view.
        outer->Instantiate(view)->SetMatrix(VQT3x3Matrix::Placement({30, -20}, VQTPI / 2, 2));
    }

    static void AddDimensionOfALine(const VQTIView_var& view)
    {
        VQTDimensionDefinition definition(VQTDrwDimType::Length);
        definition.SetDimElement(0, {VQTISketch_var(view)->AddGeometry(Segment2D{{0, 0}, {10, 0}}), {5, 0}});
        // A failed ASSERT returns from this helper alone, so the calling test goes on without the
        // dimension.
        ASSERT_TRUE(VQTDrwDimFactory(view).CreateDimension(definition));
    }

    std::vector<std::pair<std::string, std::function<void(const VQTIView_var&)>>> Elements()
    {
        return {
            {"nested dittos", [this](const VQTIView_var& view) { AddNestedDittos(view); }},
            {"text",
             [](const VQTIView_var& view) {
                 vqt::CreateText(view, {"Texts"}, "Bolt M8", {40, 0});
             }},
            {"simple text",
             [](const VQTIView_var& view) {
                 vqt::CreateText(view, {"Texts"}, "B", {40, 0}, vqt::kSimpleTextType);
             }},
            {"hatched area",
             [](const VQTIView_var& view) {
                 vqt::AddAreaFill(view, {{{30, 0}, {38, 0}, {38, 8}, {30, 8}}})
                     ->SetPattern(vqt::HatchingPattern{{vqt::HatchFamily{}}});
             }},
            {"dimension", AddDimensionOfALine},
            {"section callout",
             [this](const VQTIView_var& view) {
                 vqt::CreateSectionCallout(view, AddDrawnView(), {{0, 0}, {42, 0}}, "A");
             }},
        };
    }
};

TEST_F(ViewBounds, EncloseWhatTheSheetPaintsOfTheViewInItsOwnCoordinates)
{
    for (const auto& [name, add] : Elements()) {
        for (const Placement& placement : std::vector<Placement>{{{100, 50}, 90, 2},
                                                                 {{100, 50}, 30, 2},
                                                                 {{100, 50}, 180, 2},
                                                                 {{-40, 70}, 90, 0.5},
                                                                 {{-40, 70}, 30, 0.5},
                                                                 {{-40, 70}, 180, 0.5}}) {
            SCOPED_TRACE(testing::Message()
                         << name << ", turned " << placement.degrees << ", scale " << placement.scale);
            const VQTIView_var view = AddDrawnView();
            add(view);
            // Measured before the view is placed, so that the placement has to reach what that built.
            VQTDfsBoundsToolbox::ComputeViewVisuBounds(view);
            Place(view, placement);
            const std::optional<VQTMathBox2D> bounds = VQTDfsBoundsToolbox::ComputeViewVisuBounds(view);
            const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
            // Painting from the make up yields sheet coordinates, so the inverse placement is
            // needed to bring the box back into the view's own.
            const VQTMathBox2D painted = PaintedBox(view, makeUp->GetTransformation().Inverse().value());
            ASSERT_FALSE(painted.IsEmpty());
            ASSERT_TRUE(bounds);
            ExpectNear(*bounds, painted);

            // A script is given the box on the sheet around the corners of the view's own.
            SAFEARRAY size(4);
            ASSERT_EQ(OVRINDrawingView_var(view)->Size(size), S_OK);
            const std::vector<double> numbers = NumbersOf(size);
            // Size fills in both x limits first, then both y limits.
            const VQTMathBox2D onSheet{{numbers[0], numbers[2]}, {numbers[1], numbers[3]}};
            const VQTMathBox2D paintedOnSheet = PaintedBox(view, {});
            // Quarter and half turns take an upright box to an upright box, so the two must agree.
            // At 30 degrees the box around the turned corners can be larger than the painted one:
            // a circle of radius 1 is 2 wide, but its turned box is 2 (cos 30 + sin 30), about
            // 2.73. Comparing with == is exact here, as the value comes unchanged from the literal
            // above.
            if (placement.degrees == 30) {
                ExpectEncloses(onSheet, paintedOnSheet);
            } else {
                ExpectNear(onSheet, paintedOnSheet);
            }
        }
    }
}

TEST_F(ViewBounds, LeaveWhatTheViewDrawsToFollowItsPlacement)
{
    const VQTIView_var view = AddDrawnView();
    AddDimensionOfALine(view);
    SAFEARRAY size(4);
    // Asking for the size before the view is placed matters: whatever this builds for the
    // dimension must still adapt to the turn and scale that follow.
    ASSERT_EQ(OVRINDrawingView_var(view)->Size(size), S_OK);
    Place(view, {{100, 50}, 180, 2});

    const RecordingPainter painted(vqt::RepOf(sheet));
    ASSERT_EQ(painted.texts.size(), 1U);
    // The painter starts at the sheet, so this is the height on paper. Had the text been scaled
    // with the view, it would be 7, and turned with it, upside down.
    EXPECT_NEAR(painted.texts[0].height, 3.5, 1e-9);
    EXPECT_NEAR(painted.texts[0].angle, 0, 1e-9);
}

TEST_F(ViewBounds, OfAViewThatDrawsNothingStayEmpty)
{
    VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting("ViewReferential", 1);
    const VQTIView_var view = AddDrawnView();
    Place(view, {{100, 50}, 30, 2});
    ASSERT_NE(vqt::RepOf(view), nullptr);
    EXPECT_TRUE(VQTDfsBoundsToolbox::ComputeViewVisuBounds(view).value().IsEmpty());
    // Two results are told apart: the view has bounds that hold an empty box, while its make up
    // yields no bounds at all.
    EXPECT_FALSE(VQTDfsBoundsToolbox::ComputeViewVisuBounds(view->GetMakeUp()));
}

} // namespace
