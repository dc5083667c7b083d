/*
 * Tests the automation objects through which a script places, changes, explodes and removes
 * instances of details. The fixture offers a detail, a drawn view and that view's collection of
 * components. Add places whichever detail the fixture holds at the time, so tests assign a new one
 * before calling it again. Results are checked in the returned codes and also in the matrix, the
 * counts, the events and the log, since a refused call must leave no trace in the model.
 */
#include "AutomationTest.h"
#include "drafting/automation/Component.h"
#include "model/Undo.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"

namespace {

class Components : public EditorTest {
protected:
    OVRINDrawingComponent_var Add(double x = 0, double y = 0) const
    {
        return Ask<OVRINDrawingComponent_var>(components, &OVRINDrawingComponents::Add, detail.Get(), x, y);
    }

    static void ExpectMatrix(const OVRINDrawingComponent_var& component, const std::vector<double>& expected)
    {
        // The six numbers are the first axis, the second axis and the origin, two for each.
        SAFEARRAY matrix(6);
        component->GetTransformation(matrix);
        EXPECT_THAT(NumbersOf(matrix), testing::Pointwise(testing::DoubleNear(1e-12), expected));
    }

    /// The ways in which a script removes a detail: with its view, or with its sheet.
    using Removal = std::function<HRESULT(const VQTIView_var& detail)>;
    // A removal is given by name, so the detail must still be on its sheet when the function is
    // called.
    std::vector<Removal> DetailRemovals() const
    {
        return {
            [](const VQTIView_var& detail) {
                return OVRINDrawingViews_var(detail->GetSheet())->Remove(AliasOf(detail));
            },
            [this](const VQTIView_var& detail) {
                return OVRINDrawingSheets_var(drawing)->Remove(AliasOf(detail->GetSheet()));
            },
        };
    }

