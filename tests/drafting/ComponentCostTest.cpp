#include "VQTDittoServices.h"
#include "model/Feature.h"
#include "support/DrawingTest.h"
#include "support/Timing.h"

#include <limits>

namespace {

/// What changes in a component costs what it changed, however many elements the component holds.
class ComponentCost : public DrawingTest {
protected:
    /// A component of `circles` circles on a detail sheet of its own, shown once in `view`, a view of a sheet of its
    /// own, where that is given.
    VQTISketch_var ComponentOf(int circles, VQTIView_var* view = nullptr)
    {
        const VQTI2DDetail_var part = AddDetail();
        const VQTIView_var shownIn = AddDrawnView(AddSheet());
        EXPECT_TRUE(part->Instantiate(shownIn));
        for (int count = 0; count < circles; ++count) VQTISketch_var(part)->AddGeometry(vqt::Arc2D{{}, 1.0 + count});
        if (view) *view = shownIn;
        return part;
    }

    /// A component, the view that shows it, and the last circle drawn in it.
    struct Shown {
        VQTISketch_var component;
        VQTIView_var view;
        VQTI2DWFGeometry_var last;
        /// What `prepare` made ready for the change, if anything.
        std::vector<VQTISpecObject_var> ready;
    };

    struct Work {
        const char* name;
        /// Changes something in a component, or on the sheet that shows it.
        std::function<void(Shown&)> change;
    };

    /// How many times longer `change`, followed by a circle drawn in the component, takes in a component of 20,000
    /// circles than in one of 2,000. The circle is measured against what was measured before the change.
    double GrowthAfter(const std::function<void(Shown&)>& change, const std::function<void(Shown&)>& prepare = {})
    {
        std::vector<std::pair<Shown, double>> sizes;
        for (const int circles : {2'000, 20'000}) {
            Shown shown;
            shown.component = ComponentOf(circles, &shown.view);
            shown.last = shown.component->AddGeometry(vqt::Arc2D{{}, 0.5});
            if (prepare) prepare(shown);
            sizes.emplace_back(shown, std::numeric_limits<double>::infinity());
        }
        // The sizes in turn, so that a busy spell of the machine cannot fall on one size only.
        for (int round = 0; round < 3; ++round) {
            for (auto& [shown, best] : sizes) {
                best = std::min(best, BestTime([&] {
                                    change(shown);
                                    shown.last = shown.component->AddGeometry(vqt::Arc2D{{}, 0.25});
                                    EXPECT_TRUE(shown.last);
                                }));
            }
        }
        return sizes[1].second / sizes[0].second;
    }
};

TEST_F(ComponentCost, AnElementDeletedRenamedOrMovedInCostsTheSameInAComponentTenTimesLarger)
{
    struct Work {
        const char* name;
        /// Changes the last circle drawn in the component, and draws another.
        std::function<void(const VQTISketch_var&, VQTI2DWFGeometry_var&)> step;
    };
    for (const auto& [name, step] : std::vector<Work>{
             {"deleted",
              [](const VQTISketch_var&in, VQTI2DWFGeometry_var&last) {
                  EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(last), S_OK);
                  last = in->AddGeometry(vqt::Arc2D{{}, 0.5});
              }},
             {"renamed",
              [](const VQTISketch_var&in, VQTI2DWFGeometry_var&last) {
                  VQTIAlias_var(last)->SetAlias("Renamed");
                  last = in->AddGeometry(vqt::Arc2D{{}, 0.5});
              }},
             {"moved in from the sheet",
              [this](const VQTISketch_var&in, VQTI2DWFGeometry_var&last) {
                  last = VQTISketch_var(sheet->GetMainView())->AddGeometry(vqt::Arc2D{{}, 0.5});
                  EXPECT_EQ(VQTISpecAttrAccess_var(in)->AppendSpecObject("SketchedGeometry", VQTISpecObject_var(last)),
                            S_OK);
              }},
         }) {
        struct Sized {
            VQTISketch_var component;
            VQTI2DWFGeometry_var last;
            double best = std::numeric_limits<double>::infinity();
        };
        std::vector<Sized> sizes;
        for (const int circles : {2'000, 20'000}) {
            const VQTISketch_var component = ComponentOf(circles);
            sizes.push_back({component, component->AddGeometry(vqt::Arc2D{{}, 0.5})});
        }
        // The sizes in turn, so that a busy spell of the machine cannot fall on one size only.
        for (int round = 0; round < 3; ++round) {
            for (Sized& sized : sizes)
                sized.best = std::min(sized.best, BestTime([&] { step(sized.component, sized.last); }));
        }
        for (const Sized& sized : sizes) EXPECT_TRUE(sized.last) << name;
        EXPECT_LT(sizes[1].best / sizes[0].best, 3) << name;
    }
}

TEST_F(ComponentCost, AChangeBesideWhatWasMeasuredCostsTheSameInAComponentTenTimesLarger)
{
    double offset = 0;
    for (const auto& [name, change] : std::vector<Work>{
             {"a circle drawn beside the instance",
              [](const Shown& shown) {
                  VQTISketch_var(shown.view)->AddGeometry(vqt::Arc2D{{}, 0.5});
              }},
             {"a circle drawn and deleted beside the instance",
              [](const Shown& shown) {
                  EXPECT_EQ(
                      VQTDftModelToolbox::DeleteSpec(VQTISketch_var(shown.view)->AddGeometry(vqt::Arc2D{{}, 0.5})),
                      S_OK);
              }},
             {"the view that shows it moved",
              [&offset](const Shown& shown) {
                  shown.view->GetMakeUp()->SetPosition({++offset, 0});
              }},
             {"a circle moved within the component",
              [](const Shown& shown) {
                  EXPECT_EQ(VQTISpecAttrAccess_var(shown.component)
                                ->AppendSpecObject("SketchedGeometry", VQTISpecObject_var(shown.last)),
                            S_OK);
              }},
         }) {
        EXPECT_LT(GrowthAfter(change), 3) << name;
    }
}

