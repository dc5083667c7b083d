#include "drafting/Callout.h"
#include "drafting/CalloutKinds.h"
#include "drafting/DittoServices.h"
#include "drafting/Standards.h"
#include "exchange/ExternalLinks.h"
#include "mechanical/Modeler.h"
#include "model/Container.h"
#include "model/ModelEvents.h"
#include "model/Undo.h"
#include "runtime/UnknownList.h"
#include "sketcher/Transfo2D.h"
#include "support/DrawingTest.h"
#include "support/RecordingPainter.h"
#include "visualisation/PathElement.h"
#include "visualisation/Visu.h"

namespace {

class DraftingModel : public DrawingTest {
protected:
    static VQTIHlrView_var ResultOf(const VQTIView* view) { return VQTIDrwResult_var(view)->GetResult(); }
    static UpdateStatus StatusOf(const VQTIView* view) { return VQTDfuDSVToolbox::GetViewUpdateStatus(view).value(); }

    /// A component, on a detail sheet that the first one makes.
    VQTI2DDetail_var AddComponent()
    {
        if (!details_) details_ = AddSheet(SheetKind::Detail);
        return AddDetail(details_);
    }

    /// A component that draws one circle.
    VQTI2DDetail_var AddBolt()
    {
        const VQTI2DDetail_var bolt = AddComponent();
        VQTISketch_var(bolt)->AddGeometry(vqt::Arc2D{{}, 1});
        return bolt;
    }

    /// A component that holds `count` instances of `shown`.
    VQTI2DDetail_var AddRow(const VQTI2DDetail_var& shown, int count)
    {
        const VQTI2DDetail_var row = AddComponent();
        for (int made = 0; made < count; ++made) shown->Instantiate(row);
        return row;
    }

    /// Components of which the first nests `levels` deep: each holds an instance of the next, the last draws a circle.
    std::vector<VQTI2DDetail_var> AddChain(int levels)
    {
        std::vector<VQTI2DDetail_var> chain{AddBolt()};
        while (std::ssize(chain) <= levels) chain.insert(chain.begin(), AddRow(chain.front(), 1));
        return chain;
    }

    /// `instance`, in `plate` on the sheet, shows `holder`, and has a copy of its own of `nested`, a modifiable
    /// instance of `shown` that is all `holder` holds.
    struct OwnCopyOfNested {
        VQTI2DDetail_var holder;
        VQTI2DDitto_var nested;
        VQTI2DDetail_var plate;
        VQTI2DDitto_var instance;
    };

    OwnCopyOfNested AddOwnCopyOfNested(const VQTI2DDetail_var& shown)
    {
        OwnCopyOfNested made{.holder = AddComponent()};
        made.nested = shown->Instantiate(made.holder);
        made.plate = AddComponent();
        made.instance = made.holder->Instantiate(made.plate);
        EXPECT_TRUE(made.plate->Instantiate(sheet->GetMainView()));
        EXPECT_EQ(VQTDfsDittoServices::BecomeModifiable(made.nested, 1), S_OK);
        return made;
    }

    /// The copy of its own that `instance` shows in place of the first element of its detail.
    static VQTI2DDitto_var OwnCopyIn(const VQTI2DDitto_var& instance)
    {
        VQTIUnknownListImpl shown;
        EXPECT_EQ(VQTDfsDittoServices::GetDittoChildrenList(instance, &shown), S_OK);
        return VQTI2DDitto_var(shown.Items()[1]);
    }

    /// Saves the drawing, and goes on in a new one, with the first still open.
    std::filesystem::path StartAnotherDrawing()
    {
        const std::filesystem::path file = TemporaryPath("Others.VQTDrawing");
        EXPECT_EQ(session.SaveAs(*document, file), S_OK);
        document = session.New("VQTDrawing", "Drawing2.VQTDrawing");
        drawing = vqt::DrawingOf(document);
        sheet = drawing->GetCurrentSheet();
        details_ = nullptr;
        return file;
    }

