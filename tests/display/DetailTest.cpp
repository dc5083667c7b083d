/*
 * Checks how a detail, a component drawn once, is shown, styled, activated and made modifiable
 * through the dittos that instantiate it. Coordinates pass from the component through the ditto's
 * matrix and then through the view's placement to the sheet, and tests compare what is painted at
 * either end. Under a mirroring ditto, text has to stay readable, so it is laid out afresh inside
 * the mirrored box instead of being flipped with the geometry. The mirror tests dispatch a
 * modification after changing a matrix or a text property and before painting the sheet.
 */
#include "DetailPreconditions.h"
#include "DisplayTest.h"
#include "annotation/DimensionFactory.h"
#include "annotation/Text.h"
#include "annotation/TextProperties.h"
#include "drafting/AreaFill.h"
#include "drafting/DetailServices.h"
#include "drafting/PatternReps.h"
#include "drafting/ShowManager.h"
#include "drafting/ViewVisu.h"
#include "frame/Editor.h"
#include "frame/Window.h"
#include "model/Document.h"
#include "visualisation/CustomRep.h"
#include "visualisation/GraphicProperties.h"
#include "visualisation/VisuEvents.h"

using testing::ElementsAre;
using testing::SizeIs;
using Type = VQTVisPropertyType;
using Geometry = VQTVisGeomType;

namespace {

// A component with a single line, and one ditto of it in the view. The members build on each other
// from top to bottom, so their order counts.
class Detail : public DisplayTest {
protected:
    VQTI2DDetail_var detail = AddDetail();
    VQTBaseUnknown_var line = VQTISketch_var(detail)->AddGeometry(vqt::Segment2D{{0, 0}, {1, 0}});
    VQTI2DDitto_var ditto = detail->Instantiate(view);
};

/// The component seen through a mirror, in a view at (100, 100).
class MirroredDetail : public Detail {
protected:
    MirroredDetail()
    {
        // With the mirror below, (10, 10) in the component goes to (-10, 10) in the view and to
        // (90, 110) on the sheet.
        makeUp->SetPosition({100, 100});
        ditto->SetMatrix({{-1, 0}, {0, 1}, {}});
    }

    static VQTMathBox2D BoxOf(const RecordingPainter::Text& text)
    {
        // A slanted run has a slanted outline; this is the upright box around its corners.
        VQTMathBox2D box;
        for (const VQTMathPoint2D corner : OutlineOf(text)) box.Add(corner);
        return box;
    }

    static vqt::Contour OutlineOf(const RecordingPainter::Text& text)
    {
        return vqt::EstimateTextOutline({text.text, text.anchor, text.height, text.angle});
    }

    static RecordingPainter::Text TextOf(const RecordingPainter& painted, std::string_view text)
    {
        const auto found = std::ranges::find(painted.texts, text, &RecordingPainter::Text::text);
        if (found != painted.texts.end()) return *found;
        // Fails the test without ending it: the caller gets an empty run, and the end iterator is
        // not dereferenced.
        ADD_FAILURE() << "nothing paints " << text;
        return {};
    }

    /// Where the sheet shows what the component's own sheet paints at `own`.
    VQTMathBox2D OnTheSheet(const VQTMathBox2D& own) const
    {
        // The right-hand factor acts first: the ditto's matrix, then the view's placement.
        return own.Transformed(makeUp->GetTransformation() * ditto->GetMatrix());
    }

    /// Checks that the sheet paints the text where the component's sheet paints it, upright, and returns that run.
    RecordingPainter::Text ExpectShownInTheImageOfItsBox(const IUnknown* element, std::string_view text) const
    {
        const RecordingPainter shown(vqt::RepOf(sheet));
        const RecordingPainter::Text run = TextOf(shown, text);
        // Anchor and angle may differ, because a run that stays readable starts at the other end
        // of a mirrored box. The box it fills is what has to agree.
        ExpectNear(BoxOf(run), OnTheSheet(BoxOf(TextOf(Painted(element), text))));
        // Readable means an angle above -90 and up to 90 degrees. The margin below absorbs
        // rounding at exactly 90.
        EXPECT_GT(run.angle, -VQTPI / 2);
        EXPECT_LE(run.angle, VQTPI / 2 + 1e-9);
        return run;
    }

