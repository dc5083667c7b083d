/*
 * Views of a block are drawn, something they depend on is changed, and the tests ask for their
 * update status before and after an update. The change may be to the part's shape, to the part
 * file on disk while it is closed, to the line of a section or to the line of sight of a parent
 * view. Helpers in the fixture build a front view with its section, replay a view's result into a
 * recording painter and start the update command on a sheet or a drawing. A usual pass goes
 * change, status out of date, update, status up to date, and then compares what is painted with
 * what the change should give.
 */
#include "drafting/Callout.h"
#include "drafting/CalloutKinds.h"
#include "drafting/automation/Drawing.h"
#include "drafting/automation/Sheet.h"
#include "model/Container.h"
#include "model/Feature.h"
#include "model/Undo.h"
#include "sketcher/Sketch.h"
#include "support/EditorTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/Visu.h"

namespace {

// Points that went through a turn and back differ by rounding, so painted positions are compared
// within a millionth of a unit instead of exactly.
bool IsNear(VQTMathPoint2D point, VQTMathPoint2D other)
{
    return point.DistanceTo(other) < 1e-6;
}

/// A view counts as up to date only while nothing that it shows or that defines it has changed since it was drawn.
class UpToDate : public EditorTest {
protected:
    static UpdateStatus StatusOf(const VQTIView* view) { return VQTDfuDSVToolbox::GetViewUpdateStatus(view).value(); }

    // Replays the result that the view holds at this moment. It asks for no update, so after a
    // change it still shows the old drawing until the caller updates the view.
    static RecordingPainter Painted(const VQTIView* view)
    {
        return RecordingPainter(vqt::RepOf(VQTIDrwResult_var(view)->GetResult()));
    }

    /// The lines and arcs that the view draws.
    static std::size_t ItemsOf(const VQTIView* view)
    {
        const RecordingPainter painted = Painted(view);
        return painted.lines.size() + painted.arcs.size();
    }

    // One step of a series. The steps build on each other, so `items` holds only if the earlier
    // changes have been made and are still in place.
    struct Change {
        const char* what;
        std::function<void()> make;
        /// The lines and arcs that a view from the top draws after this change and those before it.
        std::size_t items;
    };

    /// Changes of the block's shape, to be made one after the other.
    std::vector<Change> ChangesOfTheBlock()
    {
        // Both edges are picked before any change is made and are captured by value. Looked up
        // inside the changes, the indices 1 and 2 could mean other edges once one has been added
        // or removed.
        const VQTEdge_var removed = VQTIShape3D_var(Block())->GetEdges()[1];
        const vqt::Ref<vqt::Feature> moved = VQTIShape3D_var(Block())->GetEdges()[2];
        return {
            {"an edge added",
             [this] {
                 Block()->GetMainBody()->AddEdge(vqt::Segment3D{{0, 0, 0}, {50, 30, 0}});
             },
             9},
            {"an edge removed", [removed] { LifeCycleObject_var(removed)->Remove(); }, 8},
            {"an edge moved",
             [moved] {
                 // From above, the edge now runs along y = 10 from x = 0 to x = 100, which a test
                 // looks for among the painted lines. Moving an edge leaves the count at 8.
                 moved->Set(vqt::Attribute<vqt::Segment3D>{"Segment"}, {{0, 10, 0}, {100, 10, 0}});
             },
             8},
        };
    }

    struct CutFront {
        VQTIView_var front;
        VQTIView_var cut;
        VQTIDrwSectionCallout_var section;
    };

    /// A front view, and the section view that its section "A" across y = 20 defines, both drawn.
    CutFront AddCutFront()
    {
        // Both views must exist before the callout that ties them together, so `section` stays
        // empty in this initialisation and is filled in the next statement. Braces evaluate from
        // left to right, so the front view is made first.
        CutFront added{AddGeneratedView(), AddGeneratedView(sheet, DrwViewType::Section)};
        added.section = vqt::CreateSectionCallout(added.front, added.cut, {{-10, 20}, {110, 20}}, "A");
        // The section view was made before it had a definition, so it is drawn again now that the
        // callout gives it one.
        VQTIDftGenManager_var(added.cut)->ForceUpdate();
        return added;
    }

    // Goes through the selection and the command, as a user would, and then runs the idle work, so
    // that the tests look at the sheet only after that.
    void UpdateTheSheet(VQTISheet* which) const
    {
        Select({which});
        Start("VQTDrwUpdateSelectionHdr");
        vqt::Idle();
    }

