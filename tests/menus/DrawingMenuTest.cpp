/*
 * Selects elements of a drawing and compares the contextual menu that the editor builds for them
 * with the expected text. Fixture and tests put the elements into the drawing, MenuFor selects
 * them and builds the menu, and Describe flattens it to names. Menu builds it again for the
 * selection as it stands, so a test can change an option or a feature in between and see just that
 * change. Building a menu also sets the state of shared check and radio headers, so the tests read
 * those after the menu they belong to.
 */
#include "MenuTest.h"

#include "annotation/DimensionFactory.h"
#include "drafting/AreaFill.h"
#include "drafting/Defaults.h"
#include "drafting/DittoServices.h"
#include "drafting/DrawingContainer.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ElementQueries.h"
#include "drafting/ElementStandard.h"
#include "drafting/ViewPositioning.h"
#include "exchange/Pdm.h"
#include "frame/UndoEngine.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Link = VQTDftViewLinkPositioningInfos;

// The leading space lets this follow another item directly. DrwSetAsDefault comes last, so
// kDefaults + "(u)" describes the same two items with that command unavailable.
const std::string kDefaults = " DrwSetAsDefaultSeparator DrwSetAsDefault";

// Reports the link it was built with and answers no to the other questions, so LinkItemsFor can
// give a view any combination of link states without building real links.
class GivenLink final : public VQTIDftContextualMenuInfos {
public:
    explicit GivenLink(Link link) : link_(std::move(link)) {}

    bool CanDisplayView() const override { return false; }
    bool IsExcludedFromPositioning() const override { return false; }
    std::optional<Link> GetLinkPositioningInfos() const override { return link_; }
    bool CanCaptureDisplayArea() const override { return false; }
    bool CanEditDisplayArea() const override { return false; }
    bool CanRemoveDisplayArea() const override { return false; }

private:
    Link link_;
};

class DrawingMenu : public MenuTest {
protected:
    std::string Menu() { return Describe(editor->GetContextualMenu()->GetChild()); }

    std::string MenuFor(const VQTListValVQTBaseUnknown_var& selection)
    {
        Select(selection);
        return Menu();
    }

    /// The items that views with these links get, before those that place them.
    std::string LinkItemsFor(const std::vector<Link>& links)
    {
        // The list counts from one, so views[views.Size()] is the view just appended.
        VQTListValVQTBaseUnknown_var views;
        for (const Link& link : links) {
            views.Append(AddDrawnView());
            ReplaceInterface<VQTIDftContextualMenuInfos, GivenLink>(views[views.Size()], link);
        }
        const std::string menu = MenuFor(views);
        // Without a brace, find gives npos and adding one wraps to zero, so the cut starts at the
        // beginning. Without VQTDrwEltPositioningStr the length is huge and substr stops at the
        // end of the text. From "DrwViewPositioning{DrwLink VQTDrwEltPositioningStr}" this leaves
        // "DrwLink", once Trim has taken off the space.
        const std::size_t start = menu.find('{') + 1;
        return std::string(vqt::Trim(menu.substr(start, menu.find("VQTDrwEltPositioningStr") - start)));
    }

    // Initialized after the base class is constructed and before the test body runs, so each test
    // of this fixture starts with one generated view.
    VQTIView_var view = AddGeneratedView();
};

TEST_F(DrawingMenu, OfASectionViewIsTheSameEachTimeAndShorterInALayout)
{
    AddDrawnView();
    const VQTIView_var section = AddSectionOf(view);
    section->SetReferenceView(nullptr);
    vqt::InvalidateView(section);
    // With this interface hidden, the expected text ends at the positioning sub-menu, without
    // kDefaults.
    HideInterface<VQTIDrwDefault>(section);

    const std::string full = "VQTDrwUpdateSelectionStr ActivateView VQTDrwViewReframeStr DrwTextQryLink "
                             "DrwViewPositioning{RelativePosition VQTDrwSuperposeOnStr VQTDrwAlignViewsEltStr}";
    EXPECT_EQ(MenuFor({section}), full);
    // The menu is built a second time for the same selection; items left over from the first build
    // would show up here as repeats.
    EXPECT_EQ(Menu(), full);

    const auto shared = vqt::Make<VQTCmdContainer>("Menu", VQTCmdAccess::Volatile);
    // Asks the layout's menu object directly instead of going through the editor. For the same
    // section it leaves out the update command and RelativePosition.
    EXPECT_EQ(VQTIDftContextualMenu_var(vqt::Make<VQTObject>("VQTPLQDrwWks_CtxMnu"))->BuildContextualMenu(shared),
              S_OK);
    EXPECT_EQ(Describe(shared->GetChild()), "ActivateView VQTDrwViewReframeStr DrwTextQryLink "
                                            "DrwViewPositioning{VQTDrwSuperposeOnStr VQTDrwAlignViewsEltStr}");
}