    /// Whether the point lies strictly inside a convex outline that runs round and back to its start.
    static bool IsWithin(VQTMathPoint2D point, std::span<const VQTMathPoint2D> outline)
    {
        // Tells whether the point lies to the left of the edge that ends at this corner.
        const auto side = [&](std::size_t end) {
            return (outline[end] - outline[end - 1]).Cross(point - outline[end - 1]) > 0;
        };
        // Inside a convex outline the point has the same side of each edge, so comparing with the
        // first edge suits outlines that run either way round. For (0, 0), (4, 0), (4, 4), (0, 4),
        // (0, 0), the point (5, 1) is left of the first edge and right of the second, hence
        // outside. The outline needs at least two points.
        for (std::size_t end = 2; end < outline.size(); ++end) {
            if (side(end) != side(1)) return false;
        }
        return true;
    }
};

TEST_F(Detail, IsToldFromItsDittoByThePreconditions)
{
    const auto verdicts = [](const IUnknown* object) {
        // The verdicts come in the order detail, pure detail, ditto.
        return std::array{VQTDuiDetailPreCond(object), VQTDuiPureDetailPreCond(object), VQTDuiDittoPreCond(object)};
    };
    EXPECT_THAT(verdicts(detail), ElementsAre(1, 1, 0));
    EXPECT_THAT(verdicts(ditto), ElementsAre(0, 0, 1));
    EXPECT_THAT(verdicts(nullptr), ElementsAre(0, 0, 0));
    // Once the ditto also answers as a detail, it passes for a detail and for a ditto, but not for
    // a pure detail.
    ditto->BindInterface(VQTI2DDetail::ClassId(), detail.Get());
    EXPECT_THAT(verdicts(ditto), ElementsAre(1, 0, 1));
}

TEST_F(Detail, IsActivatedInOneWindowAsTheCurrentViewOfTheCurrentSheet)
{
    GiveFormat(sheet);
    const VQTIView_var asView = detail;
    GiveFormat(asView->GetSheet());
    asView->GetMakeUp()->SetScale(2);
    asView->GetMakeUp()->SetAngle(VQTPI / 2);
    const VQTIDrawShape_var fill = vqt::AddAreaFill(detail, {{{0, 0}, {10, 0}, {10, 10}}});
    fill->SetPattern(vqt::HatchingPattern{{{4, 45, 6}}});

    // The second activation has to come back to the window of the first and open no other.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(VQTIObjVisualization_var(detail)->ActivateDetail(), S_OK);
        EXPECT_THAT(VQTIEditor_var(document)->GetEditor()->GetWindows(),
                    ElementsAre(VQTFrmLayout::GetCurrentLayout()->GetCurrentWindow()));
    }
    EXPECT_EQ(drawing->GetCurrentSheet(), asView->GetSheet());
    EXPECT_EQ(asView->GetSheet()->GetCurrentView(), asView);
    EXPECT_THAT(drawing->GetSheetList(), SizeIs(2));

    const auto hatching = vqt::Select<VQTDrwHatchingRep>(ChildrenOf(vqt::RepOf(fill)));
    ASSERT_THAT(hatching, SizeIs(1));
    // The detail's own view is turned by 90 degrees and scaled by 2, so the angle 45 becomes -45,
    // the pitch 6 becomes 3 and the offset 4 becomes 2.
    EXPECT_DOUBLE_EQ(hatching[1]->GetLines().angle, -45);
    EXPECT_EQ(hatching[1]->GetLines().pitch, 3);
    EXPECT_EQ(hatching[1]->GetLines().offset, 2);

    EXPECT_EQ(VQTIObjVisualization_var(ditto)->ActivateDetail(), E_FAIL);
}

TEST_F(Detail, OffersEachServiceToTheRightKindOnly)
{
    const VQTIDftDetailServices_var services = detail;
    EXPECT_EQ(services->RefreshDittosVisu(), S_OK);
    EXPECT_EQ(VQTIDftDetailServices_var(ditto)->RefreshDittosVisu(), E_FAIL);
    EXPECT_EQ(services->BecomeModifiable(nullptr, 0), E_INVALIDARG);
    // The line lies in another detail than the one asked, which is a failure and not an invalid
    // argument.
    EXPECT_EQ(VQTIDftDetailServices_var(AddDetail())->BecomeModifiable(line, 0), E_FAIL);
    // With 0 as the second argument, the ditto that is already placed goes on showing the detail's
    // own line: the lists below contain that very line.
    EXPECT_EQ(services->BecomeModifiable(line, 0), S_OK);

    // Instantiated in the detail itself, so that the two lists differ: one includes nested dittos,
    // the other leaves them out.
    const VQTBaseUnknown_var nested = AddDetail()->Instantiate(detail);
    VQTIUnknownListImpl all, plain;
    EXPECT_EQ(VQTIDftDittoServices_var(detail)->GetDittoChildrenList(&all), E_FAIL);
    VQTIDftDittoServices_var(ditto)->GetDittoChildrenList(&all);
    VQTIDftDittoServices_var(ditto)->GetTrueDittoChildrenList(&plain);
    EXPECT_THAT(all.Items(), ElementsAre(line, nested));
    EXPECT_THAT(plain.Items(), ElementsAre(line));
}

