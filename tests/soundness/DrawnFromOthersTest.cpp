/*
 * Changes elements that other elements draw from, and compares what the sheet paints with what it
 * paints after a save and a reopening. The fixture saves the populated drawing once, and each
 * round starts by opening that file again, so that no change carries over. The first test crosses
 * sources, roads and follow-ups; the second follows the constraints on one line through a cut, its
 * undo and its redo.
 */
#include "PopulatedDrawing.h"
#include "automation/Application.h"
#include "drafting/AreaFill.h"
#include "drafting/BrokenView.h"
#include "drafting/CalloutKinds.h"
#include "frame/UndoEngine.h"
#include "sketcher/Constraint.h"
#include "visualisation/Visu.h"

namespace {

/// What other elements draw from an element follows it, whatever the road: the sheet paints the same before a save as
/// after the drawing has been opened again.
class DrawnFromOthers : public PopulatedDrawing {
protected:
    DrawnFromOthers() { EXPECT_EQ(session.SaveAs(*document, original_), S_OK); }

    /// What the sheet paints once the drawing has been saved and opened again. The fixture then stands for what was
    /// opened.
    std::vector<std::string> PaintedAfterReopening()
    {
        // A path other than `original_`, which has to keep the unchanged drawing for the next
        // StartAgain.
        const std::filesystem::path file = TemporaryPath("Reopened.VQTDrawing");
        EXPECT_EQ(session.SaveAs(*document, file), S_OK);
        CloseDrawings();
        EXPECT_TRUE(Open(file));
        return Painted();
    }

    // Drops the changed drawing without saving it. The sheet is painted once here for its effect
    // alone, so that the change that follows meets a sheet already shown.
    void StartAgain()
    {
        CloseDrawings();
        ASSERT_TRUE(Open(original_));
        Painted();
    }

    // Filters a fresh list of the features and keeps their order. Callers that index it with at()
    // get an exception when the drawing has too few of the type.
    std::vector<vqt::Ref<vqt::Feature>> OfType(std::string_view type) const
    {
        std::vector<vqt::Ref<vqt::Feature>> found = Features();
        std::erase_if(found, [&](const vqt::Ref<vqt::Feature>& feature) { return !feature->IsAKindOf(type); });
        return found;
    }

    /// The leader of the text of the second detail callout, which lies in the view from the top.
    vqt::Ref<vqt::Feature> LeaderOfDetail() const
    {
        // at(1) is the second callout, since a std::vector counts from 0, while the model's own
        // lists are indexed from 1.
        const VQTIDrwCallout_var callout = OfType(vqt::kDetailCalloutType).at(1);
        return VQTIDrwEltWithLeader_var(callout->GetFirstText())->GetLeader(1);
    }

