/*
 * Checks how callouts are drawn, picked and coloured by painting their reps into a
 * `RecordingPainter` and reading back lines, arcs, fills and texts. A callout's rep is a bag whose
 * children come in a fixed order: the pieces of the profile and then the arrows for sections and
 * projections, or arc, text and arrows for a circular detail, and many checks address children by
 * that index. Reps are kept until something announces a change, so a test either goes through
 * `Redrawn` or `Pieces`, or asks for the plain rep to prove that the change announced itself.
 * `BreakVisu` adds a generated view with a break callout, whose lines depend on the view's result
 * and style.
 */
#include "CalloutFixture.h"
#include "drafting/GenerativeStyles.h"
#include "drafting/PathObject.h"
#include "model/Feature.h"
#include "support/EventRecorder.h"
#include "visualisation/GraphicProperties.h"
#include "visualisation/PathElement.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/VisuEvents.h"

namespace {

using testing::ElementsAre;
using Type = VQTVisPropertyType;
using enum VQTVisGeomType;
using vqt::DetailKind;

constexpr vqt::Rgb kGreen{0, 128, 0};

class CalloutVisu : public CalloutFixture {
protected:
    static void Colour(const VQTIVisProperties_var& element, vqt::Rgb colour)
    {
        VQTVisPropertiesValues values;
        values.SetColor(colour);
        // Colour is set at the level of lines; the tests then look for it on pieces, arrow heads
        // and texts.
        EXPECT_EQ(element->SetPropertiesAtt(values, Type::Colour, Line), S_OK);
    }

    static VQTISketch_var SketchOf(const VQTIDrwCallout* callout)
    {
        return VQTIViewDefinition_var(callout->GetDefinition())->GetProfileSketch();
    }

    static void FlipSketch(const VQTIDrwCallout* callout)
    {
        VQTMathPlane plane = SketchOf(callout)->GetPlane();
        // Turning one axis round puts the sketch on another plane than its view, which makes the
        // callout out of date. A second call restores the plane, as the red switch test relies on.
        plane.second = -plane.second;
        SketchOf(callout)->SetPlane(plane);
        // Changing the plane is announced by hand so that the next `RepOf` builds a new rep.
        VQTDfsVisuEventsToolbox::DispatchModify(callout);
    }

    /// The pieces of the profile, without the arrows.
    static std::vector<RecordingPainter::Line> Pieces(const IUnknown* callout)
    {
        VQTDfsVisuEventsToolbox::DispatchModify(callout);
        RecordingPainter painter;
        // Only direct children that are line reps are painted. Arrows are children of another
        // type, so the index in the result is that of the piece.
        for (const auto& piece : vqt::Select<VQT2DLineRep>(BagOf(callout).GetChildren())) vqt::Paint(*piece, painter);
        return painter.lines;
    }

    static const vqt::Arc2D& ArcOf(const IUnknown* detail)
    {
        // The arc is the first child of a detail's bag. The reference points into the current rep,
        // so read it before the next redraw.
        return ChildOf<VQT2DArcCircleRep>(BagOf(detail), 0).GetArc();
    }

