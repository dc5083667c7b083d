/*
 * Compares the cost of status queries and updates on two sheets that are already up to date, one
 * showing a part with ten times the edges of the other. `SheetOfPart` builds such a sheet, and the
 * test times four kinds of work on both and limits the ratio.
 */
#include "drafting/automation/Sheet.h"
#include "support/EditorTest.h"
#include "support/Timing.h"

namespace {

/// What it costs to learn that nothing is to be done follows what changed, not the size of the parts.
class StatusCost : public EditorTest {
protected:
    static constexpr int kViews = 10;

    /// A new sheet of up-to-date views of one part whose edges are scattered segments.
    VQTISheet_var SheetOfPart(int edges)
    {
        const VQTIPrtPart_var part = vqt::NewPart("Scattered" + std::to_string(edges));
        for (int edge = 0; edge < edges; ++edge) {
            // Lays the segments out in rows of 400, half a unit wide so that none touch. Edge 1234
            // starts at (34, 3).
            const double x = edge % 400;
            const double y = edge / 400;
            part->GetMainBody()->AddEdge(vqt::Segment3D{{x, y, 0}, {x + 0.5, y + 0.5, 1}});
        }
        const VQTISheet_var added = AddSheet();
        for (int view = 0; view < kViews; ++view) {
            const VQTIView_var generated =
                vqt::AddGeneratedView(added, part, DrwViewType::Front, vqt::StandardViewPlane(DrwViewType::Front), {});
            EXPECT_EQ(VQTIDftGenManager_var(generated)->Update(), S_OK);
        }
        // The timings are about having nothing to do, so the sheet must be up to date beforehand.
        EXPECT_EQ(VQTDfuDSVToolbox::GetSheetUpdateStatus(added), UpdateStatus::UpToDate);
        return added;
    }
};

TEST_F(StatusCost, StaysTheSameForAPartTenTimesLarger)
{
    const VQTISheet_var small = SheetOfPart(1'000);
    const VQTISheet_var large = SheetOfPart(10'000);
    struct Work {
        const char* name;
        std::function<void(VQTISheet*)> run;
    };
    for (const auto& [name, run] : std::vector<Work>{
             {"the sheet's status", [](VQTISheet* of) { VQTDfuDSVToolbox::GetSheetUpdateStatus(of); }},
             {"the sheet's update", [](VQTISheet* of) { OVRINDrawingSheet_var(of)->Update(); }},
             {"each view's update",
              [](VQTISheet* of) {
                  for (const VQTIDftGenManager_var view : of->GetViewList()) {
                      // A view that does not offer the manager gives null here and is passed over.
                      if (view) view->Update();
                  }
              }},
             {"the update command",
              [&](VQTISheet* of) {
                  Select({of});
                  Start("VQTDrwUpdateSelectionHdr");
                  // Lets the started command run within the timed call.
                  vqt::Idle();
              }},
         }) {
        const double ratio = BestTime([&] { run(large); }) / BestTime([&] { run(small); });
        // Work in proportion to the edges would give a ratio near 10. A limit of 3 leaves room for
        // noise in the timings.
        EXPECT_LT(ratio, 3) << name;
    }
}

} // namespace
