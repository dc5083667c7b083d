/*
 * Checks the property page for views at three levels: through the open dialog, through pages
 * driven by hand, and through the manager that collects their update requests. A page filters the
 * selection, shows the values its views agree on, and on commit writes the changed fields to each
 * view. The update is held back until the last page registered for it has committed, so the tests
 * count generated views to see that each is generated once. Many tests reuse the same views for
 * several dialogs, and opening a dialog cancels the one before it.
 */
#include "PageTest.h"
#include "drafting/CalloutKinds.h"
#include "drafting/PropertyPages.h"
#include "drafting/ViewProperties.h"
#include "frame/UndoEngine.h"
#include "model/Container.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using vqt::DressUp;

namespace {

class ViewPage : public PageTest {
protected:
    /// A page driven by hand, in a window of its own.
    struct Page {
        // Goes through the steps in the order a page needs them: filter the elements, build the
        // controls, then fill them from the accepted elements only. The elements are wrapped in
        // paths first, because the filter takes paths.
        explicit Page(const VQTListValVQTBaseUnknown_var& elements)
        {
            VQTListValVQTBaseUnknown_var paths;
            for (const auto& element : elements) paths.Append(VQTPathElement::To(element));
            editor->FilterSelection(accepted, paths);
            editor->BuildEditor(window);
            editor->FillEditor(accepted);
        }

        VQTIEditProperties_var editor = vqt::CreatePropertyEditor("GDPropEditView");
        VQTDialog* window = new VQTDlgDialog(nullptr, "Window");
        VQTListValVQTBaseUnknown_var accepted;
    };

    static VQTIViewEditorUpdateMgr_var Manager() { return VQTInstantiateComponent("VQTEViewEditorUpdateMgr"); }

