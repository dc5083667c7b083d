#include "VQTDrwHeader.h"
#include "VQTDrwSktLockHeader.h"
#include "drafting/Defaults.h"
#include "drafting/DrawingContainer.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/PropertyToolbar.h"
#include "drafting/ViewPositioning.h"
#include "frame/CommandAccess.h"
#include "frame/CommandSelector.h"
#include "frame/StateCommand.h"
#include "frame/UndoEngine.h"
#include "model/Container.h"
#include "model/Feature.h"
#include "model/Undo.h"
#include "support/EditorTest.h"
#include "support/EventRecorder.h"
#include "support/RecordingCommands.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr vqt::Rgb kOrange{255, 128, 0};

class Headers : public EditorTest {
protected:
    Headers()
    {
        RECORD_COMMANDS_OF("VQTSectionViewDlg");
        RECORD_COMMANDS_OF("VQTSheetCreate");
        RECORD_COMMANDS_OF("VQTViewCreate");
        RECORD_COMMANDS_OF("VQTDbcCompInstantiationCmd");
        RECORD_COMMANDS_OF("VQTComDYSLine");
        RECORD_COMMANDS_OF("VQTComDYSPoint");
        RECORD_COMMANDS_OF("VQTSiLaMeasureEdgeCmd");
        RECORD_COMMANDS_OF("VQTDrwTextCmd");
        RECORD_COMMANDS_OF("VQTDfuOverviewHideShow");
    }

    /// What the factory of the youngest command was given, which must be of that class.
    static void* ArgumentOf(const char* commandClass)
    {
        const auto commands = RecordingCommand::List();
        const RecordingCommand* const youngest = commands.at(commands.size() - 1);
        EXPECT_EQ(youngest->GetName(), commandClass);
        return youngest->argument;
    }

    void PressStarter(const char* name) const
    {
        const VQTCmdWorkbench& workbench = *frame.GetWorkbench();
        VQTCmdStarter_var(workbench.Find(name) ? workbench.Find(name) : workbench.GetMenu()->Find(name))->Press();
    }

    /// Presses an item of the selection's contextual menu, as the user does.
    void PressInContextualMenu(std::string_view name) const
    {
        VQTCmdStarter_var(editor->GetContextualMenu()->Find(name))->Press();
    }

    void LockActiveView() const { VQTIDrwLock_var(sheet->GetCurrentView())->SetLocked(true); }

    /// A selected point, while the toolbar shows orange.
    VQTBaseUnknown_var SelectPoint() const
    {
        VQTVisPropertiesValues orange;
        orange.SetColor(kOrange);
        toolbars->ChooseGraphicProperties(orange);
        const VQTBaseUnknown_var point = VQTISketch_var(sheet->GetCurrentView())->AddGeometry(VQTMathPoint2D{1, 2});
        ReplaceInterface<VQTIVisProperties, vqt::PlainVisProperties<VQTVisGeomType::Point>>(point);
        Select({point});
        return point;
    }

    static std::optional<vqt::Rgb> ColourOf(const IUnknown* point)
    {
        return vqt::StoredVisProperties(point, VQTVisGeomType::Point).GetColor();
    }

    /// A left view that lies 7 mm off the line of its reference view.
    VQTIView_var AddProjectedView()
    {
        const VQTIView_var view = AddDrawnView(sheet, DrwViewType::Left);
        view->SetReferenceView(AddDrawnView());
        view->GetMakeUp()->SetPosition({120, 7});
        return view;
    }

    VQTIDrwPropTBManager_var toolbars = editor;
};

TEST_F(Headers, HandTheirArgumentToTheFactory)
{
    PressStarter("DrwSectViewMenu");
    EXPECT_EQ(*static_cast<VQTString*>(ArgumentOf("VQTSectionViewDlg")), "SectionView");
    PressStarter("DrwCreateSheetOfDetail");
    EXPECT_EQ(*static_cast<int*>(ArgumentOf("VQTSheetCreate")), 1);
    PressStarter("DrwDitto");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ArgumentOf("VQTDbcCompInstantiationCmd")), 2);
}

TEST_F(Headers, LockedViewRefusesOnlyTheCommandsThatWouldChangeIt)
{
    LockActiveView();
    for (const char* id : {"DrwDitto", "2DLine"}) {
        const VQTCommand* const refused = Start(id);
        EXPECT_EQ(refused->GetName(), "kill");
        EXPECT_TRUE(refused->IsDestructionRequested());
    }
    EXPECT_THAT(RecordingCommand::List(), IsEmpty());
    EXPECT_EQ(Start("MeasureItem")->GetName(), "VQTSiLaMeasureEdgeCmd");
    EXPECT_EQ(Start("DrwText")->GetName(), "VQTDrwTextCmd");
}