    const std::filesystem::path original_ = TemporaryPath("Original.VQTDrawing");
};

TEST_F(DrawnFromOthers, TheSheetPaintsWhatItPaintsOnceSavedAndOpenedAgainWhateverRoadChangedAnElementDrawnFrom)
{
    using Elements = VQTListValVQTBaseUnknown_var;
    const auto profileOf = [this](std::string_view type) {
        const VQTIDrwCallout_var callout = OfType(type).at(0);
        return VQTIViewDefinition_var(callout->GetDefinition())->GetProfileSketch();
    };
    // The elements are looked up by a function, not stored, because StartAgain closes the drawing
    // in which an earlier lookup found them.
    struct Source {
        const char* what;
        std::function<Elements()> elements;
    };
    const std::vector<Source> sources{
        {"a line of a section's profile",
         [&] { return Elements{profileOf(vqt::kSectionCalloutType)->GetComponents<VQTI2DLine>()[1]}; }},
        {"a line of a projection's profile",
         [&] { return Elements{profileOf(vqt::kProjectionCalloutType)->GetComponents<VQTI2DLine>()[1]}; }},
        {"a curve of a detail's profile",
         [&] { return Elements{profileOf(vqt::kDetailCalloutType)->GetComponents<IDMCurve2D>()[1]}; }},
        {"a line of a break",
         [&] {
             const VQTIDrwCallout_var callout = OfType(vqt::kBreakCalloutType).at(0);
             return Elements{VQTIDrwBrokenLines_var(callout->GetDefinition())->GetCurves()[0][1]};
         }},
        {"a fill's pattern", [&] { return Elements{VQTIDrawShape_var(OfType("DrwAreaFill").at(0))->GetPattern()}; }},
        {"a line that constraints tie and dimensions measure",
         [&] { return Elements{VQTISketch_var(OfType("View").back())->GetComponents<VQTI2DLine>()[1]}; }},
        {"a polyline that a group fixes with a line",
         [&] {
             const VQTI2DFixTogether_var group = OfType(vqt::kFixTogetherType).at(0);
             return Elements{group->GetElements()[2]};
         }},
        {"a dimension's line", [&] { return Elements{OfType("DrwDimLineLinear").at(0)}; }},
        {"the leader of a detail's text", [&] { return Elements{LeaderOfDetail()}; }},
        {"a circle of a component that instances show",
         [&] {
             for (const VQTI2DDetail_var component : OfType(vqt::kDetailType)) {
                 const auto circles = VQTISketch_var(component)->GetComponents<IDMCircle2D>();
                 if (!circles.IsEmpty()) return Elements{circles[1]};
             }
             // Reached when no component holds a circle: the road then gets an empty list.
             return Elements{};
         }},
        {"an edge of a broken view",
         [&] {
             // The broken view is found as the father of its break callout, and the edge among the
             // items of that view's result.
             const VQTIView_var broken = VQTISpecObject_var(OfType(vqt::kBreakCalloutType).at(0))->GetFather();
             return Elements{VQTIHlrView_var(VQTIDrwResult_var(broken)->GetResult())->GetDrawItems()[1]};
         }},
        {"a circle that a fill rests on",
         [&] {
             for (const VQTIDrwAreaFill_var fill : OfType("DrwAreaFill")) {
                 if (!fill->IsIsolated()) return Elements{fill->GetSupportGeometry()[1]};
             }
             return Elements{};
         }},
    };
    struct Road {
        const char* name;
        std::function<void(const Elements&)> take;
    };
    const std::vector<Road> roads{
        {"cut", [&](const Elements& elements) { Select(elements), Start("Cut"); }},
        {"deleted", [&](const Elements& elements) { Select(elements), Start("Delete"); }},
        {"cut by a script",
         [&](const Elements& elements) {
             // The script is given no elements: it cuts the active document's selection, so they
             // have to be selected first. Only this road checks the result of its cut.
             Select(elements);
             OVRINDocument_var active;
             OVRINSelection_var selection;
             ASSERT_EQ(vqt::TheApplication()->get_ActiveDocument(active), S_OK);
             ASSERT_EQ(active->get_Selection(selection), S_OK);
             EXPECT_EQ(selection->Cut(), S_OK);
         }},
        {"duplicated", [&](const Elements& elements) { Select(elements), StartClass("VQTDuiDuplicateCmd"); }},
        {"moved",
         [](const Elements& elements) {
             // Writes the geometry directly, with no selection or command. A point at (1, 2) goes
             // to (4, 6); elements that are not such geometry are passed over.
             for (VQTI2DWFGeometry* geometry : vqt::Select<VQTI2DWFGeometry>(elements)) {
                 geometry->SetGeometry(
                     vqt::Transformed(geometry->GetGeometry(), VQTMathTransformation2D::Translation({3, 4})));
             }
         }},
    };
    // Each name ends the failure message, as in "a line of a break deleted, then undone".
    const std::vector<std::pair<const char*, std::function<void()>>> afterwards{
        {"", [] {}},
        {", then undone", [&] { editor->GetNoEngine()->Undo(); }},
        {", undone and redone",
         [&] {
             editor->GetNoEngine()->Undo();
             // Painted while undone, so that the redo starts from a sheet that has shown the
             // undone state.
             Painted();
             editor->GetNoEngine()->Redo();
         }},
    };

    // 12 sources, 5 roads and 3 follow-ups make 180 rounds, each on a newly opened drawing.
    for (const auto& [what, elements] : sources) {
        for (const auto& [road, take] : roads) {
            for (const auto& [then, follow] : afterwards) {
                StartAgain();
                // The elements are looked up only now, in the drawing that StartAgain has just
                // opened.
                take(elements());
                vqt::Idle();
                // The sheet is painted between the steps, as a screen would show them.
                Painted();
                follow();
                // Kept before the comparison, because PaintedAfterReopening closes the drawing
                // that was changed.
                const std::vector<std::string> before = Painted();
                EXPECT_EQ(Differences(before, PaintedAfterReopening()), "") << what << ' ' << road << then;
                // Clears what a road may have left on the screen before the next round.
                DismissMessages();
            }
        }
    }
}

TEST_F(DrawnFromOthers, AConstraintGoesWithTheGeometryThatItTiesAndComesBackWithItsUndo)
{
    for (const std::string_view header : {"Cut", "Delete"}) {
        StartAgain();
        const VQTBaseUnknown_var line = VQTISketch_var(OfType("View").back())->GetComponents<VQTI2DLine>()[1];
        // Both lists are filled before the cut and kept throughout, so that the same constraints
        // can be asked after the cut, the undo and the redo.
        std::vector<VQTISpecObject_var> tying;
        std::vector<VQTISpecObject_var> others;
        for (const VQTICst* constraint : vqt::Select<VQTICst>(Features())) {
            // A constraint ties the line if the line is any of its elements 1 to 3; one match is
            // enough.
            const bool ties = std::ranges::any_of(std::array{1, 2, 3},
                                                  [&](int number) { return constraint->GetElement(number) == line; });
            (ties ? tying : others).emplace_back(constraint);
        }
        // Fixes the split that the counts below rely on: 4 constraints have to go and come back,
        // and 2 have to stay. Without it, a change to the populated drawing could leave nothing to
        // check.
        ASSERT_EQ(tying.size(), 4U);
        ASSERT_EQ(others.size(), 2U);
        // Counts the constraints that answer IsNull, which is how a removed feature shows through
        // a reference still held to it.
        const auto removed = [](const std::vector<VQTISpecObject_var>& constraints) {
            return std::ranges::count_if(constraints, [](const VQTISpecObject_var& each) { return each->IsNull(); });
        };

        Select({line});
        Start(header);
        vqt::Idle();
        EXPECT_EQ(removed(tying), 4) << header;
        EXPECT_EQ(removed(others), 0) << header;
        editor->GetNoEngine()->Undo();
        EXPECT_EQ(removed(tying), 0) << header << ", undone";
        editor->GetNoEngine()->Redo();
        EXPECT_EQ(removed(tying), 4) << header << ", redone";
        EXPECT_EQ(removed(others), 0) << header << ", redone";
    }
}

} // namespace
