/*
 * Runs the same work on a small and a large holder of views, sheets, texts, dimensions or
 * components, and fails when the large one takes too many times as long. Such a test supplies a
 * function that builds content for a count and returns the work as a closure, so building stays
 * outside the timing. The other tests take no times: they check that names, lookups and alignments
 * still come out right after renames, removals, undo and moves, where an answer remembered from
 * before the change would be wrong.
 */
#include "AutomationTest.h"
#include "drafting/ViewPositioning.h"
#include "drafting/automation/Component.h"
#include "drafting/automation/Dimension.h"
#include "model/Feature.h"
#include "model/Undo.h"
#include "support/Timing.h"

namespace {

using enum DrwViewType;

/// What each of many items costs, added, placed or read, follows the work on that item and not how many others of its
/// kind the drawing holds. Each ratio compares two sizes timed in one run.
class CostPerItem : public DrawingTest {
protected:
    // Ten times apart, so that work which passes all the other items comes out near a ratio of 10
    // and work of constant cost near 1. The limit of 3 used below lies between the two and leaves
    // room for noise.
    static constexpr int kFew = 100;
    static constexpr int kMany = 1'000;
    /// The items read in each call.
    static constexpr int kBatch = 20;

    /// Makes a holder of that many items, and gives the work to be timed on it.
    using Holding = std::function<std::function<void()>(int)>;
    // `kind` goes into the failure message, so that a ratio over the limit tells which collection
    // it belongs to.
    struct Case {
        const char* kind;
        Holding holding;
    };

    /// How much longer the work takes on what `holding(kMany)` made than on what `holding(kFew)` made.
    static double Growth(const Holding& holding)
    {
        // Both holders are built before either is timed, so no timing includes building, and both
        // timings run with the same content loaded.
        const std::function<void()> few = holding(kFew);
        const std::function<void()> many = holding(kMany);
        return BestTime(many) / BestTime(few);
    }

    // The counter is raised before it is used, so the first document is Holder2.VQTDrawing and
    // each later call in a test gets a name of its own.
    VQTIDrawing_var NewDrawing()
    {
        const VQTDocument_var made = session.New("VQTDrawing", "Holder" + std::to_string(++drawings_) + ".VQTDrawing");
        return vqt::DrawingOf(made);
    }

    // The factory comes from the container that the drawing itself lives in, so the sheet is made
    // beside the drawing it will belong to. Creating it does not yet put it into the drawing;
    // AddSheet does.
    static VQTISheet_var AddSheetTo(const VQTIDrawing_var& to)
    {
        const VQTISheet_var added = VQTIDrwFactory_var(VQTISpecObject_var(to)->GetFeatContainer())->CreateSheet();
        EXPECT_EQ(to->AddSheet(added, SheetKind::Ordinary), S_OK);
        return added;
    }

    static OVRINDrawingText_var AddText(const OVRINDrawingTexts_var& to)
    {
        return Ask<OVRINDrawingText_var>(to, &OVRINDrawingTexts::Add, "Note", 10, 20);
    }

    // The callers pass the same circle for every radius, so a larger count adds dimensions and no
    // further geometry.
    static OVRINDrawingDimension_var AddRadius(const OVRINDrawingDimensions_var& to, const VQTI2DWFGeometry_var& circle)
    {
        constexpr int kRadius = 5;
        constexpr int kAuto = 3;
        return Ask<OVRINDrawingDimension_var>(to, &OVRINDrawingDimensions::Add, kRadius, SAFEARRAY{circle}, SAFEARRAY{},
                                              kAuto);
    }

    /// Reads the first items of a collection by their numbers.
    template <class Item, class Items>
    static std::function<void()> ReadingFirst(const vqt::Ref<Items>& items)
    {
        // The closure copies the reference, because it runs after the function that built the
        // collection has returned. Numbers run from 1 to 20, and both sizes hold more than that,
        // so both do the same count of successful reads.
        return [items] {
            Item item;
            for (int number = 1; number <= kBatch; ++number) EXPECT_EQ(items->Item(number, item), S_OK);
        };
    }

