/*
 * Checks how a generated view's result is drawn, picked, bounded, highlighted and printed, by
 * comparing recorded strokes with coordinates worked out by hand. Tests typically add items to the
 * fixture's empty result, change the view's make-up, then read what a painter records: painting an
 * item gives its own coordinates, while painting the sheet adds the make-up's position, angle and
 * scale. Asking for a rep builds it, so the moment of the first RepOf or Painted call matters
 * wherever a test compares rep identity or expects no rep yet. Children of a rep count from 0, but
 * the model's lists, pick paths and rep paths count from 1.
 */
#include "DisplayTest.h"
#include "VQTHlrViewNotifPreUpdate.h"
#include "drafting/AreaFill.h"
#include "drafting/PathObject.h"
#include "drafting/ViewProperties.h"
#include "frame/Editor.h"
#include "model/Document.h"
#include "model/Undo.h"
#include "print/PrintImage.h"
#include "print/PrintableRep.h"
#include "sketcher/Sketch.h"
#include "support/EventRecorder.h"
#include "visualisation/GraphicProperties.h"
#include "visualisation/Layers.h"
#include "visualisation/RepPath.h"
#include "visualisation/VisuEvents.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using vqt::RepOf;

namespace {

using GeneratedView = DisplayTest;

// The result has no items at first, so its rep holds two diagonals of a square reaching 18 units
// each way from the view's origin. Generating the view must replace them with real lines.
TEST_F(GeneratedView, ShowsACrossUntilItHasAResult)
{
    const RecordingPainter cross = Painted(result);
    ASSERT_THAT(cross.lines, ElementsAre(RunsBetween(-18, 18, 18, -18), RunsBetween(18, 18, -18, -18)));
    EXPECT_EQ(ChildrenOf(RepOf(result))[0]->GetGraphicAttributeSet().GetColor(), 247);

    VQTIDftGenManager_var(view)->Update();
    EXPECT_THAT(Painted(sheet).lines, SizeIs(8));
}

// Covers the life of one bag: filled on first use, emptied in place before an update, refilled on
// a modify event, then destroyed. The support edge at y = 1 never gets a child, and the reversed
// edge at y = 0 is stroked from x = 20 back to 0.
TEST_F(GeneratedView, GathersItsEdgesInAGreyBagThatAnUpdateEmptiesFirst)
{
    AddEdge(0)->SetOrientation(false);
    AddEdge(1)->SetKind(DrawItemKind::Support);
    AddEdge(2);

    // Holding the bag keeps it alive, so the later comparison shows that the same object was
    // emptied rather than a new one built.
    const VQTRep_var bag = RepOf(result);
    EXPECT_THAT(Painted(result).lines, ElementsAre(RunsBetween(20, 0, 0, 0), RunsBetween(0, 2, 20, 2)));
    EXPECT_EQ(ChildrenOf(bag)[0]->GetGraphicAttributeSet().GetPriority(), VQTDftVisualObjectTypes{12});
    EXPECT_EQ(bag->GetGraphicAttributeSet().GetColorRGBA(), vqt::ToColourWord({185, 185, 185}));
    EXPECT_EQ(bag->GetGraphicAttributeSet().GetThickness(), 2);
    EXPECT_EQ(bag->GetInheritanceMode(), vqt::Inheritance::None);
    EXPECT_FALSE(VQTDrwGenBufferMgr::GetDrwGenBufferMgr().IsBufferTypeActivated(BufferLife::OneRep));

    VQTHlrViewNotifPreUpdate preUpdate(result);
    VQTDfsVisuEventsToolbox::DispatchNotification(result, preUpdate);
    EXPECT_EQ(bag, RepOf(result));
    EXPECT_THAT(ChildrenOf(bag), IsEmpty());

    // The items themselves were not touched by the notification, so a modify event brings back the
    // two edges that are not support geometry.
    VQTDfsVisuEventsToolbox::DispatchModify(result);
    EXPECT_THAT(ChildrenOf(RepOf(result)), SizeIs(2));

    // A destroyed rep that is still attached to its element has to be reported in the log when a
    // notification reaches it.
    RepOf(result)->Destroy();
    VQTI2DGeoVisu_var(result)->ModifyRep(preUpdate);
    ExpectLog({"la Rep est deja detruite"});
}

// The bag and the rep of the third edge are captured before any change. Finding the same two
// objects at the end proves that changes to the neighbours were applied to the existing bag.
TEST_F(GeneratedView, FollowsOneEdgeWithoutRebuildingTheOthers)
{
    const VQTIDrawItem_var first = AddEdge(0), second = AddEdge(1), third = AddEdge(2);
    const VQTRep_var bag = RepOf(result), untouched = RepOf(third);

    VQTILineicGraphicProperties_var(first)->SetColor({0, 128, 0});
    second->SetOrientation(false);
    // The new orientation is announced by hand here, whereas the colour and show mode set through
    // the graphic properties are followed without an explicit event.
    VQTDfsVisuEventsToolbox::DispatchModify(second);
    const RecordingPainter painted = Painted(sheet);
    ASSERT_THAT(painted.lines, ElementsAre(testing::_, RunsBetween(20, 1, 0, 1), testing::_));
    EXPECT_EQ(painted.lines[0].pen.colour, (vqt::Rgb{0, 128, 0}));

    // With the first edge hidden and the second removed, the third at y = 2 is the one line left,
    // and it must also be the one left after reopening.
    VQTILineicGraphicProperties_var(first)->SetShowMode(vqt::ShowMode::Hidden);
    LifeCycleObject_var(second)->Remove();
    EXPECT_THAT(Painted(sheet).lines, ElementsAre(RunsBetween(0, 2, 20, 2)));
    EXPECT_EQ(bag, RepOf(result));
    EXPECT_EQ(untouched, RepOf(third));

    SaveAndReopen();
    EXPECT_THAT(Painted(sheet).lines, SizeIs(1));
}

TEST_F(GeneratedView, ComesBackOnItsSheetWhenItsRemovalIsUndone)
{
    AddEdge(0);
    makeUp->SetPosition({100, 50});
    EXPECT_THAT(Painted(sheet).lines, ElementsAre(RunsBetween(100, 50, 120, 50)));

    // The new transaction separates the deletion from the earlier edits, so the undo restores the
    // view but keeps its position at (100, 50).
    document->GetUndoLog().NewTransaction();
    VQTDftModelToolbox::DeleteSpec(view);
    EXPECT_THAT(Painted(sheet).lines, IsEmpty());

    document->GetUndoLog().Undo();
    // Scaling after the undo shows that the restored view still listens to its make-up: the 20
    // unit edge now ends at 100 + 2 * 20 = 140.
    makeUp->SetScale(2);
    EXPECT_THAT(Painted(sheet).lines, ElementsAre(RunsBetween(100, 50, 140, 50)));
    // A pick must name the whole chain from the sheet down to the edge, which proves that the
    // restored view is linked in again at each level.
    EXPECT_THAT(PickAt({110, 50}).GetElements(), ElementsAre(sheet, makeUp, view, result, result->GetDrawItems()[1]));
}

TEST_F(GeneratedView, LeavesOutTheEdgesThatALayerFilterDoesNotShow)
{
    AddEdge(0);
    VQTVisPropertiesValues values;
    values.SetLayer(3);
    VQTIVisProperties_var(AddEdge(1))->SetPropertiesAtt(values, VQTVisPropertyType::Layer, VQTVisGeomType::Global);

    // The edge without a layer of its own passes each of these filters, and the other one passes
    // when layer 3 is listed, giving 1 + 1, 1 + 0 and 1 + 1 lines.
    for (const auto& [layers, shown] : {std::pair{"1,3", 2}, {"1", 1}, {"3", 2}}) {
        VQTApplyFilter("Filter", layers, document, VQTFilterChange::Switch);
        EXPECT_THAT(Painted(sheet).lines, SizeIs(shown));
    }
}

// A straight edge can become a zigzag through its kind or through its line type, and both must
// give identical points. Both edges share the same geometry so that their strokes can be compared
// directly. The three-point polyline keeps its shape although its kind is zigzag.
TEST_F(GeneratedView, DrawsBreakLinesAsZigzagsOfOneSizeOnPaper)
{
    const VQTIDrawItem_var byKind = AddEdge(0), byLineType = AddEdge(0);
    byKind->SetKind(DrawItemKind::Zigzag);
    result->AddDrawItem(vqt::Polyline2D{{{0, 0}, {9, 9}, {20, 0}}})->SetKind(DrawItemKind::Zigzag);
    EXPECT_THAT(Painted(sheet).lines[1].points, SizeIs(2));

    VQTILineicGraphicProperties_var(byLineType)->SetLineType(vqt::kZigzagLine);
    for (const double scale : {1.0, 2.0}) {
        makeUp->SetScale(scale);
        const RecordingPainter painted = Painted(sheet);
        // The number of teeth follows the length on paper: 20 units at scale 1 give 12 points, 40
        // units at scale 2 give 22.
        EXPECT_THAT(painted.lines[0].points, SizeIs(2 + 10 * scale));
        // The first tooth stays 1 unit high on the sheet at both scales, so the zigzag has to be
        // rebuilt when the scale changes rather than stretched.
        EXPECT_DOUBLE_EQ(painted.lines[0].points[1].y, 1);
        EXPECT_EQ(painted.lines[1].points, painted.lines[0].points);
        EXPECT_THAT(painted.lines[2].points, SizeIs(3));
    }

    VQTILineicGraphicProperties_var(byLineType)->SetLineType(vqt::kSolidLine);
    EXPECT_THAT(Painted(sheet).lines[1].points, SizeIs(2));
}

TEST_F(GeneratedView, IsBoundedByWhatItPaintsWithoutKeepingARepOfEachEdge)
{
    AddEdge(0);
    result->AddDrawItem(VQTMathPoint2D{30, 5});
    VQTILineicGraphicProperties_var(AddEdge(10))->SetLineType(vqt::kZigzagLine);
    AddEdge(-10)->SetKind(DrawItemKind::Zigzag);
    // This diagonal reaches far beyond the other items, so counting support geometry would visibly
    // enlarge the box.
    result->AddDrawItem(vqt::Segment2D{{-50, -50}, {90, 90}})->SetKind(DrawItemKind::Support);
    makeUp->SetPosition({100, 50});
    makeUp->SetAngle(VQTPI / 6);
    makeUp->SetScale(2);

    const std::optional<VQTMathBox2D> bounds = VQTDfsBoundsToolbox::ComputeViewVisuBounds(view);
    // These checks must come before Painted below, which builds the reps whose absence is being
    // tested.
    EXPECT_EQ(VQTI2DGeoVisu_var(result)->GiveRep(), nullptr);
    EXPECT_EQ(VQTI2DGeoVisu_var(result->GetDrawItems()[1])->GiveRep(), nullptr);
    ASSERT_TRUE(bounds);
    // The painter records sheet coordinates while the bounds are in the view's own, so the inverse
    // placement takes the strokes back before the box is formed. Boxing them on the sheet first
    // would give a looser box, as the view is turned by 30 degrees.
    ExpectNear(*bounds, Painted(makeUp).GetBox(makeUp->GetTransformation().Inverse().value()));
}

// The bounds must apply the same visibility and look rules as painting does. The hidden edge at y
// = 50 and the filtered one at y = -50 would each stretch the box if counted, and the points check
// that the extent of their symbols agrees with what is drawn, with and without a colour of their
// own.
TEST_F(GeneratedView, IsBoundedWithoutARepByWhatItShowsAlone)
{
    AddEdge(0);
    VQTILineicGraphicProperties_var(AddEdge(50))->SetShowMode(vqt::ShowMode::Hidden);
    VQTVisPropertiesValues onLayer;
    onLayer.SetLayer(3);
    VQTIVisProperties_var(AddEdge(-50))->SetPropertiesAtt(onLayer, VQTVisPropertyType::Layer, VQTVisGeomType::Global);
    VQTApplyFilter("Filter", "1", document, VQTFilterChange::Switch);
    result->AddDrawItem(VQTMathPoint2D{30, 5})->SetSourceLook({vqt::kRed, vqt::PointSymbol::SmallDot});
    const VQTIDrawItem_var recoloured = result->AddDrawItem(VQTMathPoint2D{-10, 5});
    recoloured->SetSourceLook({vqt::kRed, vqt::PointSymbol::SmallDot});
    VQTVisPropertiesValues green;
    green.SetColor({0, 128, 0});
    VQTIVisProperties_var(recoloured)->SetPropertiesAtt(green, VQTVisPropertyType::Colour, VQTVisGeomType::Point);
    const VQTIView_var hidden = vqt::AddGeneratedView(sheet, Block(), DrwViewType::Front, {}, {0, 0});
    const VQTIHlrView_var hiddenResult = VQTIDrwResult_var(hidden)->GetResult();
    hiddenResult->AddDrawItem(vqt::Segment2D{{0, 0}, {20, 0}});
    VQTIGraphicProperties_var(hiddenResult)->SetShowMode(vqt::ShowMode::Hidden);
    makeUp->SetPosition({100, 50});
    makeUp->SetScale(2);

    // The bounds are computed before anything is painted. The second view, whose whole result is
    // hidden, must still yield a box equal to that of what its make-up paints.
    for (const VQTIView_var& measured : {view, hidden}) {
        const std::optional<VQTMathBox2D> bounds = VQTDfsBoundsToolbox::ComputeViewVisuBounds(measured);
        const VQTIDftViewMakeUp_var placed = measured->GetMakeUp();
        ASSERT_TRUE(bounds);
        ExpectNear(*bounds, Painted(placed).GetBox(placed->GetTransformation().Inverse().value()));
    }
}

// An item that has lost its geometry yields a null rep instead of failing, on the plain path as
// well as the zigzag one.
TEST_F(GeneratedView, AnItemWithDamagedGeometryHasNoRep)
{
    for (const DrawItemKind kind : {DrawItemKind::Edge, DrawItemKind::Zigzag}) {
        const VQTIDrawItem_var item = AddEdge(0);
        item->SetKind(kind);
        vqt::Ref<vqt::Feature>(item)->Unset(vqt::kGeometry.key);
        EXPECT_EQ(RepOf(item), nullptr);
    }
}

TEST_F(GeneratedView, AnnouncesWhatDependsOnItsPlacement)
{
    const VQTBaseUnknown_var zigzag = AddEdge(0);
    VQTILineicGraphicProperties_var(zigzag)->SetLineType(vqt::kZigzagLine);
    AddEdge(1);
    const VQTIDrawShape_var hatched = vqt::AddAreaFill(result, {});
    hatched->SetPattern(vqt::HatchingPattern{});
    vqt::AddAreaFill(result, {})->SetPattern(vqt::ColouringPattern{});
    // Builds the rep first, so that the position events below meet an existing one and can answer
    // that it is up to date.
    RepOf(result);

    using enum VQTModifyPositionMatrix::Kind;
    // A zigzag keeps its size on paper, so scaling affects it but turning does not; hatching is
    // affected by both. The plain edge and the coloured fill are never announced, and a
    // translation announces nothing.
    for (const auto& [kind, announced] :
         std::vector<std::pair<VQTModifyPositionMatrix::Kind, VQTListValVQTBaseUnknown_var>>{
             {Scale, {zigzag, hatched}}, {Rotation, {hatched}}, {Translation, {}}}) {
        EventRecorder events;
        EXPECT_EQ(VQTI2DGeoVisu_var(result)->ModifyRep(VQTModifyPositionMatrix(result, kind)), vqt::RepState::UpToDate);
        EXPECT_EQ(events.SendersOf(), announced);
    }
}

TEST_F(GeneratedView, PrintsWithoutGreyAndWithThePrintSourceOncePerElement)
{
    AddEdge(0);
    for (const double y : {1.0, 2.0}) {
        const vqt::Ref<vqt::Feature> line = VQTISketch_var(view)->AddGeometry(vqt::Segment2D{{0, y}, {1, y}});
        // The lines belong to the view's sketch and are listed in the result as well, so its rep
        // shows them beside its own edge.
        vqt::Ref<vqt::Feature>(result)->AppendChild(vqt::kDrawItemModeElements, *line);
    }
    EXPECT_THAT(ChildrenOf(RepOf(result)), SizeIs(3));

    const VQTRep_var printable = VQTIDrwPrintable_var(result)->BuildPrintableRep();
    ASSERT_THAT(ChildrenOf(printable), SizeIs(3));
    // Both sketched lines are represented by one shared rep, entered once for each of them, and
    // the edge keeps a separate child in front.
    EXPECT_EQ(ChildrenOf(printable)[1], ChildrenOf(printable)[2]);
    EXPECT_EQ(printable->GetGraphicAttributeSet(), VQTGraphicAttributeSet());
}

// The filter option greys the result on the display, while the printed image is built separately
// and keeps the red edge. The sketched line lies outside the result, so it is still printed once
// the result is hidden.
TEST_F(GeneratedView, IsPrintedInItsOwnColoursWhileTheDisplayIsGrey)
{
    VQTILineicGraphicProperties_var(AddEdge(0))->SetColor(vqt::kRed);
    VQTISketch_var(view)->AddGeometry(vqt::Segment2D{{0, 1}, {1, 1}});
    makeUp->SetPosition({100, 50});
    SetOption("HLRFilter", 1);
    const auto printed = [&] {
        RecordingPainter paper;
        VQTIPrintable_var(sheet)->CreatePrintableImage()->Paint(paper);
        return paper.lines;
    };

    ASSERT_THAT(printed(), ElementsAre(RunsBetween(100, 50, 120, 50), RunsBetween(100, 51, 101, 51)));
    EXPECT_EQ(printed()[0].pen.colour, vqt::kRed);
    EXPECT_EQ(Painted(sheet).lines.at(0).pen.colour, (vqt::Rgb{185, 185, 185}));

    VQTIGraphicProperties_var(result)->SetShowMode(vqt::ShowMode::Hidden);
    EXPECT_THAT(printed(), SizeIs(1));
}

TEST_F(GeneratedView, GivesAPointTheLookOfItsSourceOnlyOnce)
{
    const VQTIDrawItem_var plain = result->AddDrawItem(VQTMathPoint2D{1, 2});
    const VQTIDrawItem_var styled = result->AddDrawItem(VQTMathPoint2D{5, 2});
    styled->SetSourceLook({vqt::kRed, vqt::PointSymbol::Disc});

    // Without a source look, the point at (1, 2) is a diagonal cross reaching 1 unit each way.
    EXPECT_THAT(Painted(plain).lines, ElementsAre(RunsBetween(0, 1, 2, 3), RunsBetween(2, 1, 0, 3)));
    EXPECT_EQ(RepOf(plain)->GetGraphicAttributeSet().GetPriority(), VQTDftVisualObjectTypes{13});
    EXPECT_EQ(Painted(styled).areas.at(0).colour, vqt::kRed);

    // Painting above has already adopted the first look, so a later source look must not replace
    // the red disc, even after a modify event.
    styled->SetSourceLook({vqt::kWhite, vqt::PointSymbol::Plus});
    VQTDfsVisuEventsToolbox::DispatchModify(styled);
    EXPECT_EQ(Painted(styled).areas.at(0).colour, vqt::kRed);
}

// While an approximate result is set, a pick on one of its primitives creates an item of the
// matching class. The steps share one stabiliser and one editor, so their order matters: no
// editor, plain picks, a trap pick, then highlighting.
TEST_F(GeneratedView, TurnsAPickOnAnApproximateResultIntoAnItem)
{
    AddEdge(50);
    const VQTIDftHRVStabilizer_var stabiliser = VQTIHlrViewContent_var(result)->SetApproximateResult(
        {VQTMathPoint2D{0, 0}, vqt::Segment2D{{10, 0}, {11, 0}}, vqt::Polyline2D{{{20, 0}, {21, 0}, {22, 1}}},
         vqt::Arc2D{{30, 5}, 5}});
    // The primitives are laid out to cross y = 0 every 10 units from x = 0. The arc touches it at
    // (30, 0), and the ellipse, centred on (38, 0) with a half-axis of 2, passes through (40, 0).
    // The text around x = 50 has no item class, so its pick leads to the stabiliser itself.
    stabiliser->GetRep()->AddGP(std::make_shared<VQT2DArcEllipseGP>(VQT3x3Matrix{{2, 0}, {0, 1}, {38, 0}}));
    stabiliser->GetRep()->AddGP(std::make_shared<VQT2DGeometricTextGP>(VQTMathPoint2D{49, -1}, "A", 3));

    // Decoding needs a current editor and must fail cleanly without one.
    VQTFrmEditor::SetCurrentEditor(nullptr);
    VQTPathElement refused;
    EXPECT_EQ(VQTI2DGeoVisu_var(stabiliser)->DecodeGraphic({}, refused), E_FAIL);

    auto* const editor = new VQTFrmEditor(document);
    VQTFrmEditor::SetCurrentEditor(editor);
    double x = 0;
    for (const std::string_view kind : {"VQTDrwItemPoint", "VQTDrwItemLine", "VQTDrwItemCurve", "VQTDrwItemCircle",
                                        "VQTDrwItemEllipse", "VQTEarlyHRVStabilizer"})
        EXPECT_EQ(PickAt({std::exchange(x, x + 10), 0}).GetLeaf()->IsA(), kind);
    // The exact edge at y = 50 cannot be picked while the approximate result stands in for it, and
    // the plain picks so far have selected nothing.
    EXPECT_EQ(PickAt({10, 50}).GetSize(), 0);
    EXPECT_EQ(editor->GetCSO()->GetSize(), 0);

    // In the trap context the decoded item also enters the editor's selection. A later plain pick
    // at the same place must return that same item, not a second one.
    VQTPathElement trap;
    trap.SetInteractiveContext(VQTPathElement::InteractiveContext::Trap);
    const VQTPathElement trapped = PickAt({10, 0}, trap);
    EXPECT_THAT(editor->GetCSO()->GetLeaves(), ElementsAre(trapped.GetLeaf()));
    EXPECT_EQ(PickAt({10, 0}).GetLeaf(), trapped.GetLeaf());

    // The sheet's rep placed here must not remain first: the look has to start with the picked
    // segment alone. A path that leads to the view instead is refused.
    VQTRepPath look;
    look.AddRep(RepOf(sheet));
    EXPECT_EQ(VQTI2DGeoVisu_var(stabiliser)->BuildHighlightLook(trapped, look), S_OK);
    EXPECT_THAT(RecordingPainter(look.GetReps()[1]).lines, ElementsAre(RunsBetween(10, 0, 11, 0)));
    EXPECT_EQ(VQTI2DGeoVisu_var(stabiliser)->BuildHighlightLook(VQTPathElement(view), look), E_FAIL);
}

TEST_F(GeneratedView, AFoldingLineOffersNoVisualProperty)
{
    const VQTIVisProperties_var line =
        &vqt::Ref<vqt::Feature>(view)->CreateChild({"FoldingLines"}, "VQTDrwConstructLine");
    EXPECT_EQ(line->IsGeomTypeDefined(VQTVisGeomType::Line), E_FAIL);
    EXPECT_FALSE(line->IsEditableBy(vqt::PropertyEditor::User));
}

// Placements apply in path order from the element outwards: the ditto doubles (0, 0)-(1, 0) to (0,
// 0)-(2, 0), then the make-up shifts it by 10. An empty path gives a rep without children.
TEST_F(GeneratedView, APathObjectShowsItsFirstElementUnderAllPlacements)
{
    const VQTI2DDetail_var detail = AddDetail();
    const VQTBaseUnknown_var line = VQTISketch_var(detail)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
    const VQTI2DDitto_var ditto = detail->Instantiate(view);
    ditto->SetMatrix(VQT3x3Matrix::Placement({}, 0, 2));
    makeUp->SetPosition({10, 0});
    const VQTIPathObjectFactory_var factory = view;

    EXPECT_THAT(Painted(factory->CreatePathObject({line, ditto, makeUp})).lines,
                ElementsAre(RunsBetween(10, 0, 12, 0)));
    EXPECT_THAT(ChildrenOf(RepOf(factory->CreatePathObject({}))), IsEmpty());
}

// A path may start at the line or at either ditto. Each detail holds one thing to draw, so all
// four paths must produce the same stroke. The last path omits the view and the sheet, which add
// no placement of their own.
TEST_F(GeneratedView, APathObjectDrawsItsElementWhereTheSheetDoesWhicheverItemItStartsAt)
{
    const auto [line, nested, ditto] = AddNestedLine();
    const auto drawn = RunsBetween(8, 25, 8, 23);
    ASSERT_THAT(Painted(sheet).lines, Contains(drawn));

    const VQTIPathObjectFactory_var factory = view;
    for (const VQTListValVQTBaseUnknown_var& path : std::vector<VQTListValVQTBaseUnknown_var>{
             {line, nested, ditto, view, makeUp, sheet},
             {nested, ditto, view, makeUp, sheet},
             {ditto, view, makeUp, sheet},
             {ditto, makeUp},
         }) {
        EXPECT_THAT(Painted(factory->CreatePathObject(path)).lines, ElementsAre(drawn)) << path.Size() << " items";
    }
}

TEST_F(GeneratedView, AnElementSeenThroughADittoIsPickedAndHighlightedWhereTheSheetDrawsIt)
{
    const VQTI2DDetail_var detail = AddDetail();
    const VQTBaseUnknown_var line = VQTISketch_var(detail)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
    const VQTI2DDitto_var ditto = detail->Instantiate(view);
    ditto->SetMatrix(VQT3x3Matrix::Placement({5, 0}, VQTPI / 2, 2));
    makeUp->SetPosition({10, 20});
    makeUp->SetAngle(VQTPI / 2);
    // In the view the line runs from (5, 0) to (5, 2); the view turns that a quarter and moves it.
    const auto drawn = RunsBetween(10, 25, 8, 25);
    ASSERT_THAT(Painted(sheet).lines, Contains(drawn));

    // This is the midpoint of the drawn line, so the hit depends on the ditto and the view
    // placement both being applied.
    const VQTPathElement picked = PickAt({9, 25});
    ASSERT_TRUE(line->IsEqual(picked.GetLeaf()));
    VQTListValVQTBaseUnknown_var outwards;
    // A pick path runs from the sheet to the element, but a path object expects the element first,
    // so the list is turned round; positions run from the size down to 1.
    for (int position = picked.GetSize(); position >= 1; --position) outwards.Append(picked.GetElements()[position]);
    const VQTIPathObject_var object = VQTIPathObjectFactory_var(line)->CreatePathObject(outwards);
    EXPECT_THAT(Painted(object).lines, ElementsAre(drawn));

    VQTRepPath look;
    // The highlight rep already carries all placements, since it stands alone in the look with no
    // parent reps to supply them.
    ASSERT_EQ(VQTI2DGeoVisu_var(object)->BuildHighlightLook(VQTPathElement(object), look), S_OK);
    ASSERT_EQ(look.GetReps().Size(), 1);
    EXPECT_THAT(RecordingPainter(look.GetReps()[1]).lines, ElementsAre(drawn));
}

} // namespace
