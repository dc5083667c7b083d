/*
 * Chooses and builds the drafting workbench, in one version for working views and one for the
 * background. When the legacy switch is on, CreateWorkbench first tries a layout that suits the
 * record being replayed, and an empty answer falls through to the current layout. The background
 * version is derived: AdaptToBackground edits the working views layout in place before it is
 * built.
 */
#include "VQTDrwWorkbenches.h"

#include "LoadTimeSwitches.h"
#include "RecordLevels.h"
#include "WorkbenchLayout.h"
#include "runtime/Record.h"

namespace layout {
namespace {

// Holds working views names for both versions; Build translates them and skips those without a
// toolbar, such as contTbViews in the background.
constexpr const char* kPlacementOrder[] = {
    "contTbSelect",
    "contTbViews",
    "contTbDrawing",
    "contTbDimensioning",
    "contTbAnnotations",
    "contTbDressup",
    "contTbGeometryCreation",
    "contTbGeometryEdition",
    "contTbTextProperties",
    "contTbDimensionProperties",
    "VQTDrwMumericalPropertiesTlb",
    "contTbMeasure",
    "contTbBrowser",
    "contTbOrientation",
    "contTbPosition",
    "contTbAnalyze",
    "contTbMultiView",
    "contTbUpdate",
    "contTbTools",
    "VQTDrwVisualizationTlb",
    "contTbStyle",
    "contTbGraphicProperties",
};

/// The background has no generated views; it gets the frame, the title block and the bill of material instead.
void AdaptToBackground(Item& toolbars, Item& menuBar)
{
    // A copy, because the menu tree is edited below and the item is then placed under
    // contMenuDrawing.
    const Item billOfMaterial = menuBar["VQTDrwBOMSnu"];

    // These edits throw when a name is missing, so a rename in the working views layout must be
    // repeated here.
    toolbars.Remove({"contTbViews", "contTbAnalyze", "contTbMultiView"});
    toolbars["contTbDrawing"].children = {"DrwCreateFrameAndTitleBlock", Group("VQTDrwBOMIcb", billOfMaterial.children),
                                          "DrwDitto"};
    toolbars["contTbDimensioning"].Remove({"VQTDrwFeatDimIcb"});

    menuBar["EDIT"].Replace("VQTDrwEditFrame", {"VQTDrwEditSheet"});
    menuBar["INSERT"].Remove({"contMenuViews", "contMenuGeneration"});
    menuBar["contMenuDrawing"].children = {InMenu("DrwCreateFrameAndTitleBlock"), billOfMaterial};
    menuBar["contMenuDimensioning"].Remove({"VQTDrwFeatDimSnu"});
    menuBar["TOOLS"].Remove(
        {"contMenuDrwMultiView", "contMenuDrwGenDimTools", "SeparatorTools3Menu", "VQT2DTo3DViewCreationStr"});
}

} // namespace

Layout CurrentLayout(bool background)
{
    Layout current{background, WorkingViewsToolbars(), WorkingViewsMenuBar(), kPlacementOrder};
    if (background) AdaptToBackground(current.toolbars, current.menuBar);
    return current;
}

} // namespace layout

namespace {

/// Empty when the current layout applies. A record that is being captured is marked as made with that layout.
VQTCmdWorkbench_var CreateReplayWorkbench(int kind)
{
    VQTRecord* const record = VQTRecord::GetMain();
    // Without a record the legacy layout is still used, with both flags false.
    if (!record) return layout::Build(layout::LegacyLayout(kind != 0, false, false));

    if (record->IsCapture()) {
        record->SetSoftwareRecordLevel(kCurrentLayoutLevel, 1);
        return nullptr;
    }
    // A level above 0 marks a record captured with the current layout, since capture writes 1.
    if (!record->IsReplay() || record->GetSoftwareRecordLevel(kCurrentLayoutLevel) > 0) return nullptr;
    return layout::Build(layout::LegacyLayout(kind != 0, true, record->GetSoftwareRecordLevel(kTextFormatsLevel) != 0));
}

} // namespace

VQTCmdWorkbench_var VQTDrwWorkbenches::CreateWorkbench(int kind)
{
    if (kSwitches.tryLegacyLayout) {
        if (VQTCmdWorkbench_var legacy = CreateReplayWorkbench(kind)) return legacy;
    }
    VQTCmdWorkbench_var workbench = layout::Build(layout::CurrentLayout(kind != 0));
    workbench->RemoveToolbar("GraphicProperties");
    return workbench;
}
