/*
 * Checks the sub-menu that a view, sheet, drawing, component or instance supplies for itself.
 * Unlike the editor's whole menu, it is requested from the first selected element, while the rest
 * of the selection still influences what it offers. The tests change locks, options, view types or
 * interfaces and then build the sub-menu again, since its items reflect the state at that moment.
 * An element that supplies no sub-menu reads as an empty text.
 */
#include "MenuTest.h"

#include "drafting/BrokenView.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ElementQueries.h"
#include "drafting/GenerationBoxes.h"
#include "mechanical/Product.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// One object plays both roles: the view's editor, and the command test that this editor names by
// its interface identifier. It refuses AddViewName and allows other commands.
class NamelessViews final : public VQTIDftViewEditor, public VQTIDftViewCommandTest {
public:
    IID GetCommandTestId() const override { return VQTIDftViewCommandTest::ClassId(); }
    bool Allows(std::string_view command) const override { return command != "AddViewName"; }
};

class SubMenus : public MenuTest {
protected:
    /// That of the first element, with all of them selected.
    std::string MenuFor(const VQTListValVQTBaseUnknown_var& selection)
    {
        Select(selection);
        // The list counts from one, so this is the first element, and the order of a mixed
        // selection matters.
        return Describe(VQTIContextualSubMenu_var(selection[1])->GetContextualSubMenu());
    }

    static void Lock(const IUnknown* view) { VQTIDrwLock_var(view)->SetLocked(true); }
};

TEST_F(SubMenus, OfAViewOfAProduct)
{
    SetOption("DrwPreventGVSUsage", 0);
    const VQTIProduct_var product = vqt::RootProductOf(session.New("VQTProduct", "Assembly"));
    const VQTIView_var view = vqt::AddGeneratedView(sheet, product, DrwViewType::Front, {}, {});

    EXPECT_EQ(MenuFor({view}),
              "DrwForcePick Separator1 DrwIsolate AddViewName VQTDrwHandlingGMEStr VQTDrwUpdateReportStr(u) Separator3 "
              "UnBreak(u) UnClip(u) UnBreakout(u) ApplyBreakoutTo(u) VQTDrwClipBoxSnu{VQTDrwClipBoxAddOrModifStr "
              "VQTDrwClippingBoxDelStr(u) VQTDrwApplyClipBoxToStr(u)} VQTDrwModifProjPlaneStr VQTDrwSyncViewDefStr "
              "VQTDrwSeparator4Sep VQTDrw2DTo3DStabilizerHdr VQTDrwAddCalloutStr VQTDrwModifyLinksStr "
              "VQTDrwApplyLinksToStr VQTDrwSeparator5Sep VQTDrwGVSSnu{VQTDrwGVSApplyOnStr VQTDrwChangeStyleStr}");

    // A lock keeps most items in place but unavailable, leaving VQTDrwHandlingGMEStr as the one
    // usable command. The VQTDrwGVSSnu sub-menu and its separator disappear altogether, although
    // the option that was set for them has not changed.
    Lock(view);
    EXPECT_EQ(MenuFor({view}),
              "DrwForcePick(u) Separator1 DrwIsolate(u) AddViewName(u) VQTDrwHandlingGMEStr VQTDrwUpdateReportStr(u) "
              "Separator3 UnBreak(u) UnClip(u) UnBreakout(u) ApplyBreakoutTo(u) "
              "VQTDrwClipBoxSnu{VQTDrwClipBoxAddOrModifStr(u) VQTDrwClippingBoxDelStr(u) VQTDrwApplyClipBoxToStr(u)} "
              "VQTDrwModifProjPlaneStr(u) VQTDrwSyncViewDefStr(u) VQTDrwSeparator4Sep VQTDrw2DTo3DStabilizerHdr(u) "
              "VQTDrwAddCalloutStr(u) VQTDrwModifyLinksStr(u) VQTDrwApplyLinksToStr(u)");
}