    VQTIView_var a = AddView();
    VQTIView_var b = AddView();
};

TEST_F(ViewPage, TakesViewsAndMakeUpsButNotTheStandingViews)
{
    // The name of a page is case-sensitive, so this spelling yields no editor.
    EXPECT_FALSE(vqt::CreatePropertyEditor("gdpropeditview"));
    const Page page({sheet->GetBackgroundView(), a, sheet->GetMainView(), sheet, b->GetMakeUp()});
    EXPECT_EQ(page.editor->GetEditorKind(), 3);
    EXPECT_EQ(page.editor->GetEditorTitle(), "View");
    // The view and the make-up are accepted; the sheet and its background and main views are not.
    EXPECT_EQ(page.accepted.Size(), 2);
}

TEST_F(ViewPage, WritesOnlyWhatWasChangedAndUpdatesOnce)
{
    b->GetMakeUp()->SetScale(2);
    b->GetMakeUp()->SetAngle(0.5);
    Open({a, b->GetMakeUp()});
    // A weak reference does not keep the manager alive, so the last check can tell that it went
    // away with the dialog.
    const vqt::Weak<VQTBaseUnknown> manager = Manager().Identity();
    // The scales are 1 and 2 and the angles 0 and 0.5, so neither field has a common value to
    // show.
    EXPECT_EQ(Scale().GetCurrentValue(), std::nullopt);
    EXPECT_TRUE(Editor("angleEdt").IsEmpty());

    Scale().Type("0.5");
    Tick("hiddenLinesChkBtn");
    Apply();
    for (const VQTIView_var& view : {a, b}) {
        EXPECT_EQ(view->GetMakeUp()->GetScale(), 0.5);
        EXPECT_EQ(ValueOf(view, DressUp::HiddenLines), 1);
    }
    // The angle field was left alone, so the second view keeps its own angle although both were
    // written to.
    EXPECT_EQ(b->GetMakeUp()->GetAngle(), 0.5);
    EXPECT_THAT(TakeGenerated(), ElementsAre(a, b));

    // An emptied scale counts as no change: nothing is written, and no view is generated again.
    Scale().Type("");
    dialog->PressOk();
    EXPECT_EQ(a->GetMakeUp()->GetScale(), 0.5);
    EXPECT_THAT(TakeGenerated(), IsEmpty());
    EXPECT_FALSE(manager);
}

TEST_F(ViewPage, LeavesAViewThatAnUndoRemovedAlone)
{
    VQTDiaNoEngine& undo = *editor->GetNoEngine();
    undo.NewTransaction();
    const VQTIDftViewMakeUp_var undone = AddDrawnView()->GetMakeUp();
    // The steps of Open are written out here because the undo has to fall between the selection
    // and the opening of the dialog.
    Select({a, undone->GetView()});
    undo.Undo();
    OpenProperty::GetHeader()->Press();
    vqt::Idle();
    dialog = vqt::GetMainWindow()->Find<VQTPropertiesDialog>("Properties");
    Scale().Type("0.5");
    Apply();
    EXPECT_EQ(a->GetMakeUp()->GetScale(), 0.5);
    EXPECT_EQ(undone->GetScale(), 1);
}

TEST_F(ViewPage, TwoPagesShareOneUpdate)
{
    const Page first({a});
    const Page second({a, b});
    for (const Page* page : {&first, &second}) page->window->Find<VQTDlgToggle>("threadChkBtn")->Tick();

    first.editor->CommitEditor(first.accepted);
    // The second page is still registered, so the first commit only hands in its request. The
    // second commit then generates the view that both pages hold once, not twice.
    EXPECT_THAT(TakeGenerated(), IsEmpty());
    second.editor->CommitEditor(second.accepted);
    EXPECT_THAT(TakeGenerated(), ElementsAre(a, b));
}

TEST_F(ViewPage, APageThatIsGoneOrWasNeverBuiltIsHarmless)
{
    // This temporary page is destroyed at the end of the statement without a commit. If it stayed
    // registered, the update expected at the end of the test would be held back.
    Page({a});
    const VQTIEditProperties_var unbuilt = vqt::CreatePropertyEditor("GDPropEditView");
    // Without BuildEditor the page has no controls, and both calls have to cope with that.
    unbuilt->FillEditor({VQTPathElement::To(a)});
    unbuilt->CommitEditor({VQTPathElement::To(a)});

    Open({a});
    Tick("axisChkBtn");
    dialog->PressOk();
    EXPECT_THAT(TakeGenerated(), ElementsAre(a));
}

TEST_F(ViewPage, ManagerLeavesWhatTheProcessSkipsForTheNextUpdate)
{
    const VQTIViewEditorUpdateMgr_var manager = Manager();
    manager->AddEditor(a);
    // The second registration of the same editor counts, so two requests are needed before the
    // update runs: the first returns S_FALSE, the second S_OK.
    manager->AddEditor(a);
    EXPECT_EQ(manager->RequestUpdate(a, {}), S_FALSE);

    // The process drops a view whose sheet is listed too, and reports only the sheet.
    EXPECT_EQ(manager->RequestUpdate(a, {sheet, b}), S_OK);
    EXPECT_EQ(VQTDfuDSVToolbox::GetViewUpdateStatus(a), UpdateStatus::UpToDate);
    EXPECT_EQ(VQTDfuDSVToolbox::GetViewUpdateStatus(b), UpdateStatus::OutOfDate);
    // One removal is enough even after two registrations; the next finds nothing to remove.
    EXPECT_EQ(manager->RemoveEditor(a), S_OK);
    EXPECT_EQ(manager->RemoveEditor(a), E_FAIL);
}

TEST_F(ViewPage, ManagerStaysBlockedAfterAStrangersRequest)
{
    VQTIViewEditorUpdateMgr_var manager = Manager();
    manager->AddEditor(a);
    EXPECT_EQ(manager->RequestUpdate(b, {b}), E_UNEXPECTED);
    // The request of an unregistered editor blocks the manager for good, so even the registered
    // one is refused and nothing is generated.
    EXPECT_EQ(manager->RequestUpdate(a, {a}), E_UNEXPECTED);
    EXPECT_THAT(TakeGenerated(), IsEmpty());
    // Releasing the manager while an editor is registered writes the last of the three messages,
    // so this has to precede the check of the log.
    manager = nullptr;
    ExpectLog({"not registered", "More requests", "still registered"});
}

TEST_F(ViewPage, LockingRefusesTheOtherChangesAndKeepsThemPending)
{
    Open({a});
    // The scale is typed before the lock is ticked, because the tick disables the field.
    Scale().Type("2");
    Tick("viewLockChkBtn");
    EXPECT_THAT(Enabled({"scaleEditors", "angleEdt", "namePrefixEdt", "FramingChkBtn", "threadChkBtn", "combViewMod"}),
                IsEmpty());
    Apply();
    EXPECT_TRUE(VQTIDrwLock_var(a)->IsLocked());
    EXPECT_EQ(a->GetMakeUp()->GetScale(), 1.0);
    EXPECT_THAT(vqt::TakeShownBoxes(), ElementsAre(Field(&vqt::ShownBox::name, "LockPanel")));

    // The scale is not typed again: the 2 that was refused is still pending and is written
    // together with the unlocking.
    Tick("viewLockChkBtn", false);
    Apply();
    EXPECT_FALSE(VQTIDrwLock_var(a)->IsLocked());
    EXPECT_EQ(a->GetMakeUp()->GetScale(), 2.0);
    EXPECT_THAT(vqt::TakeShownBoxes(), IsEmpty());
}

TEST_F(ViewPage, ShowsOneAngleOnlyForViewsThatAgreeInAnyOrder)
{
    Open({a, b});
    Editor("angleEdt").Type("400");
    Apply();
    Open({a, b});
    // The typed angle is reduced by a full turn for display: 400 - 360 = 40.
    EXPECT_EQ(Editor("angleEdt").GetText(), "40deg");

    constexpr double kDegree = VQTPI / 180;
    struct Case {
        double first;
        double second;
        std::string shown;
    };
    // Angles are compared as stored, so 400 and 40 degrees differ although they point the same
    // way. A difference of 0.8e-6 radians still counts as equal and 2e-6 does not. A full turn
    // stays 360deg, and a negative angle keeps its sign: -400 + 360 = -40.
    for (const auto& [first, second, shown] : std::vector<Case>{
             {400 * kDegree, 40 * kDegree, ""},
             {30 * kDegree, 30 * kDegree + 0.5e-6, "30deg"},
             {30 * kDegree, 30 * kDegree + 2e-6, ""},
             {2 * VQTPI - 0.4e-6, 2 * VQTPI + 0.4e-6, "360deg"},
             {-400 * kDegree, -400 * kDegree, "-40deg"},
         }) {
        a->GetMakeUp()->SetAngle(first);
        b->GetMakeUp()->SetAngle(second);
        // Both orders are tried so that the result cannot depend on which view is read first.
        for (const auto& selection : {VQTListValVQTBaseUnknown_var{a, b}, {b, a}}) {
            Open(selection);
            EXPECT_EQ(Editor("angleEdt").GetText(), shown) << first << " and " << second;
        }
    }
}

TEST_F(ViewPage, OneLockedViewLocksThePageInAnyOrder)
{
    VQTIDrwLock_var(a)->SetLocked(true);
    for (const auto& selection : {VQTListValVQTBaseUnknown_var{a, b}, {b, a}}) {
        Open(selection);
        EXPECT_EQ(Toggle("viewLockChkBtn").GetState(), vqt::CheckState::Mixed);
        EXPECT_FALSE(Scale().TakesInput());
        // This is never applied, so the view is still locked when the second order is opened.
        Tick("viewLockChkBtn", false);
        EXPECT_TRUE(Scale().TakesInput());
    }
}

TEST_F(ViewPage, NameFollowsItsPartsUnlessTypedAsAWhole)
{
    VQTIAlias_var(a)->SetAlias("Section");
    Open({a});
    Editor("nameSuffixEdt").Type("A-A");
    Apply();
    EXPECT_EQ(AliasOf(a), "Section A-A");

    Editor("Value").Type("Cut");
    Apply();
    EXPECT_EQ(AliasOf(a), "Cut");

    Editor("nameIdentEdt").Type("2");
    Apply();
    // The parts outlive the name typed as a whole: a change to one of them builds the name from
    // all of them again, and "Cut" is gone.
    EXPECT_EQ(AliasOf(a), "Section 2 A-A");

    Open({a, b});
    EXPECT_TRUE(Editor("namePrefixEdt").IsEmpty());
    EXPECT_FALSE(Control("nameCkeEditorSubFrame").IsShown());
}

TEST_F(ViewPage, AChangeRefreshesTheTextsOfTheCalloutThatDefinesTheView)
{
    const VQTIDrwCallout_var callout = vqt::CreateSectionCallout(a, b, {{10, 0}, {10, 40}}, "A");
    Open({b});
    Scale().Type("2");
    // Created after the typing, so that it records what Apply sends and not what the preview may
    // have sent.
    const EventRecorder events;
    Apply();
    EXPECT_THAT(events.SendersOf(), testing::IsSupersetOf({callout->GetFirstText(), callout->GetSecondText()}));
}

TEST_F(ViewPage, ControlsDependOnTheKindsOfView)
{
    const std::vector<std::string> all{"scaleEditors",   "angleEdt",      "namePrefixEdt", "nameDetailEdt",
                                       "viewLockChkBtn", "FramingChkBtn", "threadChkBtn"};
    const VQTIView_var component = AddDetail();
    const VQTIView_var unnamed = AddView();
    // Without this value the name parts of the view cannot be edited, which the third row below
    // checks.
    VQTISpecAttrAccess_var(vqt::NameFeatureOf(unnamed))->UnsetValue("Formula");

    struct Case {
        VQTListValVQTBaseUnknown_var selection;
        std::vector<std::string> enabled;
    };
    // The expected names follow the order of the full list, because Enabled only removes entries.
    // A selection is not always the intersection of its views: a component alone offers no
    // framing, but together with an ordinary view it does.
    for (const auto& [selection, enabled] : std::vector<Case>{
             {{a}, {"scaleEditors", "angleEdt", "namePrefixEdt", "viewLockChkBtn", "FramingChkBtn", "threadChkBtn"}},
             {{a, AddDrawnView()}, {"scaleEditors", "angleEdt", "namePrefixEdt", "viewLockChkBtn", "FramingChkBtn"}},
             {{unnamed}, {"scaleEditors", "angleEdt", "viewLockChkBtn", "FramingChkBtn", "threadChkBtn"}},
             {{a, component}, {"scaleEditors", "FramingChkBtn"}},
             {{component}, {"scaleEditors", "nameDetailEdt"}},
         }) {
        Open(selection);
        EXPECT_EQ(Enabled(all), enabled);
    }
    // The dialog of the last row, with the component alone, is still open here.
    Editor("nameDetailEdt").Type("Bolt");
    Apply();
    EXPECT_EQ(AliasOf(component), "Bolt");
}

TEST_F(ViewPage, AnEmptiedFieldLeavesEachViewItsOwnAngleAndName)
{
    a->GetMakeUp()->SetAngle(0.5);
    b->GetMakeUp()->SetAngle(0.2);
    VQTIAlias_var(a)->SetAlias("Section");
    const VQTIView_var component = AddDetail();
    VQTIAlias_var(component)->SetAlias("Bolt");
    const VQTIView_var annotation = &vqt::As<vqt::Feature>(a.Get())->GetContainer()->CreateFeature("VQTTPSView");
    annotation->SetViewType(DrwViewType::Front);
    annotation->GetGenerSpec()->AddLink(Block());
    VQTIAlias_var(annotation)->SetAlias("Datums");

    struct Case {
        VQTListValVQTBaseUnknown_var selection;
        const char* field;
        const char* typedFirst;
    };
    for (const auto& [selection, field, typedFirst] : std::vector<Case>{
             {{a, b}, "angleEdt", "10deg"},
             {{a}, "Value", "Cut"},
             {{component}, "nameDetailEdt", "Nut"},
             {{annotation}, "namePrefixEdt", "Axes"},
         }) {
        Open(selection);
        EXPECT_TRUE(Editor(field).Type(typedFirst)) << field;
        // Typing a value first makes sure the field has really been changed before it is emptied.
        EXPECT_TRUE(Editor(field).Type("")) << field;
        Apply();
        // The rows share their views, so all of them are checked each time, including those that
        // were not selected.
        EXPECT_EQ(a->GetMakeUp()->GetAngle(), 0.5) << field;
        EXPECT_EQ(b->GetMakeUp()->GetAngle(), 0.2) << field;
        EXPECT_EQ((std::vector{AliasOf(a), AliasOf(component), AliasOf(annotation)}),
                  (std::vector<VQTUnicodeString>{"Section", "Bolt", "Datums"}))
            << field;
    }
}

TEST_F(ViewPage, AViewWhoseNamePartsAreAllEmptiedKeepsAName)
{
    for (const char* typedAsAWhole : {"", "Cut"}) {
        VQTIAlias_var(a)->SetAlias("Section");
        Open({a});
        // An empty string skips this step, so the first pass empties the parts directly and the
        // second does so after a whole name was applied.
        if (*typedAsAWhole) {
            Editor("Value").Type(typedAsAWhole);
            Apply();
        }
        // "Section" went into the prefix and no other part is set, so this leaves no part at all
        // and the view falls back to a default name.
        Editor("namePrefixEdt").Type("");
        Apply();
        EXPECT_EQ(AliasOf(a), "View.1") << typedAsAWhole;
    }
}

TEST_F(ViewPage, AnAnnotationViewHasOnlyAnAliasAndAFrame)
{
    const VQTIView_var view = &vqt::As<vqt::Feature>(a.Get())->GetContainer()->CreateFeature("VQTTPSView");
    view->SetViewType(DrwViewType::Front);
    view->GetGenerSpec()->AddLink(Block());
    Open({view});
    EXPECT_THAT(Enabled({"scaleEditors", "namePrefixEdt", "nameIdentEdt", "viewLockChkBtn"}),
                ElementsAre("namePrefixEdt"));
    EXPECT_TRUE(Toggle("viewFrameChkBtn").IsChecked());

    Editor("namePrefixEdt").Type("Datums");
    Tick("viewFrameChkBtn", false);
    Apply();
    EXPECT_EQ(AliasOf(view), "Datums");
    EXPECT_EQ(VQTIProperty_var(view)->GetProperty("FrameTPSVisu"), 0);
}

TEST_F(ViewPage, FramingStartsJustInsideWhatTheViewShows)
{
    const VQTIView_var drawn = AddDrawnView();
    const VQTIView_var empty = AddDrawnView();
    VQTISketch_var(drawn)->AddGeometry(vqt::Segment2D{{0, 0}, {200, 100}});
    Open({drawn, empty});
    Tick("FramingChkBtn");
    Apply();

    using Profile = std::vector<VQTMathPoint2D>;
    EXPECT_TRUE(VQTIDftFramingDefinition_var(drawn)->IsFramingActive());
    // The frame lies 5 % inside the extent on each side: 200 wide gives 10 and 190, 100 high gives
    // 5 and 95. The empty view gets the frame that a square of 100 around the origin would give.
    EXPECT_EQ(VQTIDftFramingDefinition_var(drawn)->GetProfile(), (Profile{{10, 5}, {10, 95}, {190, 95}, {190, 5}}));
    EXPECT_EQ(VQTIDftFramingDefinition_var(empty)->GetProfile(), (Profile{{-45, -45}, {-45, 45}, {45, 45}, {45, -45}}));
}

TEST_F(ViewPage, OneUndoTakesBackTheWholeDialog)
{
    Open({a});
    Editor("angleEdt").Type("90deg");
    Apply();
    Tick("viewFrameChkBtn", false);
    dialog->PressOk();
    EXPECT_DOUBLE_EQ(a->GetMakeUp()->GetAngle(), VQTPI / 2);
    EXPECT_FALSE(a->GetMakeUp()->IsFrameVisible());

    // The dialog applied twice, once by Apply and once by OK, yet a single undo takes back both
    // the angle and the frame.
    EXPECT_TRUE(editor->GetNoEngine()->Undo());
    EXPECT_EQ(a->GetMakeUp()->GetAngle(), 0.0);
    EXPECT_TRUE(a->GetMakeUp()->IsFrameVisible());
}

} // namespace