    OVRINDrawingView_var detail = AddDetail();
    OVRINDrawingView_var view = AddDrawnView();
    // Must be declared after the view, from which it is initialised.
    OVRINDrawingComponents_var components = GET(view, Components);
};

TEST_F(Components, ADetailIsMadePlacedAndRemovedByScript)
{
    document->GetUndoLog().NewTransaction();
    sheet->SetScale(2);
    const auto details =
        Ask<OVRINDrawingSheet_var>(OVRINDrawingSheets_var(drawing), &OVRINDrawingSheets::AddDetail, "D");
    // Adding the detail sheet leaves nothing to undo, not even the change of scale made just
    // before.
    EXPECT_FALSE(document->GetUndoLog().CanUndo());
    detail = Ask<OVRINDrawingView_var>(GET(details, Views), &OVRINDrawingViews::Add, "Nut");
    // What a script adds to a detail sheet as a view is a detail.
    EXPECT_TRUE(vqt::Answers<VQTI2DDetail>(detail));
    EXPECT_EQ(GET(detail, ViewType), DrwViewType::Front);

    HookRecorder hooks;
    const OVRINDrawingComponent_var component = Add(5, 0);
    // Member 5 is called from within member 1, so it is the first to leave.
    EXPECT_THAT(hooks.Take(), ElementsAre(1, 5, -5, -1));

    EventRecorder events;
    component->put_Scale(2);
    component->put_Angle(VQTPI / 2);
    component->Mirror();
    // Scale 2 and a quarter turn give the axes (0, 2) and (-2, 0). Mirroring reverses the second
    // one to (2, 0), and the origin stays at (5, 0).
    ExpectMatrix(component, {0, 2, 2, 0, 5, 0});
    EXPECT_TRUE(GET(component, Mirrored));
    EXPECT_THAT(events.SendersOf(), ElementsAre(component, component, component));
    EXPECT_EQ(GET(component, DetailView), detail);
    EXPECT_STREQ(GET(component, Parent)->IsA(), "OVRINDrawingComponents");
    EXPECT_THAT(Drain(GET(components, _NewEnum)), ElementsAre(component));

    // An index past the end succeeds but removes nothing.
    EXPECT_EQ(components->Remove(2), S_OK);
    EXPECT_EQ(GET(components, Count), 1);
    EXPECT_EQ(components->Remove(1), S_OK);
    EXPECT_EQ(GET(components, Count), 0);
    // Starts out filled, to show that the failing call on an empty collection clears it.
    VQTBaseUnknown_var enumerator = view;
    EXPECT_EQ(components->get__NewEnum(enumerator), E_FAIL);
    EXPECT_FALSE(enumerator);
}

TEST_F(Components, AScriptThatRemovesADetailRemovesItsInstancesToo)
{
    // A second detail holds instances as well, so the removal has to reach those outside the drawn
    // view.
    const OVRINDrawingView_var holder = AddDetail();
    const OVRINDrawingComponents_var nested = GET(holder, Components);
    const auto count = [](const OVRINDrawingComponents_var& of) { return GET(of, Count); };
    // Kept in a variable because the messages work out the index from the elements' addresses.
    const std::vector<Removal> removals = DetailRemovals();
    for (const Removal& remove : removals) {
        // Each pass needs a new detail, since the removal uses it up.
        detail = AddDetail();
        Add(30, -20)->put_Angle(VQTPI / 2);
        Ask<OVRINDrawingComponent_var>(nested, &OVRINDrawingComponents::Add, detail.Get(), 5, 0)->Mirror();
        EXPECT_EQ(remove(detail), S_OK);
        EXPECT_TRUE(VQTISpecObject_var(detail)->IsNull());
        EXPECT_EQ(count(components), 0) << "after removal " << &remove - &removals[0];
        EXPECT_EQ(count(nested), 0) << "after removal " << &remove - &removals[0];
    }

    // Only names are carried over the reopening; the views are looked up again to see that the
    // removals were saved.
    const VQTUnicodeString viewName = AliasOf(view);
    const VQTUnicodeString holderName = AliasOf(holder);
    const VQTUnicodeString holderSheetName = AliasOf(VQTIView_var(holder)->GetSheet());
    SaveAndReopen();
    const auto sheets = OVRINDrawingSheets_var(drawing);
    const auto reopened = Ask<OVRINDrawingView_var>(OVRINDrawingViews_var(sheet), &OVRINDrawingViews::Item, viewName);
    const auto holderSheet = Ask<OVRINDrawingSheet_var>(sheets, &OVRINDrawingSheets::Item, holderSheetName);
    const auto reopenedHolder =
        Ask<OVRINDrawingView_var>(GET(holderSheet, Views), &OVRINDrawingViews::Item, holderName);
    EXPECT_EQ(count(GET(reopened, Components)), 0);
    EXPECT_EQ(count(GET(reopenedHolder, Components)), 0);
}

TEST_F(Components, AnInstanceRemovedWithItsDetailAnswersAnErrorAndChangesNothing)
{
    for (const Removal& remove : DetailRemovals()) {
        detail = AddDetail();
        const OVRINDrawingComponent_var component = Add(5, 0);
        ASSERT_EQ(remove(detail), S_OK);
        // Created after the removal, so that only events of the refused calls would count.
        EventRecorder events;
        double x = 0;
        // Elements of a braced list are evaluated from left to right, so the log must hold one
        // entry for each call in this order.
        const std::vector<std::pair<std::string, HRESULT>> results{
            {"put_x", component->put_x(9)},
            {"put_y", component->put_y(9)},
            {"put_Angle", component->put_Angle(1)},
            {"put_Scale", component->put_Scale(2)},
            {"Mirror", component->Mirror()},
            {"SetTransformation", component->SetTransformation({0, 1, 1, 0, 9, 9})},
            {"get_x", component->get_x(x)},
        };
        std::vector<std::string> logged;
        for (const auto& [member, result] : results) {
            EXPECT_EQ(result, E_FAIL) << member;
            logged.push_back("OVRINDrawingComponent::" + member);
        }
        ExpectLog(logged);
        EXPECT_EQ(VQTI2DDitto_var(component)->GetMatrix(), VQTMathTransformation2D::Translation({5, 0}));
        EXPECT_EQ(events.Count(), 0);
    }
}

TEST_F(Components, AnglesAreBroughtIntoOneTurnAndRemoveMirroring)
{
    const OVRINDrawingComponent_var component = Add();
    const double tiny = GetDrwTolerance(DrwTolerance::Angle) / 2;
    // A negative angle gains a full turn, so -90 degrees reads as 270. One within the tolerance
    // below zero reads as 0 and not as almost a full turn.
    for (const auto& [given, read] :
         {std::pair{-VQTPI / 2, 3 * VQTPI / 2}, {2 * VQTPI, 0}, {-tiny, 0}, {VQTPI, VQTPI}}) {
        // Mirrored anew in each pass, because setting the angle has undone it in the pass before.
        component->Mirror();
        EXPECT_EQ(component->put_Angle(given), S_OK);
        EXPECT_NEAR(GET(component, Angle), read, 1e-12) << given;
        EXPECT_FALSE(GET(component, Mirrored));
    }
}

TEST_F(Components, RefusedChangesLeaveTheMatrixAndSendNothing)
{
    const OVRINDrawingComponent_var component = Add();
    // A first axis of length zero is accepted here, but then the angle can be neither read nor
    // set, and the scale cannot be changed.
    component->SetTransformation({0, 0, 1, 1, 3, 4});
    EventRecorder events;
    double angle = 9;
    for (const HRESULT result :
         {component->put_Angle(7), component->put_Scale(0), component->put_Scale(2), component->get_Angle(angle),
          component->SetTransformation({1, 0, 0, 1, 0}), component->SetTransformation({1, 0, 0, "1", 0, 0})}) {
        EXPECT_EQ(result, E_FAIL);
    }
    // A getter that fails leaves its argument as it was.
    EXPECT_EQ(angle, 9);
    ExpectMatrix(component, {0, 0, 1, 1, 3, 4});
    EXPECT_EQ(events.Count(), 0);
}

TEST_F(Components, OnlyADetailCanBeAddedAndNeverToItself)
{
    OVRINDrawingComponent_var component;
    EXPECT_EQ(components->Add(nullptr, 0, 0, component), E_INVALIDARG);
    EXPECT_EQ(components->Add(view, 0, 0, component), E_FAIL);
    EXPECT_EQ(GET(detail, Components)->Add(detail, 0, 0, component), E_FAIL);
    // None of the refused calls has left a component behind.
    EXPECT_EQ(components->Item(1, component), E_FAIL);
}

TEST_F(Components, ARemovalThatTheModelRefusesIsAFailure)
{
    // Removal goes through this interface of the component; with it hidden, the collection must
    // report the failure and keep its count.
    HideInterface<LifeCycleObject>(Add());
    EXPECT_EQ(components->Remove(1), E_FAIL);
    EXPECT_EQ(GET(components, Count), 1);
}

TEST_F(Components, ChildTextsAreFoundByPositionOrName)
{
    const auto label = Ask<OVRINDrawingText_var>(GET(detail, Texts), &OVRINDrawingTexts::Add, "M8", 0, 0);
    label->put_Name("Label");
    VQTISketch_var(detail)->AddGeometry(vqt::Arc2D{{}, 4});
    const OVRINDrawingComponent_var component = Add();
    // The text and the circle both count as children.
    EXPECT_EQ(Ask<int>(component, &OVRINDrawingComponent::GetChildrenCount), 2);

    OVRINDrawingText_var text;
    for (const VARIANT& index : {VARIANT(1), VARIANT("Label")}) {
        EXPECT_EQ(component->GetChildText(index, text), S_OK);
        EXPECT_EQ(GET(text, Text), "M8");
    }
    // Positions run from 1 over all children: 2 is the circle, which is no text, and 0 and 3 are
    // out of range. A floating 1.0 is not taken as a position.
    for (const VARIANT& index : {VARIANT(0), VARIANT(2), VARIANT(3), VARIANT("Other"), VARIANT(1.0), VARIANT()}) {
        EXPECT_EQ(component->GetChildText(index, text), E_FAIL);
    }
}

TEST_F(Components, ExplodingSelectsWhatTakesTheInstancesPlace)
{
    VQTISketch_var(detail)->AddGeometry(vqt::Arc2D{{}, 4});
    const OVRINDrawingComponent_var component = Add(10, 20);
    // The view is selected first, to show that exploding replaces the selection and does not add
    // to it.
    Select({view});
    EXPECT_EQ(component->ExplodeAndSelect(), S_OK);
    EXPECT_EQ(GET(components, Count), 0);
    ASSERT_EQ(vqt::SelectedLeaves().Size(), 1);
    // The circle is centred on the detail's origin, so it lands where the instance was placed.
    EXPECT_EQ(VQTI2DCircle_var(vqt::SelectedLeaves()[1])->GetCircle().centre, (VQTMathPoint2D{10, 20}));

    EXPECT_EQ(component->Explode(), E_FAIL);
    ExpectLog({"Explode FAILED"});
}

TEST_F(Components, ADetailIsExposedOnTheGivenDetailSheetOrElseOnANewOne)
{
    // The factory makes the detail without being given a sheet. It is assigned to the fixture
    // because Add takes it from there.
    const auto newHiddenDetail = [&] {
        detail = VQTIDrwFactory_var(VQTISpecObject_var(sheet)->GetFeatContainer())->CreateDetail()->GetView();
        return Add();
    };
    const VQTISheet_var details = AddSheet(SheetKind::Detail);
    EXPECT_EQ(newHiddenDetail()->ExposeInSheet(OVRINDrawingSheet_var(details)), S_OK);
    EXPECT_EQ(details->GetCurrentView(), detail);

    EXPECT_EQ(newHiddenDetail()->ExposeInSheet(OVRINDrawingSheet_var(sheet)), S_OK);
    // The given sheet is no detail sheet, so a new one is added. It is the fourth, after the
    // drawing's own, that of the fixture's detail and the one added above.
    const VQTISheet_var added = drawing->GetSheetList()[4];
    EXPECT_TRUE(added->IsDetail());
    EXPECT_EQ(added->GetCurrentView(), detail);

    // With this interface hidden no sheet can be added, so exposing without a given sheet fails.
    HideInterface<OVRINDrawingSheets>(drawing);
    EXPECT_EQ(newHiddenDetail()->Expose(), E_FAIL);
}

} // namespace
