/*
 * Drives the isolate, delete, restore, duplicate and reset commands on a drawing and checks what
 * they leave in the model, in the painting, in message boxes and in the undo log. A typical test
 * selects objects, starts a command by name and reads the outcome back, often by painting the
 * sheet afresh and counting lines at their final coordinates. The fixture supplies a generated
 * view with its result and draw items; tests add further views, sheets or details as they need
 * them. Lists of the model count from 1, whereas standard vectors such as the recorded boxes count
 * from 0.
 */
#include "dialog/Notify.h"
#include "drafting/AreaFill.h"
#include "drafting/Defaults.h"
#include "drafting/DeletedElements.h"
#include "drafting/DittoServices.h"
#include "drafting/DrawingContainer.h"
#include "frame/Edit.h"
#include "frame/StateCommand.h"
#include "mechanical/Modeler.h"
#include "model/Container.h"
#include "model/Undo.h"
#include "runtime/Messages.h"
#include "runtime/Settings.h"
#include "runtime/UnknownList.h"
#include "sketcher/Transfo2D.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

namespace {

using Objects = VQTListValVQTBaseUnknown_var;

class ViewCommands : public EditorTest {
protected:
    // A failed ASSERT_EQ returns from this helper alone: it keeps boxes[0] from being read when
    // nothing was shown, while the calling test runs on.
    static void ExpectOneBox(const char* catalogue, const char* key)
    {
        const auto boxes = vqt::TakeShownBoxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, VQTMsgCatalog::BuildMessage(catalogue, key));
    }

    /// Moves the view to (10, 20) and turns it a quarter, and answers a ditto's placement that does not commute with
    /// it: moved to (5, 0), turned a quarter and scaled by 2.
    VQTMathTransformation2D TurnTheView() const
    {
        const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
        makeUp->SetPosition({10, 20});
        makeUp->SetAngle(VQTPI / 2);
        // A quarter turn maps (x, y) to (-y, x). Through this placement and then the view, (0, 0)
        // goes to (5, 0) and on to (10, 25), and (1, 0) goes to (5, 2) and on to (8, 25). Taken in
        // the other order they would land elsewhere, so the painted line reveals a wrong order.
        return VQTMathTransformation2D::Placement({5, 0}, VQTPI / 2, 2);
    }

    /// How often the sheet paints the line from `start` to `end`.
    long TimesPainted(VQTMathPoint2D start, VQTMathPoint2D end) const
    {
        // Paints the sheet anew at each call, so counts from before and after a command can be
        // compared. The points are in sheet coordinates, after the placements of the view and of
        // any instance.
        const auto lines = RecordingPainter(vqt::RepOf(sheet)).lines;
        return std::ranges::count_if(lines, testing::Matches(RunsBetween(start.x, start.y, end.x, end.y)));
    }

    // Each initializer below reads the member above it, so the order of declaration has to stay:
    // the result comes from the view and the items from the result.
    VQTIView_var view = AddGeneratedView();
    VQTIHlrView_var result = VQTIDrwResult_var(view)->GetResult();
    VQTListValVQTIDrawItem_var items = result->GetDrawItems();
};

TEST_F(ViewCommands, IsolateSparesALockedViewAndIsOneUndoStep)
{
    const VQTIView_var locked = AddGeneratedView();
    VQTIDrwLock_var(locked)->SetLocked(true);
    // With a locked view beside an unlocked one, a single command has to isolate and refuse at
    // once; the refusal must neither stop it nor add to the undo log.
    Select({view, locked});
    // Created after the selection, so that the setup above is not recorded.
    const EventRecorder events;
    Start("DrwIsolate");

    EXPECT_TRUE(view->IsIsolated());
    EXPECT_FALSE(locked->IsIsolated());
    EXPECT_EQ(std::ranges::count(events.SendersOf(), VQTBaseUnknown_var(sheet)), 2);
    ExpectOneBox("VQTDrwIsolate", "IsolateImpossible");
    EXPECT_EQ(document->GetUndoLog().GetUndoTitles(), std::vector<std::string>{"Isolate"});
    document->GetUndoLog().Undo();
    EXPECT_FALSE(view->IsIsolated());
}

