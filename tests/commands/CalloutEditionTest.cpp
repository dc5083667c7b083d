/*
 * Drives the editing of a callout's profile through the editor's commands, on a sheet with two
 * generated views: `front` carries the callout and `defined` is the view that the callout defines.
 * A typical test adds a callout, opens it with Edit, replaces a curve of its profile and closes
 * with EndEdition, then looks at the view's plane, position and updates. In between, the frame is
 * in a workshop of its own, so tests also check what is switched off meanwhile and given back
 * afterwards. Raised errors and shown boxes are emptied by reading them.
 */
#include "dialog/Notify.h"
#include "drafting/BrokenView.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ProfileAnalysis.h"
#include "drafting/ViewPositioning.h"
#include "frame/Edit.h"
#include "frame/StateCommand.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"

namespace {

using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::Pair;

class CalloutEdition : public EditorTest {
protected:
    // `defined` starts as a detail view, so its type is changed before the callout is made. The
    // line runs along +x at height 20; tests that turn it use one at x = 50 that runs down.
    VQTIDrwCallout_var AddSection()
    {
        defined->SetViewType(DrwViewType::Section);
        return vqt::CreateSectionCallout(front, defined, {{-10, 20}, {110, 20}}, "A");
    }

    /// The break leaves out 40 to 60, and moves what lies beyond it by -10.
    VQTIDrwCallout_var AddDetailInBrokenView(VQTMathPoint2D centre)
    {
        vqt::CreateBreakCallout(front, {1, 0}, {{{40, 0}, {40, 40}}, 0}, {{{60, 0}, {60, 40}}, -10});
        return vqt::CreateDetailCallout(front, defined, {vqt::Arc2D{centre, 4}}, "B");
    }

    // Gives the profile's first curve, as these lists count from 1. The definition has to be a
    // section or a detail; tests of projection views fetch their profile through GetProjection
    // instead.
    VQTI2DWFGeometry_var Curve() const
    {
        const VQTIGenerSpec_var generation = defined;
        const VQTISketch_var profile = generation->GetSection() ? generation->GetSection()->GetProfileSketch()
                                                                : generation->GetDetail()->GetProfileSketch();
        return profile->GetComponents<VQTI2DCurve>()[1];
    }

    double CentreX() const { return VQTI2DCircle_var(Curve())->GetCircle().centre.x; }
    bool IsEditing() const { return frame.GetCurrentWorkshop() == "DRWCalloutFRAME"; }

    // Asks for the edition, picks the same callout, then lets pending work run so that the checks
    // see the final state. A refused edition returns normally too, so callers have to look at
    // IsEditing or at the errors.
    static void Edit(const VQTIDrwCallout_var& callout)
    {
        vqt::EditElement(*VQTPathElement::To(callout));
        vqt::Pick(VQTPathElement::To(callout));
        vqt::Idle();
    }

    static void EndEdition()
    {
        StartClass("VQTDrwCalloutEndEdition");
        vqt::Idle();
    }

    static Names RaisedErrors()
    {
        Names keys;
        for (const auto& raised : VQTDrwError::TakeRaised()) keys.push_back(raised.key);
        return keys;
    }