TEST_F(Detail, IsShownByItsDittoWithWhatThatImposes)
{
    ditto->SetMatrix(VQT3x3Matrix::Translation({5, 5}));
    VQTILineicGraphicProperties_var(ditto)->SetThickness(4);
    EXPECT_THAT(Painted(ditto).lines, ElementsAre(RunsBetween(5, 5, 6, 5)));
    // The rep imposes the thickness and nothing else, as that is what was set on the ditto.
    EXPECT_EQ(vqt::RepOf(ditto)->GetInheritanceMode(), vqt::Inheritance::Thickness);

    // Both changes are made in the detail alone, and the ditto has to show them at its next
    // painting.
    VQTI2DWFGeometry_var(line)->SetGeometry(vqt::Segment2D{{0, 0}, {2, 0}});
    VQTISketch_var(detail)->AddGeometry(vqt::Arc2D{{}, 1});
    const RecordingPainter painted = Painted(ditto);
    EXPECT_THAT(painted.lines, ElementsAre(RunsBetween(5, 5, 7, 5)));
    // The arc was given no thickness of its own. The ditto's thickness 4 reaches it and comes out
    // as a pen width of 0.7.
    EXPECT_EQ(painted.arcs.at(0).pen.width, 0.7);

    const VQTILineicGraphicProperties_var twin = detail->Instantiate(view);
    // Copying the properties has to bring the inheritance along, or the twin would hold the
    // thickness without imposing it on what it shows.
    twin->SetValue(*VQTILineicGraphicProperties_var(ditto));
    EXPECT_EQ(twin->GetThickness(), 4);
    EXPECT_EQ(vqt::RepOf(twin)->GetInheritanceMode(), vqt::Inheritance::Thickness);
}

TEST_F(Detail, HasTheVisualPropertiesOfAViewAndItsDittoTheGenericOnes)
{
    const VQTIVisProperties_var ofDetail = detail, ofDitto = ditto;
    VQTVisPropertiesValues values;
    EXPECT_EQ(ofDetail->GetStandardProperties(values, Type::Width, Geometry::Assembly), S_OK);
    EXPECT_EQ(ofDitto->GetStandardProperties(values, Type::All, Geometry::Assembly), 0x00040203);
    EXPECT_EQ(values.GetWidth(), 2);
    EXPECT_TRUE(values.Has(Type::Inheritance));

    values.SetLayer(3);
    // A detail refuses a layer, as a view does, whereas its ditto accepts one.
    EXPECT_EQ(ofDetail->SetProperties(values, VQTPathElement(detail), Type::Layer), E_FAIL);
    EXPECT_EQ(ofDitto->SetProperties(values, VQTPathElement(ditto), Type::Layer), S_OK);
    // Set beforehand to show that the failing call leaves its output untouched.
    Geometry geometry = Geometry::Point;
    EXPECT_EQ(ofDitto->GetSubTypeFromPath({}, Type::Symbol, geometry), E_FAIL);
    EXPECT_EQ(geometry, Geometry::Point);

    struct Listener final : vqt::Implements<VQTIDftVPListener> {
        void OnVisPropertiesChanged(IUnknown*, Type type) override { heard.push_back(type); }
        std::vector<Type> heard;
    } listener;
    EXPECT_EQ(VQTIDftVPListenable_var(ditto)->AddDftVPListener(&listener), E_UNEXPECTED);
    EXPECT_EQ(VQTIDftVPListenable_var(detail)->AddDftVPListener(nullptr), E_UNEXPECTED);
    // One entry for the ditto, which takes no listeners, and one for the null listener.
    ExpectLog({"BOOL IS FALSE", "ON POINTER"});
    VQTIDftVPListenable_var(detail)->AddDftVPListener(&listener);
    ofDetail->SetPropertiesAtt(values, Type::Width, Geometry::Assembly);
    // Removed before the reset, which must therefore go unheard: a single Width remains.
    VQTIDftVPListenable_var(detail)->RemoveDftVPListener(&listener);
    ofDetail->ResetPropertiesAtt(Type::Width, Geometry::Assembly);
    EXPECT_THAT(listener.heard, ElementsAre(Type::Width));
}