TEST_F(DrawingMenu, OfSheetsOffersTheUpdateOnlyWhenItIsDue)
{
    EXPECT_EQ(MenuFor({sheet}), "VQTDrwUpdateSelectionStr(u) ActivateSheet");
    vqt::InvalidateView(view);
    // One outdated view is enough to make the update available, even with an empty new sheet
    // selected beside its own. ActivateSheet is offered for the single sheet above but not for
    // two.
    EXPECT_EQ(MenuFor({sheet, AddSheet()}), "VQTDrwUpdateSelectionStr");
    EXPECT_EQ(MenuFor({drawing}), "VQTDrwUpdateSelectionStr");
}

TEST_F(DrawingMenu, IsEmptyForAForeignElementInCalloutEditionAndInAReviewApplication)
{
    const VQTDocument_var other = session.New("VQTDrawing", "Other.VQTDrawing");
    // Shows that the sheet normally has a menu, without which the empty results below would prove
    // nothing.
    ASSERT_NE(MenuFor({sheet}), "");
    // One element of another document empties the whole menu, although the first element belongs
    // to this drawing.
    EXPECT_EQ(MenuFor({sheet, vqt::DrawingOf(other)->GetCurrentSheet()}), "");

    frame.SetWorkbench(vqt::Make<VQTCmdWorkbench>(vqt::kCalloutWorkbench, VQTCmdAccess::Persistent));
    EXPECT_EQ(MenuFor({sheet}), "");

    frame.SetApplicationName("DMU");
    // Here the editor returns no container at all, so Menu, which follows the pointer to its first
    // child, cannot be used.
    EXPECT_EQ(editor->GetContextualMenu(), nullptr);
}

TEST_F(DrawingMenu, FitsEachKindOfAnnotation)
{
    // These two pieces end in a space and links does not, because what follows links brings its
    // own. DrwCoordDimension thus expects "DrwPositionalLink{DrwPosLinkCreate} DrwTextQryLink(u)
    // DrwTextIsolAttrLink(u)" and then the defaults.
    const std::string position = "DrwPositionalLink{DrwPosLinkCreate} ";
    const std::string orientation = "DrwOrientationLink{DrwTextOrientCreate} ";
    const std::string links = "DrwTextQryLink(u) DrwTextIsolAttrLink(u)";
    for (const auto& [type, expected] : std::vector<std::pair<std::string, std::string>>{
             {"DrwText", "DrwLeaderAdd " + position + orientation + links},
             {"DrwWelding", "DrwLeaderAdd " + position + orientation + links},
             {"DrwBalloon", "DrwLeaderAdd " + position + links},
             {"DrwDatumTarget", "DrwLeaderAdd " + position + links},
             {"DrwCoordDimension", position + links},
             {"DrwTable", "DrwLeaderAdd " + position + orientation + links + " VQTDrwSplitTableStr"},
             {"DrwGDT", "DrwLeaderAdd " + position + orientation + links + " DatumLocator"},
             {"DrwDimension", "DrwLineUp"},
         }) {
        // Every row adds a new element without links, which is why the link query and isolation
        // are unavailable wherever they appear.
        EXPECT_EQ(MenuFor({AddElement(view, type)}), expected + kDefaults) << type;
    }
}

