/*
 * Checks the symbols drawn for sketch constraints: which figure each type gets, where it lies, and
 * how settings, view rotation and inactive state change it. Tests add geometry to the view's
 * sketch, tie it together with a constraint, and read the rep through a `RecordingPainter`. Sizes
 * are relative to the symbol size, so most expected offsets are plain multiples of it. The last
 * two tests deal with the rep itself, its replacement in its parents and its use in an instance.
 */
#include "CalloutFixture.h"
#include "drafting/Connector.h"
#include "drafting/Subscriber.h"
#include "drafting/ViewVisu.h"
#include "runtime/Record.h"
#include "runtime/Settings.h"
#include "sketcher/Constraint.h"
#include "sketcher/GeometricToolbox.h"
#include "visualisation/CustomRep.h"
#include "visualisation/VisuEvents.h"

namespace {

using enum VQT2DCstType;
using testing::ElementsAre;
using vqt::Arc2D;
using vqt::Segment2D;
using Point = VQTMathPoint2D;

/// In a view of scale 2, so that the size of a symbol is 1.
class ConstraintVisu : public CalloutFixture {
protected:
    ConstraintVisu() { view->GetMakeUp()->SetScale(2); }

    VQTListValVQTBaseUnknown_var Sketch(const std::vector<vqt::Curve2D>& geometry)
    {
        VQTListValVQTBaseUnknown_var elements;
        // The order of the geometry is kept, as the constraint reads its elements by position, for
        // instance the axis of a symmetry last.
        for (const vqt::Curve2D& curve : geometry) elements.Append(sketch->AddGeometry(curve));
        return elements;
    }

    VQTICst_var Constrain(VQT2DCstType type, const std::vector<vqt::Curve2D>& geometry)
    {
        return vqt::CreateConstraint(view, type, Sketch(geometry));
    }

    VQTICst_var AddParallel()
    {
        // The figure sits between the lines at (5, 2): two bars from x = 4 to 6, a quarter above
        // and below it, so at 2.25 and 1.75.
        return Constrain(Parallelism, {Segment2D{{0, 0}, {10, 0}}, Segment2D{{0, 4}, {10, 4}}});
    }

    static RecordingPainter Shown(const IUnknown* constraint) { return RecordingPainter(vqt::RepOf(constraint)); }

    static void Set(const char* key, VQTSettingRepository::Value value)
    {
        VQTSettingRepository::GetRepository("DraftingOptions")->WriteSetting(key, std::move(value));
    }

