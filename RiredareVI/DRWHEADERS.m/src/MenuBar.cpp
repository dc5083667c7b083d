/*
 * Builds the menu bar of the working views as one tree of named entries. The functions in the
 * unnamed namespace each return one menu with its submenus; Insert nests eight of them, and
 * WorkingViewsMenuBar puts the top-level menus under contDraftingMenu. Nothing is stored: each
 * call builds a new tree, which the caller may edit. LegacyLayout.cpp finds entries by the names
 * given here, so a renamed entry has to be renamed there too.
 */
#include "WorkbenchLayout.h"

namespace layout {
namespace {

// clang-format off
Item Edit()
{
    // The anchors NewSeparator001, Search and SelectionLoad are not names of entries in this tree.
    // They are plain strings, so the compiler cannot catch a misspelt one.
    return Group("EDIT", {
        Separator("SeparatorEdit1").Anchored("NewSeparator001"), Item("DrwViewUpdate").Anchored("NewSeparator001"),
        Item("DrwDSAFind").Anchored("Search"), Item("DrwDSAReplace").Anchored("Search"),
        Item("2DAutoSearch").Anchored("SelectionLoad"), Separator("SeparatorEdit2"), "VQTDrwEditFrame",
    });
}

// The six submenus start the same headers as the six groups of contTbViews; a command meant for
// both has to be added in both places.
Item Views()
{
    // The first exact clipping entry is called VQTDrwExactCircleClippingViewStr here but VQTDrwStr
    // in the toolbar, so the legacy layout removes it under a different name in each tree.
    return Group("contMenuViews", {
        Group("contMenuProjections", {
            InMenu("DrwFrontView"), InMenu("DrwUnfoldedView"), InMenu("DrwTPSView"), InMenu("DrwProjView"),
            InMenu("DrwAuxView"), InMenu("DrwIsometricView"),
            Starter("VQTDrwFrontViewAdvMenuStr", "VQTDrwFrontViewAdvHdr"),
        }),
        Group("contMenuSections", {
            InMenu("DrwSectView"), InMenu("DrwAlignedSectView"), InMenu("DrwSectCutView"),
            InMenu("DrwAlignedSectCutView"),
        }),
        Group("contMenuDetails", {
            InMenu("DrwCircleDetailView"), InMenu("DrwContourDetailView"), InMenu("DrwCircleQuickDetailView"),
            InMenu("DrwContourQuickDetailView"),
        }),
        Group("contMenuClippings", {
            Starter("VQTDrwExactCircleClippingViewStr", "VQTDrwExactCircleClippingViewHdr"),
            Starter("VQTDrwExactContourClippingViewStr", "VQTDrwExactContourClippingViewHdr"),
            InMenu("DrwCircleClippingView"), InMenu("DrwContourClippingView"),
        }),
        Group("contMenuBroken", {
            InMenu("DrwBrokenView"), InMenu("DrwBreakoutViewDlg"),
            Starter("VQTDrwClipBoxCurViewStr", "VQTDrwClipBoxCurViewHdr"),
        }),
        Separator("SeparatorMenuViews2"),
        Group("contMenuViewWizard", {
            InMenu("DrwWizard"), InMenu("DrwPredef1Wizard"), InMenu("DrwPredef3Wizard"), InMenu("DrwPredef5Wizard"),
        }),
    });
}

// In the working views VQTDrwBOMSnu belongs to contMenuGeneration. The background revert looks for
// it in contMenuDrawing instead, so the two menu bars differ on this point.
Item Drawing()
{
    return Group("contMenuDrawing", {
        Group("contMenuSheets", {InMenu("DrwCreateSheet"), InMenu("DrwCreateSheetOfDetail")}),
        InMenu("DrwCreateView"),
        InMenu("DrwDitto"),
    });
}

// The legacy layout takes contMenuInterrupt apart: three of its five entries move to the end of
// contMenuDimensions, the two clipping entries go, and VQTDrwInterTolSep goes with the group.
Item Dimensioning()
{
    // Entries that start the same header can be named differently in the two trees:
    // VQTDrwSnuFeatDimStr here and VQTDrwFeatDimStr in the toolbar both start VQTDrwFeatDimHdr.
    // RevertBackground copies VQTDrwFeatDimSnu from this menu, so a change to that group shows in
    // the legacy background menu as well.
    return Group("contMenuDimensioning", {
        Group("contMenuDimensions", {
            InMenu("DrwDim"), Starter("VQTDrwDimChainMnu", "VQTDrwDimChainHdr"), InMenu("DrwDimCumul"),
            InMenu("DrwDimStack"), Separator("separatorDimLengthMenu"), InMenu("DrwDimLengthDist"),
            InMenu("DrwDimAngle"), InMenu("DrwDimRadius"), InMenu("DrwDimDiameter"),
            Separator("separatorDimChamferMenu"), InMenu("DrwDimChamf"),
            Starter("VQTDrwDimThreadMenuStr", "VQTDrwDimThreadHdr"), InMenu("DrwDimCoord"),
            Separator("VQTDrwDimTableMnuSep"), Starter("VQTDrwHoleDimTableMenuStr", "VQTDrwHoleDimTableHdr"),
            Starter("DrwCoordDimTableMenuStr", "DrwCoordDimTable"),
        }),
        Group("VQTDrwFeatDimSnu", {
            Starter("VQTDrwSnuFeatDimStr", "VQTDrwFeatDimHdr"), Separator("VQTDrwSnuFeatDim1Sep"),
            Starter("VQTDrwFeatDimMultiStr", "VQTDrwFeatDimMultiHdr"),
            Starter("VQTDrwFeatDimChainStr", "VQTDrwFeatDimChainHdr"), Separator("VQTDrwFeatDimSep"),
            Starter("VQTDrwFeatDimLengthDistStr", "VQTDrwFeatDimLengthDistHdr"),
            Starter("VQTDrwFeatDimAngleStr", "VQTDrwFeatDimAngleHdr"),
            Starter("VQTDrwFeatDimRadiusStr", "VQTDrwFeatDimRadiusHdr"),
            Starter("VQTDrwFeatDimDiameterStr", "VQTDrwFeatDimDiameterHdr"),
        }),
        Group("contMenuInterrupt", {
            Starter("VQTDrwRerootDimMnStr", "VQTDrwRerootDimHdr"),
            Starter("VQTDrwInterruptDimAddMnStr", "VQTDrwInterruptDimAddHdr"),
            Starter("VQTDrwInterruptDimRemMnStr", "VQTDrwInterruptDimRemHdr"),
            Starter("VQTDrwClippingDimAddMnStr", "VQTDrwClippingDimAddHdr"),
            Starter("VQTDrwClippingDimRemMnStr", "VQTDrwClippingDimRemHdr"),
        }),
        Separator("VQTDrwInterTolSep"),
        Group("contMenuTolerancing", {InMenu("DrwDatumFeat"), InMenu("DrwGeoTol")}),
    });
}

Item Generation()
{
    // The legacy layout of the working views puts DrwBOMCmd alone in place of VQTDrwBOMSnu;
    // separatorMenuGene1 still divides it from the three entries above.
    return Group("contMenuGeneration", {
        InMenu("DrwGenDim"),
        InMenu("DrwGenDimStep"),
        InMenu("DrwGenBalloon"),
        Separator("separatorMenuGene1"),
        Group("VQTDrwBOMSnu", {Starter("VQTDrwAdvBOMStr", "VQTDrwAdvBOMHdr"), "DrwBOMCmd"}),
    });
}

// DrwLeaderAdd has an entry in this menu but none in the contTbAnnotations toolbar of the working
// views.
Item Annotations()
{
    return Group("contMenuAnnotations", {
        Group("contMenuTexts", {
            InMenu("DrwText"), InMenu("DrwTextLeader"), InMenu("DrwTextReplicate"), InMenu("DrwBalloon"),
            InMenu("DrwDatumTarg"), Starter("VQTDrwATSPlaceMenuStr", "VQTDrwATSPlaceHdr"),
        }),
        Group("contMenuSymbols", {InMenu("DrwRoughness"), InMenu("DrwWeldingSymbol"), InMenu("DrwWeldingGeom")}),
        Group("VQTDrwContTableMenuSnu", {
            Starter("VQTDrwTableMenuStr", "VQTDrwTableHdr"),
            Starter("VQTDrwTableFromCSVMenuStr", "VQTDrwTableFromCSVHdr"),
        }),
        Separator("SeparatorDressupMenu"),
        InMenu("DrwLeaderAdd"),
    });
}

Item Dressup()
{
    return Group("contMenuDressup", {
        Group("contMenuAxis", {
            InMenu("DrwCenterLine"), InMenu("DrwCenterLineRef"), InMenu("DrwThread"), InMenu("DrwThreadRef"),
            InMenu("DrwAxisLine"), InMenu("DrwAxisCenter"),
        }),
        Group("VQTDrwAreaFillSnu", {
            Starter("VQTDrwAreaFillCreatStr", "VQTDrwAreaFillCreatHdr"),
            Starter("VQTDrwAreaFillModStr", "VQTDrwAreaFillModHdr"),
        }),
        InMenu("DrwArrow"),
    });
}

// Starter serves where the entry's name does not follow from the header's: 2DPointsIntersectMenu
// has a plural that the header 2DPointIntersect lacks.
Item GeometryCreation()
{
    // 2DParabolaFocus and 2DHyperbolaFocus are bare names, the same as in the toolbar. An entry
    // wrapped in InMenu has to be looked up with the suffix, as the legacy layout does with
    // 2DPolygonMenu when it swaps in 2DHexagon.
    return Group("contMenuGeometryCreation", {
        Group("contMenuPoint", {
            InMenu("2DPoint"), InMenu("2DPointCoord"), InMenu("2DPointsSpaces"),
            Starter("2DPointsIntersectMenu", "2DPointIntersect"), Starter("2DPointsProjectMenu", "2DPointProject"),
            Starter("VQTDrw2DAlignPointsStr", "2DAlignPoints"),
        }),
        Group("contMenuLine", {
            InMenu("2DLine"), InMenu("2DLineHV"), InMenu("2DLine2Tangent"), InMenu("2DBisectLine"),
            Starter("VQT2DLineNormalToCurveStr", "2DLineNormalToCurve"),
        }),
        Group("contMenuCircle", {
            InMenu("2DCircleRadius"), InMenu("2DCircle3Points"), InMenu("2DCircleCoord"), InMenu("2DCircle3Tangent"),
            InMenu("2DArcRadius"), InMenu("2DArc3Points"), InMenu("2DArc3Points132"), InMenu("2DEllipseRadius"),
        }),
        Group("contMenuProfiles", {
            InMenu("2DContour"), InMenu("2DRectangle"), InMenu("2DOrientedRectangle"), InMenu("2DParallelogram"),
            InMenu("2DPolygon"), InMenu("2DTrouOblong"), InMenu("2DTrouOblongArc"), InMenu("2DKeyHole"),
            Starter("VQT2DCenteredRectangleStr", "2DCenteredRectangle"),
            Starter("VQT2DCenteredParallelogramStr", "2DCenteredParallelogram"),
        }),
        Group("contMenuCurves", {
            InMenu("2DSpline"), InMenu("2DConnect"), "2DParabolaFocus", "2DHyperbolaFocus",
            Starter("VQT2DConicCurveStr", "2DConicCurve"),
        }),
    });
}

Item GeometryEdition()
{
    // 2DArc1Tgt is not wrapped in InMenu, which is why the legacy layout can remove it by the same
    // name in both trees. Of contMenuCst it keeps DrwConstraint, 2DConstraintPanel and
    // 2DContactConstraint, and then flattens the group.
    return Group("contMenuGeometryEdition", {
        Group("contMenuRelimit", {
            InMenu("2DCorner"), "2DArc1Tgt", InMenu("2DChamfer"), InMenu("2DRelimitation"), InMenu("2DBreak"),
            InMenu("2DQuickTrim"), InMenu("2DClose"), Starter("VQT2DComplementMenu", "2DComplement"),
        }),
        Group("contMenuTransfor", {
            InMenu("2DSymmetry"), Starter("VQT2DPureSymmetryStr", "2DPureSymmetry"), InMenu("2DTranslate"),
            InMenu("2DRotate"), InMenu("2DScale"), "2DOffsetContour",
        }),
        Group("contMenuCst", {
            InMenu("DrwConstraint"), InMenu("2DConstraintPanel"), Starter("VQT2DFixTogetherStr", "2DFixTogether"),
            "2DContactConstraint",
        }),
    });
}

Item Insert()
{
    // The legacy layout drops separatorPictureMenu but leaves the picture entry, which then
    // directly follows the geometry menus.
    return Group("INSERT", {
        Separator("SeparatorMenuInsert"),
        Views(),
        Drawing(),
        Dimensioning(),
        Generation(),
        Annotations(),
        Dressup(),
        GeometryCreation(),
        GeometryEdition(),
        Separator("separatorPictureMenu"),
        InMenu("DrwImportPicture"),
    });
}

Item Tools()
{
    // The numbers in the separator names do not give their position: VQTDrwTools5Sep comes before
    // SeparatorTools4Menu. Renumbering them would break the legacy steps, which remove
    // SeparatorTools2Menu and VQTDrwTools6Sep by name. Those steps also remove the last two
    // starters, so the legacy menu of the working views ends with DrwImport.
    return Group("TOOLS", {
        Separator("SeparatorTools1Menu"),
        Group("contMenuDrwPositioning", {
            InMenu("DrwPositioning"), InMenu("DrwLineUp"), InMenu("DrwAlignIntoSystem"), InMenu("DrwDimAutoPos"),
        }),
        Group("contMenuDrwAnalyze", {InMenu("DrwAnalyze2D3D"), InMenu("DrwDimPosAnal")}),
        Group("contMenuDrwMultiView", {InMenu("DrwCombiView"), InMenu("DrwViewPosition")}),
        Separator("SeparatorTools2Menu"),
        Group("contMenuDrwGenDimTools", {InMenu("DrwGenDimParams"), InMenu("DrwGenDimAnal")}),
        Separator("SeparatorTools3Menu"),
        Starter("VQTDrwForceGVSStyleMnu", "VQTDrwForceGVSStyleHdr"),
        Separator("VQTDrwTools5Sep"),
        InMenu("DrwResetDefaults"),
        Separator("SeparatorTools4Menu"),
        InMenu("DrwImport"),
        Starter("VQT2DTo3DViewCreationStr", "VQT2DTo3DViewCreationHdr"),
        Separator("VQTDrwTools6Sep"),
        Starter("VQTDrwSketchAnalyseStr", "2DAnalyse"),
    });
}

} // namespace

// Takes no parameter, which lets RevertBackground call it for one group while it builds the
// background layout.
Item WorkingViewsMenuBar()
{
    return Group("contDraftingMenu", {
        Group("FILE", {Item("DrwPageSetup").Anchored("print")}),
        Edit(),
        Group("VIEW", {Separator("SeparatorView1"), "DrwToggleOverView"}),
        Insert(),
        Tools(),
    });
}
// clang-format on

} // namespace layout
