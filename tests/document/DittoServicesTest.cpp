/*
 * Checks the services that place, list, explode, replace and expose instances of details, then
 * those that repair and isolate them, and the size of view images. The instance tests share one
 * set-up: a detail with a single line, shown in a view by an instance at x = 10 with scale 2. Most
 * expected coordinates follow from that placement. Several tests end by saving and reopening, so
 * that the changed model also passes through a file.
 */
#include "VQTDittoServices.h"
#include "VQTDrwIsolateServices.h"
#include "VQTDrwViewImageStrategy.h"
#include "VQTDuiRattrapServices.h"
#include "annotation/Text.h"
#include "dialog/Notify.h"
#include "drafting/AreaFill.h"
#include "frame/ApplicationFrame.h"
#include "mechanical/Modeler.h"
#include "model/Feature.h"
#include "model/Undo.h"
#include "model/Visitor.h"
#include "runtime/Library.h"
#include "runtime/UnknownList.h"
#include "sketcher/Constraint.h"
#include "support/DrawingTest.h"
#include "support/EventRecorder.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

namespace {

using namespace vqt;
using testing::ElementsAre;

class Dittos : public DrawingTest {
protected:
    // Creates the instance and positions it at (x, 0), unturned, with the given scale. A failed
    // call shows as a failed expectation, and the handle is returned even so.
    static VQTI2DDitto_var Place(const VQTI2DDetail_var& what, const VQTISketch_var& in, double x, double scale = 1)
    {
        VQTI2DDitto_var placed;
        EXPECT_EQ(VQTDittoServices::CreateDitto(in, what, &placed), S_OK);
        EXPECT_EQ(VQTDittoServices::SetPosition(placed, x, 0, 0, 0, 0, scale, false), S_OK);
        return placed;
    }

    // Takes the listing service as a pointer, so that the same code serves the list with nested
    // instances and the one without them.
    static VQTListValVQTBaseUnknown_var Children(HRESULT (*list)(VQTI2DDitto*, VQTIUnknownList*), VQTI2DDitto* of)
    {
        VQTIUnknownListImpl children;
        EXPECT_EQ(list(of, &children), S_OK);
        return children.Items();
    }

    std::vector<Curve2D> GeometryInView() const
    {
        std::vector<Curve2D> curves;
        for (const VQTI2DWFGeometry* element : view->GetComponents<VQTI2DWFGeometry>())
            curves.push_back(element->GetGeometry());
        return curves;
    }