    std::size_t CirclesOnTheSheet() const { return RecordingPainter(vqt::RepOf(sheet)).arcs.size(); }

private:
    VQTISheet_var details_;
};

TEST_F(DraftingModel, StartsWithOneIsoSheetThatHasItsTwoViewsAndNoFormat)
{
    EXPECT_EQ(vqt::StandardOf(drawing)->name, "ISO");
    ASSERT_EQ(drawing->GetSheetList().Size(), 1);
    EXPECT_EQ(sheet->GetScale(), 1.0);
    EXPECT_EQ(sheet->GetViewList(), (VQTListValVQTISpecObject_var{sheet->GetMainView(), sheet->GetBackgroundView()}));
    EXPECT_FALSE(VQTIDftSheetFormat_var(sheet)->GetSize());
}

TEST_F(DraftingModel, ProjectsAShapeOntoEachStandardPlane)
{
    for (const auto& [type, box] : std::vector<std::pair<DrwViewType, VQTMathBox2D>>{
             {DrwViewType::Front, {{0, 0}, {100, 40}}},
             {DrwViewType::Top, {{0, 0}, {100, 60}}},
             {DrwViewType::Left, {{-60, 0}, {0, 40}}},
         }) {
        const VQTIHlrView_var result = ResultOf(AddGeneratedView(sheet, type));
        EXPECT_EQ(result->GetBox(), box);
        EXPECT_EQ(result->GetDrawItems().Size(), 8);
    }
}

TEST_F(DraftingModel, KeepsTheItemsOfUnchangedEdgesThroughAnUpdate)
{
    const VQTIView_var top = AddGeneratedView(sheet, DrwViewType::Top);
    const VQTIDrawItem_var item = ResultOf(top)->GetDrawItems()[1];
    const VQTEdge_var hole = Block()->GetMainBody()->AddEdge(vqt::Arc3D{{.origin = {50, 30, 0}}, 5});
    EXPECT_EQ(StatusOf(top), UpdateStatus::OutOfDate);

    VQTIDftGenManager_var(top)->Update();
    const VQTListValVQTIDrawItem_var items = ResultOf(top)->GetDrawItems();
    EXPECT_EQ(items[1], item);
    EXPECT_EQ(IDMCircle2D_var(items[9])->GetArc().centre, (VQTMathPoint2D{50, 30}));
    EXPECT_EQ(items[9]->GetSourceEdge(), hole);
    EXPECT_EQ(StatusOf(top), UpdateStatus::UpToDate);
}

TEST_F(DraftingModel, KeepsAViewsResultWhenItsPartIsGoneOrItIsIsolated)
{
    AddGeneratedView();
    session.Remove(*vqt::DocumentOf(Block()));
    SaveAndReopen();
    const VQTIView_var view = sheet->GetViewList()[3];
    EXPECT_EQ(StatusOf(view), UpdateStatus::Unknown);
    EXPECT_EQ(VQTIDftGenManager_var(view)->ForceUpdate(), S_FALSE);
    EXPECT_TRUE(ResultOf(view)->GetError());

    VQTIIsolate_var(view)->Isolate();
    EXPECT_TRUE(view->IsIsolated());
    EXPECT_EQ(ResultOf(view)->GetDrawItems().Size(), 8);
}

TEST_F(DraftingModel, ViewsStayUpToDateThroughSavingAndOpeningTheDrawingAndItsPart)
{
    const std::filesystem::path file = TemporaryPath("Block.VQTPart");
    ASSERT_EQ(session.SaveAs(*vqt::DocumentOf(Block()), file), S_OK);
    const VQTIView_var front = AddGeneratedView();
    const VQTIView_var cut = AddGeneratedView(sheet, DrwViewType::Section);
    const VQTIView_var enlarged = AddGeneratedView(sheet, DrwViewType::Detail);
    vqt::CreateSectionCallout(front, cut, {{-10, 20}, {110, 20}}, "A");
    VQTIDftGenManager_var(cut)->ForceUpdate();
    vqt::CreateDetailCallout(cut, enlarged, {vqt::Arc2D{{}, 10}}, "B");
    VQTIDftGenManager_var(enlarged)->ForceUpdate();

    SaveAndReopen();
    session.Remove(*vqt::DocumentOf(Block()));
    VQTDocument_var part;
    ASSERT_EQ(session.Open(file, part), S_OK);
    for (const VQTIView_var& view : vqt::Select<VQTIView>(sheet->GetViewList()))
        EXPECT_EQ(StatusOf(view), UpdateStatus::UpToDate) << AliasOf(view);
    EXPECT_EQ(VQTDfuDSVToolbox::GetSheetUpdateStatus(sheet), UpdateStatus::UpToDate);
}

TEST_F(DraftingModel, RemovesAViewWithItsMakeUpAndTheCalloutThatDefinesIt)
{
    const VQTIView_var front = AddGeneratedView();
    const VQTIView_var section = AddGeneratedView(sheet, DrwViewType::Section);
    vqt::AddCallout(front, "DrwSectionCallout", vqt::DefineView(section, vqt::DefinitionKind::Section, front));
    sheet->SetCurrentView(section);
    EXPECT_EQ(VQTPathElement::To(section)->GetElements(),
              (VQTListValVQTBaseUnknown_var{drawing, sheet, section->GetMakeUp(), section}));

    EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(section->GetMakeUp()), S_OK);
    EXPECT_TRUE(front->GetCallouts().IsEmpty());
    EXPECT_EQ(sheet->GetCurrentView(), sheet->GetMainView());
    EXPECT_EQ(VQTDftModelToolbox::DeleteSpec(sheet->GetMainView()), E_FAIL);
}