TEST_F(Detail, HidingAGeneratedDittoHidesWhatItStandsFor)
{
    VQTIDftGen3DRepresentation_var(ditto)->Set3DRepresentation(Block());
    const auto edgesAfterUpdate = [&] {
        // Hiding or showing the ditto acts on the generated edges when the view is updated, so the
        // update has to come before the painting.
        VQTIDftGenManager_var(view)->Update();
        return Painted(result).lines;
    };
    EXPECT_THAT(edgesAfterUpdate(), SizeIs(8));
    // Hidden comes twice: first to be undone by showing the ditto, then to leave something hidden
    // for the reset below.
    for (const auto& [mode, edges] :
         {std::pair{vqt::ShowMode::Hidden, 0}, {vqt::ShowMode::Shown, 8}, {vqt::ShowMode::Hidden, 0}}) {
        VQTILineicGraphicProperties_var(ditto)->SetShowMode(mode);
        EXPECT_THAT(edgesAfterUpdate(), SizeIs(edges));
    }

    const VQTIDftGenSRMgr_var manager = result;
    manager->Reset();
    EXPECT_THAT(edgesAfterUpdate(), SizeIs(8));
    // Hiding the parent of one edge's source removes all eight edges, not just that one.
    manager->Hide(VQTISpecObject_var(result->GetDrawItems()[1]->GetSourceEdge())->GetFather());
    EXPECT_THAT(edgesAfterUpdate(), SizeIs(0));
}

TEST_F(MirroredDetail, ATextKeepsReadingWithinItsFrameAndPicksWhereItIsPainted)
{
    const VQTIDrwTextProperties_var text = vqt::CreateText(detail, {"Texts"}, "Note", {10, 10});
    VQTIDrwEltWithLeader_var(text)->AddLeader({30, 0});
    // A turn by 30 degrees with a scale of 2. As a matrix below, its columns are about (1.73, 1)
    // and (1, -1.73) with determinant -4, and the negative sign is what makes it a mirror.
    const VQTMathVector2D slant = 2 * VQTMathVector2D::AtAngle(VQTPI / 6);
    for (const VQTMathTransformation2D& mirror : std::vector<VQTMathTransformation2D>{
             {{-1, 0}, {0, 1}, {}}, {{1, 0}, {0, -1}, {0, 30}}, {slant, {slant.y, -slant.x}, {-20, 5}}}) {
        ditto->SetMatrix(mirror);
        VQTDfsVisuEventsToolbox::DispatchModify(ditto);
        for (const vqt::TextFrame frame : {vqt::TextFrame::Rectangle, vqt::TextFrame::Circle}) {
            SCOPED_TRACE(testing::Message() << "frame " << static_cast<int>(frame) << ", mirror " << mirror.first.x);
            text->SetFrameType(frame);
            VQTDfsVisuEventsToolbox::DispatchModify(text);
            const vqt::Contour outline = OutlineOf(ExpectShownInTheImageOfItsBox(text, "Note"));

            const RecordingPainter shown(vqt::RepOf(sheet));
            VQTMathPoint2D middle;
            if (frame == vqt::TextFrame::Circle) {
                ASSERT_THAT(shown.arcs, SizeIs(1));
                const vqt::Arc2D circle = shown.arcs[0].arc;
                middle = circle.centre;
                for (const VQTMathPoint2D corner : outline) EXPECT_LT(corner.DistanceTo(circle.centre), circle.radius);
            } else {
                // A rectangular frame is painted as one line of five points, the last closing it
                // at the first. This tells it from the component's own line, which has two.
                const auto framing =
                    std::ranges::find_if(shown.lines, [](const auto& line) { return line.points.size() == 5; });
                ASSERT_NE(framing, shown.lines.end());
                const std::vector<VQTMathPoint2D>& around = framing->points;
                // Corners 0 and 2 are opposite, so the point halfway between them is the middle of
                // the frame, even when it is slanted.
                middle = around[0].MidpointTo(around[2]);
                for (const VQTMathPoint2D corner : outline) EXPECT_TRUE(IsWithin(corner, around));
            }
            // Picking has to find the text where the mirrored instance paints it, not where it
            // would lie without the new layout.
            EXPECT_EQ(VQTIDrwTextProperties_var(PickAt(middle).GetLeaf()), text) << "picked amid its frame";
        }
    }
}