    // Members are initialised in the order of their declaration, and each of the last two needs
    // the ones before it. The detail's line from (0, 0) to (1, 0) shows in the view from 10 + 2 *
    // 0 to 10 + 2 * 1, that is from (10, 0) to (12, 0).
    VQTISketch_var view = AddDrawnView();
    VQTI2DDetail_var detail = AddDetail();
    VQTI2DWFGeometry_var line = VQTISketch_var(detail)->AddGeometry(Segment2D{{0, 0}, {1, 0}});
    VQTI2DDitto_var ditto = Place(detail, view, 10, 2);
};

TEST_F(Dittos, ChildrenComeWithOrWithoutNestedInstances)
{
    // Placed in the detail after `ditto` was made, and still expected among the children of
    // `ditto`.
    const VQTI2DDitto_var nested = Place(AddDetail(), detail, 0);
    EXPECT_THAT(Children(VQTDittoServices::GetDittoChildrenList, ditto), ElementsAre(line, nested));
    EXPECT_THAT(Children(VQTDittoServices::GetTrueDittoChildrenList, ditto), ElementsAre(line));

    // Fails as soon as it meets an instance. So E_NOTIMPL proves that the first visit reaches the
    // nested one and passes the error on, and S_OK that the second never meets it.
    struct Refusing final : Implements<VQTIVisitor> {
        HRESULT Visit(IUnknown* object) override { return Answers<VQTI2DDitto>(object) ? E_NOTIMPL : S_OK; }
    } visitor;
    EXPECT_EQ(VQTDittoServices::VisitDittoChildren(ditto, &visitor), E_NOTIMPL);
    EXPECT_EQ(VQTDittoServices::VisitTrueDittoChildren(ditto, &visitor), S_OK);

    const EventRecorder events;
    // `ditto` shows this innermost detail only through `nested`, so the refresh has to climb
    // through more than one level.
    VQTDittoServices::RefreshDittosVisu(nested->GetDetail(), 1);
    EXPECT_THAT(events.SendersOf(), testing::IsSupersetOf({nested, ditto}));

    // An instance of a detail within that same detail would contain itself without end, so it is
    // refused.
    VQTI2DDitto_var circular;
    EXPECT_EQ(VQTDittoServices::CreateDitto(VQTISketch_var(detail), detail, &circular), E_FAIL);
}

TEST_F(Dittos, ExplodingLeavesWhatTheInstanceShowedAndCanBeUndone)
{
    CreateConstraint(detail, VQT2DCstType::Horizontality, {line});
    VQTI2DCurve_var(line)->GetEndPoint();
    const VQTI2DDetail_var inner = AddDetail();
    VQTISketch_var(inner)->AddGeometry(VQTMathPoint2D{1, 1});
    // The instance lies at x = 3 in the detail, which the view shows at 10 + 2 * 3 = 16. Its point
    // (1, 1) then falls on (16 + 2 * 1, 2 * 1) = (18, 2), which is where the deep explosion below
    // has to leave it.
    Place(inner, detail, 3);

    document->GetUndoLog().NewTransaction();
    EXPECT_EQ(VQTDittoServices::Explode(ditto, false), S_OK);
    EXPECT_THAT(GeometryInView(), ElementsAre(Curve2D(Segment2D{{10, 0}, {12, 0}})));
    EXPECT_EQ(view->GetComponents<VQTI2DCurve>()[1]->GetEndPoint()->GetPoint(), (VQTMathPoint2D{12, 0}));
    EXPECT_EQ(view->GetComponents<VQTI2DDitto>()[1]->GetMatrix().translation.x, 16);
    // The constraint that comes out has to hold the new line in the view, not the line that stays
    // in the detail.
    EXPECT_EQ(view->GetComponents<VQTICst>()[1]->GetElement(1), view->GetComponents<VQTI2DWFGeometry>()[1]);
    // The first explosion has used up the instance, so there is nothing left to explode.
    EXPECT_EQ(VQTDittoServices::Explode(ditto, false), E_FAIL);

    document->GetUndoLog().Undo();
    // One undo takes back the whole explosion: the new elements go and the instance returns, ready
    // for the deep explosion.
    EXPECT_THAT(VQTIView_var(view)->GetElements(), ElementsAre(ditto));
    EXPECT_EQ(VQTDittoServices::Explode(ditto, true), S_OK);
    EXPECT_THAT(GeometryInView(), ElementsAre(Curve2D(Segment2D{{10, 0}, {12, 0}}), Curve2D(VQTMathPoint2D{18, 2})));
    EXPECT_EQ(line->GetGeometry(), Curve2D(Segment2D{{0, 0}, {1, 0}}));
    SaveAndReopen();
}

TEST_F(Dittos, AnExplodedElementOfItsInstancesOwnKeepsWhatTiesIt)
{
    CreateConstraint(detail, VQT2DCstType::Horizontality, {line});
    CreateConstraint(detail, VQT2DCstType::Fix, {VQTI2DCurve_var(line)->GetEndPoint()});
    // Gives the instance a copy of the line of its own, while the constraints are still tied to
    // the detail's line and its end point. The explosion has to carry them over to what comes out
    // of that copy.
    ASSERT_EQ(VQTDittoServices::BecomeModifiable(line, 1), S_OK);

    EXPECT_EQ(VQTDittoServices::Explode(ditto, false), S_OK);
    const auto exploded = view->GetComponents<VQTI2DCurve>();
    ASSERT_EQ(exploded.Size(), 1);
    const auto constraints = view->GetComponents<VQTICst>();
    // These lists count from 1. The first constraint has to hold the exploded curve itself, the
    // second the end point of that same curve and not a loose point beside it.
    ASSERT_EQ(constraints.Size(), 2);
    EXPECT_EQ(constraints[1]->GetElement(1), exploded[1]);
    EXPECT_EQ(constraints[2]->GetElement(1), exploded[1]->GetEndPoint());
    SaveAndReopen();
}

TEST_F(Dittos, AModifiableTextIsEachInstancesOwn)
{
    const VQTIDrwText_var text = CreateText(detail, {"Texts"}, "Item", {1, 0});
    EXPECT_EQ(VQTDittoServices::BecomeModifiable(text, 1), S_OK);
    // Changes the instance's own text; the detail's text has to keep "Item".
    Select<VQTIDrwText>(Children(VQTDittoServices::GetDittoChildrenList, ditto))[1]->SetString("Bolt");
    EXPECT_EQ(text->GetString(), "Item");

    VQTBaseUnknown_var copy;
    // Copies out the line alone, so the view gains one segment and the instance remains to be
    // exploded below.
    EXPECT_EQ(VQTDittoServices::ExplodeObject(line, ditto, &copy), S_OK);
    EXPECT_THAT(GeometryInView(), ElementsAre(Curve2D(Segment2D{{10, 0}, {12, 0}})));
    VQTDittoServices::Explode(ditto, false);
    const VQTIDrwAnnotation_var exploded = Select<VQTIDrwAnnotation>(VQTIView_var(view)->GetElements())[1];
    EXPECT_EQ(StringOf(exploded), "Bolt");
    // The text stands at (1, 0) in the detail, so it comes out at 10 + 2 * 1 = 12, and with the
    // instance's own wording.
    EXPECT_EQ(exploded->GetPosition(), (VQTMathPoint2D{12, 0}));
}

TEST_F(Dittos, WhatIsCopiedOutOfAnOwnCopyOfANestedInstanceLiesWhereTheSheetDrawsIt)
{
    // The view's instance shows `inner` turned a quarter at (3, 1) in `detail` through a copy of its own, so that the
    // post is painted from (16, 2) to (16, 4).
    const VQTI2DDetail_var inner = AddDetail();
    const VQTI2DWFGeometry_var post = VQTISketch_var(inner)->AddGeometry(Segment2D{{0, 0}, {1, 0}});
    const VQTI2DDitto_var nested = Place(inner, detail, 0);
    // Turned a quarter and moved to (3, 1), the post runs from (3, 1) to (3, 2) in the detail.
    // Doubled and moved by 10, that is (16, 2) to (16, 4) in the view.
    ASSERT_EQ(VQTDittoServices::SetPosition(nested, 3, 1, 0, 0, VQTPI / 2, 1, false), S_OK);
    ASSERT_EQ(VQTDittoServices::BecomeModifiable(nested, 1), S_OK);
    const VQTI2DDitto_var own = Select<VQTI2DDitto>(Children(VQTDittoServices::GetDittoChildrenList, ditto))[1];
    // Makes sure that the list gave the instance's own copy; with the detail's `nested` the rest
    // would test something else.
    ASSERT_NE(own, nested);
    const auto paintedPosts = [this] {
        return std::ranges::count_if(RecordingPainter(RepOf(sheet)).lines, [](const RecordingPainter::Line& line) {
            return testing::Matches(RunsBetween(16, 2, 16, 4))(line);
        });
    };
    ASSERT_EQ(paintedPosts(), 1);

    VQTBaseUnknown_var copy;
    EXPECT_EQ(VQTDittoServices::ExplodeObject(post, own, &copy), S_OK);
    EXPECT_THAT(VQTIView_var(view)->GetElements(), ElementsAre(ditto, copy));
    // The copied post lies exactly on the one that the instance still draws, so the same place is
    // painted twice.
    EXPECT_EQ(paintedPosts(), 2);
    // Its holder keeps an own copy in its place; were it exploded, the nested instance would show there again.
    EXPECT_EQ(VQTDittoServices::Explode(own, false), E_FAIL);
    EXPECT_FALSE(VQTISpecObject_var(own)->IsNull());
    SaveAndReopen();
    EXPECT_EQ(paintedPosts(), 2);
}

TEST_F(Dittos, AnExplosionThatWouldPlaceAnElementAtInfinityIsRefusedAndChangesNothing)
{
    // Each instance scales by 1e10: the first shows its own copy of the line reaching 1e300, the second a fill that
    // reaches 1e300, the third `outer`, which holds an instance of a component whose line reaches 1e300, and so lands
    // at infinity when exploded deeply.
    const VQTI2DDetail_var far = AddDetail();
    VQTISketch_var(far)->AddGeometry(Segment2D{{-1e300, 0}, {1e300, 0}});
    const VQTI2DDetail_var outer = AddDetail();
    Place(far, outer, 0);
    // This has to come before the large geometry is set: it gives the instance its own copy of the
    // line, so that the detail's line keeps its ordinary length.
    ASSERT_EQ(VQTDittoServices::BecomeModifiable(line, 0), S_OK);
    // 1e300 * 1e10 is 1e310, beyond the largest double of about 1.8e308, and so becomes infinite.
    // Each coordinate is finite until an explosion multiplies the two.
    ASSERT_EQ(VQTDittoServices::SetPosition(ditto, 0, 0, 0, 0, 0, 1e10, false), S_OK);
    const auto own = Select<VQTI2DWFGeometry>(Children(VQTDittoServices::GetDittoChildrenList, ditto))[1];
    ASSERT_EQ(own->SetGeometry(Segment2D{{-1e300, 0}, {1e300, 0}}), S_OK);
    const VQTI2DDetail_var filled = AddDetail();
    const VQTIDrawShape_var fill = AddAreaFill(filled, {{{-1e300, 0}, {1e300, 0}, {0, 1e300}}});
    const VQTI2DDitto_var fills = Place(filled, view, 0, 1e10);
    const VQTI2DDitto_var deep = Place(outer, view, 0, 1e10);
    const VQTListValVQTISpecObject_var before = VQTIView_var(view)->GetElements();
    document->GetUndoLog().NewTransaction();

    VQTBaseUnknown_var copy;
    EXPECT_EQ(VQTDittoServices::ExplodeObject(own, ditto, &copy), E_FAIL);
    EXPECT_EQ(VQTDittoServices::Explode(ditto, false), E_FAIL);
    EXPECT_EQ(VQTDittoServices::ExplodeObject(fill, fills, &copy), E_FAIL);
    EXPECT_EQ(VQTDittoServices::Explode(fills, false), E_FAIL);
    // Only the deep explosion gets down to the line in `far`, which is where the overflow arises.
    EXPECT_EQ(VQTDittoServices::Explode(deep, true), E_FAIL);
    EXPECT_EQ(VQTIView_var(view)->GetElements(), before);
    // The transaction was opened just before the attempts, so with nothing to undo the refusals
    // have recorded no change, not even one that was taken back.
    EXPECT_FALSE(document->GetUndoLog().CanUndo());
    SaveAndReopen();
}

TEST_F(Dittos, ReplacingTheDetailKeepsThePlacement)
{
    // A second instance of the same detail, which has to keep it when only the first is given the
    // replacement.
    const VQTI2DDitto_var other = Place(detail, view, 0);
    const VQTI2DDetail_var replacement = AddDetail();
    EXPECT_EQ(VQTDittoServices::ReplaceDetail(ditto, replacement), S_OK);
    EXPECT_EQ(ditto->GetDetail(), replacement);
    EXPECT_EQ(other->GetDetail(), detail);

    std::array<double, 6> matrix{};
    // Puts the detail's point (1, 0) at (12, 0) with scale 2, so the origin goes to 12 - 2 * 1 =
    // 10. That is the placement `ditto` was given, and it has to have survived the replacement.
    EXPECT_EQ(VQTDittoServices::Get2DMatrix(matrix.data(), 12, 0, 1, 0, 0, 2, false, false), S_OK);
    // bit_cast compiles only if the transformation is as large as six doubles, and the comparison
    // relies on both holding them in the same order.
    EXPECT_EQ(std::bit_cast<VQTMathTransformation2D>(matrix), ditto->GetMatrix());
}

TEST_F(Dittos, ADetailOfAnotherDrawingIsACopyUntilItIsExposed)
{
    const VQTDocument_var user = session.New("VQTDrawing", "User");
    const VQTIDrawing_var root = DrawingOf(user);
    // The detail belongs to another document, so the instance refers to a copy of it in this
    // drawing, and the copy names the original as its reference.
    const VQTI2DDitto_var instance = Place(detail, root->GetCurrentSheet()->GetMainView(), 0);
    const VQTIStandard_var copy = instance->GetDetail();
    EXPECT_EQ(copy->GetReference(), detail);
    EXPECT_EQ(VQTDittoServices::IsDittoExposable(instance), S_OK);
    EXPECT_EQ(VQTDittoServices::IsDittoExposable(ditto), S_FALSE);
    bool compatible = false;
    EXPECT_EQ(VQTDittoServices::IsGeomCompatibleModel(instance, detail, compatible), S_OK);
    EXPECT_TRUE(compatible);

    // The sheet given here is an ordinary one; the same call succeeds once a sheet of the Detail
    // kind is passed.
    EXPECT_EQ(VQTDittoServices::Exposes(instance->GetDetail(), root->GetCurrentSheet()), E_INVALIDARG);
    const VQTISheet_var details = VQTIDrwFactory_var(VQTISpecObject_var(root)->GetFeatContainer())->CreateSheet();
    root->AddSheet(details, SheetKind::Detail);
    EXPECT_EQ(VQTDittoServices::Exposes(instance->GetDetail(), details), S_OK);
    EXPECT_EQ(VQTIView_var(copy)->GetSheet(), details);
    EXPECT_EQ(copy->GetLinkState(), S_FALSE);
}

TEST_F(Dittos, ThePreconditionHoldsForDetailsAlone)
{
    // Found by library and function name at run time, so the compiler cannot check the signature
    // given here against the function's own.
    auto* const holds = VQTGetFunctionAddress<int(IUnknown*)>("VQTRiredareVI", "VQT2DLocalDetailPreCond");
    ASSERT_TRUE(holds);
    EXPECT_EQ(holds(detail), 1);
    EXPECT_EQ(holds(ditto), 0);
    EXPECT_EQ(holds(nullptr), 0);
}

TEST_F(Dittos, TheRepairResetsTheDetailFirstAndAnswersForTheObjectItself)
{
    const Ref<Feature> definition = detail;
    definition->SetLink({"_FtrList"}, line);
    // The link on the detail is removed although the answer is E_FAIL: the result tells only
    // whether the object passed in had something to repair.
    EXPECT_EQ(VQTDuiRattrapServices::RattrapDittoVisuR7(ditto), E_FAIL);
    EXPECT_FALSE(definition->Has("_FtrList"));

    Ref<Feature>(ditto)->SetLink({"_FtrList"}, line);
    EXPECT_EQ(VQTDuiRattrapServices::RattrapDittoVisuR7(ditto), S_OK);
    // `ditto` was repaired just above, so it now fails like the detail, the view and null.
    for (IUnknown* object : std::vector<IUnknown*>{ditto, detail, view, nullptr}) {
        EXPECT_EQ(VQTDuiRattrapServices::RattrapDittoVisuR7(object), E_FAIL);
    }
}

using Isolation = DrawingTest;

TEST_F(Isolation, SparesLockedViewsAndGoesOnAfterAFailure)
{
    const VQTIView_var drawn = AddDrawnView();
    const VQTIView_var locked = AddGeneratedView();
    const VQTIView_var free = AddGeneratedView();
    VQTIDrwLock_var(locked)->SetLocked(true);
    // The locked view is left as it was without counting as an error, hence S_FALSE and not a
    // failure code.
    EXPECT_EQ(VQTDrwIsolateServices::IsolateDrawing(drawing), S_FALSE);
    EXPECT_FALSE(locked->IsIsolated());
    EXPECT_TRUE(free->IsIsolated());

    const VQTISheet_var second = AddSheet();
    // This view comes before `last` on the second sheet, so finding `last` isolated shows that the
    // loop went on past the failure.
    HideInterface<VQTIIsolate>(AddDrawnView(second));
    const VQTIView_var last = AddGeneratedView(second);
    EXPECT_EQ(VQTDrwIsolateServices::IsolateDrawing(drawing), E_UNEXPECTED);
    EXPECT_TRUE(last->IsIsolated());
    // A view is passed where a sheet is expected. This call and the failed one above each account
    // for one logged message.
    EXPECT_EQ(VQTDrwIsolateServices::IsolateSheet(drawn), E_UNEXPECTED);
    ExpectLog({"NULL handler", "NULL handler"});
}

TEST_F(Isolation, ReportsInABoxIfThereIsAFrame)
{
    VQTDrwIsolateServices::IsolateFailed(nullptr);
    VQTDrwIsolateServices::IsolateImpossible();
    const auto boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].title, "Information");
    EXPECT_THAT(boxes[1].text, testing::HasSubstr("locked"));

    // Without the frame there is nowhere to show a box, so the call has to log instead.
    VQTApplicationFrame::Dismiss();
    VQTDrwIsolateServices::IsolateImpossible();
    ExpectLog({"ON POINTER"});
}