TEST_F(DraftingModel, RefusesAComponentThatWouldHoldItself)
{
    const VQTI2DDetail_var outer = AddDetail();
    const VQTI2DDetail_var inner = AddDetail();
    const VQTI2DDitto_var ditto = inner->Instantiate(outer);
    EXPECT_THAT(inner->GetDittos(), testing::ElementsAre(ditto));
    EXPECT_FALSE(outer->Instantiate(inner));
}

TEST_F(DraftingModel, AComponentListsItsInstancesInTheOrderMadeByEveryRoad)
{
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var nut = AddBolt();
    const VQTIView_var view = AddDrawnView();
    const VQTI2DDitto_var first = bolt->Instantiate(view);
    const VQTI2DDitto_var second = nut->Instantiate(view);
    const VQTI2DDitto_var third = nut->Instantiate(view);

    // Whoever asks while a view is copied meets the copy of an instance before it shows anything.
    const auto listener = vqt::Make<VQTBaseUnknown>();
    vqt::AddCallback(listener, vqt::ModelEventPublisher(), vqt::kModelEvent,
                     [&](const vqt::Event&) { bolt->GetDittos(); });
    const VQTISketch_var copy =
        InstanciateForCopy(VQTISpecObject_var(view), VQTISpecObject_var(view)->GetFeatContainer());
    vqt::RemoveCallbacksOn(listener, vqt::ModelEventPublisher(), vqt::kModelEvent);
    const auto copies = vqt::Select<VQTI2DDitto>(copy->GetComponents(VQTI2DDitto::ClassId()));
    const VQTI2DDitto_var copied = copies[1];
    EXPECT_THAT(bolt->GetDittos(), testing::ElementsAre(first, copied));

    // Shown again after it showed another, an instance is listed once, where it was made.
    for (const VQTI2DDetail_var& shown : {bolt, nut, bolt}) ASSERT_EQ(second->SetDetail(shown), S_OK);
    EXPECT_THAT(bolt->GetDittos(), testing::ElementsAre(first, second, copied));
    EXPECT_THAT(nut->GetDittos(), testing::ElementsAre(third, copies[2], copies[3]));

    vqt::UndoLog& log = document->GetUndoLog();
    log.NewTransaction();
    vqt::Ref<vqt::Feature>(first)->Remove();
    EXPECT_THAT(bolt->GetDittos(), testing::ElementsAre(second, copied));
    log.Undo();
    EXPECT_THAT(bolt->GetDittos(), testing::ElementsAre(first, second, copied));
}

