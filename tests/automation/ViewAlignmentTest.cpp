#include "AutomationTest.h"
#include "drafting/NewDrawing.h"
#include "drafting/ViewPositioning.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

namespace {

using enum DrwViewType;

/// The views that the view wizard makes of the block, and a view aligned with the left one, down and to the left.
class ViewAlignment : public DrawingTest {
protected:
    ViewAlignment()
    {
        GiveFormat(sheet);
        EXPECT_EQ(VQTIViewWizard_var(sheet)->CreateViews(VQTILinkableObject_var(Block()), nullptr, "Predef5"), S_OK);
        const VQTIView_var left = Of(Left);
        chained = AddGeneratedView(nullptr, Auxiliary);
        chained->SetReferenceView(left);
        chained->GetMakeUp()->SetPosition(left->GetMakeUp()->GetPosition() + VQTMathVector2D{-30, -30});
        VQTIDbiViewPositioningLink_var(chained)->Link();
    }

    VQTIView_var Of(DrwViewType type) const
    {
        for (const VQTIView_var& view : vqt::Select<VQTIView>(sheet->GetViewList())) {
            if (view->GetViewType() == type) return view;
        }
        return nullptr;
    }

    /// The middle of what the sheet paints for the view.
    static VQTMathPoint2D Centre(const VQTIView_var& view)
    {
        VQTMathBox2D box;
        for (const auto& line : RecordingPainter(vqt::RepOf(view->GetMakeUp())).lines) {
            for (const VQTMathPoint2D point : line.points) box.Add(point);
        }
        return box.low.MidpointTo(box.high);
    }

    static bool IsAligned(const VQTIView_var& view)
    {
        const VQTIDrwRelation_var relation = vqt::PositioningRelationOf(view->GetMakeUp());
        return relation && relation->IsAligned();
    }

    /// Moves the view by script.
    static void Move(const VQTIView_var& view, VQTMathVector2D by)
    {
        const OVRINDrawingView_var script = view;
        EXPECT_EQ(script->put_x(GET(script, x) + by.x), S_OK);
        EXPECT_EQ(script->put_y(GET(script, y) + by.y), S_OK);
    }

    static void SwitchAlignmentOffAndOn(const VQTIView_var& view)
    {
        EXPECT_EQ(OVRINDrawingView_var(view)->UnAlignedWithReferenceView(), S_OK);
        EXPECT_EQ(OVRINDrawingView_var(view)->AlignedWithReferenceView(), S_OK);
    }

    static constexpr std::array kProjections{Left, Right, Top, Bottom, Rear};
    VQTIView_var chained;
};

MATCHER_P(IsNear, point, "")
{
    return arg.DistanceTo(point) < 1e-6;
}

TEST_F(ViewAlignment, ViewsAlignedWithAMovedViewFollowItDownTheChain)
{
    std::map<DrwViewType, VQTMathPoint2D> before;
    for (const DrwViewType type : {Front, Left, Right, Top, Bottom, Rear, Isometric}) before[type] = Centre(Of(type));
    const VQTMathPoint2D chainedBefore = Centre(chained);

    Move(Of(Front), {40, 30});
    for (const DrwViewType type : kProjections) {
        EXPECT_THAT(Centre(Of(type)), IsNear(before[type] + VQTMathVector2D{40, 30})) << int(type);
        EXPECT_TRUE(IsAligned(Of(type))) << int(type);
    }
    EXPECT_THAT(Centre(chained), IsNear(chainedBefore + VQTMathVector2D{40, 30}));
    EXPECT_TRUE(IsAligned(chained));
    EXPECT_THAT(Centre(Of(Isometric)), IsNear(before[Isometric])) << "it has no reference";
}

TEST_F(ViewAlignment, AViewMovedOffItsLineIsNoLongerAligned)
{
    const VQTMathPoint2D chainedBefore = Centre(chained);
    Move(Of(Left), {-20, 0});
    EXPECT_TRUE(IsAligned(Of(Left))) << "it moved along its line";

    Move(Of(Left), {0, 15});
    EXPECT_FALSE(IsAligned(Of(Left)));
    EXPECT_NEAR(Centre(Of(Left)).y - Centre(Of(Front)).y, 15, 1e-6) << "the move is kept";
    EXPECT_THAT(Centre(chained), IsNear(chainedBefore + VQTMathVector2D{-20, 15}));
    EXPECT_TRUE(IsAligned(chained));

    Of(Top)->GetMakeUp()->SetPosition(Of(Top)->GetMakeUp()->GetPosition() + VQTMathVector2D{5, 0});
    EXPECT_FALSE(IsAligned(Of(Top))) << "the make-up keeps to the same rule";
}

TEST_F(ViewAlignment, AligningAProjectionViewAgainPutsItBackOnTheLineItsProjectionFixes)
{
    for (const DrwViewType type : kProjections) {
        Move(Of(type), {25, 15});
        SwitchAlignmentOffAndOn(Of(type));
    }
    // A view whose reference is replaced by one that lies elsewhere.
    const VQTIView_var right = Of(Right);
    Move(Of(Rear), {0, 40});
    EXPECT_EQ(OVRINDrawingView_var(right)->put_ReferenceView(OVRINDrawingView_var(Of(Rear))), S_OK);
    SwitchAlignmentOffAndOn(right);

    const VQTMathPoint2D front = Centre(Of(Front));
    for (const DrwViewType type : {Left}) {
        EXPECT_NEAR(Centre(Of(type)).y, front.y, 1e-6) << int(type);
        EXPECT_TRUE(IsAligned(Of(type))) << int(type);
    }
    for (const DrwViewType type : {Top, Bottom}) {
        EXPECT_NEAR(Centre(Of(type)).x, front.x, 1e-6) << int(type);
        EXPECT_TRUE(IsAligned(Of(type))) << int(type);
    }
    EXPECT_NEAR(Centre(right).y, Centre(Of(Rear)).y, 1e-6);
    EXPECT_TRUE(IsAligned(right));
}

TEST_F(ViewAlignment, AViewWhoseDirectionIsFreeKeepsItsOwnLine)
{
    const VQTMathPoint2D before = Centre(chained);
    SwitchAlignmentOffAndOn(chained);
    EXPECT_THAT(Centre(chained), IsNear(before));
    EXPECT_TRUE(IsAligned(chained));

    SaveAndReopen();
    chained = Of(Auxiliary);
    SwitchAlignmentOffAndOn(chained);
    EXPECT_THAT(Centre(chained), IsNear(before));
    const VQTIDftViewMakeUp_var makeUp = chained->GetMakeUp();
    makeUp->SetPosition(makeUp->GetPosition() + VQTMathVector2D{5, 5});
    EXPECT_TRUE(IsAligned(chained)) << "it moved along its line";
}

} // namespace