    static VQTBaseUnknown_var Picked(const IUnknown* callout, VQTMathPoint2D point)
    {
        VQTPathElement path;
        // Goes the way of a real pick: the rep hit at the point is decoded into a path, and the
        // leaf of that path is what the user would have selected.
        VQTVisManager::GetVisManager()->DecodeNextGraphicElement(vqt::PickRep(BagOf(callout), point).value(), path);
        return path.GetLeaf();
    }
};

TEST_F(CalloutVisu, ASectionIsCutIntoPiecesThatFollowItsColourAndTurnRedWhenOutOfDate)
{
    view->GetMakeUp()->SetScale(2);
    const auto section = AddSection();
    const auto pieces = Pieces(section);
    // Each segment yields its two ends first, drawn inwards from the corners, and then the middle:
    // 0 to 5, 100 to 95, then 5 to 95. Hence index 0 is an end and index 2 a middle.
    EXPECT_THAT(pieces,
                ElementsAre(RunsBetween(0, 0, 5, 0), RunsBetween(100, 0, 95, 0), RunsBetween(5, 0, 95, 0),
                            RunsBetween(100, 0, 100, 5), RunsBetween(100, 50, 100, 45), RunsBetween(100, 5, 100, 45)));
    EXPECT_TRUE(pieces[0].pen.dashes.empty() && !pieces[2].pen.dashes.empty());
    EXPECT_GT(pieces[0].pen.width, pieces[2].pen.width);
    // Two segments of three pieces make 6, and the two arrows make 8. The texts are not counted
    // here, as they are no direct children.
    ASSERT_EQ(BagOf(section).GetNbChildren(), 8);

    Colour(section, kGreen);
    const RecordingPainter green(vqt::RepOf(section));
    EXPECT_EQ(green.lines[0].pen.colour, kGreen);
    EXPECT_EQ(green.areas.at(1).colour, kGreen);
    vqt::TextColor font;
    EXPECT_EQ(VQTIDrwTextProperties_var(section)->GetFontRGBA(font), S_OK);
    EXPECT_EQ(font, (vqt::TextColor{0, 128, 0, 255}));

    // Being out of date outranks the callout's own green, for the pieces as well as for the texts.
    FlipSketch(section);
    const RecordingPainter red(vqt::RepOf(section));
    EXPECT_EQ(red.lines[0].pen.colour, vqt::kRed);
    EXPECT_EQ(red.texts.at(1).colour, vqt::kRed);
    EXPECT_EQ(static_cast<int>(vqt::RepOf(section->GetFirstArrow())->GetInheritanceMode()), 4100);
}

TEST_F(CalloutVisu, CalloutsLookTheSameAfterTheDrawingHasBeenReopened)
{
    GiveFormat(sheet);
    AddBreak();
    AddSection();
    AddCircleDetail(DetailKind::kLeader);
    const RecordingPainter before(vqt::RepOf(sheet));
    SaveAndReopen();
    const RecordingPainter after(vqt::RepOf(sheet));
    // Has to stop the test on failure: equal order strings mean equally many lines, which the loop
    // needs to index both recordings alike.
    ASSERT_EQ(after.order, before.order);
    // Two texts of the section and one of the detail.
    ASSERT_EQ(after.texts.size(), 3U);
    for (std::size_t index = 0; index < after.lines.size(); ++index)
        EXPECT_EQ(after.lines[index].points, before.lines[index].points);
}

TEST_F(CalloutVisu, WithTheRedSwitchTheSketchTurnsRedInPlaceOfThePiecesAndRecovers)
{
    // The rest runs only in the process that was started with the switch set.
    if (!InFreshProcess({"DRW_GEN_FORCE_REDCALLOUT=1"})) return;
    // A colour unlike any default, so that the last check can tell a restored colour from a reset
    // one.
    constexpr vqt::Rgb kOwn{1, 2, 3};
    const auto section = AddSection();
    Colour(SketchOf(section), kOwn);
    Colour(section, kGreen);
    vqt::RepOf(section);

    FlipSketch(section);
    EXPECT_EQ(Pieces(section)[0].pen.colour, kGreen);
    EXPECT_EQ(VQTDftVisPropertiesToolbox::GetColor(SketchOf(section)), vqt::kRed);
    FlipSketch(section);
    EXPECT_EQ(VQTDftVisPropertiesToolbox::GetColor(SketchOf(section)), kOwn);
}

TEST_F(CalloutVisu, ACalloutTurnsRedOnceItsViewHasBeenUpdatedOnAnotherPlane)
{
    const VQTIView_var generated = AddGeneratedView();
    const auto section = AddSection({{0, 0}, {100, 0}}, generated);
    // Builds the rep before the plane changes. No modification is dispatched afterwards, so the
    // red line proves that the update itself discards the old rep.
    vqt::RepOf(section);
    generated->GetGenerSpec()->SetProjectionPlane(vqt::StandardViewPlane(DrwViewType::Top));
    VQTIDftGenManager_var(generated)->Update();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(section)).lines[0].pen.colour, vqt::kRed);
}

