/*
 * Checks how drawn geometry answers when asked, for a point near it, which constraint applies and
 * where the point snaps to. GetConstraint fills in a proposal, and CreateConstraint turns it into
 * model elements. Generated items create a geometry and a constraint, whereas queries for a view
 * profile give the snapped place and create nothing. A path object extends this to lines seen
 * through nested dittos, applying the placements along its path.
 */
#include "sketcher/ConstraintQuery.h"
#include "DisplayTest.h"
#include "drafting/PathObject.h"

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using enum VQT2DCstType;

namespace {

using ConstraintQuery = DisplayTest;

TEST_F(ConstraintQuery, EachKindOfGeneratedGeometryOffersItsOwnConstraint)
{
    struct Case {
        vqt::Curve2D geometry;
        VQTSketchingAssistantModel model;
        VQT2DCstType type;
    };
    // On the arc of radius 5, (0.5, 0) lies near the centre and gives a concentricity, while (5.5,
    // 0) lies near the circle itself. For the parallelism, the line drawn from (0, 5) to (9, 5.2)
    // rises by 0.2 over 9, about 1.3 degrees off the segment.
    for (const auto& [geometry, model, type] : std::vector<Case>{
             {vqt::Segment2D{{0, 0}, {10, 0}}, {{5, 0.5}}, On},
             {vqt::Segment2D{{0, 0}, {10, 0}}, {{9, 5.2}, 1, VQTMathPoint2D{0, 5}}, Parallelism},
             {vqt::Arc2D{{0, 0}, 5}, {{0.5, 0}}, Concentricity},
             {vqt::Arc2D{{0, 0}, 5}, {{5.5, 0}}, On},
             {vqt::Polyline2D{{{0, 0}, {5, 5}, {10, 0}}}, {{5, 5.5}}, On},
             {VQTMathPoint2D{1, 1}, {{1.5, 1}}, Coincidence},
         }) {
        const VQTIDrwConstraintQuery_var query = result->AddDrawItem(geometry);
        std::optional<VQTSktConstraint> found;
        // A point too far away, and then a near one with no constraint type proposed: both mean
        // nothing found, which is S_FALSE and not an error.
        EXPECT_EQ(query->GetConstraint({{50, 50}}, {}, found), S_FALSE);
        EXPECT_EQ(query->GetConstraint(model, {.proposed = {}}, found), S_FALSE);
        ASSERT_EQ(query->GetConstraint(model, {}, found), S_OK);
        EXPECT_EQ(found->type, type);

        VQTListValVQTBaseUnknown_var created;
        ASSERT_EQ(query->CreateConstraint(*found, &created), S_OK);
        // The list holds the new geometry first and the constraint second, and the constraint has
        // the queried item as its second element.
        EXPECT_EQ(VQTI2DWFGeometry_var(created[1])->GetGeometry(), found->geometry);
        EXPECT_EQ(VQTICst_var(created[2])->GetElement(2), query);
        EXPECT_EQ(VQTIDrwEltInView_var(created[2])->GetView(), view);
    }
}

TEST_F(ConstraintQuery, FailsForAnItemWithoutGeometry)
{
    const VQTIDrwConstraintQuery_var query = AddEdge(0);
    // Both interfaces have to go, since either could still supply the item's geometry.
    HideInterface<IDMLine2D>(query);
    HideInterface<IDMCurve2D>(query);
    std::optional<VQTSktConstraint> found;
    EXPECT_EQ(query->GetConstraint({}, {}, found), E_FAIL);
    EXPECT_EQ(query->CreateConstraint({}, nullptr), E_FAIL);
}

TEST_F(ConstraintQuery, AViewProfileSnapsToAnyLineButCreatesNothing)
{
    const VQTBaseUnknown_var sketched = VQTISketch_var(view)->AddGeometry(vqt::Segment2D{{0, 0}, {20, 0}});
    const VQTBaseUnknown_var generated = AddEdge(0);
    // A path runs from the element outwards to what holds it.
    const VQTBaseUnknown_var path = VQTIPathObjectFactory_var(view)->CreatePathObject({sketched, view});
    for (const VQTIDrwViewCreationQuery_var query : {sketched, generated, path}) {
        std::optional<VQTSktConstraint> found;
        ASSERT_EQ(query->GetConstraint({{5, 0.5}}, {}, found), S_OK);
        EXPECT_EQ(found->geometry, vqt::Curve2D(VQTMathPoint2D{5, 0}));
        EXPECT_EQ(query->CreateConstraint(*found, nullptr), S_FALSE);
    }
    // The sketched line is still the view's one element, so the three queries have added nothing.
    EXPECT_THAT(view->GetElements(), SizeIs(1));
    EXPECT_THAT(vqt::Select<VQTISktConstraintParent>(std::array{sketched, generated, path}),
                ElementsAre(generated, path));
    EXPECT_FALSE(vqt::Answers<VQTIDrwConstraintQuery>(path));
}

TEST_F(ConstraintQuery, AViewProfileSnapsToALineSeenThroughDittosWhereItIsDrawn)
{
    const auto [line, nested, ditto] = AddNestedLine();
    struct Case {
        VQTListValVQTBaseUnknown_var path;
        VQTBaseUnknown_var drawnBy;
        VQTMathPoint2D start, end;
    };
    // The path's last item sets the coordinates. Up to the view, the line runs from (5, 2) to (3,
    // 2); with the make-up added, the view's placement carries it to (8, 25) and (8, 23).
    for (const auto& [path, drawnBy, start, end] : std::vector<Case>{
             {{line, nested, ditto, view}, view, {5, 2}, {3, 2}},
             {{line, nested, ditto, view, makeUp}, sheet, {8, 25}, {8, 23}},
         }) {
        ASSERT_THAT(Painted(drawnBy).lines, Contains(RunsBetween(start.x, start.y, end.x, end.y)));
        const VQTIDrwViewCreationQuery_var query = VQTIPathObjectFactory_var(view)->CreatePathObject(path);
        const VQTMathPoint2D middle = start + (end - start) / 2;
        // Perpendicular to the line and 0.15 of its length, so 0.3 for a length of 2. In the first
        // case the query gets (4, 1.7) and has to snap back to the middle, (4, 2).
        const VQTMathVector2D aside = VQTMathVector2D{start.y - end.y, end.x - start.x} * 0.15;

        std::optional<VQTSktConstraint> found;
        EXPECT_EQ(query->GetConstraint({{0.5, 0.2}}, {}, found), S_FALSE) << "where the line lies in its detail";
        ASSERT_EQ(query->GetConstraint({middle + aside}, {}, found), S_OK) << path.Size() << " items";
        EXPECT_EQ(found->type, On);
        EXPECT_LT(std::get<VQTMathPoint2D>(found->geometry).DistanceTo(middle), 1e-9);
    }
}

} // namespace