TEST_F(MirroredDetail, ATextOfSeveralLinesReadsInItsOrderWithItsJustificationAndUnderlines)
{
    const VQTIDrwTextProperties_var text = vqt::CreateText(detail, {"Texts"}, "A\nBBB", {10, 10});
    // Paints the text without and with underlining and keeps the lines that the second painting
    // adds. They stay in painting order, so the first one belongs to the upper line of text. Both
    // changes are dispatched, as the sheet is painted after each.
    const auto underlines = [&] {
        text->SetUnderline(false);
        VQTDfsVisuEventsToolbox::DispatchModify(text);
        const RecordingPainter plain(vqt::RepOf(sheet));
        text->SetUnderline(true);
        VQTDfsVisuEventsToolbox::DispatchModify(text);
        std::vector<RecordingPainter::Line> added = RecordingPainter(vqt::RepOf(sheet)).lines;
        std::erase_if(added, [&](const auto& line) {
            return std::ranges::find(plain.lines, line.points, &RecordingPainter::Line::points) != plain.lines.end();
        });
        return added;
    };
    const VQTMathVector2D slant = 2 * VQTMathVector2D::AtAngle(VQTPI / 6);
    for (const VQTMathTransformation2D& mirror : std::vector<VQTMathTransformation2D>{
             {{-1, 0}, {0, 1}, {}}, {{1, 0}, {0, -1}, {0, 30}}, {slant, {slant.y, -slant.x}, {-20, 5}}}) {
        SCOPED_TRACE(testing::Message() << "mirror " << mirror.first.x);
        ditto->SetMatrix(mirror);
        VQTDfsVisuEventsToolbox::DispatchModify(ditto);
        const RecordingPainter shown(vqt::RepOf(sheet));
        const RecordingPainter::Text first = TextOf(shown, "A"), second = TextOf(shown, "BBB");
        // Positions are measured along the text's own directions, because the slanted mirror turns
        // it away from the sheet's axes.
        const VQTMathVector2D along = VQTMathVector2D::AtAngle(first.angle), up = along.Perpendicular();

        EXPECT_GT((first.anchor - second.anchor).Dot(up), 0) << "the first line above the second";
        EXPECT_NEAR((first.anchor - second.anchor).Dot(along), 0, 1e-9) << "both start at the left";
        const std::vector<RecordingPainter::Line> under = underlines();
        ASSERT_THAT(under, SizeIs(2));
        for (const auto& [run, underline] : {std::pair{first, under[0]}, {second, under[1]}}) {
            // Both ends lie a fifth of the text height below the anchor: 1 for a height of 5.
            for (const VQTMathPoint2D end : underline.points)
                EXPECT_NEAR((end - run.anchor).Dot(up), -run.height / 5, 1e-9) << run.text << " underlined";
        }
        auto* const rep = vqt::As<VQT2DRep>(vqt::RepOf(text));
        ASSERT_TRUE(rep);
        const VQTMathBox2D painted = vqt::PaintedBox(*rep, makeUp->GetTransformation() * mirror);
        // Adding a box that already lies inside changes nothing. Equality therefore means that the
        // rep's bounding element contains what is painted through this placement.
        VQTMathBox2D holding = rep->GetBoundingElement();
        holding.Add(painted);
        ExpectNear(rep->GetBoundingElement(), holding);
    }
}

TEST_F(MirroredDetail, ADimensionsValueStaysOnItsSideOfItsLine)
{
    VQTDimensionDefinition definition(VQTDrwDimType::Length);
    // The segment is 20 long, which gives the value looked for as text below.
    definition.SetDimElement(0, {VQTISketch_var(detail)->AddGeometry(vqt::Segment2D{{0, 0}, {20, 0}}), {10, 0}});
    const VQTIDrwDimDimension_var dimension = VQTDrwDimFactory(detail).CreateDimension(definition);
    ASSERT_TRUE(dimension);
    const vqt::Contour outline = OutlineOf(ExpectShownInTheImageOfItsBox(dimension, "20"));

    // The mirror keeps the vertical, and the view lifts the line by 100.
    const RecordingPainter own = Painted(dimension);
    const std::vector<VQTMathPoint2D>& line = own.lines.at(0).points;
    // The line has to be level, so that the height of one end stands for the whole of it in the
    // comparisons below.
    ASSERT_NEAR(line.front().y, line.back().y, 1e-9);
    // Establishes that the value lies above its line in the component; the last check then asks
    // for the same on the sheet.
    for (const VQTMathPoint2D corner : OutlineOf(TextOf(own, "20"))) ASSERT_GT(corner.y, line.front().y);
    for (const VQTMathPoint2D corner : outline) EXPECT_GT(corner.y, line.front().y + 100);
}

} // namespace