TEST_F(SubMenus, OfAViewFollowsItsState)
{
    const VQTIView_var view = AddGeneratedView();
    vqt::CreateBreakCallout(view, {1, 0}, {{{20, 0}, {20, 40}}}, {{{60, 0}, {60, 40}}});
    vqt::AddBox(view, VQTIDftGenBox3D::Kind::Clipping);
    // With an error on the result there is something to report, so VQTDrwUpdateReportStr becomes
    // available. Likewise the break makes UnBreak usable and the clipping box makes its deletion
    // usable.
    VQTIHlrView_var(VQTIDrwResult_var(view)->GetResult())->SetError(GenerationError{"Key", "Catalogue"});
    VQTIOwner_var(view)->SetOwnerName("ViewFromPLQView");
    AddDrawnView()->SetReferenceView(view);
    auto& viewEditor = ReplaceInterface<VQTIDftViewEditor, NamelessViews>(view);
    // The same object is bound a second time, under the identifier that GetCommandTestId returns,
    // so that the command test can be found on the view.
    view->BindInterface(VQTIDftViewCommandTest::ClassId(), static_cast<VQTIDftViewCommandTest*>(&viewEditor));
    SetOption("PreventViewGeomUpgrade", 0);

    // All state is set before this point, because the menu is built once and then searched for
    // each fragment. A space after a name in a fragment shows that the command is available.
    const std::string menu = MenuFor({view});
    for (const char* part :
         {"DrwForcePick VQTDrwViewGeometryUpgradeStr ", "AddViewName(u)",
          "VQTDrwUpdateReportStr Separator2 DrwConstrLines Separator3 UnBreak ",
          "VQTDrwClippingBoxDelStr VQTDrwApplyClipBoxToStr}", "VQTDrw2DTo3DStabilizerHdr(u)", "VQTDrwModifyLinksStr(u)",
          "VQTDrwChangeStyleStr(u)} VQTDrwReorderSep VQTDrwReorderViewStr"}) {
        EXPECT_THAT(menu, HasSubstr(part));
    }
}

TEST_F(SubMenus, OfSeveralViews)
{
    // The second element is a make-up and not a view, yet the selection is treated as two views.
    // Naming and the other commands for a single view are left out.
    EXPECT_EQ(
        MenuFor({AddGeneratedView(), AddGeneratedView()->GetMakeUp()}),
        "DrwForcePick DrwIsolate VQTDrwUpdateReportStr(u) Separator3 VQTDrwModifyLinksStr VQTDrwApplyLinksToStr(u)");
}

TEST_F(SubMenus, OfALayoutViewIsolatesEdgesWhereItsTypeAllows)
{
    const VQTIView_var view = AddDrawnView(nullptr, DrwViewType::Isometric);
    // Binding this interface makes an ordinary drawn view answer as a layout view, which brings
    // VQTPLQIsolateUseEdgeStr in place of DrwIsolate.
    ReplaceInterface<VQTIPLQView, VQTIPLQView>(view);
    EXPECT_EQ(MenuFor({view}), "DrwForcePick Separator1 VQTPLQIsolateUseEdgeStr(u) AddViewName");

    // The isometric type left the command unavailable and the section type allows it. The lock
    // below then overrides the type.
    view->SetViewType(DrwViewType::Section);
    EXPECT_THAT(MenuFor({view}), HasSubstr("VQTPLQIsolateUseEdgeStr "));
    Lock(view);
    EXPECT_THAT(MenuFor({view}), HasSubstr("VQTPLQIsolateUseEdgeStr(u)"));
}

TEST_F(SubMenus, AreWithheld)
{
    const VQTIView_var view = AddDrawnView();
    const VQTDocument_var other = session.New("VQTDrawing", "Other.VQTDrawing");
    // The view comes first, so its own sub-menu is requested, and the drawing of another document
    // beside it is what withholds the items.
    EXPECT_EQ(MenuFor({view, vqt::DrawingOf(other)}), "");
    EXPECT_EQ(MenuFor({sheet, view}), "");

    VQTDftEditorToolbox::SetCurrentWorkshop(vqt::kCalloutWorkshop);
    EXPECT_EQ(MenuFor({view}), "");

    editor->SetUIActiveObject(*VQTPathElement::To(view));
    EXPECT_EQ(MenuFor({sheet}), "");
}