    /// Finds the last items of a collection by their names, which a search from the first passes all the others to
    /// find.
    template <class Item, class Items>
    static std::function<void()> FindingLast(const vqt::Ref<Items>& items)
    {
        // The names are read once, here, so that the closure times nothing but the lookups. With a
        // count of 100 the numbers are 81 to 100, with 1000 they are 981 to 1000. The count must
        // be at least kBatch, or the first number would fall below 1.
        const int count = GET(items, Count);
        std::vector<VARIANT> names;
        for (int number = count - kBatch + 1; number <= count; ++number)
            names.emplace_back(GET(Ask<Item>(items, &Items::Item, number), Name));
        return [items, names] {
            Item item;
            for (const VARIANT& name : names) EXPECT_EQ(items->Item(name, item), S_OK);
        };
    }

    /// The dimensions of a new view, which holds `count` radii of one circle.
    OVRINDrawingDimensions_var DimensionsOfAView(int count)
    {
        const VQTISketch_var view = AddDrawnView();
        const VQTI2DWFGeometry_var circle = view->AddGeometry(vqt::Arc2D{{30, 40}, 4});
        const OVRINDrawingDimensions_var dimensions = view;
        for (int added = 0; added < count; ++added) AddRadius(dimensions, circle);
        return dimensions;
    }

    /// The components of a new view, which holds `count` instances.
    OVRINDrawingComponents_var ComponentsOfAView(int count)
    {
        const OVRINDrawingView_var detail = AddDetail();
        // The instances go into a second view and all refer to the one detail, so the count
        // changes the number of instances and nothing else.
        const OVRINDrawingComponents_var components = GET(OVRINDrawingView_var(AddDrawnView()), Components);
        for (int added = 0; added < count; ++added)
            Ask<OVRINDrawingComponent_var>(components, &OVRINDrawingComponents::Add, detail.Get(), added, 0);
        return components;
    }

    /// A sheet of `count` views, every second one aligned with the one before it.
    VQTISheet_var SheetOfViews(int count)
    {
        const VQTISheet_var added = AddSheet();
        // The parameter is the loop counter and is lowered before the body runs: a count of 4
        // shows the body 3, 2, 1 and 0.
        for (VQTIView_var last; count-- > 0;) {
            const VQTIView_var view = AddDrawnView(added, Auxiliary);
            // With a count of 4 the second view is linked to the first and the fourth to the
            // third. These are pairs and never a longer chain, since two views in a row are not
            // both linked. `last` is null for the first view, which matters when the count is odd
            // and that view has an even counter.
            if (last && count % 2 == 0) {
                view->SetReferenceView(last);
                VQTIDbiViewPositioningLink_var(view)->Link();
            }
            last = view;
        }
        return added;
    }

