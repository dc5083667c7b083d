/*
 * Checks where views end up when they are aligned with a reference view and that view moves, is
 * exchanged or is removed, or when the projection method changes. The first fixture lets the
 * wizard place the views of a block and adds one more that hangs diagonally from the left view;
 * places are mostly compared by what is painted. The second builds plain chains, each view aligned
 * with the one before, to test the cost of a move, the set of followers through undo and redo, and
 * the refusal of references that would form a ring. A view is linked only after its reference and
 * position are set, because the link takes the alignment from them.
 */
#include "AutomationTest.h"
#include "drafting/NewDrawing.h"
#include "drafting/Standards.h"
#include "drafting/ViewPositioning.h"
#include "model/Feature.h"
#include "model/Undo.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

namespace {

using enum DrwViewType;

/// The views that the view wizard makes of the block, and a view aligned with the left one, down and to the left.
class ViewAlignment : public DrawingTest {
protected:
    // Builds the chain Front, Left, chained. The last lies 30 to the left of and 30 below its
    // reference, so its line is a diagonal on which x and y change by equal amounts. Several tests
    // rely on that slope.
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

    // Returns the first view of the type in the sheet's order, or null if there is none. Tests ask
    // again after reopening a drawing, since the earlier pointers belong to the document as it was
    // before.
    VQTIView_var Of(DrwViewType type, const VQTISheet* on = nullptr) const
    {
        for (const VQTIView_var& view : vqt::Select<VQTIView>((on ? on : sheet.Get())->GetViewList())) {
            if (view->GetViewType() == type) return view;
        }
        return nullptr;
    }

    /// The middle of what the sheet paints for the view.
    static VQTMathPoint2D Centre(const VQTIView_var& view)
    {
        return RecordingPainter(vqt::RepOf(view->GetMakeUp())).MiddleOfLines();
    }

    // A view without a positioning relation counts as not aligned, and so does one whose relation
    // exists but is switched off.
    static bool IsAligned(const VQTIView_var& view)
    {
        const VQTIDrwRelation_var relation = vqt::PositioningRelationOf(view->GetMakeUp());
        return relation && relation->IsAligned();
    }

    /// Moves the view by script.
    static void Move(const VQTIView_var& view, VQTMathVector2D by)
    {
        // Sets x and y in two separate moves, so a diagonal move passes through a corner point. A
        // move along one axis still writes the other coordinate with its present value.
        const OVRINDrawingView_var script = view;
        EXPECT_EQ(script->put_x(GET(script, x) + by.x), S_OK);
        EXPECT_EQ(script->put_y(GET(script, y) + by.y), S_OK);
    }

    // Aligning again is what puts a view on its line; the first call only releases it, so that the
    // second has something to do.
    static void SwitchAlignmentOffAndOn(const VQTIView_var& view)
    {
        EXPECT_EQ(OVRINDrawingView_var(view)->UnAlignedWithReferenceView(), S_OK);
        EXPECT_EQ(OVRINDrawingView_var(view)->AlignedWithReferenceView(), S_OK);
    }