TEST_F(CalloutVisu, TheTypeCodeAndTheArrowPositionChooseThePiecesOfAProjection)
{
    const auto projection = vqt::CreateProjectionCallout(view, AddDrawnView(), {{0, 0}, {100, 0}}, "C");
    projection->SetEndLength(10);
    struct Case {
        int code;
        std::size_t pieces;
        int children;
    };
    // Codes are `code, pieces, children`. Code 1 draws all three pieces plus two arrows, hence 5.
    // For 0x12 the middle is missing, hence 2 and 4. Negative codes draw no piece at all yet keep
    // other children.
    for (const auto [code, pieces, children] :
         {Case{0, 0, 0}, {1, 3, 5}, {0x12, 2, 4}, {3, 1, 2}, {-3, 0, 2}, {-103, 0, 3}}) {
        projection->SetTypeCode(code);
        EXPECT_EQ(Pieces(projection).size(), pieces) << code;
        EXPECT_EQ(BagOf(projection).GetNbChildren(), children) << code;
    }
    // Still under -103, the last code of the loop: the sketch's own rep is shown as the last child
    // in place of the pieces.
    EXPECT_EQ(BagOf(projection).GetChildren().back(), vqt::RepOf(SketchOf(projection)));
    EXPECT_EQ(vqt::RepOf(projection->GetFirstArrow())->GetGraphicAttributeSet().GetPriority(),
              VQTDftVisualObjectTypes::EditedCalloutArrow);

    projection->SetTypeCode(2);
    projection->SetArrowPosition(vqt::ArrowPosition::Middle);
    // Ends of length 10 are now centred on the corners: 0 gives -5 to 5 and 100 gives 105 to 95.
    EXPECT_THAT(Pieces(projection), ElementsAre(RunsBetween(-5, 0, 5, 0), RunsBetween(105, 0, 95, 0)));
    projection->SetEndLength(200);
    // Centred ends of 200 would cover -100 to 100 and 0 to 200. As they overlap, they are drawn as
    // one piece from -100 to 200.
    EXPECT_THAT(Pieces(projection), ElementsAre(RunsBetween(-100, 0, 200, 0)));
}

TEST_F(CalloutVisu, InABrokenViewPiecesEndsAndDetailsMoveWithTheirSide)
{
    AddBreak();
    const auto projection = vqt::CreateProjectionCallout(view, AddDrawnView(), {{0, 0}, {100, 0}}, "C");
    // Puts the arrow on the near side of the break although the profile ends at 100 on the far
    // side, so that the two possible shifts can be told apart.
    projection->GetSecondArrow()->SetPosition({0, 0});
    // The break closes a gap of 5, so the end that starts at 100 is drawn from 95.
    EXPECT_THAT(Pieces(projection)[1], RunsBetween(95, 0, 89, 0));
    // Child 4 is the second arrow, after three pieces and the first arrow. It shifts with the end
    // of the profile, not with its own position at 0.
    EXPECT_EQ(ChildOf(BagOf(projection), 4).GetMatrix()->translation, (VQTMathVector2D{-5, 0}));

    // The ends of older data go with their arrows.
    VQTIDftGenVersion_var(projection->GetDefinition())->SetVersion(5020002);
    // Called for its announcement alone; the next line reads the rep built from the older version.
    Pieces(projection);
    EXPECT_EQ(ChildOf(BagOf(projection), 4).GetMatrix()->translation, VQTMathVector2D());

    for (const int kind : {DetailKind::kLeader, DetailKind::kOpen}) {
        const auto detail = AddCircleDetail(kind, {{80, 0}, 10});
        EXPECT_THAT(ArcOf(detail).centre, IsAt(75, 0));
        EXPECT_EQ(ChildOf(BagOf(detail), 1).GetMatrix()->translation, (VQTMathVector2D{-5, 0}));
    }
}

TEST_F(CalloutVisu, AnArrowCanBeHiddenOnlyInNewerData)
{
    const auto section = AddSection();
    VQTVisPropertiesValues hidden;
    hidden.SetShowAttr(VQTShowAttribut::NoShow);
    VQTIVisProperties_var(section->GetFirstArrow())->SetPropertiesAtt(hidden, Type::Show, Global);
    // The versions are neighbours on either side of the limit: up to 5016002 the hidden arrow
    // still paints its head, from 5016003 on it does not.
    for (const auto& [version, heads] : {std::pair{5016002, 2U}, {5016003, 1U}}) {
        VQTIDftGenVersion_var(section->GetDefinition())->SetVersion(version);
        EXPECT_EQ(Redrawn(section).areas.size(), heads);
    }
}

