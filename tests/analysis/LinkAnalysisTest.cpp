/*
 * Drives the command DrwAnalyze2D3D with picks and mouse moves and checks the marks it makes in
 * two places: the bags of the 3D viewer, and an overlay that is the second child of the sheet's
 * representation. A pick brings matches and projection lines, while a mouse move clears the
 * projection lines and brings cursors. The fixture finds these groups by position, so its helpers
 * depend on the order in which the analysis builds them. They reduce representations to elements
 * or shapes, which the matchers then compare.
 */
#include "VQTDuiMV3DReps.h"
#include "annotation/Text.h"
#include "drafting/BrokenView.h"
#include "drafting/Connector.h"
#include "drafting/Provenance.h"
#include "frame/StateCommand.h"
#include "support/EditorTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/RepPath.h"
#include "visualisation/Reps2D.h"
#include "visualisation/VisManager.h"
#include "visualisation/Visu.h"

using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace of
// the argument's type.
static void PrintTo(const VQTMathPoint2D& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace {

using Elements = std::vector<VQTBaseUnknown_var>;

// Keeps order and repeats, so the size counts representations and not distinct elements.
Elements ElementsIn(VQTRep* bag)
{
    Elements elements;
    for (const VQTRep* rep : bag->AsGroup()->GetChildren()) elements.emplace_back(rep->GetIdentificator().GetId());
    return elements;
}

/// A point, or the two ends of a line, as the analysis draws them on the sheet.
using Shape = std::vector<VQTMathPoint2D>;

// The conversion to a reference gives an empty one when the representation is of another class, so
// groups and other kinds leave no entry.
std::vector<Shape> ShapesIn(const std::vector<VQTRep_var>& reps)
{
    std::vector<Shape> shapes;
    for (const VQTRep* rep : reps) {
        if (const vqt::Ref<VQT2DPointRep> point = rep) shapes.push_back({point->GetPoint()});
        if (const vqt::Ref<VQT2DLineRep> line = rep)
            shapes.emplace_back(line->GetPoints().begin(), line->GetPoints().end());
    }
    return shapes;
}

// The points must agree in number and order: a line given from its other end is another shape.
MATCHER_P(IsShape, expected, "")
{
    return std::ranges::equal(arg, expected, [](VQTMathPoint2D a, VQTMathPoint2D b) { return a.DistanceTo(b) < 1e-6; });
}

// Plain shapes in a container matcher would be compared exactly; wrapping them brings in the
// tolerance of IsShape.
std::vector<testing::Matcher<Shape>> AreShapes(const std::vector<Shape>& shapes)
{
    std::vector<testing::Matcher<Shape>> matchers;
    for (const Shape& shape : shapes) matchers.emplace_back(IsShape(shape));
    return matchers;
}

// The size is tested first, so an empty shape is turned down before its first point is read.
MATCHER_P2(IsOnCircle, centre, radius, "")
{
    return arg.size() == 1 && std::abs(arg[0].DistanceTo(centre) - radius) < 1e-6;
}

// The ends must also differ in x, so a line shrunk to a point does not pass.
MATCHER_P(RunsAcrossAtY, y, "")
{
    return arg.size() == 2 && std::abs(arg[0].y - y) < 1e-6 && std::abs(arg[1].y - y) < 1e-6 && arg[0].x != arg[1].x;
}

MATCHER_P(RunsAcrossAtX, x, "")
{
    return arg.size() == 2 && std::abs(arg[0].x - x) < 1e-6 && std::abs(arg[1].x - x) < 1e-6 && arg[0].y != arg[1].y;
}

/// A front view at (50, 50), and a top view at (50, 150), of the block, whose first four edges run along x.
class LinkAnalysis : public EditorTest {
protected:
    // The values are indexes into the children of the viewpoint's content, so their order must be
    // that of the bags there.
    enum Bag3D { Thick, Red, ProductRed, ProductThick, Model };

    LinkAnalysis()
    {
        front->GetMakeUp()->SetPosition({50, 50});
        top->GetMakeUp()->SetPosition({50, 150});
        // Mouse points are read in the current view, so MoveMouseTo works only while the front
        // view is current.
        sheet->SetCurrentView(front);
    }

    // Null while no 3D window is open. Viewpoint and In3D dereference the result, so they need a
    // started command that shows a model.
    static VQTDuiMV3DReps* Frame3D() { return vqt::GetMainWindow()->Find<VQTDuiMV3DReps>("Viewer3D"); }
    static VQT3DViewpoint& Viewpoint() { return Frame3D()->Find<VQT3DViewer>("MyViewer3D")->GetMain3DViewpoint(); }
    static VQT3DBagRep_var In3D(Bag3D bag) { return Viewpoint().GetContent().GetChildren().at(bag); }
    // The assertion leaves only this helper; the test itself goes on after a refused pick.
    static void Pick(const IUnknown* element) { ASSERT_TRUE(vqt::Pick(VQTPathElement::To(element))); }

    /// What a click on the sheet picks.
    VQTPathElement PickedAt(VQTMathPoint2D onSheet)
    {
        // Stays empty when nothing is drawn at the point.
        VQTPathElement path;
        if (const auto pick = vqt::PickRep(*vqt::RepOf(sheet), onSheet))
            VQTVisManager::GetVisManager()->DecodeNextGraphicElement(*pick, path);
        return path;
    }
    void PickAt(VQTMathPoint2D onSheet) { ASSERT_TRUE(vqt::Pick(vqt::Make<VQTPathElement>(PickedAt(onSheet)))); }
    /// The mouse comes as a point of the active view, the front view.
    void MoveMouseTo(VQTMathPoint2D onSheet) { vqt::MoveMouse(VQTDrwCoordConverter(front).SheetToView(onSheet)); }

    std::vector<Shape> ProjectionLines() { return ShapesIn(Overlay()[0]->AsGroup()->GetChildren()); }
    // Of the overlay's direct children only the cursors are points or lines. The projection lines
    // and the matches are groups, which ShapesIn passes over.
    std::vector<Shape> Cursors() { return ShapesIn(Overlay()); }

    VQTEdge_var Edge(int number) { return VQTIShape3D_var(Block())->GetEdges()[number]; }
    VQTFace_var AddFace(const vqt::List<VQTEdge_var>& edges) { return Topology()->AddFace(edges); }
    VQTIBodyTopology_var Topology() { return Block()->GetMainBody(); }

    // Takes an entry of the list without a check, so the edge must be drawn in the view.
    VQTIDrawItem_var ItemOf(VQTIView* view, int edge)
    {
        return vqt::DrawItemsOf(view, Edge(edge), vqt::ProductOfPart(Block()))[1];
    }

    /// The projection lines, then the matches and the cursor of the analysed view, then those of the others.
    const std::vector<VQTRep_var>& Overlay() { return SheetReps().at(1)->AsGroup()->GetChildren(); }
    const std::vector<VQTRep_var>& SheetReps() { return vqt::RepOf(sheet)->AsGroup()->GetChildren(); }
    // Each view adds its matches and then its cursor, so the last view's matches come second from
    // the end.
    VQTRep* MatchesOfLastView() { return *(Overlay().end() - 2); }

    // Members are initialised in the order of declaration, so the front view is added before the
    // top view, which the tests rely on as the last one.
    VQTIView_var front = AddGeneratedView();
    VQTIView_var top = AddGeneratedView(nullptr, DrwViewType::Top);
};

TEST_F(LinkAnalysis, FollowsPicksAndTheMouseUntilItsWindowIsClosed)
{
    const vqt::Weak<VQTCommand> command = Start("DrwAnalyze2D3D");
    EXPECT_NEAR(In3D(Model)->GetBoundingElement().centre.x, 50, 15);
    // With nothing picked yet, a mouse move must not create the overlay, so the sheet keeps its
    // single child.
    vqt::MoveMouse({1, 1});
    EXPECT_EQ(SheetReps().size(), 1U);

    Pick(ItemOf(front, 1));
    // Picking the same item again must replace the marks: the matchers below accept exactly one
    // element.
    Pick(ItemOf(front, 1));
    EXPECT_THAT(ElementsIn(In3D(ProductThick)), UnorderedElementsAre(Edge(1)));
    EXPECT_THAT(ElementsIn(Overlay()[1]), UnorderedElementsAre(ItemOf(front, 1)));
    EXPECT_THAT(ElementsIn(MatchesOfLastView()), UnorderedElementsAre(ItemOf(top, 1)));
    // The second axis of the eye is what points up, here z, because the front view lies in the
    // plane of x and z.
    EXPECT_EQ(Viewpoint().GetMatrix().second, (VQTMathVector{0, 0, 1}));

    // This is a point of the front view, which lies at (50, 50), so on the sheet the cursor
    // appears at (80, 60).
    vqt::MoveMouse({30, 10});
    EXPECT_TRUE(ElementsIn(In3D(ProductThick)).empty());
    EXPECT_TRUE(ElementsIn(Overlay()[0]).empty());
    EXPECT_EQ(vqt::Ref<VQT2DPointRep>(Overlay()[2])->GetPoint(), (VQTMathPoint2D{80, 60}));
    const auto across = vqt::Ref<VQT2DLineRep>(Overlay().back())->GetPoints();
    const VQT2DBoundingBox box = VQT2DRep_var(vqt::RepOf(top->GetMakeUp()))->GetBoundingElement();
    // The top view stands straight above the front view, so its cursor is a vertical line at the
    // same x, a fifth longer than the view's box is high.
    EXPECT_NEAR(across[0].x, 80, 1e-9);
    EXPECT_NEAR(across[1].y - across[0].y, 1.2 * (box.high.y - box.low.y), 1e-9);

    vqt::GetMainWindow()->Find<VQTDlgDialog>("Window3D")->PressCloseBox();
    vqt::Idle();
    // The weak reference is empty only if closing the window has ended the command too.
    EXPECT_FALSE(command);
    EXPECT_EQ(Frame3D(), nullptr);
    EXPECT_EQ(SheetReps().size(), 1U);
}

TEST_F(LinkAnalysis, ShowsTheFacesThatAnEdgeBounds)
{
    // Edge 1 bounds both added faces, while edges 2 and 3 bound one each, which tells the faces
    // apart below.
    const VQTFace_var face = AddFace({Edge(1), Edge(2)});
    AddFace({Edge(1), Edge(3)});
    Start("DrwAnalyze2D3D");

    Pick(ItemOf(front, 1));
    EXPECT_THAT(ElementsIn(In3D(ProductThick)), UnorderedElementsAre(Edge(1)));
    // A superset is enough, as the edge may also bound faces that the block had before.
    EXPECT_THAT(ElementsIn(In3D(ProductRed)), testing::IsSupersetOf(Elements{Edge(2), Edge(3)}));
    EXPECT_THAT(ElementsIn(MatchesOfLastView()), testing::Each(ItemOf(top, 1)));
    EXPECT_TRUE(vqt::RepOf(ItemOf(top, 3))->IsHighlighted());

    // A text is attached to the first face, and in a circle to itself.
    const VQTIDrwAnnotation_var text = vqt::CreateText(front, {"Elements"}, "Ground", {});
    text->SetPositionalLink(vqt::CreateConnector(front, face), vqt::PositionalLinkMode::Free);
    // Following the links must come to an end although this one leads back to the text.
    text->SetOrientationLink(text);
    Pick(text);
    // Only the first face is linked, so edge 3 must vanish from the bag, and its item in the top
    // view must lose the highlight of the earlier pick.
    EXPECT_THAT(ElementsIn(In3D(ProductRed)), UnorderedElementsAre(Edge(1), Edge(2)));
    EXPECT_TRUE(vqt::RepOf(text)->IsHighlighted() && vqt::RepOf(ItemOf(top, 2))->IsHighlighted());
    EXPECT_FALSE(vqt::RepOf(ItemOf(top, 3))->IsHighlighted());
}

TEST_F(LinkAnalysis, ShowsAVertexWhereItsProductLies)
{
    const VQTIProduct_var assembly = vqt::RootProductOf(session.New("VQTProduct", "Assembly"));
    assembly->AddProduct("First", Block());
    VQTIMovable_var(assembly->AddProduct("Second", Block()))
        ->SetPosition(VQTMathTransformation::Translation({200, 0, 0}));
    const VQTIView_var view = vqt::AddGeneratedView(sheet, assembly, DrwViewType::Top, {}, {});
    const VQTVertex_var vertex = Topology()->AddVertex({5, 5, 0});
    // The vertex at x = 5 belongs to both instances and its link names no product. Drawn at 205 =
    // 200 + 5, the point fits only the second one.
    const VQTIDrawItem_var point =
        VQTIHlrView_var(VQTIDrwResult_var(view)->GetResult())->AddDrawItem(VQTMathPoint2D{205, 5});
    vqt::SetSourceVertex(*point, vertex);

    Start("DrwAnalyze2D3D");
    Pick(point);
    EXPECT_THAT(ElementsIn(In3D(ProductThick)), UnorderedElementsAre(vertex));
    // The bag must carry the placement of the second instance, or the vertex would show at the
    // first.
    EXPECT_EQ(In3D(ProductThick)->GetMatrix().translation.x, 200);
    EXPECT_THAT(ElementsIn(Overlay()[1]), UnorderedElementsAre(point));
}

TEST_F(LinkAnalysis, ProjectsTheQuadrantPointsOfArcsEvenWithoutAModel)
{
    // The main view has no model behind it, so the command opens no 3D window and the test must
    // not call Viewpoint or In3D.
    sheet->SetCurrentView(sheet->GetMainView());
    Start("DrwAnalyze2D3D");
    EXPECT_EQ(Frame3D(), nullptr);

    const std::size_t views = sheet->GetViewList().size();
    // A quarter arc has quadrant points at its two ends. A full circle has four, since its end
    // falls on its start and counts once.
    for (const auto& [sweep, points] : {std::pair(VQTPI / 2, 2U), std::pair(2 * VQTPI, 4U)}) {
        Pick(VQTISketch_var(front)->AddGeometry(vqt::Arc2D{{20, 20}, 5, 0, sweep}));
        // One line is expected for each point in each view of the sheet.
        EXPECT_EQ(ElementsIn(Overlay()[0]).size(), points * views);
    }
    Pick(sheet);
    EXPECT_TRUE(ElementsIn(Overlay()[0]).empty());
}

TEST_F(LinkAnalysis, TheEyeTurnsWithTheViewOnlyWhileItIsToFollow)
{
    top->GetMakeUp()->SetAngle(VQTPI / 2);
    Start("DrwAnalyze2D3D");
    Pick(ItemOf(top, 1));
    EXPECT_NEAR(Viewpoint().GetMatrix().second.x, 1, 1e-9) << "the model's x points up, as it does on the sheet";

    Frame3D()->SetAnimate(false);
    // Were the eye still following, the front view would turn z up again and this x would be 0.
    Pick(ItemOf(front, 1));
    EXPECT_NEAR(Viewpoint().GetMatrix().second.x, 1, 1e-9);
}

TEST_F(LinkAnalysis, TheEyeSeesATurnedViewAsTheSheetShowsIt)
{
    // The front view lies in the plane of x and z, so its turn on the sheet and its plane do not commute.
    front->GetMakeUp()->SetAngle(VQTPI / 2);
    Start("DrwAnalyze2D3D");
    Pick(ItemOf(front, 1));
    const VQT4x4Matrix eye = Viewpoint().GetMatrix();
    // Unturned, the front view has x to the right and z upwards. A quarter turn takes x to up and
    // z to left, which leaves -z on the right.
    EXPECT_NEAR((eye.first - VQTMathVector{0, 0, -1}).Norm(), 0, 1e-9) << "z points left on the sheet";
    EXPECT_NEAR((eye.second - VQTMathVector{1, 0, 0}).Norm(), 0, 1e-9) << "x points up on the sheet";
}

TEST_F(LinkAnalysis, ACursorLineFollowsTheLineOfSight)
{
    // The using declarations make the cursor line and the constructors reachable, so the viewer
    // can be tested without starting the command.
    struct WithCursor : VQTDuiMV3DReps {
        using VQTDuiMV3DReps::cursorLine_;
        using VQTDuiMV3DReps::VQTDuiMV3DReps;
    };
    auto& viewer = *new WithCursor(nullptr, "Frame", VQTProjectionType::Conic);
    // Without a cursor line there is nothing to move, which is reported as an error.
    EXPECT_EQ(viewer.SetCursorPosition(0, 0, front->GetMakeUp()), E_UNEXPECTED);

    viewer.cursorLine_ = vqt::Make<VQTDuiMVInfinite3DLineRep>();
    // The sheet point (60, 55) is (10, 5) in the front view at (50, 50), hence x = 10 and z = 5.
    // The line runs along y, the direction in which that view looks.
    EXPECT_EQ(viewer.SetCursorPosition(60, 55, front->GetMakeUp()), S_OK);
    EXPECT_THAT(viewer.cursorLine_->GetPoints(),
                UnorderedElementsAre(VQTMathPoint{10, 1e6, 5}, VQTMathPoint{10, -1e6, 5}));
    EXPECT_TRUE(viewer.cursorLine_->GetBoundingElement().IsEmpty());
    EXPECT_EQ(VQTDuiMVInfinite3DLineRep::CreateItself(), nullptr);
}

TEST_F(LinkAnalysis, ProjectsAnElementOfADetailFromWhereTheSheetDrawsIt)
{
    // The detail is shown in another through a flipped ditto, and that one in the front view through a ditto that is
    // moved, turned and scaled. The front view is moved and turned too.
    const VQTI2DDetail_var inner = AddDetail();
    const VQTI2DDetail_var outer = AddDetail(VQTIView_var(inner)->GetSheet());
    const VQTBaseUnknown_var line = VQTISketch_var(inner)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
    VQTISketch_var(inner)->AddGeometry(vqt::Arc2D{{3, 0}, 1});
    vqt::CreateText(inner, {"Elements"}, "Ground", {0, 3})->SetPositionalLink(line, vqt::PositionalLinkMode::Free);
    // The flip and the shift by (4, 1) take the line from (0, 0)-(1, 0) to (4, 1)-(5, 1).
    ASSERT_EQ(inner->Instantiate(outer)->SetMatrix({{1, 0}, {0, -1}, {4, 1}}), S_OK);
    front->GetMakeUp()->SetAngle(VQTPI / 6);
    // Recorded after the front view is turned but before the ditto is added, so that a line
    // missing here comes from the ditto. Turned later, the view's own lines would look new as
    // well.
    const RecordingPainter before(vqt::RepOf(sheet));
    ASSERT_EQ(outer->Instantiate(front)->SetMatrix(VQTMathTransformation2D::Placement({30, -20}, VQTPI / 2, 2)), S_OK);

    const RecordingPainter painted(vqt::RepOf(sheet));
    ASSERT_THAT(painted.arcs, SizeIs(1));
    ASSERT_THAT(painted.texts, SizeIs(1));
    const auto drawn = std::ranges::find_if(painted.lines, [&before](const RecordingPainter::Line& candidate) {
        return std::ranges::none_of(before.lines, [&](const auto& old) { return old.points == candidate.points; });
    });
    ASSERT_NE(drawn, painted.lines.end());
    // Each end is a shape of one point, the form that a projection line takes in the picked view.
    const std::vector<Shape> ends{{drawn->points.front()}, {drawn->points.back()}};
    const vqt::Arc2D circle = painted.arcs[0].arc;
    const RecordingPainter::Text& text = painted.texts[0];
    const VQTMathVector2D along{std::cos(text.angle), std::sin(text.angle)};
    // A quarter turn from the writing direction; together they give a spot inside the drawn text,
    // however the dittos have turned it.
    const VQTMathVector2D up{-along.y, along.x};

    Start("DrwAnalyze2D3D");
    // The text brings the line that it is attached to.
    const std::vector<std::pair<VQTMathPoint2D, testing::Matcher<std::vector<Shape>>>> picks{
        {ends[0][0].MidpointTo(ends[1][0]), UnorderedElementsAreArray(AreShapes(ends))},
        {circle.centre + circle.radius * VQTMathVector2D{1, 0},
         testing::AllOf(SizeIs(4), Each(IsOnCircle(circle.centre, circle.radius)))},
        {text.anchor + 10 * along + 2 * up, UnorderedElementsAreArray(AreShapes(ends))},
    };
    for (const auto& [at, marks] : picks) {
        PickAt(at);
        // Copied before the mouse moves, because a move empties the projection lines.
        const std::vector<Shape> projected = ProjectionLines();
        // In the picked view a line of sight is seen end on, as one point; lines with two points
        // belong to the other views.
        std::vector<Shape> inFront;
        std::ranges::copy_if(projected, std::back_inserter(inFront),
                             [](const Shape& shape) { return shape.size() == 1; });
        EXPECT_THAT(inFront, marks) << "picked at " << at.x << ", " << at.y;
        // In the other views, a point's projection line is where the cursor runs while the mouse is on the point.
        for (const Shape& mark : inFront) {
            MoveMouseTo(mark[0]);
            // The projection lines of the other marks are there too, so the cursors need only be
            // among them.
            EXPECT_THAT(projected, IsSupersetOf(AreShapes(Cursors()))) << "at " << mark[0].x << ", " << mark[0].y;
        }
    }
}

TEST_F(LinkAnalysis, TheLineOfSightCrossesABrokenViewWhereItIsDrawn)
{
    // The break leaves out x from 30 to 70 of the top view and closes the gap to 5, so that the far end, x = 100, is
    // drawn at 65. On the sheet the top view's x runs upwards from y = 150.
    vqt::CreateBreakCallout(top, {1, 0}, {{{30, 0}, {30, 60}}, 0}, {{{70, 0}, {70, 60}}, -35});
    top->GetMakeUp()->SetPosition({250, 150});
    top->GetMakeUp()->SetAngle(VQTPI / 2);
    ASSERT_EQ(VQTIDftGenManager_var(top)->Update(), S_OK);
    // In the front view at x = 50 the far end, x = 100, is drawn at 150; in the top view it is at
    // 150 + 65 = 215. Both paths are taken before the command adds its marks.
    const VQTPathElement farInFront = PickedAt({150, 70});
    const VQTPathElement farInTop = PickedAt({220, 215});
    ASSERT_TRUE(vqt::Answers<VQTIDrawItem>(farInFront.GetLeaf()));
    ASSERT_TRUE(vqt::Answers<VQTIDrawItem>(farInTop.GetLeaf()));

    // x = 90 lies beyond the break; x = 50, within it, is shown between the break's lines, which are drawn at 30
    // and 35.
    const std::vector<std::pair<double, double>> frontToTop{{140, 205}, {100, 182.5}};
    Start("DrwAnalyze2D3D");
    ASSERT_TRUE(vqt::Pick(vqt::Make<VQTPathElement>(farInFront)));
    EXPECT_THAT(ProjectionLines(), Contains(RunsAcrossAtY(215)));
    for (const auto& [x, y] : frontToTop) {
        MoveMouseTo({x, 70});
        EXPECT_THAT(Cursors(), Contains(RunsAcrossAtY(y))) << "from x = " << x;
    }

    ASSERT_TRUE(vqt::Pick(vqt::Make<VQTPathElement>(farInTop)));
    EXPECT_THAT(ProjectionLines(), Contains(RunsAcrossAtX(150)));
    for (const auto& [x, y] : frontToTop) {
        // The mouse is over the top view here, but its point is still converted to the front view,
        // which has stayed current.
        MoveMouseTo({220, y});
        EXPECT_THAT(Cursors(), Contains(RunsAcrossAtX(x))) << "from y = " << y;
    }
}

} // namespace