    // The views whose place the projection fixes relative to another view. Front leads them, and
    // Isometric has no reference.
    static constexpr std::array kProjections{Left, Right, Top, Bottom, Rear};
    VQTIView_var chained;
};

MATCHER_P(IsNear, point, "")
{
    // Places come from sums of doubles and, in some tests, from a saved file, so they are compared
    // with a small tolerance.
    return arg.DistanceTo(point) < 1e-6;
}

TEST_F(ViewAlignment, ViewsAlignedWithAMovedViewFollowItDownTheChain)
{
    std::map<DrwViewType, VQTMathPoint2D> before;
    // The places before the move are recorded for each type, and every expectation below is one of
    // them plus the move.
    for (const DrwViewType type : {Front, Left, Right, Top, Bottom, Rear, Isometric}) before[type] = Centre(Of(type));
    const VQTMathPoint2D chainedBefore = Centre(chained);

    Move(Of(Front), {40, 30});
    for (const DrwViewType type : kProjections) {
        EXPECT_THAT(Centre(Of(type)), IsNear(before[type] + VQTMathVector2D{40, 30})) << int(type);
        EXPECT_TRUE(IsAligned(Of(type))) << int(type);
    }
    // It refers to the left view and not to the front, so it has to be carried along through one
    // view in between.
    EXPECT_THAT(Centre(chained), IsNear(chainedBefore + VQTMathVector2D{40, 30}));
    EXPECT_TRUE(IsAligned(chained));
    EXPECT_THAT(Centre(Of(Isometric)), IsNear(before[Isometric])) << "it has no reference";
}

TEST_F(ViewAlignment, AViewMovedOffItsLineIsNoLongerAligned)
{
    const VQTMathPoint2D chainedBefore = Centre(chained);
    // The left view's line is horizontal, through the front view, so a move in x alone keeps it
    // aligned.
    Move(Of(Left), {-20, 0});
    EXPECT_TRUE(IsAligned(Of(Left))) << "it moved along its line";

    // A move in y leaves that line. The move is not refused or corrected; the alignment ends
    // instead.
    Move(Of(Left), {0, 15});
    EXPECT_FALSE(IsAligned(Of(Left)));
    EXPECT_NEAR(Centre(Of(Left)).y - Centre(Of(Front)).y, 15, 1e-6) << "the move is kept";
    // Both moves add up, -20 in x and 15 in y. A view goes on leading its own followers after it
    // has lost its own alignment.
    EXPECT_THAT(Centre(chained), IsNear(chainedBefore + VQTMathVector2D{-20, 15}));
    EXPECT_TRUE(IsAligned(chained));

    // The top view's line is vertical, so 5 in x takes it off. This goes through the make-up and
    // not through the script interface.
    Of(Top)->GetMakeUp()->SetPosition(Of(Top)->GetMakeUp()->GetPosition() + VQTMathVector2D{5, 0});
    EXPECT_FALSE(IsAligned(Of(Top))) << "the make-up keeps to the same rule";
}

TEST_F(ViewAlignment, AligningAProjectionViewAgainPutsItBackOnTheLineItsProjectionFixes)
{
    for (const DrwViewType type : kProjections) {
        // 25 in x and 15 in y is off both a horizontal and a vertical line, so each of the views
        // loses its alignment.
        Move(Of(type), {25, 15});
        SwitchAlignmentOffAndOn(Of(type));
    }
    // A view whose reference is replaced by one that lies elsewhere.
    const VQTIView_var right = Of(Right);
    // Raised by 40, so that the rear view's height differs from the front's and shows which of
    // them the right view follows afterwards.
    Move(Of(Rear), {0, 40});
    EXPECT_EQ(OVRINDrawingView_var(right)->put_ReferenceView(OVRINDrawingView_var(Of(Rear))), S_OK);
    SwitchAlignmentOffAndOn(right);

    const VQTMathPoint2D front = Centre(Of(Front));
    for (const DrwViewType type : {Left}) {
        // A side view shares the height of its reference, while the top and bottom views below
        // share its x. The right view is checked apart because its reference is now the rear view.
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
    // No projection fixes a line for this type, so the line is the one on which the view already
    // stands, and aligning again must not move it.
    SwitchAlignmentOffAndOn(chained);
    EXPECT_THAT(Centre(chained), IsNear(before));
    EXPECT_TRUE(IsAligned(chained));

    // After reopening, the direction has to come from the file. The view is looked up again before
    // it is used.
    SaveAndReopen();
    chained = Of(Auxiliary);
    SwitchAlignmentOffAndOn(chained);
    EXPECT_THAT(Centre(chained), IsNear(before));
    const VQTIDftViewMakeUp_var makeUp = chained->GetMakeUp();
    // Equal steps in x and y follow the diagonal set in the fixture, so this shows that the
    // direction itself was kept and not just the place.
    makeUp->SetPosition(makeUp->GetPosition() + VQTMathVector2D{5, 5});
    EXPECT_TRUE(IsAligned(chained)) << "it moved along its line";
}

TEST_F(ViewAlignment, AViewOfAnotherSheetIsNeverAlignedWithOneOfThisSheet)
{
    const VQTISheet_var other = AddSheet();
    const VQTIView_var refused = AddGeneratedView(other, Left);
    const OVRINDrawingView_var script = refused;
    EXPECT_EQ(script->put_x(300), S_OK);
    EXPECT_EQ(script->put_y(50), S_OK);
    // The script and the model both refuse the reference. The view is left with none, and so
    // aligning it fails in the next step.
    EXPECT_EQ(script->put_ReferenceView(OVRINDrawingView_var(Of(Front))), E_INVALIDARG);
    EXPECT_EQ(refused->SetReferenceView(Of(Front)), E_INVALIDARG);
    EXPECT_EQ(refused->GetReferenceView(), nullptr);
    EXPECT_EQ(script->AlignedWithReferenceView(), E_FAIL);

    // As a file written before the rule holds it: aligned on its own sheet, then given a reference on this one.
    const VQTIView_var held = AddGeneratedView(other, Right);
    const VQTIView_var anchor = AddGeneratedView(other, Front);
    held->SetReferenceView(anchor);
    EXPECT_EQ(VQTIDbiViewPositioningLink_var(held)->Link(), S_OK);
    // Writes the link attribute directly, past the check in SetReferenceView, which would answer
    // E_INVALIDARG here.
    vqt::Ref<vqt::Feature>(held)->SetLink(vqt::LinkAttribute{"ReferenceView"}, Of(Front));
    SaveAndReopen();
    const VQTIView_var front = Of(Front);
    // The list of sheets counts from 1, so this is the second sheet, on which the view was made.
    const VQTIView_var opened = Of(Right, VQTISheet_var(drawing->GetSheetList()[2]));
    // Opening keeps the stored reference but does not treat the view as aligned.
    ASSERT_EQ(opened->GetReferenceView(), front);
    EXPECT_FALSE(IsAligned(opened));

    const VQTMathPoint2D before = Centre(opened);
    // Three ways to move the front view follow: x and y by script, PositionY by script, and the
    // make-up directly. None of them may take the view on the other sheet along.
    Move(front, {0, 10});
    EXPECT_EQ(OVRINDrawingView_var(front)->put_PositionY(GET(OVRINDrawingView_var(front), PositionY) + 10), S_OK);
    front->GetMakeUp()->SetPosition(front->GetMakeUp()->GetPosition() + VQTMathVector2D{0, 10});
    EXPECT_THAT(Centre(opened), IsNear(before));
    EXPECT_EQ(VQTIDbiViewPositioningLink_var(opened)->Link(), E_FAIL);
    EXPECT_FALSE(IsAligned(opened));
}

TEST_F(ViewAlignment, AMoveThatWouldTakeAViewBeyondWhatAFileHoldsChangesNothing)
{
    struct FarMove {
        DrwViewType first;
        double firstX;
        double secondX; ///< Of the front view.
    };
    // The largest double is about 1.8e308. In the first case the step from -1e308 to 1e308 is
    // 2e308 and overflows, though both ends are valid. In the second the front's step is about
    // 1e308, and the left view at 1.7e308 would have to go to about 2.7e308.
    for (const auto& [first, firstX, secondX] : std::vector<FarMove>{
             {Front, -1e308, 1e308}, // a finite place, but the move between the two is not
             {Left, 1.7e308, 1e308}, // a finite move that takes the left view past the largest number
         }) {
        const OVRINDrawingView_var front = Of(Front);
        // In the second case the left view moves along its horizontal line, so it is still aligned
        // and would have to follow the front.
        EXPECT_EQ(OVRINDrawingView_var(Of(first))->put_x(firstX), S_OK);
        std::map<DrwViewType, VQTMathPoint2D> before;
        for (const DrwViewType type : {Front, Left, Right, Top, Bottom, Rear, Auxiliary})
            before[type] = Of(type)->GetMakeUp()->GetPosition();

        EXPECT_EQ(front->put_x(secondX), E_INVALIDARG) << firstX;
        EXPECT_EQ(front->put_PositionX(secondX), E_INVALIDARG) << firstX;
        // Compared exactly and for the followers too: a refused move must not have carried some of
        // the views before it found the one that does not fit.
        for (const auto& [type, place] : before)
            EXPECT_EQ(Of(type)->GetMakeUp()->GetPosition(), place) << firstX << " " << int(type);
        EXPECT_TRUE(std::ranges::all_of(kProjections, [&](DrwViewType type) { return IsAligned(Of(type)); }));
        EXPECT_EQ(session.SaveAs(*document, TemporaryPath("far.VQTDrawing")), S_OK) << firstX;
        // Leads the views back from the extreme places, so that the next case starts with ordinary
        // numbers.
        EXPECT_EQ(front->put_x(0), S_OK);
        EXPECT_EQ(OVRINDrawingView_var(Of(first))->put_x(0), S_OK);
    }
}

TEST_F(ViewAlignment, AnAlignedViewGivenAnotherReferenceLandsOnItsLine)
{
    Move(Of(Rear), {0, 40});
    const VQTIView_var right = Of(Right);
    // The right view is still aligned at this point, so giving it another reference is enough to
    // put it on the new line. Switching the alignment off and on is not needed.
    EXPECT_EQ(OVRINDrawingView_var(right)->put_ReferenceView(OVRINDrawingView_var(Of(Rear))), S_OK);
    EXPECT_NEAR(Centre(right).y, Centre(Of(Rear)).y, 1e-6);
    EXPECT_TRUE(IsAligned(right));

    // A view whose line is free keeps its direction through the new reference.
    EXPECT_EQ(chained->SetReferenceView(Of(Top)), S_OK);
    const VQTMathVector2D offset = chained->GetMakeUp()->GetPosition() - Of(Top)->GetMakeUp()->GetPosition();
    // Equal offsets in x and y mean that the view stands on the diagonal through the top view,
    // with the direction it had from the left view.
    EXPECT_NEAR(offset.x, offset.y, 1e-6);
    EXPECT_TRUE(IsAligned(chained));
}

TEST_F(ViewAlignment, AMovedViewTakesTheFollowersThatTheLinksGiveItNow)
{
    const VQTIView_var front = Of(Front);
    const VQTIView_var isometric = Of(Isometric);
    // The followers are listed as features of make-ups, so the chained view has to be looked for
    // by its make-up.
    const vqt::Feature* const followed = vqt::As<vqt::Feature>(chained->GetMakeUp().Get());
    // Exactly one occurrence is asked for, so a view that is listed twice fails like one that is
    // missing. The front view takes the chained one only indirectly, by way of the left view.
    const auto takes = [&](const VQTIView_var& moved) {
        return std::ranges::count(vqt::AlignedFollowersOf(moved), followed, &vqt::Ref<vqt::Feature>::Get) == 1;
    };
    vqt::UndoLog& log = document->GetUndoLog();
    struct Change {
        std::string_view what;
        std::function<void()> make;
        VQTIView_var leader; ///< That the chained view follows afterwards, if any.
    };
    // Each step starts from what the one before has left, so the order is part of the test. Undo
    // and redo apply to the change of reference, and the last undo to the removal.
    for (const auto& [what, make, leader] : std::vector<Change>{
             {"as made", [] {}, front},
             {"another reference",
              [&] {
                  // A transaction of its own, so that the undo in the next step takes back this
                  // change and nothing earlier.
                  log.NewTransaction();
                  EXPECT_EQ(chained->SetReferenceView(isometric), S_OK);
              },
              isometric},
             {"undone", [&] { EXPECT_TRUE(log.Undo()); }, front},
             {"redone", [&] { EXPECT_TRUE(log.Redo()); }, isometric},
             {"unaligned", [&] { EXPECT_EQ(OVRINDrawingView_var(chained)->UnAlignedWithReferenceView(), S_OK); },
              nullptr},
             {"aligned again", [&] { EXPECT_EQ(OVRINDrawingView_var(chained)->AlignedWithReferenceView(), S_OK); },
              isometric},
             {"its reference removed",
              [&] {
                  log.NewTransaction();
                  vqt::Ref<vqt::Feature>(isometric)->Remove();
              },
              nullptr},
             {"the removal undone", [&] { EXPECT_TRUE(log.Undo()); }, isometric},
         }) {
        make();
        // Both possible leaders are asked after every step, so a follower that is gained by one
        // but not given up by the other is noticed. A null leader means that neither may take it.
        EXPECT_EQ(takes(front), leader == front) << what;
        EXPECT_EQ(takes(isometric), leader == isometric) << what;
    }
}

TEST_F(ViewAlignment, AnotherProjectionMethodTakesTheAlignedViewsWhereTheWizardPutsThemUnderIt)
{
    const VQTISheet_var third = AddSheet();
    GiveFormat(third);
    // This sheet is the yardstick: the wizard itself lays out the views under the third angle, and
    // the changed sheet is compared with its distances.
    third->SetProjectionMethod(ProjectionMethod::ThirdAngle);
    EXPECT_EQ(VQTIViewWizard_var(third)->CreateViews(VQTILinkableObject_var(Block()), nullptr, "Predef5"), S_OK);
    const auto apart = [&](DrwViewType type, const VQTISheet* on = nullptr) {
        return Centre(Of(type, on)) - Centre(Of(Front, on));
    };
    // Released beforehand, to show that the change moves only aligned views.
    EXPECT_EQ(OVRINDrawingView_var(Of(Bottom))->UnAlignedWithReferenceView(), S_OK);
    std::map<DrwViewType, VQTMathPoint2D> before;
    for (const DrwViewType type : {Front, Left, Right, Top, Bottom, Rear, Isometric, Auxiliary})
        before[type] = Centre(Of(type));

    vqt::UndoLog& log = document->GetUndoLog();
    // The change of method and all the moves it causes have to form one transaction, as a single
    // undo is expected to take everything back.
    log.NewTransaction();
    EXPECT_EQ(OVRINDrawingSheet_var(sheet)->put_ProjectionMethod(VqtSheetProjectionMethod::ThirdAngle), S_OK);
    for (const DrwViewType type : {Left, Right, Top, Rear}) {
        // The distance from the front is taken from the yardstick sheet and the starting point
        // from this sheet, whose front view does not move.
        EXPECT_THAT(Centre(Of(Front)) + apart(type, third), IsNear(Centre(Of(type)))) << int(type);
        EXPECT_TRUE(IsAligned(Of(type))) << int(type);
    }
    for (const DrwViewType type : {Front, Bottom, Isometric})
        EXPECT_THAT(Centre(Of(type)), IsNear(before[type])) << "not aligned, it stays; " << int(type);
    // An auxiliary view has no place fixed by the method. It keeps its distance from the left
    // view, wherever that goes.
    EXPECT_THAT(Centre(Of(Left)) + (before[Auxiliary] - before[Left]), IsNear(Centre(chained)))
        << "it follows the view it is aligned with";
    EXPECT_TRUE(IsAligned(chained));

    ASSERT_TRUE(log.Undo());
    EXPECT_EQ(sheet->GetProjectionMethod(), ProjectionMethod::FirstAngle);
    for (const auto& [type, centre] : before) EXPECT_THAT(Centre(Of(type)), IsNear(centre)) << int(type);
}

TEST_F(ViewAlignment, ARearViewTakenFromASideViewCrossesItAsThatViewCrossesTheFront)
{
    // The rear view stands to the left view as the left view stands to the front: on its right in the first angle.
    const VQTIView_var rear = Of(Rear);
    ASSERT_EQ(rear->SetReferenceView(Of(Left)), S_OK);
    const VQTMathVector2D apart = Centre(rear) - Centre(Of(Left));
    ASSERT_GT(apart.x, 0);

    EXPECT_EQ(OVRINDrawingSheet_var(sheet)->put_ProjectionMethod(VqtSheetProjectionMethod::ThirdAngle), S_OK);
    // Only the side changes: the distance in x is mirrored and y is kept. It is measured from the
    // left view, which has itself crossed to the other side of the front by now.
    EXPECT_THAT(Centre(Of(Left)) + VQTMathVector2D(-apart.x, apart.y), IsNear(Centre(rear)));
    EXPECT_TRUE(IsAligned(rear));
}

TEST_F(ViewAlignment, ANewStandardOfTheOtherMethodTakesTheAlignedViewsAcross)
{
    const VQTMathVector2D left = Centre(Of(Left)) - Centre(Of(Front));
    const VQTMathVector2D top = Centre(Of(Top)) - Centre(Of(Front));
    // The method is not set on the sheet here. It changes because the imported standard uses the
    // third angle, and the views have to follow as if it had been set directly.
    ASSERT_EQ(VQTIDftStandardManager_var(VQTISpecObject_var(drawing)->GetFeatContainer())->ImportStandard("ANSI"),
              S_OK);
    ASSERT_EQ(sheet->GetProjectionMethod(), ProjectionMethod::ThirdAngle);
    // The left view changes sides horizontally and the top view vertically, each at its former
    // distance from the front.
    EXPECT_THAT(Centre(Of(Front)) + VQTMathVector2D(-left.x, left.y), IsNear(Centre(Of(Left))));
    EXPECT_THAT(Centre(Of(Front)) + VQTMathVector2D(top.x, -top.y), IsNear(Centre(Of(Top))));
}

class AlignedChain : public DrawingTest {
protected:
    /// Views each aligned with the one before, on a sheet of their own.
    void AddChain(int length)
    {
        const VQTISheet_var on = AddSheet();
        // The first view counts towards the length, so a length of 5 makes one leading view and
        // four that follow. A length of 1 or less still makes the leading view.
        for (VQTIView_var last = AddDrawnView(on, Auxiliary); --length > 0;) {
            const VQTIView_var next = AddDrawnView(on, Auxiliary);
            next->SetReferenceView(last);
            // Each view stands 1 to the right of the last, so the line of the whole chain is
            // horizontal. Place and reference are set before Link is called.
            next->GetMakeUp()->SetPosition(last->GetMakeUp()->GetPosition() + VQTMathVector2D{1, 0});
            VQTIDbiViewPositioningLink_var(next)->Link();
            last = next;
        }
    }

    /// The views of a chain, the leading one first.
    vqt::List<VQTIView_var> ChainOn(int sheetNumber) const
    {
        // Relies on the sheet listing its views in the order of their creation. The type keeps out
        // the views that the sheet has of its own, and sheet numbers count from 1.
        vqt::List<VQTIView_var> chain;
        for (const VQTIView_var& view :
             vqt::Select<VQTIView>(VQTISheet_var(drawing->GetSheetList()[sheetNumber])->GetViewList())) {
            if (view->GetViewType() == Auxiliary) chain.Append(view);
        }
        return chain;
    }

    /// The best of a few moves, so that a ratio of two such times depends little on the machine and its load.
    static double SecondsToMove(const VQTIView_var& head)
    {
        auto best = std::chrono::steady_clock::duration::max();
        for (int move = 1; move <= 10; ++move) {
            const auto start = std::chrono::steady_clock::now();
            // Each round sets another height, so no move can be skipped as having no effect. The
            // view ends at y = 10, which a test checks afterwards on the followers.
            head->GetMakeUp()->SetPosition({0, double(move)});
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return std::chrono::duration<double>(best).count();
    }
};

TEST_F(AlignedChain, AMoveCostsWhatItsFollowersAre)
{
    AddChain(100);
    AddChain(1'000);
    // As a user's drawing is, read from its file.
    SaveAndReopen();
    // The fixture's own sheet is the first, so the chains are on the second and third.
    const vqt::List<VQTIView_var> shorter = ChainOn(2);
    const vqt::List<VQTIView_var> longer = ChainOn(3);
    // Moves the leading view of each chain, which has 999 followers in one and 99 in the other.
    const double ratio = SecondsToMove(longer[1]) / SecondsToMove(shorter[1]);
    // A cost in proportion to the followers gives about 10, and a quadratic one would give about
    // 100. The limit of 20 leaves room for noise and still tells them apart.
    EXPECT_LT(ratio, 20) << "ten times the chain, and so about ten times the time";
    EXPECT_EQ(longer.Size(), 1'000);
    // Shows that the timed moves really carried the whole chain: the last of the ten put the
    // leading view at y = 10.
    EXPECT_TRUE(
        std::ranges::all_of(longer, [](const VQTIView_var& view) { return view->GetMakeUp()->GetPosition().y == 10; }));

    // Without followers the time should not depend on the length of the chain, so the ratio should
    // be near 1.
    const double alone = SecondsToMove(longer[longer.Size()]) / SecondsToMove(shorter[shorter.Size()]);
    EXPECT_LT(alone, 3) << "the last view of either chain has no followers";
}

TEST_F(AlignedChain, AMoveTakesExactlyTheViewsAlignedWithItThroughRemovalsUndoAndRedo)
{
    const VQTISheet_var on = AddSheet();
    const OVRINDrawingViews_var views = on;
    vqt::UndoLog& log = document->GetUndoLog();
    std::vector<OVRINDrawingView_var> chain;
    // A script's view, a short line drawn in it, aligned with the last one and 20 mm to its right.
    const auto extend = [&] {
        const auto next = Ask<OVRINDrawingView_var>(views, &OVRINDrawingViews::Add, BSTR(kAutomaticNaming));
        // Without geometry the view would paint no line from which its middle could be measured.
        VQTISketch_var(next)->AddGeometry(vqt::Segment2D{{-2, 0}, {2, 1}});
        if (!chain.empty()) {
            EXPECT_EQ(next->put_ReferenceView(chain.back()), S_OK);
            EXPECT_EQ(next->AlignedWithReferenceView(), S_OK);
            EXPECT_EQ(next->put_x(GET(chain.back(), x) + 20), S_OK);
        }
        chain.push_back(next);
    };
    for (int view = 0; view < 5; ++view) extend();
    const auto painted = [](const OVRINDrawingView_var& view) {
        return RecordingPainter(vqt::RepOf(VQTIView_var(view)->GetMakeUp())).MiddleOfLines();
    };
    // The views of the chain, by their places in it from 1, that moving the view at `moved` takes along.
    const auto movedAlong = [&](std::size_t moved) {
        std::vector<std::pair<std::size_t, VQTMathPoint2D>> before;
        for (std::size_t place = 1; place <= chain.size(); ++place) {
            // The vector keeps its entries for removed views, so that places stay the same
            // throughout the test. Removed ones are passed over here, since they cannot be
            // painted.
            if (!vqt::As<vqt::Feature>(chain[place - 1].Get())->IsNull())
                before.emplace_back(place, painted(chain[place - 1]));
        }
        const OVRINDrawingView_var& view = chain[moved - 1];
        // Along the line, on which the view stays aligned with its own reference.
        EXPECT_EQ(view->put_x(GET(view, x) + 5), S_OK);
        std::vector<std::size_t> along;
        for (const auto& [place, at] : before) {
            const VQTMathVector2D by = painted(chain[place - 1]) - at;
            // The moved view itself is not counted. Anything above rounding error counts as having
            // moved.
            if (place != moved && by.Norm() > 1e-9) along.push_back(place);
            // Each view has either stayed or moved by exactly 5 in x. The smaller of the two
            // distances must be close to 0, so a view carried twice, by 10, fails.
            EXPECT_LT(std::min(by.Norm(), (by - VQTMathVector2D{5, 0}).Norm()), 1e-9) << place << " moved otherwise";
        }
        return along;
    };
    const auto remove = [&](std::size_t place) { EXPECT_EQ(views->Remove(GET(chain[place - 1], Name)), S_OK); };
    // Lets the kept followers catch up with the changes so far without recording a move.
    const auto ask = [&](std::size_t place) { vqt::AlignedFollowersOf(VQTIView_var(chain[place - 1])); };

    EXPECT_THAT(movedAlong(1), ElementsAre(2, 3, 4, 5));
    log.NewTransaction();
    remove(3);
    // The fourth view lost its reference with the third, so the chain is split and the fourth
    // leads the fifth alone.
    EXPECT_THAT(movedAlong(1), ElementsAre(2));
    EXPECT_THAT(movedAlong(4), ElementsAre(5));
    // The moves made since the transaction began are taken back together with the removal.
    ASSERT_TRUE(log.Undo());
    EXPECT_THAT(movedAlong(1), ElementsAre(2, 3, 4, 5));

    log.NewTransaction();
    // The vector counts from 0: the fourth view now refers to the second and no longer to the
    // third.
    EXPECT_EQ(chain[3]->put_ReferenceView(chain[1]), S_OK);
    // Asking between the change, the undo and the redo makes the kept followers take in each state
    // in turn. Otherwise they might see only the final one, in which undo and redo cancel out.
    ask(2);
    ASSERT_TRUE(log.Undo());
    ask(3);
    ASSERT_TRUE(log.Redo());
    EXPECT_THAT(movedAlong(3), IsEmpty());
    // The third and the fourth now both hang from the second, and the fifth still follows the
    // fourth.
    EXPECT_THAT(movedAlong(2), ElementsAre(3, 4, 5));
    log.NewTransaction();
    EXPECT_EQ(chain[3]->put_ReferenceView(chain[2]), S_OK);
    EXPECT_THAT(movedAlong(3), ElementsAre(4, 5));

    log.NewTransaction();
    extend();
    EXPECT_THAT(movedAlong(5), ElementsAre(6));
    ask(5);
    // Takes back the sixth view, which remains in the vector as a removed entry and is skipped
    // from here on.
    ASSERT_TRUE(log.Undo());
    EXPECT_THAT(movedAlong(5), IsEmpty());
    EXPECT_THAT(movedAlong(1), ElementsAre(2, 3, 4, 5));
    log.NewTransaction();
    // Removing the second and the fourth leaves three views with no aligned neighbour. Both
    // removals lie in one transaction, so the single undo below restores the full chain.
    remove(2);
    remove(4);
    EXPECT_THAT(movedAlong(1), IsEmpty());
    EXPECT_THAT(movedAlong(3), IsEmpty());
    EXPECT_THAT(movedAlong(5), IsEmpty());
    ASSERT_TRUE(log.Undo());
    EXPECT_THAT(movedAlong(1), ElementsAre(2, 3, 4, 5));
}

TEST_F(AlignedChain, AViewTakesNoReferenceWhoseReferencesLeadBackToIt)
{
    // Each view of the chain refers to the one before.
    AddChain(5);
    const vqt::List<VQTIView_var> chain = ChainOn(2);
    // Places count from 1, as in the list, and each view refers to the place below: 5 to 4, 4 to
    // 3, and so on down to 1.
    const auto view = [&](int place) { return chain[place]; };
    const auto feature = [&](int place) { return vqt::As<vqt::Feature>(view(place).Get()); };
    EXPECT_EQ(view(1)->SetReferenceView(view(1)), E_INVALIDARG);
    // The references lead from 5 by way of 4, 3 and 2 to 1, so this would close a ring of five.
    // The next call would close one of three.
    EXPECT_EQ(view(1)->SetReferenceView(view(5)), E_INVALIDARG);
    EXPECT_EQ(view(3)->SetReferenceView(view(5)), E_INVALIDARG);

    // Moved to another sheet, as no command does, the third view still leads from the fourth to the second.
    const vqt::Ref<vqt::Feature> other = vqt::As<vqt::Feature>(AddSheet().Get());
    ASSERT_EQ(other->AppendChild(vqt::ChildAttribute{"Views"}, *feature(3)), S_OK);
    // The search has to follow the references themselves and not the views of one sheet, or it
    // would lose the trail at the third view.
    EXPECT_EQ(view(1)->SetReferenceView(view(4)), E_INVALIDARG);

    vqt::UndoLog& log = document->GetUndoLog();
    log.NewTransaction();
    feature(2)->Remove();
    EXPECT_EQ(view(1)->SetReferenceView(view(4)), S_OK) << "the chain ends at the removed view";
    // Takes back the removal and the reference accepted after it in one step. Restoring only the
    // second view would leave a ring from 1 to 4 and back.
    ASSERT_TRUE(log.Undo());
    EXPECT_EQ(view(1)->GetReferenceView(), nullptr);
    EXPECT_EQ(view(1)->SetReferenceView(view(4)), E_INVALIDARG);
    EXPECT_EQ(view(4)->GetReferenceView(), view(3));
    // Shortens the trail to 5, 2, 1. It still ends at the first view, so the first is refused the
    // fifth as before.
    EXPECT_EQ(view(5)->SetReferenceView(view(2)), S_OK);
    EXPECT_EQ(view(1)->SetReferenceView(view(5)), E_INVALIDARG);

    // Views that no sheet holds yet.
    const VQTIDrwFactory_var factory = VQTISpecObject_var(drawing)->GetFeatContainer();
    std::vector<VQTIView_var> loose;
    for (int made = 0; made < 3; ++made) loose.push_back(factory->CreateView()->GetView());
    EXPECT_EQ(loose[0]->SetReferenceView(loose[1]), S_OK);
    EXPECT_EQ(loose[1]->SetReferenceView(loose[2]), S_OK);
    // The references run from the first loose view to the third, and this one would lead back to
    // the first.
    EXPECT_EQ(loose[2]->SetReferenceView(loose[0]), E_INVALIDARG);

    // And such views of two drawings, whose references lead from one to the other and back.
    const VQTDocument_var second = session.New("VQTDrawing", "Second.VQTDrawing");
    const VQTIDrwFactory_var secondFactory = VQTISpecObject_var(vqt::DrawingOf(second))->GetFeatContainer();
    std::vector<VQTIView_var> elsewhere;
    for (int made = 0; made < 3; ++made) elsewhere.push_back(secondFactory->CreateView()->GetView());
    EXPECT_EQ(elsewhere[0]->SetReferenceView(elsewhere[1]), S_OK);
    EXPECT_EQ(elsewhere[1]->SetReferenceView(elsewhere[2]), S_OK);
    // Joins the two trails: the three views of the second drawing lead on to the three loose ones
    // of this drawing. The refused call below would close a ring of six through both documents.
    EXPECT_EQ(elsewhere[2]->SetReferenceView(loose[0]), S_OK);
    EXPECT_EQ(loose[2]->SetReferenceView(elsewhere[0]), E_INVALIDARG);
}

TEST_F(AlignedChain, AViewTakesNoReferenceThatLeadsRoundThroughADrawingOpenedAgain)
{
    // Two views of this drawing that no sheet holds, the first taking a view of another drawing as its reference.
    const VQTIDrwFactory_var factory = VQTISpecObject_var(drawing)->GetFeatContainer();
    const VQTIView_var near = factory->CreateView()->GetView();
    const VQTIView_var nearer = factory->CreateView()->GetView();
    VQTDocument_var other = session.New("VQTDrawing", "Other.VQTDrawing");
    // The identifier outlives the closing of the document and finds the same view again in the
    // file opened later.
    int farId = 0;
    {
        const VQTIView_var far =
            VQTIDrwFactory_var(VQTISpecObject_var(vqt::DrawingOf(other))->GetFeatContainer())->CreateView()->GetView();
        farId = vqt::As<vqt::Feature>(far.Get())->GetId();
        EXPECT_EQ(near->SetReferenceView(far), S_OK);
        EXPECT_EQ(nearer->SetReferenceView(near), S_OK);
        // The references lead from `nearer` to `near` and on to `far`, so this one would close the
        // ring.
        EXPECT_EQ(far->SetReferenceView(nearer), E_INVALIDARG);
    }

    const std::filesystem::path file = TemporaryPath("Other.VQTDrawing");
    ASSERT_EQ(session.SaveAs(*other, file), S_OK);
    session.Remove(*other);
    ASSERT_EQ(session.Open(file, other), S_OK);
    const VQTIView_var far = other->FindFeature(farId);
    ASSERT_TRUE(far);
    // The reference held in this drawing has to arrive at the view of the document opened again,
    // not at the one that was closed. The check for a ring depends on the two being recognised as
    // the same view.
    ASSERT_EQ(near->GetReferenceView(), far);
    EXPECT_EQ(far->SetReferenceView(nearer), E_INVALIDARG);
    // The refused call has left the view without a reference.
    EXPECT_EQ(far->GetReferenceView(), nullptr);
}

} // namespace