TEST_F(ComponentCost, AnInstanceDeletedFromAComponentCostsTheSameInAComponentTenTimesLarger)
{
    // A bolt, and a pair of bolts that nests one level deeper: deleting the only instance of the pair takes the
    // component's depth back.
    const VQTI2DDetail_var bolt = AddDetail();
    VQTISketch_var(bolt)->AddGeometry(vqt::Arc2D{{}, 1});
    const VQTI2DDetail_var pair = AddDetail();
    for (int count = 0; count < 2; ++count) ASSERT_TRUE(bolt->Instantiate(pair));
    for (const auto& [name, shown] : std::vector<std::pair<const char*, VQTI2DDetail_var>>{
             {"an instance of a bolt", bolt},
             {"an instance of a pair of bolts", pair},
         }) {
        const auto madeAndDeleted = [&](const Shown& in) {
            EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(shown->Instantiate(in.component)), S_OK);
        };
        EXPECT_LT(GrowthAfter(madeAndDeleted), 3) << name;
    }
    const auto madeRelinkedAndDeleted = [&](const Shown& in) {
        const VQTI2DDitto_var made = bolt->Instantiate(in.component);
        EXPECT_EQ(made->SetDetail(pair), S_OK);
        EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(made), S_OK);
    };
    EXPECT_LT(GrowthAfter(madeRelinkedAndDeleted), 3) << "an instance given another component";

    // An instance in the component with copies of its own of every circle of what it shows, more than are timed, one
    // deleted at each step.
    const auto withOwnCopies = [this](Shown& in) {
        const VQTI2DDetail_var plate = AddDetail();
        std::vector<VQTISpecObject_var> circles;
        for (int count = 0; count < 400; ++count)
            circles.emplace_back(VQTISketch_var(plate)->AddGeometry(vqt::Arc2D{{}, 1.0 + count}));
        const VQTI2DDitto_var instance = plate->Instantiate(in.component);
        for (const VQTISpecObject_var& circle : circles) EXPECT_EQ(VQTDittoServices::BecomeModifiable(circle, 1), S_OK);
        for (const vqt::Feature* own : vqt::Ref<vqt::Feature>(instance)->GetChildren(vqt::kOwnElements))
            in.ready.emplace_back(own);
    };
    const auto ownCopyDeleted = [](Shown& in) {
        if (in.ready.empty()) return ADD_FAILURE();
        EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(in.ready.back()), S_OK);
        in.ready.pop_back();
    };
    EXPECT_LT(GrowthAfter(ownCopyDeleted, withOwnCopies), 3) << "an own copy of an instance in the component";
}

TEST_F(ComponentCost, ElementsMovedOneByOneIntoAComponentCostTheSameEachHoweverManyLeaveTheirView)
{
    // In the order drawn, so that each leaves the front of what is left in its view.
    constexpr int kSamples = 3;
    const std::vector<int> sizes{2'000, 20'000};
    std::vector<double> each(sizes.size(), std::numeric_limits<double>::infinity());
    for (int sample = 0; sample < kSamples; ++sample) {
        for (std::size_t size = 0; size < sizes.size(); ++size) {
            const VQTISpecAttrAccess_var into = ComponentOf(0);
            const VQTISketch_var from = AddDrawnView(AddSheet());
            std::vector<VQTISpecObject_var> circles;
            for (int count = 0; count < sizes[size]; ++count)
                circles.emplace_back(from->AddGeometry(vqt::Arc2D{{}, 1.0 + count}));

            const double start = ThreadSeconds();
            for (const VQTISpecObject_var& circle : circles)
                ASSERT_EQ(into->AppendSpecObject("SketchedGeometry", circle), S_OK);
            const double seconds = ThreadSeconds() - start;
            each[size] = std::min(each[size], seconds / sizes[size]);

            EXPECT_THAT(VQTISketch_var(into)->GetComponents(VQTI2DWFGeometry::ClassId()), testing::SizeIs(sizes[size]));
            EXPECT_THAT(from->GetComponents(VQTI2DWFGeometry::ClassId()), testing::IsEmpty());
        }
    }
    EXPECT_LT(each[1] / each[0], 2);
}

TEST_F(ComponentCost, EachNewComponentIsFilledAtTheCostOfTheFirst)
{
    // As many on one detail sheet as a user would put there, each given its instances as soon as it is made.
    constexpr int kComponents = 60;
    constexpr int kInstances = 100;
    const VQTI2DDetail_var bolt = AddDetail();
    VQTISketch_var(bolt)->AddGeometry(vqt::Arc2D{{}, 1});
    const VQTISheet_var details = AddSheet(SheetKind::Detail);
    std::vector<double> times;
    for (int made = 0; made < kComponents; ++made) {
        const double start = ThreadSeconds();
        const VQTI2DDetail_var filled = AddDetail(details);
        for (int count = 0; count < kInstances; ++count) ASSERT_TRUE(bolt->Instantiate(filled));
        times.push_back(ThreadSeconds() - start);
    }
    // The quickest few of the first and of the last, which keeps a busy spell of the machine out of the figure.
    const auto quickest = [](std::vector<double> some) {
        std::ranges::sort(some);
        return some[0] + some[1] + some[2];
    };
    const double first = quickest({times.begin(), times.begin() + 5});
    const double last = quickest({times.end() - 5, times.end()});
    EXPECT_LT(last / first, 2);
}

} // namespace