TEST_F(DraftingModel, AnInstanceDeletedFromAComponentMakesRoomForWhatItHeldAndNoMore)
{
    // `plate` holds two instances of `row`, 2 * (4,999 + 1) = 10,000 in all, and `top` a chain as deep as the bound
    // allows, twice, and a bolt.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var row = AddRow(bolt, vqt::kMaxNestedInstances / 2 - 1);
    const VQTI2DDetail_var plate = AddRow(row, 2);
    std::vector<VQTI2DDetail_var> chain = AddChain(vqt::kMaxNestingDepth - 1);
    const VQTI2DDetail_var top = AddRow(chain[0], 2);
    ASSERT_TRUE(bolt->Instantiate(top));
    const VQTI2DDetail_var holder = AddComponent();

    // A bolt that goes from `row` makes room for one again, and no more.
    EXPECT_FALSE(bolt->Instantiate(row));
    ASSERT_EQ(VQTDftModelToolbox::DeleteSpec(bolt->GetDittos()[1]), S_OK);
    EXPECT_TRUE(bolt->Instantiate(row));
    EXPECT_FALSE(bolt->Instantiate(row));

    // `top` nests less deeply only once both instances that reach the bound have gone.
    EXPECT_FALSE(top->Instantiate(holder));
    ASSERT_EQ(VQTDftModelToolbox::DeleteSpec(chain[0]->GetDittos()[1]), S_OK);
    EXPECT_FALSE(top->Instantiate(holder));
    ASSERT_EQ(VQTDftModelToolbox::DeleteSpec(chain[0]->GetDittos()[1]), S_OK);
    EXPECT_TRUE(top->Instantiate(holder));
    EXPECT_TRUE(holder->Instantiate(AddComponent()));
}

TEST_F(DraftingModel, RefusesAnInstanceThatWouldNestComponentsBeyondTheBoundsAndKeepsWhatItHas)
{
    // Each component of the chain holds an instance of the next, as deep as the bound allows.
    std::vector<VQTI2DDetail_var> chain{AddDetail()};
    const VQTISheet_var details = VQTIView_var(chain[0])->GetSheet();
    while (std::ssize(chain) <= vqt::kMaxNestingDepth) {
        chain.push_back(AddDetail(details));
        ASSERT_TRUE(chain.back()->Instantiate(chain[chain.size() - 2]));
    }
    VQTISketch_var(chain.back())->AddGeometry(vqt::Arc2D{{}, 1});
    ASSERT_TRUE(chain[0]->Instantiate(sheet->GetMainView()));

    VQTI2DDitto_var made;
    EXPECT_FALSE(chain[0]->Instantiate(AddDetail(details)));
    EXPECT_FALSE(AddDetail(details)->Instantiate(chain.back()));
    EXPECT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(AddDetail(details)), chain[0], made), E_FAIL);
    const VQTI2DDetail_var top = AddDetail(details);
    const VQTI2DDitto_var ditto = chain.back()->Instantiate(top);
    EXPECT_EQ(ditto->SetDetail(chain[0]), E_INVALIDARG);
    EXPECT_EQ(ditto->GetDetail(), chain.back());
    EXPECT_EQ(VQTIView_var(chain.back())->GetElements().Size(), 1);
    EXPECT_EQ(RecordingPainter(vqt::RepOf(sheet)).arcs.size(), 1U);

    // Each instance of `row` brings 101.
    const VQTI2DDetail_var bolt = AddDetail(details);
    const VQTI2DDetail_var row = AddDetail(details);
    const VQTI2DDetail_var plate = AddDetail(details);
    for (int count = 0; count < 100; ++count) bolt->Instantiate(row);
    for (int count = 0; count < 99; ++count) ASSERT_TRUE(row->Instantiate(plate));
    EXPECT_FALSE(row->Instantiate(plate));
    EXPECT_EQ(row->GetDittos().Size(), 99);
}