    /// A front view, and a chain of left views each aligned with the one before it, 10 mm further to the right.
    vqt::List<VQTIView_var> AddLeftChain(const VQTISheet_var& on, int length)
    {
        // The list counts from 1: chain[1] is the front view and chain[length + 1] the last left
        // view, so a length of 3 gives four views.
        vqt::List<VQTIView_var> chain{AddDrawnView(on, Front)};
        while (length-- > 0) {
            const VQTIView_var next = AddDrawnView(on, Left);
            next->SetReferenceView(chain[chain.Size()]);
            // The place is taken from the view before, which therefore has to be in its final
            // place already. Setting the reference does not align the view; that takes the Link
            // call below.
            next->GetMakeUp()->SetPosition(chain[chain.Size()]->GetMakeUp()->GetPosition() + VQTMathVector2D{10, 0});
            EXPECT_EQ(VQTIDbiViewPositioningLink_var(next)->Link(), S_OK);
            chain.Append(next);
        }
        return chain;
    }

private:
    // Each test has a fixture object of its own, so the count starts again with every test.
    int drawings_ = 1;
};

// The timed work adds an item and leaves it there, so a holder grows a little while it is being
// timed. That is small against the tenfold difference between the two sizes.
TEST_F(CostPerItem, NamingANewViewSheetOrTextCostsTheSameWhateverItsHolderHolds)
{
    for (const auto& [kind, holding] : std::vector<Case>{
             {"views of a sheet",
              [&](int count) {
                  const VQTISheet_var on = AddSheet();
                  for (int view = 0; view < count; ++view) AddDrawnView(on);
                  // `on` is copied into the closure because the local is gone when the work is
                  // run. `this` may be held as it is, since the timing ends within the test.
                  return [this, on] { AddDrawnView(on); };
              }},
             {"sheets of a drawing",
              [&](int count) {
                  const VQTIDrawing_var of = NewDrawing();
                  for (int added = 0; added < count; ++added) AddSheetTo(of);
                  return [of] { AddSheetTo(of); };
              }},
             {"texts of a view, by script",
              [&](int count) {
                  const OVRINDrawingTexts_var texts = GET(OVRINDrawingView_var(AddDrawnView()), Texts);
                  for (int text = 0; text < count; ++text) AddText(texts);
                  return [texts] { AddText(texts); };
              }},
         }) {
        EXPECT_LT(Growth(holding), 3) << kind;
    }
}

// The first view has no number and the next ones have .1, .2 and so on. A name given up by a
// rename, a removal, an undo or a move to another sheet has to become free again at once.
TEST_F(CostPerItem, ANewNameTakesTheLowestNumberThatNoSiblingHasThroughRenamesRemovalsAndUndo)
{
    const VQTISheet_var on = AddSheet();
    const auto add = [&] { return AddDrawnView(on); };
    const auto feature = [](const IUnknown* object) { return vqt::As<vqt::Feature>(object); };
    EXPECT_EQ(AliasOf(add()), "Front view");
    const VQTIView_var first = add();
    const VQTIView_var second = add();
    EXPECT_EQ(AliasOf(first), "Front view.1");
    EXPECT_EQ(AliasOf(second), "Front view.2");

    // The rename frees .1. The next view takes .1 and is then renamed to .4, which frees .1 once
    // more, so the views after it get .1, .3 and .5, passing over .2 and .4.
    VQTIAlias_var(first)->SetAlias("Elevation");
    VQTIAlias_var(add())->SetAlias("Front view.4");
    EXPECT_EQ(AliasOf(add()), "Front view.1");
    const VQTIView_var third = add();
    EXPECT_EQ(AliasOf(third), "Front view.3");
    EXPECT_EQ(AliasOf(add()), "Front view.5");

    // Now .1 to .5 are taken, and the removal opens a gap at .2 that the next view has to fill.
    feature(second)->Remove();
    EXPECT_EQ(AliasOf(add()), "Front view.2");

    // The new transaction limits the undo to the two changes that follow: the added view .6 and
    // the rename of `first` to .7. Undoing them has to free both numbers, as the next two views
    // show.
    document->GetUndoLog().NewTransaction();
    const VQTIView_var undone = add();
    EXPECT_EQ(AliasOf(undone), "Front view.6");
    VQTIAlias_var(first)->SetAlias("Front view.7");
    ASSERT_TRUE(document->GetUndoLog().Undo());
    EXPECT_EQ(AliasOf(first), "Elevation");
    EXPECT_EQ(AliasOf(add()), "Front view.6");
    EXPECT_EQ(AliasOf(add()), "Front view.7");

    // A view that moves to another sheet takes its name along.
    const VQTISheet_var other = AddSheet();
    ASSERT_EQ(feature(other)->AppendChild(vqt::ChildAttribute{"Views"}, *feature(third)), S_OK);
    // The sheet that the view has left can use .3 again, while the other sheet has to pass over
    // it: its own new views are unnumbered, .1, .2 and .4.
    EXPECT_EQ(AliasOf(add()), "Front view.3");
    EXPECT_EQ(AliasOf(AddDrawnView(other)), "Front view");
    EXPECT_EQ(AliasOf(AddDrawnView(other)), "Front view.1");
    EXPECT_EQ(AliasOf(AddDrawnView(other)), "Front view.2");
    EXPECT_EQ(AliasOf(AddDrawnView(other)), "Front view.4");

    // Texts are numbered from 1 with no unnumbered first one. The second text gives up Text.2 when
    // it becomes Label, so the third takes that number.
    const OVRINDrawingTexts_var texts = GET(OVRINDrawingView_var(first), Texts);
    EXPECT_EQ(GET(AddText(texts), Name), "Text.1");
    const OVRINDrawingText_var renamed = AddText(texts);
    EXPECT_EQ(renamed->put_Name("Label"), S_OK);
    EXPECT_EQ(GET(AddText(texts), Name), "Text.2");
}

// Every call reads the same 20 low numbers, so a larger time for the larger holder can come only
// from work on the items that were not asked for.
TEST_F(CostPerItem, ReadingAnItemByItsNumberCostsTheSameWhateverTheCount)
{
    for (const auto& [kind, holding] : std::vector<Case>{
             {"Views",
              [&](int count) {
                  return ReadingFirst<OVRINDrawingView_var>(OVRINDrawingViews_var(SheetOfViews(count)));
              }},
             {"Sheets",
              [&](int count) {
                  const VQTIDrawing_var of = NewDrawing();
                  // Starting at 1 adds one sheet fewer than `count`. For kFew that is 99, still
                  // well above the 20 that are read.
                  for (int added = 1; added < count; ++added) AddSheetTo(of);
                  return ReadingFirst<OVRINDrawingSheet_var>(OVRINDrawingSheets_var(of));
              }},
             {"Texts",
              [&](int count) {
                  const OVRINDrawingTexts_var texts = GET(OVRINDrawingView_var(AddDrawnView()), Texts);
                  for (int text = 0; text < count; ++text) AddText(texts);
                  return ReadingFirst<OVRINDrawingText_var>(texts);
              }},
             {"Dimensions",
              [&](int count) { return ReadingFirst<OVRINDrawingDimension_var>(DimensionsOfAView(count)); }},
             {"Components",
              [&](int count) { return ReadingFirst<OVRINDrawingComponent_var>(ComponentsOfAView(count)); }},
         }) {
        EXPECT_LT(Growth(holding), 3) << kind;
    }
}

// The names looked up are the last 20. A walk from the first item would pass 80 others of 100, but
// 980 others of 1000, before it came to them.
TEST_F(CostPerItem, FindingAnItemByItsNameCostsTheSameWhateverTheCount)
{
    for (const auto& [kind, holding] : std::vector<Case>{
             {"Views",
              [&](int count) { return FindingLast<OVRINDrawingView_var>(OVRINDrawingViews_var(SheetOfViews(count))); }},
             {"Dimensions",
              [&](int count) { return FindingLast<OVRINDrawingDimension_var>(DimensionsOfAView(count)); }},
             {"Components",
              [&](int count) { return FindingLast<OVRINDrawingComponent_var>(ComponentsOfAView(count)); }},
         }) {
        EXPECT_LT(Growth(holding), 3) << kind;
    }
}

// Lookups and changes alternate on purpose. Each change follows a lookup, so a list or a name
// table kept from that lookup and not renewed would give a wrong item at the next one.
TEST_F(CostPerItem, AnItemByItsNumberIsTheOneThereAfterEachChange)
{
    const OVRINDrawingViews_var views = sheet;
    const auto item = [&](const VARIANT& index) {
        return Ask<OVRINDrawingView_var>(views, &OVRINDrawingViews::Item, index);
    };
    const auto count = [&] { return GET(views, Count); };
    const VQTIView_var added = AddDrawnView();
    EXPECT_EQ(item(count()), OVRINDrawingView_var(added));
    const VQTIView_var next = AddDrawnView();
    EXPECT_EQ(item(count()), OVRINDrawingView_var(next));
    // Removing the last view gives its number back, so the new last number leads to the view added
    // before it.
    EXPECT_EQ(views->Remove(count()), S_OK);
    EXPECT_EQ(item(count()), OVRINDrawingView_var(added));
    VQTIAlias_var(added)->SetAlias("Renamed");
    EXPECT_EQ(item("Renamed"), OVRINDrawingView_var(added));
    // Of two of one name, the first; then the other, once the first is named otherwise or undone.
    const VQTIView_var namesake = AddDrawnView();
    VQTIAlias_var(namesake)->SetAlias("Renamed");
    EXPECT_EQ(item("Renamed"), OVRINDrawingView_var(added));
    VQTIAlias_var(added)->SetAlias("Other");
    EXPECT_EQ(item("Renamed"), OVRINDrawingView_var(namesake));
    EXPECT_EQ(item("Other"), OVRINDrawingView_var(added));
    OVRINDrawingView_var none;
    // The result code itself is checked here, so the call goes straight to Item instead of through
    // the `item` helper.
    EXPECT_EQ(views->Item("Nothing of that name", none), E_FAIL);

    const VQTISketch_var drawn = added;
    const VQTI2DWFGeometry_var circle = drawn->AddGeometry(vqt::Arc2D{{30, 40}, 4});
    const OVRINDrawingDimensions_var dimensions = added;
    const auto dimension = [&](int number) {
        return Ask<OVRINDrawingDimension_var>(dimensions, &OVRINDrawingDimensions::Item, number);
    };
    const OVRINDrawingDimension_var first = AddRadius(dimensions, circle);
    EXPECT_EQ(dimension(1), first);
    const OVRINDrawingDimension_var second = AddRadius(dimensions, circle);
    EXPECT_EQ(dimension(2), second);
    // The numbers close up after a removal: the second dimension, read as 2 before, now answers to
    // 1.
    EXPECT_EQ(dimensions->Remove(1), S_OK);
    EXPECT_EQ(dimension(1), second);
}

TEST_F(CostPerItem, PlacingANewViewCostsTheSameWhateverTheSheetHolds)
{
    // The sheet is full of aligned pairs, while the timed view has no reference. Both adding it
    // and setting its place are timed, so neither may visit the pairs.
    const double ratio = Growth([&](int count) {
        const VQTISheet_var on = SheetOfViews(count);
        return [this, on] { AddDrawnView(on, Auxiliary)->GetMakeUp()->SetPosition({50, 60}); };
    });
    EXPECT_LT(ratio, 3);
}

TEST_F(CostPerItem, BuildingAChainOfViewsByScriptCostsTheSameForEachViewWhateverTheChainHolds)
{
    const double ratio = Growth([&](int count) {
        const OVRINDrawingViews_var views = AddSheet();
        const auto add = [views] {
            return Ask<OVRINDrawingView_var>(views, &OVRINDrawingViews::Add, BSTR(kAutomaticNaming));
        };
        // The end of the chain is shared between the copies of `extend`, since the closure is
        // copied when it becomes a std::function. Each call then goes on from the view that the
        // call before it added, in the building loop and in the timing alike.
        auto last = std::make_shared<OVRINDrawingView_var>(add());
        // As a script does it: a new view, its reference, the link, and then its place on the line.
        const auto extend = [add, last] {
            const OVRINDrawingView_var next = add();
            EXPECT_EQ(next->put_ReferenceView(*last), S_OK);
            EXPECT_EQ(next->AlignedWithReferenceView(), S_OK);
            EXPECT_EQ(next->put_x(GET(*last, x) + 10), S_OK);
            *last = next;
        };
        // The first view is there already, so count - 1 steps give a chain of `count` views.
        for (int view = 1; view < count; ++view) extend();
        return extend;
    });
    EXPECT_LT(ratio, 3);
}

TEST_F(CostPerItem, AMoveTakesAlongTheViewsAlignedWithTheMovedOneSinceTheLastMove)
{
    const VQTIView_var leader = AddDrawnView(sheet, Auxiliary);
    const auto move = [&](double y) { EXPECT_EQ(leader->GetMakeUp()->SetPosition({0, y}), S_OK); };
    const auto height = [](const VQTIView_var& view) { return view->GetMakeUp()->GetPosition().y; };
    // The leader moves once before it has a follower, so a list of followers noted at this first
    // move would be empty and out of date later on.
    move(1);
    const VQTIView_var follower = AddDrawnView(sheet, Auxiliary);
    follower->SetReferenceView(leader);
    follower->GetMakeUp()->SetPosition({5, 1});
    move(2);
    EXPECT_EQ(height(follower), 1) << "not yet aligned";
    ASSERT_EQ(VQTIDbiViewPositioningLink_var(follower)->Link(), S_OK);
    // The leader goes from 2 to 3, and the follower by the same 1 from its height of 1 to 2.
    move(3);
    EXPECT_EQ(height(follower), 2);

    document->GetUndoLog().NewTransaction();
    vqt::As<vqt::Feature>(follower.Get())->Remove();
    move(4);
    // The undo takes back the move too.
    ASSERT_TRUE(document->GetUndoLog().Undo());
    // After the undo the follower is back at 2 and the leader at 3. The move to 5 is a step of 2,
    // which takes the follower to 4.
    EXPECT_EQ(height(follower), 2);
    move(5);
    EXPECT_EQ(height(follower), 4);

    follower->SetReferenceView(AddDrawnView(sheet, Auxiliary));
    // Read after the new reference is set, so that the comparison covers the move alone.
    const double placed = height(follower);
    move(6);
    EXPECT_EQ(height(follower), placed) << "it refers to another view";
}

TEST_F(CostPerItem, ChangingTheProjectionMethodCostsWhatTheViewsAre)
{
    const VQTISheet_var small = AddSheet();
    const VQTISheet_var large = AddSheet();
    AddLeftChain(small, kFew / 2);
    // The chains have 51 and 501 views. Time in proportion to the views gives a ratio near 10, and
    // time growing with their square one near 100, so the limit of 25 tells the two apart.
    const vqt::List<VQTIView_var> longer = AddLeftChain(large, kFew * 5);
    // Switches back and forth between the two methods, so it can be run any number of times and
    // has the chain to carry across at every call.
    const auto flip = [](const VQTISheet_var& of) {
        of->SetProjectionMethod(of->GetProjectionMethod() == ProjectionMethod::FirstAngle
                                    ? ProjectionMethod::ThirdAngle
                                    : ProjectionMethod::FirstAngle);
    };
    const double ratio = BestTime([&] { flip(large); }) / BestTime([&] { flip(small); });
    EXPECT_LT(ratio, 25) << "ten times the views, and so about ten times the time";
    const auto lastAt = [&] { return longer[longer.Size()]->GetMakeUp()->GetPosition().x; };
    // The number of timed flips is not fixed here, so the chain may lie on either side by now. The
    // checks therefore compare with the opposite sign and with the absolute value, 10 * 500 = 5000
    // for the last view.
    const double before = lastAt();
    flip(large);
    EXPECT_EQ(lastAt(), -before);
    EXPECT_EQ(std::abs(before), 10 * (longer.Size() - 1));
}

TEST_F(CostPerItem, ChangingTheProjectionMethodTakesEachAlignedViewAcrossWithWhatFollowsIt)
{
    const vqt::List<VQTIView_var> chain = AddLeftChain(sheet, 3);
    // The place is worked out from where the reference is at the time of the call, so a reference
    // has to be placed before the views that follow it.
    const auto follow = [&](DrwViewType type, const VQTIView_var& reference, VQTMathVector2D offset, bool aligned) {
        const VQTIView_var view = AddDrawnView(sheet, type);
        view->SetReferenceView(reference);
        view->GetMakeUp()->SetPosition(reference->GetMakeUp()->GetPosition() + offset);
        if (aligned) {
            EXPECT_EQ(VQTIDbiViewPositioningLink_var(view)->Link(), S_OK);
        }
        return view;
    };
    // The chain stands at x = 0, 10, 20 and 30. That puts `right` at (16, 0), `top` at (16, 7),
    // `loose` at (13, 5), `led` at (19, 5) and `auxiliary` at (32, 2).
    const VQTIView_var right = follow(Right, chain[3], {-4, 0}, true);
    const VQTIView_var top = follow(Top, right, {0, 7}, true);
    const VQTIView_var loose = follow(Left, chain[2], {3, 5}, false);
    const VQTIView_var led = follow(Left, loose, {6, 0}, true);
    const VQTIView_var auxiliary = follow(Auxiliary, chain[4], {2, 2}, true);
    sheet->SetProjectionMethod(sheet->GetProjectionMethod() == ProjectionMethod::FirstAngle
                                   ? ProjectionMethod::ThirdAngle
                                   : ProjectionMethod::FirstAngle);
    // An aligned projected view has its offset mirrored: `right` goes from -4 to +4 beside
    // chain[3] and lands at -20 + 4 = -16, and `top` goes from 7 above it to 7 below. `loose` is
    // not aligned and stays, yet `led` still changes sides of it, 13 - 6 = 7. `auxiliary` keeps
    // its offset of (2, 2) and just goes along with chain[4], to -30 + 2 = -28.
    const std::vector<std::pair<VQTIView_var, VQTMathPoint2D>> landings{
        {chain[2], {-10, 0}}, {chain[3], {-20, 0}}, {chain[4], {-30, 0}}, {right, {-16, 0}},
        {top, {-16, -7}},     {loose, {13, 5}},     {led, {7, 5}},        {auxiliary, {-28, 2}},
    };
    for (const auto& [view, landing] : landings)
        EXPECT_LT(view->GetMakeUp()->GetPosition().DistanceTo(landing), 1e-9) << AliasOf(view);
    // The change has to leave the alignments in place as well as move the views. `loose` is not
    // listed, as it was never linked.
    EXPECT_TRUE(
        std::ranges::all_of(std::vector{chain[2], chain[3], right, top, led, auxiliary}, [](const VQTIView_var& view) {
            const VQTIDrwRelation_var relation = vqt::PositioningRelationOf(view->GetMakeUp());
            return relation && relation->IsAligned();
        }));
}

// With the references running in a ring there is no unaligned view to start from, and a walk along
// them that did not notice a view it had met would not end.
TEST_F(CostPerItem, ChangingTheProjectionMethodMovesViewsThatADamagedFileAlignedRoundAsOne)
{
    const vqt::List<VQTIView_var> chain = AddLeftChain(sheet, 3);
    // The front view follows the last left view, which no command allows.
    vqt::As<vqt::Feature>(chain[1].Get())->SetLink(vqt::LinkAttribute{"ReferenceView"}, chain[4]);
    chain[1]->GetMakeUp()->SetPosition({40, 0});
    ASSERT_EQ(VQTIDbiViewPositioningLink_var(chain[1])->Link(), S_OK);
    sheet->SetProjectionMethod(sheet->GetProjectionMethod() == ProjectionMethod::FirstAngle
                                   ? ProjectionMethod::ThirdAngle
                                   : ProjectionMethod::FirstAngle);
    // The views keep their steps of 10 mm to the right, as they were built. An ordinary chain
    // would have been mirrored and would run to the left from its front view.
    for (const auto& [view, landing] : std::vector<std::pair<VQTIView_var, VQTMathPoint2D>>{
             {chain[1], {-20, 0}}, {chain[2], {-10, 0}}, {chain[3], {0, 0}}, {chain[4], {10, 0}}}) {
        EXPECT_LT(view->GetMakeUp()->GetPosition().DistanceTo(landing), 1e-9) << AliasOf(view);
    }
}

} // namespace