TEST_F(ViewCommands, IsolatingADrawingCanBeUndoneThoughOneViewFails)
{
    // Makes the isolation of the view on the second sheet fail, while the fixture's view is
    // isolated as usual.
    struct Failing final : VQTIIsolate {
        HRESULT Isolate() override { return E_FAIL; }
    };
    const VQTISheet_var second = AddSheet();
    ReplaceInterface<VQTIIsolate, Failing>(AddGeneratedView(second));
    Select({drawing});
    const EventRecorder events;
    Start("DrwIsolate");

    EXPECT_TRUE(view->IsIsolated());
    // Filtered to sheets, the senders name the second sheet before the first, once each. The sheet
    // whose view failed is among them.
    EXPECT_EQ(vqt::Select<VQTISheet>(events.SendersOf()), (vqt::List<VQTISheet_var>{second, sheet}));
    ExpectOneBox("VQTDrwIsolate", "IsolateFailed");
    EXPECT_EQ(document->GetUndoLog().GetUndoTitles(), std::vector<std::string>{"Isolate"});
}

TEST_F(ViewCommands, IsolatingAreaFillsKeepsTheirShapesAndCurvesAndIsOneUndoStep)
{
    const VQTIView_var drawn = AddDrawnView();
    // In a moved and turned view, a shape frozen in the wrong coordinates would be painted at
    // another place on the sheet.
    drawn->GetMakeUp()->SetPosition({100, 50});
    drawn->GetMakeUp()->SetAngle(VQTPI / 2);
    Objects fills, curves;
    for (const double x : {0, 20}) {
        const VQTIDrawShape_var shape = vqt::AddAreaFill(drawn, {{{x, 0}, {x + 8, 0}, {x + 8, 5}}});
        shape->SetPattern(vqt::ColouringPattern{});
        curves.Append(VQTISketch_var(drawn)->AddGeometry(vqt::Segment2D{{x, 0}, {x + 8, 0}}));
        // The list counts from 1, so its size is the index of the curve appended just before.
        VQTIDrwAreaFill_var(shape)->AddSupportGeometry(curves[curves.Size()]);
        fills.Append(shape);
    }
    // Reads the contours as the sheet paints them, so that the comparison includes the view's
    // placement.
    const auto paintedAreas = [this] {
        std::vector<std::vector<vqt::Contour>> areas;
        for (const auto& area : RecordingPainter(vqt::RepOf(sheet)).areas) areas.push_back(area.contours);
        return areas;
    };
    const auto supports = [&fills] {
        std::vector<VQTListValVQTISpecObject_var> all;
        for (const VQTIDrwAreaFill_var fill : fills) all.push_back(fill->GetSupportGeometry());
        return all;
    };
    // Both the painted areas and the supports have to be read before the command runs, since they
    // are what its outcome and its undo are measured against.
    const auto painted = paintedAreas();
    ASSERT_EQ(painted.size(), 2U);
    const auto before = supports();
    Select(fills);
    Start("DrwIsolate");

    for (const VQTIDrwAreaFill_var fill : fills) EXPECT_TRUE(fill->IsIsolated());
    EXPECT_EQ(paintedAreas(), painted);
    // The curves that supported the fills must outlive the isolation as elements of the view.
    for (const VQTISpecObject_var curve : curves) EXPECT_FALSE(curve->IsNull());
    EXPECT_EQ(document->GetUndoLog().GetUndoTitles(), std::vector<std::string>{"Isolate"});
    document->GetUndoLog().Undo();
    EXPECT_EQ(supports(), before);
}