TEST(ViewImage, IsTheBoxWithAMarginAtTenUnitsToOne)
{
    // The image has ten pixels to a unit and a margin of one unit on each side: 2.5 by 1 gives 25
    // + 20 = 45 by 10 + 20 = 30. Part pixels are dropped, so 0.39 gives 3 + 20 = 23. A default box
    // becomes one unit square around the origin, 10 by 10 from -0.5. A box too wide to handle gets
    // 2000000 pixels both ways, or 200000 units centred on 0, which start at -100000.
    for (const auto& [box, size, left] : std::vector<std::tuple<VQTMathBox2D, std::pair<int, int>, float>>{
             {{}, {10, 10}, -0.5F},
             {{{0, 0}, {2.5, 1}}, {45, 30}, -1.0F},
             {{{0, 0}, {0.39, 0}}, {23, 20}, -1.0F},
             {{{0, 0}, {1e300, 1}}, {2000000, 2000000}, -100000.0F},
         }) {
        VQTDrwViewImageStrategy strategy;
        strategy.ComputeImageBounds(VQTDfuViewImageStrategyInfos(box));
        std::pair<int, int> computed;
        strategy.GetImageSize(computed.first, computed.second);
        EXPECT_EQ(computed, size);
        std::array<float, 4> bounds{};
        strategy.GetImageBounds(bounds[0], bounds[1], bounds[2], bounds[3]);
        EXPECT_EQ(bounds[0], left);
    }
}

} // namespace