TEST_F(DraftingModel, RefusesAnInstanceThatPassesTheBoundsInAComponentTwoLevelsUp)
{
    // `plate` holds 10 strips of 10 rows, so each bolt in `row` brings 100 instances into `plate`, and into the main
    // view, while `row` and `strip` stay far within the bounds.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var pair = AddRow(bolt, 2);
    const VQTI2DDetail_var row = AddComponent();
    const VQTI2DDetail_var plate = AddRow(AddRow(row, 10), 10);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));

    const VQTI2DDitto_var first = bolt->Instantiate(row);
    int bolts = 1;
    for (; bolts <= vqt::kMaxNestedInstances / 100; ++bolts) {
        if (!bolt->Instantiate(row)) break;
    }
    EXPECT_EQ(bolts, 98); // 100 * 98 + 110 = 9,910 instances within `plate`; one bolt more would make 10,010
    EXPECT_EQ(first->SetDetail(pair), E_INVALIDARG);
    EXPECT_EQ(first->GetDetail(), bolt);
    SaveAndReopen();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(sheet)).arcs.size(), 100U * 98);
}

TEST_F(DraftingModel, CopiesANestedInstanceOutOnlyWithinTheBoundsSoThatTheDrawingOpensAgain)
{
    // `plate` shows a row of 100 bolts through `holder`, and each copy of the row's instance brings 101 more.
    const VQTI2DDetail_var row = AddRow(AddBolt(), 100);
    const VQTI2DDetail_var holder = AddComponent();
    const VQTI2DDitto_var nested = row->Instantiate(holder);
    const VQTI2DDetail_var plate = AddComponent();
    const VQTI2DDitto_var instance = holder->Instantiate(plate);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));

    int copies = 0;
    for (VQTBaseUnknown_var copy; copies <= vqt::kMaxNestedInstances / 100; ++copies) {
        if (VQTDfsDittoServices::ExplodeObject(nested, instance, copy) != S_OK) break;
    }
    EXPECT_LT(copies, vqt::kMaxNestedInstances / 100);
    SaveAndReopen();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(sheet)).arcs.size(), 100U * (1 + copies));
}

TEST_F(DraftingModel, AnInstanceOfItsOwnInAComponentCountsInPlaceOfTheOneItStandsFor)
{
    // `plate` shows 70 rows of 71 bolts through `holder`; a modifiable row gives `holder`'s instance a copy of its own.
    const VQTI2DDetail_var rows = AddRow(AddRow(AddBolt(), 71), 70);
    const VQTI2DDetail_var holder = AddComponent();
    const VQTI2DDitto_var nested = rows->Instantiate(holder);
    const VQTI2DDetail_var plate = AddComponent();
    holder->Instantiate(plate);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));

    ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(nested, 1), S_OK);
    SaveAndReopen();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(sheet)).arcs.size(), 70U * 71);
}

TEST_F(DraftingModel, CopiesAnInstanceWithItsOwnElementsOnlyWithinTheBoundsSoThatTheDrawingOpensAgain)
{
    // `holder` shows a row of 100 bolts and 28 bolts of its own; the own copy of the row in `first` shows 200 bolts
    // instead, so that `first` brings 230 instances into `plate` where a plain instance of `holder` brings 130.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var row = AddRow(bolt, 100);
    const VQTI2DDetail_var longRow = AddRow(bolt, 200);
    const VQTI2DDetail_var holder = AddComponent();
    const VQTI2DDitto_var nested = row->Instantiate(holder);
    for (int count = 0; count < 28; ++count) bolt->Instantiate(holder);
    const VQTI2DDetail_var plate = AddComponent();
    const VQTI2DDitto_var first = holder->Instantiate(plate);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));
    ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(nested, 1), S_OK);
    VQTIUnknownListImpl shown;
    ASSERT_EQ(VQTDfsDittoServices::GetDittoChildrenList(first, &shown), S_OK);
    const VQTI2DDitto_var own = shown.Items()[1];
    ASSERT_NE(own, nested);
    ASSERT_EQ(own->SetDetail(longRow), S_OK);
    // 230 + 74 * 130 = 9,850 instances within `plate`: room for a plain instance, not for a copy of `first`.
    for (int count = 0; count < 74; ++count) ASSERT_TRUE(holder->Instantiate(plate));

    EXPECT_TRUE(VQTSkuCreateTransfo2D()->Duplicate(VQTListValVQTBaseUnknown_var{first}).IsEmpty());
    SaveAndReopen();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(sheet)).arcs.size(), 228U + 74 * 128);
}