TEST_F(ViewCommands, RestoreDropsTheUsersDeletionsOnly)
{
    Select({items[1], items[2], items[3]});
    Start("Delete");
    // The update generates the view with the deletions on record, which is what hides the items.
    VQTIDftGenManager_var(view)->ForceUpdate();
    EXPECT_TRUE(vqt::RepOf(items[2])->IsHidden());
    const vqt::Feature& table = *vqt::Ref<vqt::Feature>(result)->GetChild(vqt::kGeneratedElementTable);
    // Turns one entry into a deletion that is not the user's. The restore has to keep this one,
    // hence the single entry expected below.
    table.GetChild(vqt::kGeneratedElementEntries)->Set(vqt::kDeletedByUser, false);
    // The sheet and the drawn view must not disturb the command: one box and one event from the
    // result are still what is expected.
    Select({view, sheet, AddDrawnView()});
    const EventRecorder events;
    StartClass("VQTDrwResetGenProperties");

    EXPECT_EQ(table.GetChildren(vqt::kGeneratedElementEntries).Size(), 1);
    EXPECT_FALSE(vqt::RepOf(items[2])->IsHidden());
    EXPECT_EQ(std::ranges::count(events.SendersOf(), VQTBaseUnknown_var(result)), 1);
    // The restore does not generate the view again here, but marks it as due for an update.
    EXPECT_EQ(VQTDfuDSVToolbox::GetViewUpdateStatus(view), UpdateStatus::OutOfDate);
    ExpectOneBox("VQTDrwResetGenProperties", "WarningPanel.Message");
}

TEST_F(ViewCommands, RestoreCanUpdateTheViewsThatItChanged)
{
    // With this variable set, the command updates the views by itself and shows no box, unlike in
    // the test above.
    SetVariable("DRW_NewRestoreDeleted");
    VQTIGenDrwDelete_var(items[1])->Delete();
    Select({view, AddGeneratedView()});
    const EventRecorder generations(vqt::ModelEventPublisher(), vqt::kBeforeViewGeneration);
    StartClass("VQTDrwResetGenProperties");
    // The first view lost an item and is generated again. The second one has nothing to restore
    // and must not start a generation.
    EXPECT_EQ(generations.SendersOf(""), Objects{result});
    EXPECT_TRUE(vqt::TakeShownBoxes().empty());
}

TEST_F(ViewCommands, DuplicateCopiesGeneratedItemsAndGoesOn)
{
    const VQTISketch_var sketch = view;
    // The view in the selection yields no copy, so two selected objects give one curve.
    Select({items[1], view});
    Start("VQTDrwDupGenItemHdr");
    const auto copies = sketch->GetComponents<IDMCurve2D>();
    ASSERT_EQ(copies.Size(), 1);
    EXPECT_EQ(vqt::SelectedLeaves(), Objects{copies[1]});
    EXPECT_EQ(copies[1]->GetCurve(), IDMCurve2D_var(items[1])->GetCurve());
    EXPECT_TRUE(vqt::Ref<vqt::Feature>(copies[1])->GetChildren().IsEmpty());

    // The command is still running, so picks reach it without another start. Picking the copy
    // itself adds nothing: the two curves counted below are the first copy and that of items[2].
    vqt::Pick(VQTPathElement::To(copies[1]));
    // Takes effect while the command runs: the next copy has two children, whereas the first had
    // none.
    VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting("DrwEndPtsDuplGenGeom", 1);
    vqt::Pick(VQTPathElement::To(items[2]));
    EXPECT_EQ(sketch->GetComponents<IDMCurve2D>().Size(), 2);
    EXPECT_EQ(vqt::Ref<vqt::Feature>(vqt::SelectedLeaves()[1])->GetChildren().Size(), 2);

    // Takes back the last copy and leaves the first, so each duplication is an undo step of its
    // own.
    document->GetUndoLog().Undo();
    EXPECT_EQ(sketch->GetComponents<IDMCurve2D>(), copies);
}