TEST_F(CalloutVisu, APickOnAnArrowMeansTheCalloutExceptForASection)
{
    const auto projection = vqt::CreateProjectionCallout(view, AddDrawnView(), {{0, 0}, {100, 0}}, "C");
    // The point lies on the shaft of the first arrow, which runs from y = -10 to 0.
    EXPECT_EQ(Picked(projection, {0, -8}), projection);
    EXPECT_EQ(Picked(projection, VQTIDrwAnnotation_var(projection->GetFirstText())->GetPosition()),
              projection->GetFirstText());
    const auto section = AddSection();
    EXPECT_EQ(Picked(section, {50, 0}), section);
    EXPECT_EQ(Picked(section, {0, -8}), section->GetFirstArrow());
}

TEST_F(CalloutVisu, WithTheDimensionSwitchAPickMeansTheSegmentThatHoldsIt)
{
    if (!InFreshProcess({"DRW_CALLOUT_DIMENSION=1"})) return;
    const auto section = AddSection({{0, 0}, {30, 0}, {30, 30}, {60, 30}, {60, 0}, {90, 0}});
    const auto lines = SketchOf(section)->GetComponents<VQTI2DLine>();
    // Each point is the middle of a segment, and the number counts segments from one: (75, 0) lies
    // on the fifth, from (60, 0) to (90, 0).
    for (const auto& [point, number] : {std::pair{VQTMathPoint2D{15, 0}, 1}, {{30, 15}, 2}, {{75, 0}, 5}}) {
        EXPECT_EQ(VQTIPathObject_var(Picked(section, point))->GetPath(),
                  (VQTListValVQTBaseUnknown_var{lines[number], section}));
    }
}

TEST_F(CalloutVisu, AnOpenDetailLeavesRoomForItsTextAndFollowsItsLineType)
{
    const auto detail = AddCircleDetail(DetailKind::kOpen);
    ASSERT_EQ(BagOf(detail).GetNbChildren(), 3);
    // The gap is centred on 45 degrees, where the text sits: 1.27119 + 0.29961 is a quarter turn.
    // The arc runs from the larger angle round to the smaller.
    EXPECT_NEAR(ArcOf(detail).startAngle, 1.27119, 1e-5);
    EXPECT_NEAR(ArcOf(detail).endAngle, 0.29961, 1e-5);
    // Child 1 holds the text and child 2 the arrows, of which this kind has none; its bag is there
    // all the same, so the indexes hold for other kinds.
    EXPECT_EQ(ChildOf(BagOf(detail), 1).GetNbChildren(), 1);
    EXPECT_EQ(ChildOf(BagOf(detail), 2).GetNbChildren(), 0);

    VQTILineicGraphicProperties_var(detail)->SetLineType(4);
    EXPECT_EQ(ChildOf<VQTRep>(BagOf(detail), 0).GetGraphicAttributeSet().GetLineType(), 4);
    Colour(detail, kGreen);
    EXPECT_EQ(VQTDftVisPropertiesToolbox::GetColor(detail->GetFirstText()), kGreen);

    // Small circles get fixed gaps: the start is 40 degrees past the middle of 45 at radius 2, and
    // 70 degrees past it at radius 3.1.
    for (const auto& [radius, start] : {std::pair{2.0, 85.0}, {3.1, 115.0}})
        EXPECT_NEAR(ArcOf(AddCircleDetail(DetailKind::kOpen, {{}, radius})).startAngle, vqt::ToRadians(start), 1e-6);
}