TEST_F(DrawingMenu, FollowsTheLinksOfTexts)
{
    const VQTIDrwAnnotation_var rigid = AddElement(view, "DrwText");
    const VQTIDrwAnnotation_var loose = AddElement(view, "DrwText");
    rigid->SetPositionalLink(AddLine(view), vqt::PositionalLinkMode::Rigid);
    rigid->SetOrientationLink(AddLine(view));
    loose->SetPositionalLink(AddLine(view), vqt::PositionalLinkMode::Free);
    // The header is shared and outlives the menus, so this reference stays good while building
    // each menu changes its check mark.
    const auto& check = dynamic_cast<VQTCheckHeader&>(Header("VQTDrwCheckAssocPosRigidHdr"));

    // The space after DrwTextQryLink matters: an unavailable command would have "(u)" there, so
    // the match also proves that the query can be used.
    EXPECT_THAT(
        MenuFor({rigid}),
        HasSubstr("{VQTDrwAssocPosReplaceStr DrwPosLinkDelete VQTDrwAssocPosRigidSep VQTDrwCheckAssocPosRigidStr} "
                  "DrwOrientationLink{VQTDrwAssocOriReplaceStr DrwTextOrientDelete} DrwTextQryLink "));
    EXPECT_TRUE(check.IsChecked());
    EXPECT_THAT(MenuFor({loose, rigid}), HasSubstr("DrwTextQryLink(u)"));
    // One free link among the selected texts is enough to clear the mark that the rigid text alone
    // had set.
    EXPECT_FALSE(check.IsChecked());
}

TEST_F(DrawingMenu, OfDimensionsDependsOnTheirSystem)
{
    const VQTIDrwDimDimension_var first = VQTIDrwAnnotationFactory_var(view)->CreateDimension(VQTDrwDimType::Length);
    const VQTIDrwDimDimension_var second = VQTIDrwAnnotationFactory_var(view)->CreateDimension(VQTDrwDimType::Length);
    // Two dimensions outside any system can be aligned into one or lined up.
    EXPECT_EQ(MenuFor({first, second}), "DrwAlignIntoSystem DrwLineUp" + kDefaults);

    const VQTIDrwDimSystem_var system = AddElement(view, vqt::kStackedDimSystemType);
    system->AddDimension(*first);
    first->Get(VQTIDrwDimDimension::kValue)->Set(VQTIDrwDimValue::kOffset, {3, 0});
    VQTIDrwDimDimensionMdl_var(first)->SetGenerated(true);
    // The dimension is now in a system, has its value moved by 3 and counts as generated. Aligning
    // and lining up give way to restoring the value position, and the added "(u)" belongs to
    // DrwSetAsDefault.
    EXPECT_EQ(MenuFor({first}), "DrwRestoreValuePosition" + kDefaults + "(u)");
    EXPECT_THAT(MenuFor({system}), testing::StartsWith("DrwRestoreValuePosition DrwAlignIntoSystem DrwLineUp"));
}

TEST_F(DrawingMenu, DefaultsCanBeBlockedBySettingOrStandard)
{
    Select({AddElement(view, "DrwText")});
    SetOption("DrwLockUserDefaults", 1);
    EXPECT_THAT(Menu(), testing::EndsWith("DrwSetAsDefault(u)"));

    // The option is switched back first, so that the enforced styles of the standard alone can
    // make the command unavailable in the second check.
    SetOption("DrwLockUserDefaults", 0);
    VQTIDftStyleManager_var(VQTIDftElementWithStandard_var(view)->GetStandard())->SetStylesEnforced(true);
    EXPECT_THAT(Menu(), testing::EndsWith("DrwSetAsDefault(u)"));
}