TEST_F(ViewCommands, DuplicateDrawsTheCopyOfAnInstancesOwnElementOverIt)
{
    const VQTMathTransformation2D placed = TurnTheView();
    struct Case {
        bool nested; // in a mirroring ditto that lies in another detail
        VQTMathPoint2D start, end;
    };
    // The view is not cleaned between the two cases. Their expected segments differ, so what the
    // first one leaves on the sheet does not enter the counts of the second.
    for (const auto& [nested, start, end] : {Case{false, {10, 25}, {8, 25}}, Case{true, {8, 25}, {8, 23}}}) {
        const VQTI2DDetail_var detail = AddDetail();
        const vqt::Segment2D segment{{0, 0}, {1, 0}};
        const VQTBaseUnknown_var line = VQTISketch_var(detail)->AddGeometry(segment);
        const VQTI2DDetail_var outer = nested ? AddDetail() : nullptr;
        const VQTI2DDitto_var holder = detail->Instantiate(nested ? outer.Identity() : view.Identity());
        // The mirroring matrix maps (x, y) to (y + 1, x). The line becomes (1, 0) to (1, 1), which
        // the outer placement and the view carry to (8, 25) and (8, 23).
        holder->SetMatrix(nested ? VQTMathTransformation2D{{0, 1}, {1, 0}, {1, 0}} : placed);
        if (nested) outer->Instantiate(view)->SetMatrix(placed);
        // With 1 as the second argument, the instance that was placed before gets an element of
        // its own instead of showing the detail's line, as the checks below confirm.
        ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(line, 1), S_OK);
        VQTIUnknownListImpl shown;
        VQTDfsDittoServices::GetTrueDittoChildrenList(holder, &shown);
        const VQTI2DWFGeometry_var own = shown.Items()[1];
        ASSERT_NE(own, line);
        ASSERT_EQ(TimesPainted(start, end), 1);

        Select({own});
        StartClass("VQTDuiDuplicateCmd");
        // The copy has to lie exactly over the original, so the same segment is now painted twice.
        EXPECT_EQ(TimesPainted(start, end), 2) << nested;
        EXPECT_THAT(vqt::SelectedLeaves(), testing::SizeIs(1));
        EXPECT_NE(vqt::SelectedLeaves()[1], own);
        // Placing the copy must change neither the instance's element nor the detail's line, which
        // still hold the segment in the detail's coordinates.
        EXPECT_EQ(own->GetGeometry(), vqt::Curve2D(segment));
        EXPECT_EQ(VQTI2DWFGeometry_var(line)->GetGeometry(), vqt::Curve2D(segment));
    }
}

TEST_F(ViewCommands, DuplicateGivesTheCopyOfAnInstanceCopiesOfTheInstancesOwnElements)
{
    const VQTMathTransformation2D placed = TurnTheView();
    // Answers the first element that an instance shows, be it the detail's or the instance's own.
    const auto firstShownBy = [](const VQTI2DDitto_var& ditto) {
        VQTIUnknownListImpl shown;
        VQTDfsDittoServices::GetDittoChildrenList(ditto, &shown);
        return shown.Items()[1];
    };
    struct Case {
        bool nested; // the instance copied is an instance's own copy of a mirroring ditto that lies in its detail
        VQTMathPoint2D start, end;
    };
    for (const auto& [nested, start, end] : {Case{false, {10, 25}, {10, 19}}, Case{true, {8, 25}, {2, 25}}}) {
        const VQTI2DDetail_var detail = AddDetail();
        const VQTBaseUnknown_var line = VQTISketch_var(detail)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
        const VQTI2DDetail_var outer = nested ? AddDetail() : nullptr;
        VQTI2DDitto_var instance = detail->Instantiate(nested ? outer.Identity() : view.Identity());
        instance->SetMatrix(nested ? VQTMathTransformation2D{{0, 1}, {1, 0}, {1, 0}} : placed);
        ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(line, 1), S_OK);
        if (nested) {
            VQTI2DDitto_var holder;
            ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(view), outer, holder), S_OK);
            holder->SetMatrix(placed);
            ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(instance, 1), S_OK);
            // The holder is asked after the ditto in its detail has become modifiable, so that it
            // answers its own copy of that ditto. This copy, and not the shared ditto, is what
            // gets duplicated.
            instance = firstShownBy(holder);
        }
        const VQTI2DWFGeometry_var own = firstShownBy(instance);
        ASSERT_NE(own, line);
        // Makes the own element differ from the detail's line. Its end (0, 3) is painted at (10,
        // 19), or through the mirror at (2, 25). A copy that fell back on the detail's line would
        // be painted with length 2 instead of 6 and leave the count at 1.
        own->SetGeometry(vqt::Segment2D{{0, 0}, {0, 3}});
        ASSERT_EQ(TimesPainted(start, end), 1);

        Select({instance});
        StartClass("VQTDuiDuplicateCmd");
        EXPECT_EQ(TimesPainted(start, end), 2) << nested;
        ASSERT_THAT(vqt::SelectedLeaves(), testing::SizeIs(1));
        EXPECT_THAT(firstShownBy(vqt::SelectedLeaves()[1]), testing::AllOf(testing::Ne(own), testing::Ne(line)));
        // Besides checking the undo, this takes the copied instance off the sheet before the next
        // case.
        document->GetUndoLog().Undo();
        EXPECT_EQ(TimesPainted(start, end), 1) << nested;
    }
}