    VQTISketch_var sketch = view;
};

TEST_F(ConstraintVisu, ASymbolFollowsTheSizeAndTheSwitchOfTheSettings)
{
    // Without the subscription and a current view, the settings written further down would have no
    // way to reach the symbols; the test announces nothing itself.
    VQTIDrwSubscriber_var(drawing)->SubscribeSettings();
    sheet->SetCurrentView(view);
    const auto parallel = AddParallel();
    EXPECT_THAT(Shown(parallel).lines,
                ElementsAre(RunsBetween(5, 0, 5, 0), RunsBetween(5, 4, 5, 4), RunsBetween(5, 0, 5, 4),
                            RunsBetween(4, 2.25, 6, 2.25), RunsBetween(4, 1.75, 6, 1.75)));
    EXPECT_EQ(Shown(parallel).lines[3].pen.colour, (vqt::Rgb{0, 0, 255}));

    Set("CstRefSize", 4.0);
    Set("CstColorG", 128);
    // A reference size of 4 at view scale 2 gives a symbol size of 2, so the bars are twice as
    // long and twice as far from y = 2.
    EXPECT_THAT(Shown(parallel).lines[3], RunsBetween(3, 2.5, 7, 2.5));
    EXPECT_THAT(Shown(parallel).lines[4], RunsBetween(3, 1.5, 7, 1.5));
    EXPECT_EQ(Shown(parallel).lines[3].pen.colour, (vqt::Rgb{0, 128, 255}));
    // The box leaves one symbol size of 2 around the middles (5, 0) and (5, 4): x from 3 to 7, y
    // from -2 to 6.
    EXPECT_EQ(BagOf(parallel).GetBoundingElement(), (VQT2DBoundingBox{{3, -2}, {7, 6}}));

    const auto group = vqt::CreateFixTogether(view, Sketch({Point{5, 5}}));
    Set("CstVisuPara", 0);
    // The switch for one type empties the bag but keeps it with its priority. The group, being of
    // another type, is still drawn until the general switch goes off.
    EXPECT_EQ(BagOf(parallel).GetNbChildren(), 0);
    EXPECT_EQ(BagOf(parallel).GetGraphicAttributeSet().GetPriority(), VQTDftVisualObjectTypes::Constraint);
    EXPECT_EQ(Shown(group).order, "L");
    Set("CstVisu", 0);
    EXPECT_EQ(Shown(group).order, "");
}

TEST_F(ConstraintVisu, EachConstraintHasItsFigureAndItsPlaceForTheInactiveMarker)
{
    const Segment2D base{{0, 0}, {10, 0}};
    struct Case {
        VQT2DCstType type;
        std::vector<vqt::Curve2D> geometry;
        std::string order; ///< Of lines, arcs, fills and texts.
        std::optional<Point> marker;
    };
    // Cases come in near pairs that differ in one condition. A point at 15 lies beyond the
    // segment, which ends at 10, so `On` draws one connecting line. A circle centred 3 above the
    // base with radius 3 touches it and gets a figure, while 3.1 gets none. An empty marker means
    // that the inactive state shows nothing extra.
    for (const auto& [type, geometry, order, marker] : std::vector<Case>{
             {Concentricity, {base, Arc2D{{10, 20}, 5}}, "AA", Point{10, 21.5}},
             {Concentricity, {base, base}, "", {}},
             {Parallelism, {base, Segment2D{{0, 4}, {10, 4}}}, "LLLLL", Point{3.5, 3.25}},
             {Perpendicularity, {base, Segment2D{{0, 0}, {0, 10}}}, "LLLLLL", Point{2.5, 1}},
             {Perpendicularity, {base, base}, "", {}},
             {On, {Point{5, 0}, base}, "FAA", Point{6.5, 0.5}},
             {On, {base, Point{15, 0}}, "L", Point{16.5, 0.5}},
             {Coincidence, {base, Point{15, 0}}, "FAA", Point{16.5, 0.5}},
             {On, {Point{0, 5}, Arc2D{{}, 5, 0, 3}}, "LLFAA", Point{1.5, 5.5}},
             {On, {Point{0, 5}, Arc2D{{}, 5}}, "FAA", Point{1.5, 5.5}},
             {On, {Point{1e9, 0}, Point{1e9, 0}}, "", Point{1e9, 1.5}},
             {On, {base, Segment2D{{5, 0}, {20, 0}}}, "FAA", Point{1.5, 1}},
             {On, {base, Segment2D{{15, 0}, {20, 0}}}, "L", Point{1.5, 1}},
             {Tangency, {base, Arc2D{{5, 3}, 3}}, "LL", Point{3, 1.25}},
             {Tangency, {Arc2D{{15, 3}, 3, 0, 1}, base}, "ALLL", Point{13, 1.25}},
             {Tangency, {base, Arc2D{{5, 3.1}, 3}}, "", {}},
             {Symmetry, {Point{0, 4}, Point{0, -4}, base}, "LLLL", Point{1.5, 0.5}},
             {Symmetry, {Point{0, 0}, Point{0, 0}, base}, "LLLL", Point{1.5, 1}},
             {Symmetry, {Point{0, 4}, Point{0, -4}, Arc2D{{}, 1}}, "LL", {}},
             {Symmetry, {Point{0, 4}, Arc2D{{}, 1}, base}, "", {}},
             {Horizontality, {base}, "T", Point{4.5, 1.5}},
             {Verticality, {Segment2D{{0, 0}, {0, 10}}}, "T", Point{1.5, 6.5}},
             {Length, {base}, "", {}},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(type)) + order);
        const VQTIMechanicalProperties_var constraint = Constrain(type, geometry);
        EXPECT_EQ(Shown(constraint).order, order);

        constraint->SetInactive(true);
        const RecordingPainter inactive = Redrawn(constraint);
        // The marker is painted last, which adds one T to the order and makes `texts.back()` the
        // right text even for types that draw a letter.
        ASSERT_EQ(inactive.order, marker ? order + 'T' : order);
        if (!marker) continue;
        // Texts are anchored at their left edge, so half the width is taken off to compare with
        // the middle. The text height is 0.5, half the symbol size.
        const double halfWidth = vqt::EstimateTextWidth("( )", 0.5) / 2;
        EXPECT_THAT(inactive.texts.back().anchor, IsAt(marker->x - halfWidth, marker->y));
    }
}