TEST_F(DrawingMenu, OfComponents)
{
    const VQTI2DDetail_var detail = AddDetail();
    const VQTBaseUnknown_var label = AddElement(detail, "DrwText");
    const VQTI2DDitto_var ditto = detail->Instantiate(view);
    EXPECT_EQ(MenuFor({ditto}), "VQTDrwInstantiateDittoStr VQTDrwGoToDetailHdr DrwLeaderAdd");

    const std::string both = MenuFor({AddElement(view, "DrwText"), ditto});
    // The text and the instance would each bring DrwLeaderAdd. First and last occurrence coincide,
    // so the merged menu does not list it twice.
    EXPECT_EQ(both.find("DrwLeaderAdd"), both.rfind("DrwLeaderAdd"));

    EXPECT_THAT(MenuFor({label}), HasSubstr("VQTDrwBecomeModifiableStr "));
    VQTDfsDittoServices::BecomeModifiable(label, 0);
    // The label is still selected, so rebuilding the menu is enough to see that the command is
    // used up once the label has become modifiable.
    EXPECT_THAT(Menu(), HasSubstr("VQTDrwBecomeModifiableStr(u)"));
}

TEST_F(DrawingMenu, OfGeometry)
{
    const VQTBaseUnknown_var edge = VQTIHlrView_var(VQTIDrwResult_var(view)->GetResult())->GetDrawItems()[1];
    EXPECT_EQ(MenuFor({edge}), "VQTDrwDupGenItemStr");

    AddSectionOf(view)->SetReferenceView(view);
    EXPECT_THAT(MenuFor({view->GetCallouts()[1]}), testing::StartsWith("VQTDrwCalloutReframeStr"));
    EXPECT_EQ(MenuFor({edge, AddLine(view)}), "DrwConstrLines DrwConstrLines VQTDrwDupGenItemStr");
    // The same edge had no DrwConstrLines at the start of the test. Since then the view has gained
    // a section callout and a drawn line.
    EXPECT_EQ(MenuFor({edge}), "DrwConstrLines VQTDrwDupGenItemStr");

    const VQTIDrwAreaFill_var fill = vqt::AddAreaFill(view, {});
    // Fills without support geometry have nothing to be isolated from, so the command is listed
    // but unavailable. Adding one line as support makes it available below.
    EXPECT_EQ(MenuFor({fill, vqt::AddAreaFill(view, {})}), "VQTDrwIsolateHdr(u)");
    fill->AddSupportGeometry(AddLine(view));
    EXPECT_EQ(MenuFor({fill}), "VQTDrwAreaFillModCtxMenuStr VQTDrwIsolateHdr");
    EXPECT_THAT(MenuFor({fill, edge}), Not(HasSubstr("Isolate")));
}

TEST_F(DrawingMenu, QueriesTheLinksOfAViewWhoseModelIsClosed)
{
    // The view was generated before its model's document is removed, so it keeps a link to query.
    // The drawn view below never had one.
    session.Remove(*vqt::DocumentOf(Block()));
    EXPECT_THAT(MenuFor({view}), HasSubstr("DrwTextQryLink "));
    EXPECT_THAT(MenuFor({AddDrawnView()}), HasSubstr("DrwTextQryLink(u)"));
}

TEST_F(DrawingMenu, OffersToLoadTheContextOfADrawingThatHasOne)
{
    VQTPDMContextManagement::StoreContext(*document, "Project");
    EXPECT_THAT(MenuFor({drawing}), testing::EndsWith(" VQTDrwLoadPDMContextStr"));
}

TEST_F(DrawingMenu, SwitchesTheAlignmentOfAProjectedView)
{
    const VQTIView_var top = AddGeneratedView(nullptr, DrwViewType::Top);
    top->SetReferenceView(view);
    EXPECT_THAT(MenuFor({top}), HasSubstr("{RelativePosition DrwLink VQTDrwSuperposeOnStr "));
    VQTIDbiViewPositioningLink_var(top)->Link();
    // Once linked, the view offers DrwUnLink in place of DrwLink. The other differences come with
    // selecting two views: RelativePosition goes, VQTDrwEltPositioningStr appears and superposing
    // becomes unavailable.
    EXPECT_THAT(MenuFor({top, view}), HasSubstr("{DrwUnLink VQTDrwEltPositioningStr VQTDrwSuperposeOnStr(u)}"));
}