TEST_F(CalloutVisu, TheArrowsOfADetailFollowTheTangentOrTheChord)
{
    const auto directionOf = [](const IUnknown* detail) {
        return ChildOf<VQT2DArrowSymbolRep>(ChildOf(BagOf(detail), 2), 0).GetHead().direction.Angle();
    };
    const auto recent = AddCircleDetail(DetailKind::kOpenWithArrows);
    // A quarter turn back from the start angle is the tangent. Recent data turn it by a further
    // 0.15, as a chord across 0.3 radians would, whereas version 5019000 keeps the plain tangent.
    EXPECT_NEAR(directionOf(recent), 1.27119 + 0.15 - VQTPI / 2, 1e-5);
    const auto older = AddCircleDetail(DetailKind::kOpenWithArrows);
    VQTIDftGenVersion_var(older->GetDefinition())->SetVersion(5019000);
    EXPECT_NEAR(directionOf(older), 1.27119 - VQTPI / 2, 1e-5);
    // A radius of zero must not break the angles: the arrow takes the tangent at 85 degrees, and
    // 85 - 90 = -5.
    EXPECT_NEAR(directionOf(AddCircleDetail(DetailKind::kOpenWithArrows, {{}, 0})), vqt::ToRadians(-5), 1e-9);

    const auto small = AddCircleDetail(DetailKind::kOpenWithArrows, {{}, 2});
    small->GetFirstArrow()->SetSymbolType(vqt::ArrowSymbol::Open);
    // With the open symbol the arc begins another 1.5 radians later, an arc length of 3 at radius
    // 2, which leaves room for the head.
    EXPECT_NEAR(ArcOf(small).startAngle, vqt::ToRadians(85) + 1.5, 1e-6);
    EXPECT_EQ(ChildOf(BagOf(small), 2).GetNbChildren(), 3);
}

TEST_F(CalloutVisu, AContourIsDrawnCurveByCurveUpToTheFirstThatIsNeitherLineNorArc)
{
    const auto detail = vqt::CreateDetailCallout(
        view, AddDrawnView(), {vqt::Arc2D{{}, 10, 0, VQTPI}, vqt::Segment2D{{-10, 0}, {10, 0}}}, "B");
    const RecordingPainter whole = Redrawn(detail);
    EXPECT_NEAR(whole.arcs.at(0).arc.endAngle, VQTPI, 1e-9);
    EXPECT_EQ(whole.areas.size(), 1U) << "the head of the leader";

    // The old text has to leave its slot before another of the simple type can take it. The detail
    // then shows its own arrow in place of a leader.
    vqt::Ref<vqt::Feature>(detail)->Unset(vqt::kFirstCalloutText.key);
    vqt::CreateText(detail, vqt::kFirstCalloutText, "B", {}, vqt::kSimpleTextType);
    detail->GetFirstArrow()->SetPosition({10, 0});
    detail->GetFirstArrow()->SetAngle(180);
    EXPECT_THAT(Redrawn(detail).lines.at(1), RunsBetween(20, 0, 30, 0));

    SketchOf(detail)->AddGeometry(vqt::Polyline2D{{{0, 0}, {1, 1}, {2, 0}}});
    // The polyline ends the drawing for good: arc and segment are there, but no text or arrow
    // follows.
    EXPECT_EQ(Redrawn(detail).order, "AL");
}

TEST_F(CalloutVisu, ALeaderStartsOnTheCircleThatFramesItsText)
{
    const VQTIDrwTextProperties_var text = vqt::CreateText(view, {"Texts"}, "A", {10, 10});
    text->SetAnchorPoint(vqt::TextAnchor::MiddleCentre);
    text->SetFrameType(vqt::TextFrame::Circle);
    // Right of the text, below it, left of it, and one so near its centre that it falls inside the
    // frame.
    const std::vector<VQTMathPoint2D> tips{{60, 10}, {10, -30}, {-20, 12}, {10.5, 10}};
    for (const VQTMathPoint2D tip : tips) VQTIDrwEltWithLeader_var(text)->AddLeader(tip);

    // The second pair scales and turns the view, where a start computed in the wrong system would
    // miss the circle.
    for (const auto& [scale, angle] : std::vector<std::pair<double, double>>{{1, 0}, {2, 0.5}}) {
        view->GetMakeUp()->SetScale(scale);
        view->GetMakeUp()->SetAngle(angle);
        const RecordingPainter shown = Redrawn(text);
        ASSERT_EQ(shown.arcs.size(), 1U);
        // Centre and radius are taken from the painted frame, since they depend on the size of the
        // text.
        const vqt::Arc2D frame = shown.arcs[0].arc;
        for (const VQTMathPoint2D tip : tips) {
            const auto leader = std::ranges::find_if(shown.lines, [&](const RecordingPainter::Line& line) {
                return line.points.size() == 2 && line.points[1].DistanceTo(tip) < 1e-9;
            });
            ASSERT_NE(leader, shown.lines.end());
            // A tip within the circle gets no line across it.
            const VQTMathVector2D out = tip - frame.centre;
            // Goes from the centre towards the tip by one radius: a tip straight to the right
            // starts its line at centre.x + radius. Inside the circle the line shrinks to a point
            // on the tip, which also avoids dividing by a zero length.
            const VQTMathPoint2D start =
                out.Norm() > frame.radius ? frame.centre + frame.radius / out.Norm() * out : tip;
            EXPECT_THAT(leader->points[0], IsAt(start.x, start.y))
                << "at scale " << scale << ", to " << tip.x << ", " << tip.y << " it starts "
                << leader->points[0].DistanceTo(frame.centre) << " from the centre of a circle of radius "
                << frame.radius;
        }
    }
}