TEST_F(ConstraintVisu, TheRightAngleMarkOpensTowardsBothSegments)
{
    EXPECT_THAT(Shown(Constrain(Perpendicularity, {Segment2D{{-10, 0}, {10, 0}}, Segment2D{{0, 0}, {0, 10}}})).lines,
                ElementsAre(RunsBetween(0, 0, -2, 0), RunsBetween(0, 0, 0, 2), RunsBetween(-1, 1, -1, 0),
                            RunsBetween(-1, 1, 0, 1), RunsBetween(-2, 0, 0, 0), RunsBetween(0, 2, 0, 5)));
}

TEST_F(ConstraintVisu, EllipsesAxesAndCurveParametersTakePart)
{
    const auto ellipse = vqt::AddEllipse(sketch, {{0, 4}, {3, 0}}, 0.5);
    const auto axis = vqt::AddDirection(sketch, {{20, 0}, {1, 0}});
    // The ellipse takes part with its major axis, which is horizontal at y = 4, so the bar lies at
    // 2.25 as for two segments.
    EXPECT_THAT(Shown(vqt::CreateConstraint(view, Parallelism, {ellipse, axis})).lines.at(3),
                RunsBetween(9.25, 2.25, 11.25, 2.25));
    // Lists count from one, so `[1]` is the only element of this sketch call.
    EXPECT_THAT(Shown(vqt::CreateConstraint(view, On, {Sketch({Point{50, 0}})[1], axis})).lines,
                ElementsAre(RunsBetween(50, 0, 20, 0)));

    const auto tangent = Constrain(Tangency, {vqt::Polyline2D{{{0, 0}, {0, 10}, {9, 10}}}, Arc2D{{90, 90}, 1}});
    EXPECT_EQ(Shown(tangent).order, "");
    // A polyline has no single tangent until the parameter names a place: 0.5 is the middle of its
    // first segment, (0, 5), and the line runs one unit either way from there, a quarter aside.
    tangent->SetDouble(VQTCstAttr_Crv1Param, 0.5);
    EXPECT_THAT(Redrawn(tangent).lines.at(0), RunsBetween(-0.25, 4, -0.25, 6));
}

TEST_F(ConstraintVisu, AConnectorStandsForWhatItsViewHasGenerated)
{
    const VQTIView_var generated = AddGeneratedView();
    const auto items = VQTIHlrView_var(VQTIDrwResult_var(generated)->GetResult())->GetDrawItems();
    // The same edge in both views: only the generated view has a drawn item for it, so the
    // connector in the other one has no geometry to show.
    for (const auto& [in, order] : {std::pair{generated, "T"}, {view, ""}}) {
        const auto connector = vqt::CreateConnector(in, items[1]->GetSourceEdge());
        EXPECT_EQ(Shown(vqt::CreateHybridConstraint(in, Horizontality, {connector})).order, order);
    }
}