TEST_F(Headers, PointCommandGivesItsPointsTheToolbarsProperties)
{
    const VQTBaseUnknown_var point = SelectPoint();
    VQTCommand* const command = Start("2DPoint");
    EXPECT_THAT(toolbars->GetContext(), ElementsAre("Point", "ConstructionPoint"));

    command->RequestDelayedDestruction();
    vqt::Idle();
    EXPECT_EQ(ColourOf(point), kOrange);
    EXPECT_THAT(toolbars->GetContext(), IsEmpty());
    EXPECT_EQ(VQTIDrwHdrAvailabilityListener_var(Header("2DPoint").Clone())->GetDrwHdrStyle(), 0x64);
}

TEST_F(Headers, RefusedPointCommandAndCurveCommandLeaveTheSelectionAlone)
{
    const VQTBaseUnknown_var point = SelectPoint();
    Start("2DLine")->RequestDelayedDestruction();
    EXPECT_THAT(toolbars->GetContext(), ElementsAre("Curve", "ConstructionCurve"));
    vqt::Idle();

    LockActiveView();
    const EventRecorder resets(editor, VQTIDrwPropTBManager::ContextEvent());
    Start("2DPoint");
    vqt::Idle();
    EXPECT_EQ(ColourOf(point), std::nullopt);
    EXPECT_EQ(resets.Count(), 1);
}

TEST_F(Headers, CommandKeepsItsContextWhenTheOneThatItReplacedIsDeleted)
{
    Start("2DLine");
    Start("2DPoint");
    vqt::Idle();
    EXPECT_THAT(toolbars->GetContext(), ElementsAre("Point", "ConstructionPoint"));
}

TEST_F(Headers, MissingToolbarManagerIsLoggedAndTheCommandRuns)
{
    HideInterface<VQTIDrwPropTBManager>(editor);
    VQTCommand* const command = Start("2DLine");
    EXPECT_TRUE(Header("2DLine").IsCommandActive());
    command->RequestDelayedDestruction();
    vqt::Idle();
    ExpectLog({"No editor for VQTIDrwPropTBManager", "No editor for VQTIDrwPropTBManager"});
}

TEST_F(Headers, ViewCreationHasTheTextContextButItsCloneHasNot)
{
    Start("DrwCreateView");
    EXPECT_THAT(toolbars->GetContext(), ElementsAre("Text"));
    Start("SelectHeader");
    EXPECT_THAT(toolbars->GetContext(), IsEmpty());
    Header("DrwCreateView").Clone()->Press();
    EXPECT_THAT(toolbars->GetContext(), IsEmpty());
}

TEST_F(Headers, CheckItemStartsItsTargetWithTheArgumentOfItsNewState)
{
    for (const char* expected : {"Show", "Hide"}) {
        EXPECT_EQ(Start("DrwToggleOverView"), nullptr);
        EXPECT_EQ(*static_cast<VQTString*>(ArgumentOf("VQTDfuOverviewHideShow")), expected);
    }
    auto* const clone = vqt::As<VQTDrwCheckItemHeader>(Header("DrwToggleOverView").Clone());
    clone->SetCheckCommand("DrwText", nullptr);
    clone->Press();
    EXPECT_EQ(ArgumentOf("VQTDrwTextCmd"), nullptr);
    clone->Press();
    EXPECT_EQ(*static_cast<VQTString*>(ArgumentOf("VQTDfuOverviewHideShow")), "Hide");
}

TEST_F(Headers, AnswerForTheirClassAndItsBases)
{
    const VQTCommandHeader& lock = Header("DrwDitto");
    EXPECT_EQ(lock.GetResourceFile(1), "VQTDrwHeader");
    EXPECT_EQ(lock.GetResourceFile(2), "VQTCommandHeader");
    EXPECT_STREQ(lock.GetFW(), "RiredareVI");

    EXPECT_EQ(VQTDrwHdrDefines::CanCreateHdr("DrwDitto", VQTDrwHeader::MetaObject()), S_FALSE);
    EXPECT_EQ(VQTDrwHdrDefines::CanCreateHdr("2DLine", VQTDrwHeader::MetaObject()), S_OK);
    EXPECT_EQ(VQTDrwHdrDefines::CanCreateHdr("", VQTDrwHeader::MetaObject()), E_UNEXPECTED);
    EXPECT_EQ(VQTDrwHdrDefines::CanCreateHdr("DrwDitto", nullptr), E_UNEXPECTED);
    ExpectLog({"BOOL IS FALSE", "ON POINTER"});

    auto* const unavailable = new VQTDrwHdrUnavailable("Never");
    unavailable->BecomeAvailable();
    EXPECT_FALSE(unavailable->IsAvailable());
}