TEST_F(DraftingModel, CopiesOutANestedInstanceWithItsOwnElementsOnlyWithinTheBounds)
{
    // `first` shows `holder`'s row through a copy of its own, in which a bolt of its own stands for a long row: the
    // row brings 300 instances where a plain row brings 100.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var row = AddComponent();
    const VQTI2DDitto_var firstBolt = bolt->Instantiate(row);
    for (int count = 1; count < 100; ++count) bolt->Instantiate(row);
    const VQTI2DDetail_var longRow = AddRow(bolt, 200);
    const VQTI2DDetail_var holder = AddComponent();
    const VQTI2DDitto_var nested = row->Instantiate(holder);
    const VQTI2DDetail_var plate = AddComponent();
    const VQTI2DDitto_var first = holder->Instantiate(plate);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));
    const auto ownCopy = [](const VQTI2DDitto_var& in) {
        VQTIUnknownListImpl shown;
        EXPECT_EQ(VQTDfsDittoServices::GetDittoChildrenList(in, &shown), S_OK);
        return VQTI2DDitto_var(shown.Items()[1]);
    };
    ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(nested, 1), S_OK);
    const VQTI2DDitto_var ownRow = ownCopy(first);
    ASSERT_EQ(VQTDfsDittoServices::BecomeModifiable(firstBolt, 1), S_OK);
    ASSERT_EQ(ownCopy(ownRow)->SetDetail(longRow), S_OK);
    // 302 + 94 * 102 = 9,890 instances within `plate`: room for a plain row, not for a copy of `first`'s own.
    for (int count = 0; count < 94; ++count) ASSERT_TRUE(holder->Instantiate(plate));

    VQTBaseUnknown_var copy;
    EXPECT_EQ(VQTDfsDittoServices::ExplodeObject(ownRow, first, copy), E_FAIL);
    EXPECT_FALSE(copy);
    SaveAndReopen();
    EXPECT_EQ(RecordingPainter(vqt::RepOf(sheet)).arcs.size(), 299U + 94 * 100);
}

TEST_F(DraftingModel, AnInstanceOnASheetCountsNoLevelOfItsOwnWhateverTheOrderInWhichTheDrawingWasMade)
{
    // `early` is made before the components that it comes to show, the others after them.
    const VQTI2DDitto_var early = AddBolt()->Instantiate(sheet->GetMainView());
    const std::vector<VQTI2DDetail_var> chain = AddChain(vqt::kMaxNestingDepth - 1);
    ASSERT_EQ(early->SetDetail(chain[0]), S_OK);
    ASSERT_TRUE(AddBolt()->Instantiate(chain.back()));

    const VQTI2DDitto_var late = chain[0]->Instantiate(sheet->GetMainView());
    ASSERT_TRUE(late);
    const VQTI2DDitto_var pointed = AddBolt()->Instantiate(sheet->GetMainView());
    EXPECT_EQ(pointed->SetDetail(chain[0]), S_OK);
    const VQTI2DDitto_var replaced = AddBolt()->Instantiate(sheet->GetMainView());
    EXPECT_EQ(VQTDfsDittoServices::ReplaceDetail(replaced, chain[0], {true, false, true, false}), S_OK);
    EXPECT_EQ(VQTSkuCreateTransfo2D()->Duplicate(VQTListValVQTBaseUnknown_var{late}).Size(), 1);
    EXPECT_FALSE(chain[0]->Instantiate(AddComponent()));

    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 5U * 2);
}