    void UpdateTheDrawing() const
    {
        Select({drawing});
        Start("VQTDrwUpdateSelectionHdr");
        vqt::Idle();
    }
};

TEST_F(UpToDate, ASheetOrDrawingWhoseClosedPartChangedOnDiskIsUpdatedByEveryRoute)
{
    const std::filesystem::path file = TemporaryPath("Bracket.VQTPart");
    const VQTISheet_var other = AddSheet();
    // The part is held only inside this lambda. What comes out is the document's identifier and
    // the two views, so no variable of the test keeps a reference to the part when it is closed
    // later.
    const auto [identifier, here, there] = [&] {
        const VQTIPrtPart_var bracket = NewBlock("Bracket");
        EXPECT_EQ(session.SaveAs(*vqt::DocumentOf(bracket), file), S_OK);
        const auto addView = [&](VQTISheet* to) {
            return vqt::AddGeneratedView(to, bracket, DrwViewType::Top, vqt::StandardViewPlane(DrwViewType::Top), {});
        };
        return std::tuple(vqt::DocumentOf(bracket)->GetIdentifier(), addView(sheet), addView(other));
    }();
    // Draws both views once from the open part, which gives the 8 items that the later counts
    // start from.
    OVRINDrawingDocument_var(document)->Update();
    ASSERT_EQ(ItemsOf(there), 8U);

    // An update may have brought the part back into the session, so it is looked up by its
    // identifier each time, and nothing happens if it is not there.
    const auto close = [&] {
        if (VQTDocument* const part = session.FindDocument(identifier)) session.Remove(*part);
    };
    // Changes the part behind the drawing's back: the file is opened, given one more edge, saved
    // over itself and taken out of the session again. The assertions leave just this lambda when
    // they fail, and the test goes on.
    const auto addAnEdgeElsewhere = [&] {
        VQTDocument_var part;
        ASSERT_EQ(session.Open(file, part), S_OK);
        VQTIPrtContainer_var(part->GetRoot())
            ->GetPart()
            ->GetMainBody()
            ->AddEdge(vqt::Segment3D{{0, 0, 0}, {50, 30, 0}});
        ASSERT_EQ(session.SaveAs(*part, file), S_OK);
        session.Remove(*part);
    };

    // `updated` names the views that the route reaches. A view on the other sheet is left out,
    // since it may rightly stay as it was.
    struct Route {
        const char* name;
        std::function<void()> update;
        std::vector<VQTIView_var> updated;
    };
    // Grows by one for each route, whichever views were drawn before. The first route brings
    // `here` to 9 and leaves `there` at 8; the second takes `there` straight from 8 to 10; the
    // last two bring both to 11 and 12.
    std::size_t edges = 8;
    for (const auto& [name, update, updated] : std::vector<Route>{
             {"the command on the current sheet", [&] { UpdateTheSheet(sheet); }, {here}},
             {"a sheet that is not current", [&] { OVRINDrawingSheet_var(other)->Update(); }, {there}},
             {"the command on the drawing", [&] { UpdateTheDrawing(); }, {here, there}},
             {"the document", [&] { OVRINDrawingDocument_var(document)->Update(); }, {here, there}},
         }) {
        close();
        addAnEdgeElsewhere();
        ++edges;
        // The part is out of the session at this point, so the drawing has to notice the change
        // while the part is closed.
        EXPECT_EQ(VQTDfuDSVToolbox::GetDrawingUpdateStatus(drawing), UpdateStatus::OutOfDate) << name;

        update();
        for (const VQTIView_var& view : updated) {
            EXPECT_EQ(ItemsOf(view), edges) << name;
            EXPECT_EQ(StatusOf(view), UpdateStatus::UpToDate) << name;
        }
    }
}

// The changes are made in turn on the same block and the document is updated after each one.
// Without that update the views would still be out of date from the change before, and the next
// status would prove nothing.
TEST_F(UpToDate, EveryChangeOfThePartsShapeMakesItsViewsOutOfDate)
{
    const VQTISheet_var other = AddSheet();
    const VQTIView_var here = AddGeneratedView(sheet, DrwViewType::Top);
    const VQTIView_var there = AddGeneratedView(other, DrwViewType::Top);
    for (const auto& [what, make, items] : ChangesOfTheBlock()) {
        make();
        for (const VQTIView_var& view : {here, there}) EXPECT_EQ(StatusOf(view), UpdateStatus::OutOfDate) << what;
        OVRINDrawingDocument_var(document)->Update();
        for (const VQTIView_var& view : {here, there}) {
            EXPECT_EQ(ItemsOf(view), items) << what;
            EXPECT_EQ(StatusOf(view), UpdateStatus::UpToDate) << what;
        }
    }
    // The counts alone cannot show the last change, as moving an edge keeps them at 8, so the
    // moved line itself is looked for.
    EXPECT_THAT(Painted(here).lines, testing::Contains(RunsBetween(0, 10, 100, 10)));
}

// Each change is taken back and made again, with an update after every step so that the next
// status starts from an up to date view. The redo comes last and leaves the change in place,
// because the counts of the following changes build on it.
TEST_F(UpToDate, AnUndoOrRedoOfAChangeOfThePartsShapeMakesItsViewsOutOfDate)
{
    const VQTIView_var view = AddGeneratedView(sheet, DrwViewType::Top);
    vqt::UndoLog& log = vqt::DocumentOf(Block())->GetUndoLog();
    for (const auto& [what, make, items] : ChangesOfTheBlock()) {
        // Starts a transaction of its own for this change, so that one undo takes back this change
        // and not an earlier one too. The log is that of the part's document, not of the drawing.
        log.NewTransaction();
        make();
        OVRINDrawingDocument_var(document)->Update();
        ASSERT_EQ(ItemsOf(view), items) << what;
        for (const auto& [step, again] : std::vector<std::pair<const char*, std::function<bool()>>>{
                 {"undone", [&] { return log.Undo(); }},
                 {"redone", [&] { return log.Redo(); }},
             }) {
            ASSERT_TRUE(again()) << what << ' ' << step;
            EXPECT_EQ(StatusOf(view), UpdateStatus::OutOfDate) << what << ' ' << step;
            OVRINDrawingDocument_var(document)->Update();
            EXPECT_EQ(StatusOf(view), UpdateStatus::UpToDate) << what << ' ' << step;
        }
        EXPECT_EQ(ItemsOf(view), items) << what;
    }
}

TEST_F(UpToDate, AnInvertedSectionIsOutOfDateAndANormalUpdateTurnsIt)
{
    const VQTIView_var front = AddGeneratedView();
    const VQTIView_var cut = AddGeneratedView(sheet, DrwViewType::Section);
    const auto section = vqt::CreateSectionCallout(front, cut, {{-10, 20}, {110, 20}}, "A");
    OVRINDrawingSheet_var(sheet)->ForceUpdate();
    const double facing = VQTIGenerSpec_var(cut)->GetProjectionPlane().GetNormal().z;

    VQTISection_var(section->GetDefinition())->Invert();
    EXPECT_EQ(StatusOf(cut), UpdateStatus::OutOfDate);
    // A plain update is used, not a forced one, so the view has to be drawn because its status
    // says so. The normal must then point the other way along z.
    OVRINDrawingSheet_var(sheet)->Update();
    EXPECT_DOUBLE_EQ(VQTIGenerSpec_var(cut)->GetProjectionPlane().GetNormal().z, -facing);
    EXPECT_EQ(StatusOf(cut), UpdateStatus::UpToDate);
}

// The views form a chain: the section is cut from the front view, `enlarged` is a detail of the
// section and `closer` a detail of that detail. Moving the section line and redrawing just the
// section must make both details stale, and one update of the sheet or of the drawing must bring
// them back.
TEST_F(UpToDate, AViewTakenFromAnotherFollowsTheChangeOfItsDefinition)
{
    const auto [front, cut, section] = AddCutFront();
    const VQTIView_var enlarged = AddGeneratedView(sheet, DrwViewType::Detail);
    const VQTIView_var closer = AddGeneratedView(sheet, DrwViewType::Detail);
    const auto detail = vqt::CreateDetailCallout(cut, enlarged, {vqt::Arc2D{{}, 10}}, "B");
    VQTIDftGenManager_var(enlarged)->ForceUpdate();
    vqt::CreateDetailCallout(enlarged, closer, {vqt::Arc2D{{}, 5}}, "C");
    VQTIDftGenManager_var(closer)->ForceUpdate();
    // The callout is told to refresh its picture before it is painted, since its colour depends on
    // the state of the view it defines. A detail callout paints its circle as an arc, so the first
    // arc carries the colour.
    const auto isRed = [&] {
        VQTDfsVisuEventsToolbox::DispatchModify(detail);
        return RecordingPainter(vqt::RepOf(detail)).arcs.at(0).pen.colour == vqt::kRed;
    };
    const auto profileOf = [](const VQTIView_var& view) {
        return vqt::ProfileRecordOf(*VQTIGenerSpec_var(view)).points;
    };
    ASSERT_FALSE(isRed());

    for (const auto& [update, name] : std::vector<std::pair<std::function<void()>, const char*>>{
             {[&] { OVRINDrawingSheet_var(sheet)->Update(); }, "the sheet"},
             {[&] { OVRINDrawingDocument_var(document)->Update(); }, "the drawing"},
         }) {
        // The line moves across by 10 and keeps its line of sight; the section follows it as its edition ends.
        const std::vector<VQTMathPoint> before = profileOf(cut);
        // The moves add up over the two passes: the line starts at y = 20, lies at 30 in the first
        // and at 40 in the second.
        VQTISketch_var(VQTIViewDefinition_var(section->GetDefinition())->GetProfileSketch())
            ->Transform(VQTMathTransformation2D::Translation({0, 10}));
        // Draws the section alone and leaves both details as they were, which is what makes them
        // out of date in the lines below.
        VQTIDftGenManager_var(cut)->ForceUpdate();
        EXPECT_EQ(StatusOf(enlarged), UpdateStatus::OutOfDate) << name;
        EXPECT_EQ(StatusOf(closer), UpdateStatus::OutOfDate) << name << ", two views down";
        EXPECT_TRUE(isRed()) << name;

        update();
        EXPECT_EQ(StatusOf(enlarged), UpdateStatus::UpToDate) << name;
        EXPECT_EQ(StatusOf(closer), UpdateStatus::UpToDate) << name;
        // Makes sure that the section really has a new profile; otherwise the comparison below
        // would also hold for a detail that was never drawn again.
        EXPECT_NE(profileOf(cut), before) << name;
        EXPECT_EQ(profileOf(enlarged), profileOf(cut)) << name;
        EXPECT_FALSE(isRed()) << name;
    }
}

TEST_F(UpToDate, CalloutsFollowTheViewThatTheyLieInWhenItTurnsAndAnUpdateMakesTheirViewsAsFresh)
{
    const auto [front, cut, sectionA] = AddCutFront();
    const VQTIView_var enlarged = AddGeneratedView(sheet, DrwViewType::Detail);
    const VQTIView_var deeper = AddGeneratedView(sheet, DrwViewType::Section);
    // The circle and the line are kept because the fresh callouts are later made from the very
    // same geometry, and any difference then comes from the update.
    const std::vector<vqt::Curve2D> circle{vqt::Arc2D{{20, 20}, 5}};
    const std::vector<VQTMathPoint2D> line{{-10, -30}, {110, -30}};
    const auto detailB = vqt::CreateDetailCallout(cut, enlarged, circle, "B");
    const auto sectionC = vqt::CreateSectionCallout(cut, deeper, line, "C");
    OVRINDrawingSheet_var(sheet)->ForceUpdate();

    // Looks at lines as well as arcs, because it is used for section callouts and detail callouts
    // alike.
    const auto isRed = [](const IUnknown* callout) {
        VQTDfsVisuEventsToolbox::DispatchModify(callout);
        const RecordingPainter painted(vqt::RepOf(callout));
        return std::ranges::any_of(painted.lines, [](const auto& each) { return each.pen.colour == vqt::kRed; }) ||
               std::ranges::any_of(painted.arcs, [](const auto& each) { return each.pen.colour == vqt::kRed; });
    };
    const auto pointsOf = [](const IUnknown* callout) {
        return VQTIViewDefinition_var(VQTIDrwCallout_var(callout)->GetDefinition())->GetProfilePoints();
    };
    const auto planeOf = [](const VQTIView* view) { return VQTIGenerSpec_var(view)->GetProjectionPlane(); };
    // Makes a second view of the same type with the same callout geometry in the view as it now
    // lies, draws it, and expects the updated view and callout to match it in definition points,
    // plane, number of lines and painted positions.
    const auto expectAsFresh = [&](const VQTIView_var& view, const IUnknown* callout, const auto& make,
                                   const std::string& what) {
        const VQTIView_var fresh = AddGeneratedView(sheet, view->GetViewType());
        const IUnknown* const freshCallout = make(fresh);
        VQTIDftGenManager_var(fresh)->ForceUpdate();
        EXPECT_TRUE(pointsOf(callout) == pointsOf(freshCallout)) << what;
        EXPECT_EQ(planeOf(view), planeOf(fresh)) << what;
        EXPECT_EQ(Painted(view).lines.size(), Painted(fresh).lines.size()) << what;
        // Arrows at the ends of the line and texts beside them, wherever the update has turned the view.
        const RecordingPainter painted(vqt::RepOf(callout));
        const RecordingPainter freshlyPainted(vqt::RepOf(freshCallout));
        ASSERT_EQ(painted.lines.size(), freshlyPainted.lines.size()) << what;
        for (std::size_t line = 0; line < painted.lines.size(); ++line) {
            const RecordingPainter::Line& drawn = painted.lines[line];
            // Within this loop `fresh` is a painted line and no longer the view, and `line` is an
            // index and no longer the list of points.
            const RecordingPainter::Line& fresh = freshlyPainted.lines[line];
            EXPECT_TRUE(std::ranges::equal(drawn.points, fresh.points, IsNear))
                << what << ": " << testing::PrintToString(drawn) << " where a fresh one paints "
                << testing::PrintToString(fresh);
        }
        ASSERT_EQ(painted.texts.size(), freshlyPainted.texts.size()) << what;
        for (std::size_t text = 0; text < painted.texts.size(); ++text) {
            EXPECT_TRUE(IsNear(painted.texts[text].anchor, freshlyPainted.texts[text].anchor))
                << what << ", text " << painted.texts[text].text;
        }
        // Takes the comparison view off the sheet, so that it plays no part in the next comparison
        // or in the sheet's update and status in the next turn.
        VQTDftModelToolbox::DeleteSpec(fresh);
    };

    // The second turn works on the drawing as the first one left it, with the section already
    // inverted.
    for (const auto& [turn, make] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"the section inverted", [&] { VQTISection_var(sectionA->GetDefinition())->Invert(); }},
             {"the front view given another line of sight",
              [&] { front->GetGenerSpec()->SetProjectionPlane(vqt::StandardViewPlane(DrwViewType::Bottom)); }},
         }) {
        const VQTMathPlane before = planeOf(cut);
        make();
        // One command has to bring the whole chain along: the section depends on the front view,
        // and the detail and the deeper section depend on the section.
        UpdateTheSheet(sheet);
        EXPECT_NE(planeOf(cut), before) << turn;
        EXPECT_EQ(VQTDfuDSVToolbox::GetSheetUpdateStatus(sheet), UpdateStatus::UpToDate) << turn;
        for (const VQTIView_var& each : {front, cut, enlarged, deeper})
            EXPECT_EQ(StatusOf(each), UpdateStatus::UpToDate) << turn << ", " << AliasOf(each);
        for (const auto& [name, callout] :
             std::vector<std::pair<const char*, const IUnknown*>>{{"A", sectionA}, {"B", detailB}, {"C", sectionC}})
            EXPECT_FALSE(isRed(callout)) << turn << ", " << name;
        expectAsFresh(
            enlarged, detailB, [&](VQTIView* fresh) { return vqt::CreateDetailCallout(cut, fresh, circle, "D").Get(); },
            std::string(turn) + ", the detail");
        expectAsFresh(
            deeper, sectionC, [&](VQTIView* fresh) { return vqt::CreateSectionCallout(cut, fresh, line, "E").Get(); },
            std::string(turn) + ", the section of the section");
    }
}