TEST_F(Headers, ActivatingAViewTurnsToItsSheetAndLeavesTheBackground)
{
    const VQTISheet_var second = AddSheet();
    const VQTIView_var view = AddDrawnView(second);
    second->SetCurrentView(second->GetBackgroundView());
    editor->SetWorkshop(vqt::kBackgroundWorkshop);
    ASSERT_EQ(frame.GetCurrentWorkbench(), "DrwBG");
    const EventRecorder refreshes(editor, VQTDfuHeadersAvailabilityMgr::RefreshEvent());

    Start("ActivateView");
    EXPECT_EQ(refreshes.Count(), 0) << "Nothing is selected.";

    Select({view});
    EXPECT_EQ(Start("ActivateView"), nullptr);
    EXPECT_TRUE(second->IsCurrent());
    EXPECT_EQ(second->GetCurrentView(), view);
    EXPECT_EQ(frame.GetCurrentWorkshop(), "DRWFRAME");
    EXPECT_EQ(refreshes.Count(), 1);
}

TEST_F(Headers, ActivatingASheetMakesItsMainViewCurrent)
{
    const VQTISheet_var second = AddSheet();
    second->SetCurrentView(AddDrawnView(second));
    Select({second});
    Start("ActivateSheet");
    EXPECT_EQ(VQTDftEditorToolbox::GetActiveWorkingView(), second->GetMainView());
}

TEST_F(Headers, LinkAlignsTheSelectedViewsThatHaveAReference)
{
    const VQTIView_var view = AddProjectedView();
    Select({view->GetReferenceView(), sheet, view});
    Start("DrwLink");
    ExpectLog({"NULL handler"});
    EXPECT_EQ(view->GetMakeUp()->GetPosition(), (VQTMathPoint2D{120, 0}));
    EXPECT_TRUE(vqt::PositioningRelationOf(view->GetMakeUp())->IsAligned());

    Select({view});
    Start("DrwUnLink");
    EXPECT_FALSE(vqt::PositioningRelationOf(view->GetMakeUp())->IsAligned());
}

TEST_F(Headers, LinkAndUnlinkActOnTheViewOfASelectedFrame)
{
    const VQTIView_var view = AddProjectedView();
    const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
    Select({makeUp});
    VQTDiaNoEngine& undo = *editor->GetNoEngine();
    undo.NewTransaction();
    Start("DrwLink");
    EXPECT_EQ(makeUp->GetPosition(), (VQTMathPoint2D{120, 0}));
    EXPECT_TRUE(vqt::PositioningRelationOf(makeUp)->IsAligned());
    undo.Undo();
    EXPECT_EQ(makeUp->GetPosition(), (VQTMathPoint2D{120, 7}));

    VQTIDbiViewPositioningLink_var(view)->Link();
    Start("DrwUnLink");
    EXPECT_FALSE(vqt::PositioningRelationOf(makeUp)->IsAligned());
}

TEST_F(Headers, ThoseThatActWithoutACommandAreEachAnUndoStepOfItsOwn)
{
    const VQTIView_var view = AddProjectedView();
    const VQTIDftViewMakeUp_var makeUp = view->GetMakeUp();
    const VQTIView_var elsewhere = AddDrawnView(AddSheet());
    const VQTIDrwDefaultContainer_var defaults =
        VQTIDrwAccessContainer_var(VQTISpecObject_var(drawing)->GetFeatContainer())->GetDefaultContainer();
    const auto state = [&] {
        const VQTIDrwRelation_var relation = vqt::PositioningRelationOf(makeUp);
        return std::tuple(makeUp->GetPosition().y, relation && relation->IsAligned(),
                          defaults->GetDefault("View") != nullptr, drawing->GetCurrentSheet() == sheet);
    };
    vqt::UndoLog& log = document->GetUndoLog();

    // The first thing done in the drawing is recorded too.
    for (const auto& [selected, item] : std::vector<std::pair<VQTIView_var, const char*>>{
             {view, "DrwLink"}, {view, "DrwUnLink"}, {view, "DrwSetAsDefault"}, {elsewhere, "ActivateView"}}) {
        Select({selected});
        PressInContextualMenu(item);
    }
    EXPECT_EQ(state(), std::tuple(0.0, false, true, false));
    EXPECT_EQ(log.GetUndoTitles(),
              (std::vector<VQTUnicodeString>{"Link", "Unlink", "Set as Default", "Activate View"}));

    for (const auto& expected : {std::tuple(0.0, false, true, true), std::tuple(0.0, false, false, true),
                                 std::tuple(0.0, true, false, true), std::tuple(7.0, false, false, true)}) {
        EXPECT_TRUE(log.Undo());
        EXPECT_EQ(state(), expected);
    }
    EXPECT_FALSE(log.CanUndo());
}