    VQTIView_var front = AddGeneratedView();
    VQTIView_var defined = AddGeneratedView(nullptr, DrwViewType::Detail);
    // Declared last, and so built after both views, which keeps their creation out of the count.
    EventRecorder generations{vqt::ModelEventPublisher(), vqt::kBeforeViewGeneration};
};

TEST_F(CalloutEdition, TurningASectionMovesItsViewAndGivesTheEditorBack)
{
    const VQTIDrwCallout_var callout = AddSection();
    const VQTISheet_var other = AddSheet();
    callout->SetTypeCode(3);
    // Lies 50 from the origin, as 30 and 40 are the sides of a 3-4-5 triangle. The place expected
    // after the edition, {50, 0}, keeps that distance in the new direction.
    defined->GetMakeUp()->SetPosition({30, 40});
    VQTIDbiViewPositioningLink_var(defined)->Link();
    VQTISpecAttrAccess_var(callout->GetDefinition())->SetInteger("SectionMode", 1);
    sheet->SetCurrentView(defined);

    Edit(callout);
    EXPECT_TRUE(IsEditing());
    EXPECT_EQ(callout->GetTypeCode(), -103);
    EXPECT_EQ(sheet->GetCurrentView(), front);
    EXPECT_FALSE(window->IsSpecsTreeVisible());
    EXPECT_FALSE(Header("FileSave").IsAvailable());
    EXPECT_EQ(VQTDfuWindowToolbox::GetSheetSensitivity(other), VQTDfuWindowToolbox::SheetSensitivity::Insensitive);

    // Turns the line from +x to straight down, a turn of -90 degrees, which is the angle of -VQTPI
    // / 2 expected of the view below.
    Curve()->SetGeometry(vqt::Segment2D{{50, 50}, {50, -10}});
    EndEdition();
    EXPECT_EQ(generations.Count(), 1);
    EXPECT_LT(defined->GetMakeUp()->GetPosition().DistanceTo({50, 0}), 1e-9);
    EXPECT_TRUE(vqt::PositioningRelationOf(defined->GetMakeUp())->IsAligned()) << "on its new line";
    EXPECT_DOUBLE_EQ(defined->GetMakeUp()->GetAngle(), -VQTPI / 2);
    EXPECT_EQ(frame.GetCurrentWorkshop(), "DRWFRAME");
    EXPECT_EQ(callout->GetTypeCode(), 3);
    EXPECT_EQ(sheet->GetCurrentView(), defined);
    EXPECT_TRUE(window->IsSpecsTreeVisible());
    EXPECT_TRUE(Header("FileSave").IsAvailable());
    EXPECT_EQ(VQTDfuWindowToolbox::GetSheetSensitivity(other), VQTDfuWindowToolbox::SheetSensitivity::Sensitive);

    // The recorder is not cleared, so a count that is still 1 means that this second edition
    // generated nothing.
    Edit(callout);
    EndEdition();
    EXPECT_EQ(generations.Count(), 1) << "an unchanged profile needs no update";
}

TEST_F(CalloutEdition, ACalloutOnAnotherSheetIsEditedOnItsOwnSheetAndTheUserComesBackAfterwards)
{
    using Sensitivity = VQTDfuWindowToolbox::SheetSensitivity;
    // Per sheet: whether it takes picks, and from which of its views.
    const auto sheetStates = [&] {
        std::vector<std::pair<Sensitivity, SheetPickMode>> states;
        for (const VQTISpecObject_var& of : drawing->GetSheetList()) {
            states.emplace_back(VQTDfuWindowToolbox::GetSheetSensitivity(of),
                                VQTDfsViewActivationToolbox::GetPickMode(of));
        }
        return states;
    };
    const VQTIDrwCallout_var callout = AddSection();
    sheet->SetCurrentView(defined);
    const VQTISheet_var other = AddSheet();
    const VQTIView_var worked = AddDrawnView(other);
    other->SetCurrentView(worked);
    // The user now works on another sheet than the callout's, so the edition has to change both
    // the current sheet and, there, the current view.
    drawing->SetCurrentSheet(other);

    Edit(callout);
    ASSERT_TRUE(IsEditing());
    EXPECT_EQ(drawing->GetCurrentSheet(), sheet);
    EXPECT_EQ(sheet->GetCurrentView(), front);
    EXPECT_THAT(sheetStates(), ElementsAre(Pair(Sensitivity::Sensitive, SheetPickMode::CurrentViewOnly),
                                           Pair(Sensitivity::Insensitive, SheetPickMode::AllViews)));

    EndEdition();
    EXPECT_FALSE(IsEditing());
    EXPECT_EQ(drawing->GetCurrentSheet(), other);
    EXPECT_EQ(other->GetCurrentView(), worked);
    // Not `front`, which the edition had made current: the callout's sheet gets its earlier view
    // back even though the user returns to the other sheet.
    EXPECT_EQ(sheet->GetCurrentView(), defined);
    EXPECT_THAT(sheetStates(), ElementsAre(Pair(Sensitivity::Sensitive, SheetPickMode::AllViews),
                                           Pair(Sensitivity::Sensitive, SheetPickMode::AllViews)));
}

TEST_F(CalloutEdition, TheViewLooksAlongTheEditedProfilesLineOfSight)
{
    Edit(AddSection());
    Curve()->SetGeometry(vqt::Segment2D{{50, 50}, {50, -10}});
    EndEdition();
    EXPECT_EQ(VQTIGenerSpec_var(defined)->GetProjectionPlane(), vqt::StandardViewPlane(DrwViewType::Left));
}

TEST_F(CalloutEdition, AProjectionViewFollowsItsEditedLine)
{
    defined->SetViewType(DrwViewType::Auxiliary);
    const VQTIDrwCallout_var callout = vqt::CreateProjectionCallout(front, defined, {{-10, 20}, {110, 20}}, "C");
    Edit(callout);
    ASSERT_TRUE(IsEditing());
    const VQTISketch_var profile = VQTIGenerSpec_var(defined)->GetProjection()->GetProfileSketch();
    VQTI2DWFGeometry_var(profile->GetComponents<VQTI2DCurve>()[1])->SetGeometry(vqt::Segment2D{{50, 50}, {50, -10}});
    EndEdition();
    EXPECT_FALSE(IsEditing());
    EXPECT_EQ(VQTIGenerSpec_var(defined)->GetProjectionPlane(), vqt::StandardViewPlane(DrwViewType::Left));
}

TEST_F(CalloutEdition, AnAlignedViewNamedForItsProjectionKeepsToTheEditedLine)
{
    defined->SetViewType(DrwViewType::Bottom);
    const VQTIDrwCallout_var callout = vqt::CreateProjectionCallout(front, defined, {{-10, 20}, {110, 20}}, "C");
    // 50 below the origin. With the line turned downwards the view belongs 50 to the right, at
    // {50, 0}.
    defined->GetMakeUp()->SetPosition({0, -50});
    VQTIDbiViewPositioningLink_var(defined)->Link();
    Edit(callout);
    ASSERT_TRUE(IsEditing());
    const VQTISketch_var profile = VQTIGenerSpec_var(defined)->GetProjection()->GetProfileSketch();
    VQTI2DWFGeometry_var(profile->GetComponents<VQTI2DCurve>()[1])->SetGeometry(vqt::Segment2D{{50, 50}, {50, -10}});
    EndEdition();
    EXPECT_LT(defined->GetMakeUp()->GetPosition().DistanceTo({50, 0}), 1e-9) << "as far from its callout's view";
    EXPECT_TRUE(vqt::PositioningRelationOf(defined->GetMakeUp())->IsAligned());
}

TEST_F(CalloutEdition, AnInvalidProfileKeepsTheEditionOpen)
{
    Edit(AddSection());
    // A circle beside the section line makes the profile invalid. It is kept in a variable so that
    // it can be removed again below.
    const auto stray = VQTIGenerSpec_var(defined)->GetSection()->GetProfileSketch()->AddGeometry(vqt::Arc2D{{}, 5});
    EndEdition();
    EXPECT_EQ(RaisedErrors(), Names{"VQTDrwError.InvalidProfile"});
    EXPECT_TRUE(IsEditing());
    EXPECT_FALSE(Header("FileSave").IsAvailable());

    LifeCycleObject_var(stray)->Remove();
    // With the profile mended, the breakout still raises a warning, but unlike the error above it
    // lets the edition close.
    vqt::AddBreakout(defined);
    EndEdition();
    EXPECT_EQ(RaisedErrors(), Names{"VQTDrwError.SubOperatorWarning"});
    EXPECT_FALSE(IsEditing());
}

TEST_F(CalloutEdition, RefusalsComeInTheirOrder)
{
    const VQTIDrwCallout_var callout = AddSection();
    const VQTISection_var section = callout->GetDefinition();
    // The obstructions pile up, as none is undone before the next case. Each expected error
    // therefore shows that the newest obstruction is found before the earlier ones: by the third
    // case the view is also locked and defined in 3D, yet TPSView alone is raised. A locked
    // `front` comes before them all and refuses without an error.
    const std::vector<std::pair<std::function<void()>, Names>> cases{
        {[&] { VQTIDftTechnoCtor_var(section)->SetConstructor(AddDrawnView()); }, {"VQTDrwError.ProfileDefinedIn3D"}},
        {[&] { VQTIDrwLock_var(defined)->SetLocked(true); }, {"VQTDrwError.LockedView"}},
        {[&] { VQTIOwner_var(defined)->SetOwnerName("ViewFromTPSView"); }, {"VQTDrwError.TPSView"}},
        {[&] { section->GetProfileSketch()->SetPlane({}); }, {"VQTDrwError.InvalidViewDefinition"}},
        {[&] { VQTIDrwLock_var(front)->SetLocked(true); }, {}},
    };
    for (const auto& [obstruct, errors] : cases) {
        obstruct();
        Edit(callout);
        EXPECT_EQ(RaisedErrors(), errors);
        EXPECT_FALSE(IsEditing());
    }
}

TEST_F(CalloutEdition, ADetailOfABrokenViewIsEditedWhereItIsShownAndOnlyThen)
{
    const VQTIDrwCallout_var callout = AddDetailInBrokenView({80, 20});
    VQTIDrwLock_var(defined)->SetLocked(true);
    Edit(callout);
    EXPECT_EQ(RaisedErrors(), Names{"VQTDrwError.LockedView"});
    // The refused edition must not have moved the profile to where the broken view shows it.
    EXPECT_EQ(CentreX(), 80);

    VQTIDrwLock_var(defined)->SetLocked(false);
    Edit(callout);
    // 80 lies beyond the break, so it is shown at 80 - 10 = 70.
    EXPECT_EQ(CentreX(), 70);
    EXPECT_FALSE(Header("VQTDrwCalloutInvert").IsAvailable());

    // As shown, the break lines stand at 40 and 60 - 10 = 50. This circle spans 41 to 49, wholly
    // between them, and is refused.
    Curve()->SetGeometry(vqt::Arc2D{{45, 20}, 4});
    EndEdition();
    EXPECT_EQ(RaisedErrors(), Names{"VQTDetailViewDlg.ProfilInBrokenCircle"});
    // Spans 48 to 56 and so crosses the line at 50, which brings up a box and leaves the edition
    // open.
    Curve()->SetGeometry(vqt::Arc2D{{52, 20}, 4});
    EndEdition();
    EXPECT_EQ(vqt::TakeShownBoxes().size(), 1U);
    EXPECT_TRUE(IsEditing());

    // Spans 71 to 79, clear of the break. Closing undoes the shift: 75 + 10 = 85.
    Curve()->SetGeometry(vqt::Arc2D{{75, 20}, 4});
    EndEdition();
    EXPECT_FALSE(IsEditing());
    EXPECT_EQ(CentreX(), 85);
}

TEST_F(CalloutEdition, TheUserIsWarnedOfADetailAtABreak)
{
    const VQTIDrwCallout_var callout = AddDetailInBrokenView({50, 20});
    Edit(callout);
    EXPECT_EQ(vqt::TakeShownBoxes().at(0).style, 0x100200U);

    // Spans 34 to 42, across the break line at 40. This box asks a question: with no answer queued
    // the callout is not opened, with Yes it is.
    Curve()->SetGeometry(vqt::Arc2D{{38, 20}, 4});
    Edit(callout);
    EXPECT_EQ(vqt::TakeShownBoxes().at(0).style, 0x800200U);
    EXPECT_FALSE(IsEditing());

    vqt::QueueAnswer(vqt::Answer::Yes);
    Edit(callout);
    EXPECT_TRUE(IsEditing());
}

TEST_F(CalloutEdition, QuickDetailsFollowTheirView)
{
    const VQTIDrwCallout_var callout = AddSection();
    // One quick detail hangs on the edited view, the other on `front`. Two updates are then
    // `defined` and its own detail; the one on `front` must not be generated.
    vqt::DefineView(AddGeneratedView(), vqt::DefinitionKind::QuickDetail, defined);
    vqt::DefineView(AddGeneratedView(), vqt::DefinitionKind::QuickDetail, front);
    for (const int updates : {2, 1}) {
        generations.entries.clear();
        Edit(callout);
        // The height differs in both rounds, 2 and then 1, since an unchanged profile would cause
        // no update at all.
        Curve()->SetGeometry(vqt::Segment2D{{0, 1.0 * updates}, {100, 1.0 * updates}});
        EndEdition();
        EXPECT_EQ(generations.Count(), updates);
        SetVariable("DRW_QDETAIL_NO_UPDATE");
    }
}

TEST_F(CalloutEdition, SwitchesLeaveTheUpdateAndTheTreeToTheUser)
{
    // The switches have to be set from the start of the process, so the body runs in one started
    // with them.
    if (!InFreshProcess({"DRW_PROFILE_EDITION_MANUAL_UPDATE=1", "DRWSPECTREE=1"})) return;
    Edit(AddSection());
    Curve()->SetGeometry(vqt::Segment2D{{0, 5}, {100, 5}});
    EndEdition();
    EXPECT_EQ(VQTDfuDSVToolbox::GetViewUpdateStatus(defined), UpdateStatus::OutOfDate);
    EXPECT_FALSE(window->IsSpecsTreeVisible());
}

TEST_F(CalloutEdition, ReframeGoesFromACalloutToItsViewAndBack)
{
    Select({AddSection()});
    Start("VQTDrwCalloutReframeHdr");
    ASSERT_EQ(editor->GetCSO()->GetSize(), 1);
    EXPECT_EQ(editor->GetCSO()->GetPaths()[1]->GetElements(),
              (VQTListValVQTBaseUnknown_var{drawing, sheet, defined->GetMakeUp(), defined}));

    // The callout stays while the view's type changes, so the way back to `front` has to work for
    // a type other than a section too.
    for (const DrwViewType type : {DrwViewType::Section, DrwViewType::Top}) {
        defined->SetViewType(type);
        Select({defined});
        Start("VQTDrwViewReframeHdr");
        EXPECT_EQ(vqt::SelectedLeaves(), VQTListValVQTBaseUnknown_var{front});
    }
}

} // namespace
