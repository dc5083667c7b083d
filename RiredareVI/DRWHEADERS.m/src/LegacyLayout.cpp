/*
 * Builds the legacy toolbars and menus by editing the current layout. Three reverts run in either
 * case, then one for the background or for the working views, and last come the optional edits for
 * text formats and replay. Entries are found by name, so a rename in the current tables has to be
 * repeated here. Toolbars and menu bar are separate trees, and a change often has to be made in
 * both.
 */
#include "WorkbenchLayout.h"

// The legacy layout is told as the way back from the current one.
namespace layout {
namespace {

using enum VQTCmdContainer::ComponentPosition;

// Names VQTDrwNewGraphicPropertiesTlb as well, though AddReplayOnlyItems adds that toolbar only
// for a replay. VQTDrwMumericalPropertiesTlb and VQTDrwVisualizationTlb are left out because
// RevertPropertiesAndTools removes them.
constexpr const char* kPlacementOrder[] = {
    "contTbSelect",
    "contTbViews",
    "contTbDrawing",
    "contTbDimensioning",
    "contTbGeneration",
    "contTbAnnotations",
    "contTbDressup",
    "contTbGeometryCreation",
    "contTbGeometryEdition",
    "contTbStyle",
    "contTbTextProperties",
    "contTbDimensionProperties",
    "contTbGraphicProperties",
    "VQTDrwNewGraphicPropertiesTlb",
    "contTbMeasure",
    "contTbBrowser",
    "contTbUpdate",
    "contTbTools",
    "contTbOrientation",
    "contTbPosition",
    "contTbAnalyze",
    "contTbMultiView",
};

void RevertDimensioning(Item& toolbars, Item& menuBar)
{
    toolbars["contDimensions"].RemoveSeparators();
    toolbars["VQTDrwContInterruptTlb"].Remove({"VQTDrwClippingDimAddStr", "VQTDrwClippingDimRemStr"});

    menuBar["contMenuInterrupt"].Remove({"VQTDrwClippingDimAddMnStr", "VQTDrwClippingDimRemMnStr"});
    menuBar["contMenuDimensions"].RemoveSeparators();
    // The order matters: the clipping entries are gone from contMenuInterrupt by now, and the
    // group itself is removed only after its children have been copied. In the working views menu,
    // 16 entries lose 3 separators and gain the 3 remaining interrupt entries, which makes 16
    // again.
    menuBar["contMenuDimensions"].Append(menuBar["contMenuInterrupt"].children);
    menuBar["contMenuDimensioning"].Remove({"contMenuInterrupt", "VQTDrwInterTolSep"});
}

void RevertGeometry(Item& toolbars, Item& menuBar)
{
    toolbars["contPoint"].Remove({"VQTDrw2DAlignPointsStr"});
    toolbars["contTbGeometryCreation"].Flatten("contLine");
    toolbars["contProfiles"].Replace("2DPolygon", {"2DHexagon"});
    toolbars["contRelimit"].Remove({"2DArc1Tgt"});
    // Has to come before contCst is flattened, because this lookup needs the group.
    toolbars["contCst"].Remove({"VQT2DFixTogetherStr"});
    toolbars["contTbGeometryEdition"].Flatten("contCst");

    menuBar["contMenuPoint"].Remove({"VQTDrw2DAlignPointsStr"});
    menuBar["contMenuGeometryCreation"].Flatten("contMenuLine");
    // An entry made by InMenu has Menu added to its name, so the polygon is 2DPolygonMenu here but
    // 2DPolygon in the toolbar.
    menuBar["contMenuProfiles"].Replace("2DPolygonMenu", {InMenu("2DHexagon")});
    menuBar["contMenuRelimit"].Remove({"2DArc1Tgt"});
    menuBar["contMenuCst"].Remove({"VQT2DFixTogetherStr"});
    menuBar["contMenuGeometryEdition"].Flatten("contMenuCst");
}

void RevertPropertiesAndTools(Item& toolbars, Item& menuBar)
{
    // DrwNumDisp and DrwPrecision come from VQTDrwMumericalPropertiesTlb, which is removed below.
    toolbars["contTbDimensionProperties"].Append({Separator("SeparatorDimProp2"), "DrwNumDisp", "DrwPrecision"});
    toolbars["contTbGraphicProperties"].Remove({"VQTDrwPointTypeHdr"});
    // Replaces the whole list. It takes in entries of VQTDrwVisualizationTlb, such as DisplayGrid
    // and DrwShowCst, which would otherwise be lost with that toolbar.
    toolbars["contTbTools"].children = {"DisplayGrid",
                                        "SnapGrid",
                                        Separator("SeparatorTools1"),
                                        "DrwDimDesignMode",
                                        "DrwShowCst",
                                        "DrwCstCreation",
                                        "DrwHLRFilter",
                                        Separator("VQTDrwTools2Sep"),
                                        Starter("VQTDrwDimSystemSelModStr", "VQTDrwDimSystemSelectModHdr")};
    toolbars.Remove({"VQTDrwMumericalPropertiesTlb", "VQTDrwVisualizationTlb"});
    // This also shows the toolbars that were built with HiddenToolbar. Toolbars inserted by later
    // steps are not touched and keep the display they were built with.
    for (Item& toolbar : toolbars.children) toolbar.display = VQTCmdContainer::Display::Shown;

    menuBar["INSERT"].Remove({"separatorPictureMenu"});
    menuBar["TOOLS"].Remove({"VQTDrwTools6Sep", "VQTDrwSketchAnalyseStr"});
}

void RevertWorkingViews(Item& toolbars, Item& menuBar)
{
    toolbars["contClippings"].Remove({"VQTDrwStr", "VQTDrwExactContourClippingViewStr"});
    // One group becomes a single entry followed by a smaller group of the same name, and the clip
    // box entry disappears.
    toolbars["contTbViews"].Replace("contBroken", {"DrwBrokenView", Group("contBroken", {"DrwBreakoutViewDlg"})});
    toolbars.InsertAfter(
        "contTbDimensioning",
        Toolbar("contTbGeneration", Right, {Group("contGenDim", {"DrwGenDim", "DrwGenDimStep", "DrwGenBalloon"})}));

    menuBar["contMenuClippings"].Remove({"VQTDrwExactCircleClippingViewStr", "VQTDrwExactContourClippingViewStr"});
    menuBar["contMenuViews"].Replace(
        "contMenuBroken", {InMenu("DrwBrokenView"), Group("contMenuBroken", {InMenu("DrwBreakoutViewDlg")})});
    menuBar["contMenuGeneration"].Replace("VQTDrwBOMSnu", {"DrwBOMCmd"});
    menuBar["TOOLS"].Remove({"SeparatorTools2Menu", "VQT2DTo3DViewCreationStr"});
}

void RevertBackground(Item& toolbars, Item& menuBar)
{
    // These name headers that only the working views have, as they did then.
    toolbars["contTbDimensioning"].InsertAfter("contDimensions", WorkingViewsToolbars()["VQTDrwFeatDimIcb"]);
    // Builds a complete working views menu to take one group from it; the temporary tree ends with
    // the statement.
    menuBar["contMenuDimensioning"].InsertAfter("contMenuDimensions", WorkingViewsMenuBar()["VQTDrwFeatDimSnu"]);

    toolbars["contTbDrawing"].Replace("VQTDrwBOMIcb", {"DrwBOMCmd"});
    menuBar["contMenuDrawing"].Replace("VQTDrwBOMSnu", {Separator("separatorMenuGene1"), "DrwBOMCmd"});
    menuBar["TOOLS"].Replace("SeparatorTools2Menu", {Separator("SeparatorTools3Menu")});
}

void SeparateTextFormats(Item& textProperties)
{
    // Three combined entries become seven single ones, and DrwStrikeThru stays between the first
    // two replacements.
    textProperties.Replace("VQTDrwXLineStr", {"DrwUnderline"});
    textProperties.Replace("VQTDrwXScriptStr", {"DrwOverline", "DrwSuperScript", "DrwSubScript"});
    textProperties.Replace("VQTDrwJustificationStr", {"DrwJustifLeft", "DrwJustifCenter", "DrwJustifRight"});
}

void AddReplayOnlyItems(Item& toolbars)
{
    toolbars.InsertAfter(
        "contTbGraphicProperties",
        Toolbar("VQTDrwNewGraphicPropertiesTlb", Top,
                {Starter("VQTChangeColorStr", "VQTChangeColorHdr"), Starter("VQTChangeWeightStr", "VQTChangeWeightHdr"),
                 Starter("VQTChangeDashedStr", "VQTChangeDashedHdr"),
                 Starter("VQTChangeSymbolStr", "VQTChangeSymbolHdr"), "ChangeLayer",
                 Starter("VQTPainterStr", "VQTPainterHdr"), Starter("VQTDrwPatternStr", "DrwPattern")}));
    // Has to follow RevertPropertiesAndTools, which overwrites the children of contTbTools.
    toolbars["contTbTools"].Append({Separator("SeparatorTools2"), "DYSDlgZoneHeader"});
}

} // namespace

Layout LegacyLayout(bool background, bool replaying, bool separateTextFormats)
{
    Layout legacy = CurrentLayout(background);
    legacy.placementOrder = kPlacementOrder;
    for (const auto revert : {RevertDimensioning, RevertGeometry, RevertPropertiesAndTools,
                              background ? RevertBackground : RevertWorkingViews}) {
        revert(legacy.toolbars, legacy.menuBar);
    }
    if (separateTextFormats) SeparateTextFormats(legacy.toolbars["contTbTextProperties"]);
    if (replaying) AddReplayOnlyItems(legacy.toolbars);
    return legacy;
}

} // namespace layout