TEST_F(DraftingModel, DuplicatesAndReplacesInstancesMeasuredAsTheyLeaveTheDrawing)
{
    // `holder` shows 5,051 instances through `nested`; `first`'s own copy of it shows a bolt instead.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var big = AddRow(AddRow(bolt, 100), 50);
    const auto [holder, nested, plate, first] = AddOwnCopyOfNested(big);
    ASSERT_EQ(OwnCopyIn(first)->SetDetail(bolt), S_OK);
    ASSERT_TRUE(big->Instantiate(plate));
    // `plate` holds 2 + 5,051 instances: room for a copy of `first`, which brings 2, not for a plain instance of
    // `holder`, which brings 5,052.
    EXPECT_FALSE(holder->Instantiate(plate));
    EXPECT_EQ(VQTSkuCreateTransfo2D()->Duplicate(VQTListValVQTBaseUnknown_var{first}).Size(), 1);

    // `second`'s own copy of `nested` shows `big`; in place of `holder`, `other` shows as many through an instance
    // that is not modifiable, and the own copy goes.
    const VQTI2DDetail_var frame = AddComponent();
    VQTI2DDitto_var second;
    ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(frame), holder, second), S_OK);
    ASSERT_TRUE(frame->Instantiate(sheet->GetMainView()));
    const VQTI2DDetail_var other = AddRow(big, 1);
    EXPECT_EQ(VQTDfsDittoServices::ReplaceDetail(second, other, {true, false, true, false}), S_OK);

    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 5'002U + 5'000);
}

TEST_F(DraftingModel, AnOwnCopyOfANestedInstanceThatIsGoneCountsForNothing)
{
    // `first` shows `big`'s 4,040 instances through its own copy of `nested`, until `nested` is removed; each instance
    // of `big` brings 4,041.
    const VQTI2DDetail_var big = AddRow(AddRow(AddBolt(), 100), 40);
    const auto made = AddOwnCopyOfNested(big);
    ASSERT_EQ(VQTDftModelToolbox::DeleteSpec(made.nested), S_OK);

    EXPECT_TRUE(big->Instantiate(made.plate));
    EXPECT_TRUE(big->Instantiate(made.plate));
    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 2U * 4'000);
}

TEST_F(DraftingModel, MeasuresADrawingOnItsOwnSoThatItOpensAgainWhateverOtherDrawingsAreOpen)
{
    // In the other drawing, `chain[0]` nests 15 levels deep, and then 16.
    const VQTI2DDetail_var spare = AddBolt();
    const std::vector<VQTI2DDetail_var> chain = AddChain(vqt::kMaxNestingDepth - 1);
    StartAnotherDrawing();
    const VQTI2DDetail_var plate = AddComponent();
    VQTI2DDitto_var local;
    ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(plate), chain[0], local), S_OK);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));
    ASSERT_TRUE(spare->Instantiate(chain.back()));
    EXPECT_TRUE(plate->Instantiate(AddComponent()));

    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 2U);
}

TEST_F(DraftingModel, SynchronisesALocalCopyOnlyWithinTheBoundsSoThatTheDrawingOpensAgain)
{
    // Each instance of `part` in `plate` brings as many instances as `part` holds, and one.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var part = AddRow(bolt, 1);
    StartAnotherDrawing();
    const VQTI2DDetail_var plate = AddComponent();
    VQTI2DDitto_var first;
    VQTI2DDitto_var second;
    ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(plate), part, first), S_OK);
    ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(plate), part, second), S_OK);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));
    const VQTISpecObject_var copy = first->GetDetail();

    for (const auto& [held, result, elements] :
         std::vector<std::tuple<int, HRESULT, int>>{{10, S_OK, 10}, {vqt::kMaxNestedInstances / 2, E_FAIL, 10}}) {
        for (int count = VQTIView_var(part)->GetElements().Size(); count < held; ++count)
            ASSERT_TRUE(bolt->Instantiate(part));
        EXPECT_EQ(VQTSpecSmartSynchro(*copy), result) << held;
        EXPECT_EQ(VQTIView_var(copy)->GetElements().Size(), elements) << held;
    }
    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 2U * 10);
}