TEST_F(CalloutVisu, TheDetailOfASectionIsRedFromTheSectionsChangeUntilItsOwnUpdate)
{
    const VQTIView_var cut = AddGeneratedView();
    const VQTIView_var enlarged = AddGeneratedView();
    const auto section = vqt::CreateSectionCallout(view, cut, {{0, 0}, {9, 0}}, "A");
    const auto detail = vqt::CreateDetailCallout(cut, enlarged, {vqt::Arc2D{{}, 10}}, "B");
    EXPECT_EQ(Redrawn(detail).arcs[0].pen.colour, vqt::kBlack);
    // Moves the section that defines `cut`. The detail lies in that view, so it turns red without
    // being touched itself.
    SketchOf(section)->Transform(VQTMathTransformation2D::Translation({0, 1}));
    EXPECT_EQ(Redrawn(detail).arcs[0].pen.colour, vqt::kRed);
    // Updates only the detail's own view; `cut` stays as it is and the detail is black again.
    VQTIDftGenManager_var(enlarged)->ForceUpdate();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(detail)).arcs[0].pen.colour, vqt::kBlack);
}

TEST_F(CalloutVisu, VisualPropertiesMapOntoTheCalloutAndOnlyShowAndPickSpareItsRep)
{
    const auto section = AddSection();
    const VQTIVisProperties_var properties = section;
    VQTVisPropertiesValues values;
    EXPECT_EQ(properties->GetStandardProperties(values, Type::Width, Assembly), E_FAIL);
    EXPECT_EQ(properties->GetStandardProperties(values, Type::All, Line), S_OK);
    EXPECT_EQ(properties->SetPropertiesAtt(values, Type::All, Line), S_OK);
    // Reads as line type 3, end thickness 3 and thickness 1, the standard values written back by
    // the call above.
    EXPECT_EQ(std::tuple(section->GetLineType(), section->GetEndThickness(), section->GetThickness()),
              std::tuple(3, 3, 1));
    // Values that hold no width cannot set one.
    EXPECT_EQ(properties->SetPropertiesAtt({}, Type::Width, Line), E_INVALIDARG);

    // Keeps hold of the rep so that the comparisons below tell the same rep from a new one.
    const VQTRep_var rep = vqt::RepOf(section);
    values.SetShowAttr(VQTShowAttribut::NoShow);
    EXPECT_EQ(properties->SetProperties(values, VQTPathElement(), Type::Show), S_OK);
    // A change of visibility acts on the existing rep, which becomes hidden; the general attribute
    // change further down replaces it.
    vqt::Announce<VQTModifyLayerFilter>(section);
    EXPECT_EQ(vqt::RepOf(section), rep);
    EXPECT_TRUE(rep->IsHidden());
    vqt::Announce<VQTModifyAttribut>(section);
    EXPECT_NE(vqt::RepOf(section), rep);
}

class BreakVisu : public CalloutVisu {
protected:
    // Members are initialised in the order of declaration and each builds on those above it, so
    // keep the order.
    VQTIView_var generated = AddGeneratedView();
    VQTIHlrView_var result = VQTIDrwResult_var(generated)->GetResult();
    VQTIDrwBreakViewCallout_var callout = AddBreak(generated);
    VQTIVisProperties_var properties = callout;
};