TEST_F(SubMenus, OfSheets)
{
    // The item's name is the same whether the print area is on or off, so the test reads the
    // command behind it. It relies on the print area's container being second in the chain and the
    // switch being its first child.
    const auto switchHeader = [this] {
        const VQTCmdAccess* const first = VQTIContextualSubMenu_var(sheet)->GetContextualSubMenu();
        return vqt::As<VQTCmdStarter>(vqt::As<VQTCmdContainer>(first->GetNext())->GetChild())->GetCommand();
    };
    EXPECT_EQ(MenuFor({sheet}), "VQTPLQForcePickModeStr "
                                "VQTDrwPrintAreaSnu{VQTDrwActivOrDeactivPrintAreaStr VQTDrwVisualizePrintAreaStr(u)}");
    EXPECT_EQ(switchHeader(), "VQTDrwActivatePrintAreaHdr");

    const VQTISheet_var second = AddSheet();
    for (const VQTIDft2DPrintArea_var area : {sheet, second}) area->SetActive(true);
    AddDrawnView();
    AddDrawnView();
    EXPECT_THAT(MenuFor({sheet}), EndsWith("VQTDrwVisualizePrintAreaStr} VQTDrwReorderSheetStr VQTDrwSortStr"));
    EXPECT_EQ(switchHeader(), "VQTDrwDeactivatePrintAreaHdr");
    // The second sheet's print area is active too, yet it cannot be visualized from here, and
    // selecting both sheets does not make it available either.
    EXPECT_THAT(MenuFor({second}), HasSubstr("VQTDrwVisualizePrintAreaStr(u)"));
    EXPECT_THAT(MenuFor({sheet, second}), EndsWith("VQTDrwVisualizePrintAreaStr(u)}"));
}

TEST_F(SubMenus, OfTheDrawing)
{
    const VQTIView_var view = AddGeneratedView(AddSheet());
    EXPECT_EQ(MenuFor({drawing}), "VQTDrwSortStr DrwIsolate");

    // The locked view lies on the added sheet, and its lock is enough to make isolation
    // unavailable for the whole drawing.
    Lock(view);
    SetOption("PreventViewGeomUpgrade", 0);
    EXPECT_EQ(MenuFor({drawing}), "VQTDrwSortStr DrwIsolate(u) VQTDrwViewGeometryUpgradeStr");

    // As with a layout view, the interface replaces DrwIsolate with the command that isolates
    // edges.
    ReplaceInterface<VQTIPlanquet, VQTIPlanquet>(drawing);
    EXPECT_THAT(MenuFor({drawing}), StartsWith("VQTDrwSortStr VQTPLQIsolateUseEdgeStr(u) "));
}

TEST_F(SubMenus, OfComponentsAndTheirInstances)
{
    const VQTIView_var view = AddDrawnView();
    const VQTI2DDetail_var detail = AddDetail();
    const VQTI2DDitto_var ditto = detail->Instantiate(view);
    EXPECT_EQ(MenuFor({ditto}), "Separator1 DrwDittoExplode VQTDrwReplaceDetailHdr DrwDetailExpose(u)");
    // The lock is on the view that holds the instance, not on the instance, and still blocks
    // exploding and replacing it.
    Lock(view);
    EXPECT_EQ(MenuFor({ditto}), "Separator1 DrwDittoExplode(u) VQTDrwReplaceDetailHdr(u) DrwDetailExpose(u)");

    EXPECT_EQ(MenuFor({ditto, detail}), "Separator1 DrwForcePick DrwIsolate(u) VQTDrwReorderViewStr(u) "
                                        "VQTDrwDisplayAreaSep VQTDbuDisplayAreaSnu{VQTDrwCaptureDisplayAreaStr}");

    // Placed on the first component's sheet, which gives that component something to be reordered
    // against.
    const VQTI2DDetail_var second = AddDetail(VQTIView_var(detail)->GetSheet());
    EXPECT_THAT(MenuFor({detail, second}), EndsWith("VQTDrwReorderViewStr(u)"));
    // Once a display area is stored, capturing one gives way to editing and removing it.
    vqt::As<vqt::Feature>(detail.Get())->Set(vqt::kDisplayArea, {{0, 0}, {5, 5}});
    EXPECT_THAT(MenuFor({detail}),
                EndsWith("VQTDrwReorderViewStr VQTDrwReorderSep VQTDrwReorderViewStr VQTDrwDisplayAreaSep "
                         "VQTDbuDisplayAreaSnu{VQTDrwEditDisplayAreaStr VQTDrwRemoveDisplayAreaStr}"));
}

TEST_F(SubMenus, ExportOneInstanceIfThatIsSwitchedOn)
{
    // The checks need the variable in the environment of their process. Where InFreshProcess
    // returns false the test ends here, and the lines below run where it returns true.
    if (!InFreshProcess({"EXPORT_2DCOMPONENT=1"})) return;
    const VQTIView_var view = AddDrawnView();
    const VQTI2DDetail_var detail = AddDetail();
    EXPECT_THAT(MenuFor({detail->Instantiate(view)}), EndsWith("VQTDrwExportDittoStr"));
    // Two instances cannot be exported together, so the menu ends with the item that comes before
    // the export.
    EXPECT_THAT(MenuFor({detail->Instantiate(view), detail->Instantiate(view)}), EndsWith("DrwDetailExpose(u)"));
}

} // namespace