/// Moves a view to each point that it is given, until it is cancelled.
class MoveView final : public VQTStateCommand {
public:
    explicit MoveView(VQTIDftViewMakeUp_var makeUp) : VQTStateCommand("MoveView"), makeUp_(std::move(makeUp)) {}

private:
    void BuildGraph() override
    {
        auto* const point = new VQTIndicationAgent("Point", VQTDlgEngBehavior::Repeat);
        VQTDialogState* const moving = GetInitialState("Moving");
        moving->AddDialogAgent(point);
        AddTransition(moving, moving, IsLastModifiedAgentCondition(point), [this, point] {
            makeUp_->SetPosition(point->GetValue());
            return true;
        });
    }

    VQTIDftViewMakeUp_var makeUp_;
};

TEST_F(Headers, OnePressedWhileACommandWaitsForInputTakesNoneOfTheCommandsWork)
{
    const VQTIView_var linked = AddProjectedView();
    const VQTIDftViewMakeUp_var moved = AddDrawnView()->GetMakeUp();
    vqt::UndoLog& log = document->GetUndoLog();
    vqt::StartCommand(new MoveView(moved));
    vqt::SendInput({.point = VQTMathPoint2D{0, 10}});

    Select({linked});
    PressInContextualMenu("DrwLink");
    vqt::SendInput({.point = VQTMathPoint2D{0, 20}});

    EXPECT_EQ(log.GetUndoTitles(), (std::vector<VQTUnicodeString>{"", "Link", ""}));
    for (const auto& [y, aligned] : {std::pair(10.0, true), std::pair(10.0, false), std::pair(0.0, false)}) {
        EXPECT_TRUE(log.Undo());
        const VQTIDrwRelation_var relation = vqt::PositioningRelationOf(linked->GetMakeUp());
        EXPECT_EQ(std::pair(moved->GetPosition().y, relation && relation->IsAligned()), std::pair(y, aligned));
    }
}

TEST_F(Headers, WithItsSwitchEitherLinkHeaderTogglesTheAlignment)
{
    const VQTIView_var view = AddProjectedView();
    VQTIDbiViewPositioningLink_var(view)->Unlink();
    SetVariable("VQT_NO_SAVAP_LA");
    Select({view});
    for (const auto& [id, aligned] : {std::pair{"DrwUnLink", true}, {"DrwLink", false}}) {
        Start(id);
        EXPECT_EQ(vqt::PositioningRelationOf(view->GetMakeUp())->IsAligned(), aligned) << id;
    }
}

TEST_F(Headers, NeitherLinkHeaderAlignsAViewWithAReferenceOnAnotherSheet)
{
    const VQTIView_var view = AddProjectedView();
    // As a file written before references were kept to one sheet may hold it.
    vqt::Ref<vqt::Feature>(view)->SetLink(vqt::LinkAttribute{"ReferenceView"}, AddDrawnView(AddSheet()));
    Select({view});
    for (const bool toggles : {false, true}) {
        if (toggles) SetVariable("VQT_NO_SAVAP_LA");
        Start("DrwLink");
        EXPECT_EQ(view->GetMakeUp()->GetPosition(), (VQTMathPoint2D{120, 7})) << toggles;
        EXPECT_EQ(vqt::PositioningRelationOf(view->GetMakeUp()), nullptr) << toggles;
    }
}

TEST_F(Headers, ElementThatCannotBeADefaultHasItsViewRecorded)
{
    const VQTIDrwAccessContainer_var access = VQTISpecObject_var(drawing)->GetFeatContainer();
    const VQTIDrwDefaultContainer_var defaults = access->GetDefaultContainer();
    SelectPoint();
    for (const bool usesUserDefaults : {false, true}) {
        toolbars->SetUsesUserDefaults(usesUserDefaults);
        Start("DrwSetAsDefault");
        EXPECT_TRUE(defaults->GetDefault("View"));
        EXPECT_EQ(defaults->IsInReserve("View"), !usesUserDefaults);
    }
    EXPECT_EQ(access->GetDefaultContainer()->ListMembers<VQTISpecObject>().Size(), 1);
}

} // namespace