TEST_F(ViewCommands, DuplicateRefusesACopyThatWouldLieAtInfinityAndChangesNothing)
{
    // The instance scales by 1e10 what its own copies hold: a line that reaches 1e300, and an instance scaled by 1e300.
    const VQTI2DDetail_var inner = AddDetail();
    VQTISketch_var(inner)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
    const VQTI2DDetail_var detail = AddDetail();
    const VQTBaseUnknown_var line = VQTISketch_var(detail)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
    const VQTI2DDitto_var nested = inner->Instantiate(detail);
    ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(line, 0), S_OK);
    ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(nested, 0), S_OK);
    VQTI2DDitto_var instance;
    ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(view), detail, instance), S_OK);
    // 1e10 times 1e300 is 1e310, beyond the largest double of about 1.8e308, so a copy placed
    // straight in the view would be infinite. Each factor is finite by itself, which is why the
    // setters accept it.
    ASSERT_EQ(instance->SetMatrix(VQTMathTransformation2D::Placement({}, 0, 1e10)), S_OK);
    VQTIUnknownListImpl shown;
    ASSERT_EQ(VQTDfsDittoServices::GetDittoChildrenList(instance, &shown), S_OK);
    // Elements are listed in the order in which the detail received them: the line, then the
    // nested instance.
    const VQTI2DWFGeometry_var ownLine = shown.Items()[1];
    const VQTI2DDitto_var ownNested = shown.Items()[2];
    ASSERT_EQ(ownLine->SetGeometry(vqt::Segment2D{{-1e300, 0}, {1e300, 0}}), S_OK);
    ASSERT_EQ(ownNested->SetMatrix(VQTMathTransformation2D::Placement({}, 0, 1e300)), S_OK);
    const VQTListValVQTISpecObject_var before = VQTIView_var(view)->GetElements();
    // Closes off the setup, so that CanUndo below answers for the two refused attempts alone.
    document->GetUndoLog().NewTransaction();

    for (const VQTBaseUnknown_var own : {ownLine.Identity(), ownNested.Identity()}) {
        EXPECT_THAT(VQTSkuCreateTransfo2D()->Duplicate({own}), testing::IsEmpty());
    }
    EXPECT_EQ(VQTIView_var(view)->GetElements(), before);
    EXPECT_FALSE(document->GetUndoLog().CanUndo());
    // After the refusals, the document still has to survive being written and read again.
    SaveAndReopen();
}

TEST_F(ViewCommands, ResetDefaultsEmptiesTheDefaultsAndNothingElse)
{
    const VQTIDrwAccessContainer_var access = VQTISpecObject_var(drawing)->GetFeatContainer();
    const VQTIDrwDefaultContainer_var defaults = access->GetDefaultContainer();
    // Gives the container a default made from the view, so that the command has something to
    // empty. The view itself must outlive the reset.
    ASSERT_EQ(defaults->Record(VQTIDrwDefault_var(view)), S_OK);
    Start("DrwResetDefaults");
    EXPECT_FALSE(defaults->GetDefault("View"));
    EXPECT_FALSE(VQTISpecObject_var(view)->IsNull());
}

TEST_F(ViewCommands, EditingAFilledAreaOpensItsProperties)
{
    // An area may lie in the view or in its generated result, and editing has to start the same
    // command for both.
    for (const VQTBaseUnknown_var& holder : Objects{view, result}) {
        const VQTBaseUnknown_var area = vqt::AddAreaFill(holder, {{{0, 0}, {5, 0}, {0, 5}}});
        const VQTCommand* const command = vqt::EditElement(*VQTPathElement::To(area));
        ASSERT_TRUE(command);
        EXPECT_EQ(command->GetName(), "OpenProperty");
    }
}

} // namespace