TEST_F(UpToDate, AViewTwoDownIsBroughtUpToDateByItsOwnUpdateWhileTheViewBetweenWaitsForItsOwn)
{
    const auto [front, cut, sectionA] = AddCutFront();
    const VQTIView_var enlarged = AddGeneratedView(sheet, DrwViewType::Detail);
    const VQTIView_var closer = AddGeneratedView(sheet, DrwViewType::Detail);
    vqt::CreateDetailCallout(cut, enlarged, {vqt::Arc2D{{20, 20}, 10}}, "B");
    vqt::CreateDetailCallout(enlarged, closer, {vqt::Arc2D{{20, 20}, 5}}, "C");
    OVRINDrawingSheet_var(sheet)->ForceUpdate();

    // The section turns at its update, and leaves detail B on its former plane until the detail is drawn again.
    VQTISection_var(sectionA->GetDefinition())->Invert();
    VQTIDftGenManager_var(cut)->Update();
    ASSERT_EQ(StatusOf(enlarged), UpdateStatus::OutOfDate);
    // Draws the detail of the detail while `enlarged` still lies on its former plane. It counts as
    // up to date afterwards, although the view it is taken from does not.
    VQTIDftGenManager_var(closer)->Update();
    EXPECT_EQ(StatusOf(closer), UpdateStatus::UpToDate);

    VQTIDftGenManager_var(enlarged)->Update();
    EXPECT_EQ(StatusOf(enlarged), UpdateStatus::UpToDate);
    // Drawing `enlarged` moved it to the turned plane, so the picture that `closer` took from it a
    // moment ago is stale again and needs a second update.
    EXPECT_EQ(StatusOf(closer), UpdateStatus::OutOfDate);
    VQTIDftGenManager_var(closer)->Update();
    EXPECT_EQ(StatusOf(closer), UpdateStatus::UpToDate);
}

} // namespace