TEST_F(ConstraintVisu, LettersStandUprightInARotatedView)
{
    view->GetMakeUp()->SetAngle(VQTPI / 2);
    const auto letter = Shown(Constrain(Horizontality, {Segment2D{{0, 0}, {10, 0}}})).texts.at(0);
    EXPECT_EQ(letter.text, "h");
    EXPECT_THAT(letter.anchor, IsAt(5.5, 0.5));
    // The letter is turned back by the angle of the view, so the two rotations cancel out.
    EXPECT_NEAR(letter.angle, -VQTPI / 2, 1e-9);
}

TEST_F(ConstraintVisu, FixedElementsGetATriangleAndGroupsAClip)
{
    const auto fix = Shown(vqt::CreateHybridConstraint(view, Fix, Sketch({Segment2D{{0, 3}, {4, 3}}})));
    // The triangle starts at the middle of the segment, (2, 3), and is as wide and as high as the
    // symbol size of 1.
    EXPECT_THAT(fix.lines.at(0).points, ElementsAre(IsAt(2, 3), IsAt(2.5, 4), IsAt(3, 3)));
    EXPECT_THAT(fix.lines.at(1), RunsBetween(2.5, 3.2, 2.5, 3.8));

    const auto clip = Shown(vqt::CreateFixTogether(view, Sketch({Point{0, 0}, Segment2D{{10, 0}, {10, 10}}})));
    // The clip lies around (5, 5), the middle of the box that holds both the point and the
    // segment.
    EXPECT_THAT(clip.lines.at(0).points.at(2), IsAt(4.5, 5 - std::sqrt(0.5)));

    EXPECT_EQ(Shown(vqt::CreateFixTogether(view, {sheet})).order, "");
    EXPECT_EQ(Shown(Constrain(None, {})).order, "");
    // Both calls above draw nothing, and each leaves one entry in the log.
    ExpectLog({"Not a curve nor a point", "TODO"});
}

TEST_F(ConstraintVisu, AnInvalidatedRepIsReplacedInAllItsParentsWhenItIsNextAskedFor)
{
    const VQTI2DGeoVisu_var visu = AddParallel();
    const VQTRep_var old = visu->GetRep();
    const std::array parents{vqt::Make<VQT2DBagRep>(), vqt::Make<VQT2DBagRep>()};
    for (const auto& parent : parents) parent->AddChild(old);

    vqt::Announce<VQTModifyInvalidate>(visu);
    // `GiveRep` hands out what exists without building, so it shows that the old rep has been
    // dropped. `GetRep` builds the new one and puts it into both parents.
    EXPECT_EQ(visu->GiveRep(), nullptr);
    const VQTRep_var rebuilt = visu->GetRep();
    EXPECT_NE(rebuilt, old);
    for (const auto& parent : parents) EXPECT_THAT(parent->GetChildren(), ElementsAre(rebuilt));

    parents[1]->Empty();
    vqt::Announce<VQTModifyInvalidate>(visu);
    // With a single parent left, the rep is destroyed by the announcement itself, before anyone
    // asks for a new one.
    EXPECT_TRUE(rebuilt->IsDestroyed());
}

TEST_F(ConstraintVisu, InARotatedInstanceTheSizeComesFromItsScaleAndOldRecordsKeepTheOldSize)
{
    // Has to come before the rep is built, since the mode decides how the size is worked out.
    VQTRecord::Start(VQTRecord::Mode::Replay);
    const auto matrix = VQT3x3Matrix::Placement({}, VQTPI / 2, 5);
    const RecordingPainter shown(VQTIDftDittoVisu_var(AddParallel())->BuildDittoRep(&matrix));
    // In replay the bar runs from 4 to 6 as in the view of scale 2, although the matrix carries a
    // scale of 5.
    EXPECT_THAT(shown.lines.at(3), RunsBetween(4, 2.25, 6, 2.25));
    EXPECT_EQ(shown.lines[3].pen.colour, (vqt::Rgb{0, 0, 255}));
}

} // namespace