TEST_F(DrawingMenu, OffersNoAlignmentWithAReferenceOnAnotherSheet)
{
    const VQTIView_var top = AddGeneratedView(nullptr, DrwViewType::Top);
    // As a file written before references were kept to one sheet may hold it.
    vqt::Ref<vqt::Feature>(top)->SetLink(vqt::LinkAttribute{"ReferenceView"}, AddDrawnView(AddSheet()));
    // "DrwUnLink" does not contain "DrwLink", so this rules out just the command that would align
    // the view.
    EXPECT_THAT(MenuFor({top}), Not(HasSubstr("DrwLink")));
}

TEST_F(DrawingMenu, MergesTheLinksOfSeveralViews)
{
    using enum Link::ActivationStatus;
    const Link active{Link::Behavior::Free, true, Active, Link::AlignmentStatus::Superposed, {}, "Front"};
    // Copies the active link and changes one field. T is deduced from both the member and the
    // value, so the value must have exactly the field's type.
    const auto with = [&active]<class T>(T Link::*field, T value) {
        Link changed = active;
        changed.*field = value;
        return changed;
    };
    const auto& alignment = dynamic_cast<VQTRadioHeader&>(Header("VQTDrwAlignViewPosLinkRadioHdr"));
    const std::string deletion = "VQTDrwDeleteViewPosLinkStr ViewPosLinkSep";

    EXPECT_EQ(LinkItemsFor({active, active}),
              "DrwViewLinkPositioning{VQTDrwAlignViewPosLinkRadioStr ModifyViewLinkPositionningSep "
              "VQTDrwOrientViewPosLinkRadioStr} VQTDrwReplaceViewPosLinkStr DrwUnLink " +
                  deletion);
    // Choice 3 is the superposed alignment that both links share.
    EXPECT_EQ(alignment.GetChoice(), 3);
    EXPECT_EQ(editor->GetContextualMenu()->Find("DrwViewLinkPositioning")->GetTitle(), "Positioning Link (Front)");

    LinkItemsFor({active, with(&Link::alignment, Link::AlignmentStatus::Free)});
    // Superposed and free do not agree, so no choice is marked. The call above is made for this
    // effect on the header, and its text is not needed.
    EXPECT_EQ(alignment.GetChoice(), -1);

    const Link inactive = with(&Link::activation, Inactive);
    const Link unlinked = with(&Link::linked, false);
    EXPECT_EQ(LinkItemsFor({inactive, inactive}), "DrwLink " + deletion);
    // Links that differ in activation can be neither linked nor unlinked together, which leaves
    // the deletion they have in common.
    EXPECT_EQ(LinkItemsFor({active, inactive}), deletion);
    EXPECT_EQ(LinkItemsFor({unlinked, unlinked}), "VQTDrwCreateViewPosLinkStr");
    // The unlinked view stands between two linked ones, so comparing just the first and the last
    // would miss it.
    EXPECT_EQ(LinkItemsFor({active, unlinked, active}), "");
    EXPECT_EQ(LinkItemsFor({active, Link{}}), "");
}

TEST_F(DrawingMenu, AViewThatAnUndoRemovedIsNeitherOfferedNorRecorded)
{
    VQTDiaNoEngine& undo = *editor->GetNoEngine();
    // The new transaction holds just the creation of the view, so Undo removes that view and
    // nothing made earlier. The selection is made before the undo and still names the removed view
    // when the menu is built.
    const auto selectAndUndo = [&](const VQTListValVQTBaseUnknown_var& others) {
        undo.NewTransaction();
        VQTListValVQTBaseUnknown_var selection{AddGeneratedView()};
        selection.AppendAll(others);
        Select(selection);
        undo.Undo();
    };
    const std::string menuOfTheView = MenuFor({view});
    selectAndUndo({view});
    EXPECT_EQ(Menu(), menuOfTheView);

    selectAndUndo({});
    Start("DrwSetAsDefault");
    // A newly recorded change would discard what can be redone, so a redo that is still possible
    // shows that the command recorded nothing.
    EXPECT_TRUE(undo.GetLog().CanRedo());
    const VQTIDrwAccessContainer_var access = VQTISpecObject_var(drawing)->GetFeatContainer();
    EXPECT_FALSE(VQTIDrwDefaultContainer_var(access->GetDefaultContainer())->GetDefault("View"));
}

} // namespace