TEST_F(BreakVisu, TheLinesSpanTheViewAndBecomeZigzagsWithLineTypeZero)
{
    // Makes the result 100 high, which is the height that the break lines then take.
    result->AddDrawItem(vqt::Segment2D{{0, 0}, {200, 100}});
    callout->SetLineType(1);
    EXPECT_THAT(Redrawn(callout).lines, ElementsAre(RunsBetween(50, 0, 50, 100), RunsBetween(55, 0, 55, 100)));
    EXPECT_EQ(static_cast<int>(BagOf(callout).GetInheritanceMode()), 4180);
    EXPECT_EQ(BagOf(callout).GetGraphicAttributeSet().GetPriority(), VQTDftVisualObjectTypes::Callout);
    // The second line is recorded at 55, and its matrix moves it by -5 onto the first at 50, which
    // closes the gap.
    EXPECT_EQ(ChildOf(BagOf(callout), 1).GetMatrix()->translation, (VQTMathVector2D{-5, 0}));

    VQTVisPropertiesValues values;
    values.SetLineType(0);
    EXPECT_EQ(properties->SetPropertiesAtt(values, Type::LineType, Line), S_OK);
    for (const auto& line : RecordingPainter(vqt::RepOf(callout)).lines) EXPECT_GT(line.points.size(), 2U);

    values.SetLineType(8);
    properties->SetPropertiesAtt(values, Type::LineType, Line);
    properties->GetPropertiesAtt(values, Type::LineType, Line);
    // Line type 8 is not taken over: both the properties and the callout report 0. The 8 left in
    // `values` shows that the getter has written to it.
    EXPECT_EQ(std::pair(*values.GetLineType(), callout->GetLineType()), std::pair(0, 0));
}

TEST_F(BreakVisu, WithoutAResultTheLinesSpanTheShape)
{
    for (const LifeCycleObject_var item : result->GetDrawItems()) item->Remove();
    callout->SetLineType(1);
    // With no draw item left, the height comes from the view's shape: 40 in place of the result's
    // extent.
    EXPECT_THAT(Redrawn(callout).lines.at(0), RunsBetween(50, 0, 50, 40));
}

TEST_F(BreakVisu, TheStandardValuesAreThoseOfTheViewsStyleOrElseTheCalloutsOwn)
{
    callout->SetThickness(5);
    VQTVisPropertiesValues values;
    EXPECT_EQ(properties->GetStandardProperties(values, Type::Width, Line), S_OK);
    // No style has been named yet, so the callout's own thickness serves as the standard.
    EXPECT_EQ(values.GetWidth(), 5);

    VQTIDftGenViewStyle_var(result)->SetStyleName(vqt::kDefaultStyleName);
    EXPECT_EQ(properties->GetStandardProperties(values, Type::All, Line), S_OK);
    EXPECT_EQ(values.GetWidth(), 1);
    EXPECT_EQ(values.GetShowAttr(), VQTShowAttribut::Show);
    // The zigzag shows that the style's line type is drawn, while the callout keeps its own
    // values.
    EXPECT_GT(Redrawn(callout).lines.at(0).points.size(), 2U);
    EXPECT_EQ(callout->GetThickness(), 5) << "displaying must not write the style into the drawing";
}

TEST_F(BreakVisu, PropertiesReachTheCurvesThatAreLeft)
{
    const auto curves = VQTIDrwBrokenLines_var(callout->GetDefinition())->GetCurves();
    LifeCycleObject_var(curves[0][1])->Remove();
    // Starts after the removal, so that only events caused by the colour are recorded.
    const EventRecorder events;
    Colour(callout, kGreen);
    // The first curve of the first line is gone, and the second line must get its colour
    // nonetheless.
    EXPECT_EQ(VQTDftVisPropertiesToolbox::GetColor(curves[1][1]), kGreen);
    // One event, sent by the callout, however many curves were coloured.
    EXPECT_THAT(events.SendersOf(), ElementsAre(callout));
}

} // namespace