TEST_F(DraftingModel, RefusesToSynchroniseALocalCopyThatWouldShowItselfThroughAnotherDrawing)
{
    // `bolt`, of the first drawing, gains a local copy of `plate`, of the second, which holds a local copy of `bolt`:
    // brought in step with `bolt`, that copy would show itself.
    const VQTDocument_var first = document;
    const VQTI2DDetail_var bolt = AddBolt();
    const std::filesystem::path firstFile = StartAnotherDrawing();
    const VQTI2DDetail_var plate = AddComponent();
    VQTI2DDitto_var toBolt;
    ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(plate), bolt, toBolt), S_OK);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));
    VQTI2DDitto_var toPlate;
    ASSERT_EQ(VQTDfsDittoServices::CreateDitto(VQTISketch_var(bolt), plate, toPlate), S_OK);

    const VQTISpecObject_var copy = toBolt->GetDetail();
    EXPECT_EQ(VQTSpecSmartSynchro(*copy), E_FAIL);
    EXPECT_EQ(VQTIView_var(copy)->GetElements().Size(), 1);
    ASSERT_EQ(session.SaveAs(*first, firstFile), S_OK);
    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 1U);
}

TEST_F(DraftingModel, ExplodesAnInstanceOfAComponentOfAnotherDrawingOnlyWithinTheBounds)
{
    // Each of 100 instances of `plate` shows one of a row of the other drawing, and would show the row's bolts instead.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var within = AddRow(bolt, vqt::kMaxNestedInstances / 100 - 1);
    const VQTI2DDetail_var beyond = AddRow(bolt, vqt::kMaxNestedInstances / 100);
    StartAnotherDrawing();
    for (const auto& [row, result] : {std::pair{within, S_OK}, std::pair{beyond, E_FAIL}}) {
        const VQTI2DDetail_var plate = AddComponent();
        const VQTI2DDitto_var shown = row->Instantiate(plate);
        ASSERT_TRUE(AddRow(plate, 100)->Instantiate(sheet->GetMainView()));
        EXPECT_EQ(VQTDfsDittoServices::Explode(shown, false, nullptr), result);
    }
    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 100U * 99 + 100 * 100);
}

TEST_F(DraftingModel, MeasuresTheInstancesThatAnUndoOrARedoBringsBack)
{
    // `plate` holds two instances of `row`: room for one more bolt in `row`, 2 * (4,999 + 1) = 10,000, not for two.
    const VQTI2DDetail_var bolt = AddBolt();
    const VQTI2DDetail_var row = AddRow(bolt, vqt::kMaxNestedInstances / 2 - 2);
    const VQTI2DDetail_var plate = AddComponent();
    row->Instantiate(plate);
    ASSERT_TRUE(plate->Instantiate(sheet->GetMainView()));
    vqt::UndoLog& log = document->GetUndoLog();
    log.NewTransaction();
    const VQTI2DDitto_var second = row->Instantiate(plate);
    log.NewTransaction();
    ASSERT_TRUE(log.Undo());
    ASSERT_TRUE(log.Redo());
    EXPECT_TRUE(bolt->Instantiate(row));
    EXPECT_FALSE(bolt->Instantiate(row));

    log.NewTransaction();
    ASSERT_EQ(VQTDftModelToolbox::DeleteSpec(second), S_OK);
    log.NewTransaction();
    EXPECT_TRUE(bolt->Instantiate(row));
    log.NewTransaction();
    ASSERT_TRUE(log.Undo());
    ASSERT_TRUE(log.Undo());
    EXPECT_FALSE(bolt->Instantiate(row));

    SaveAndReopen();
    EXPECT_EQ(CirclesOnTheSheet(), 2U * 4'999);
}

} // namespace
