/*
 * Builds the toolbars of the working views as one tree. The helpers each return one toolbar with
 * its groups, separators and starters, and WorkingViewsToolbars lists them along with the short
 * toolbars written in place. A toolbar is given a position, Right, Top or Bottom, or is made with
 * HiddenToolbar, which takes none. LegacyLayout.cpp edits the tree by entry name, so the names
 * have to match there.
 */
#include "WorkbenchLayout.h"

namespace layout {
namespace {

using enum VQTCmdContainer::ComponentPosition;

// clang-format off
Item Views()
{
    // VQTDrwStr is the entry that starts VQTDrwExactCircleClippingViewHdr, and the legacy layout
    // removes it by that name together with the contour one. Starter gives the entry and its
    // header separate names, which a bare string cannot do.
    return Toolbar("contTbViews", Right, {
        Group("contProjections", {
            "DrwFrontView", "DrwUnfoldedView", "DrwTPSView", "DrwProjView", "DrwAuxView", "DrwIsometricView",
            Starter("VQTDrwFrontViewAdvStr", "VQTDrwFrontViewAdvHdr"),
        }),
        Group("contSections", {"DrwSectView", "DrwAlignedSectView", "DrwSectCutView", "DrwAlignedSectCutView"}),
        Group("contDetails", {
            "DrwCircleDetailView", "DrwContourDetailView", "DrwCircleQuickDetailView", "DrwContourQuickDetailView",
        }),
        Group("contClippings", {
            Starter("VQTDrwStr", "VQTDrwExactCircleClippingViewHdr"),
            Starter("VQTDrwExactContourClippingViewStr", "VQTDrwExactContourClippingViewHdr"), "DrwCircleClippingView",
            "DrwContourClippingView",
        }),
        Group("contBroken", {
            "DrwBrokenView", "DrwBreakoutViewDlg", Starter("VQTDrwClipBoxCurViewStr", "VQTDrwClipBoxCurViewHdr"),
        }),
        Separator("SeparatorViews1"),
        Group("contViewWizard", {"DrwWizard", "DrwPredef1Wizard", "DrwPredef3Wizard", "DrwPredef5Wizard"}),
    });
}

Item Drawing()
{
    // The background revert replaces VQTDrwBOMIcb in its contTbDrawing. The working views have no
    // such group, and their legacy steps leave this toolbar alone.
    return Toolbar("contTbDrawing", Right, {
        Group("contSheets", {"DrwCreateSheet", "DrwCreateSheetOfDetail"}),
        "DrwCreateView",
        "DrwDitto",
    });
}

// In the legacy layout contDimensions loses its three separators and VQTDrwContInterruptTlb its
// two clipping entries. Unlike in the menu, the interrupt group itself stays.
Item Dimensioning()
{
    // VQTDrwFeatDimIcb is also copied into the legacy background toolbar, so an entry added to it
    // turns up there too.
    return Toolbar("contTbDimensioning", Right, {
        Group("contDimensions", {
            "DrwDim", Starter("VQTDrwDimChainStr", "VQTDrwDimChainHdr"), "DrwDimCumul", "DrwDimStack",
            Separator("separatorDimLength"), "DrwDimLengthDist", "DrwDimAngle", "DrwDimRadius", "DrwDimDiameter",
            Separator("separatorDimChamfer"), "DrwDimChamf", Starter("VQTDrwDimThreadStr", "VQTDrwDimThreadHdr"),
            "DrwDimCoord", Separator("VQTDrwDimTableSep"), Starter("VQTDrwHoleDimTableStr", "VQTDrwHoleDimTableHdr"),
            Starter("DrwCoordDimTableStr", "DrwCoordDimTable"),
        }),
        Group("VQTDrwFeatDimIcb", {
            Starter("VQTDrwFeatDimStr", "VQTDrwFeatDimHdr"), Separator("VQTDrwFeatDim1Sep"),
            Starter("VQTDrwFeatDimMultiStr", "VQTDrwFeatDimMultiHdr"),
            Starter("VQTDrwFeatDimChainStr", "VQTDrwFeatDimChainHdr"), Separator("VQTDrwFeatDimSep"),
            Starter("VQTDrwFeatDimLengthDistStr", "VQTDrwFeatDimLengthDistHdr"),
            Starter("VQTDrwFeatDimAngleStr", "VQTDrwFeatDimAngleHdr"),
            Starter("VQTDrwFeatDimRadiusStr", "VQTDrwFeatDimRadiusHdr"),
            Starter("VQTDrwFeatDimDiameterStr", "VQTDrwFeatDimDiameterHdr"),
        }),
        Group("VQTDrwContInterruptTlb", {
            Starter("VQTDrwRerootDimStr", "VQTDrwRerootDimHdr"),
            Starter("VQTDrwInterruptDimAddStr", "VQTDrwInterruptDimAddHdr"),
            Starter("VQTDrwInterruptDimRemStr", "VQTDrwInterruptDimRemHdr"),
            Starter("VQTDrwClippingDimAddStr", "VQTDrwClippingDimAddHdr"),
            Starter("VQTDrwClippingDimRemStr", "VQTDrwClippingDimRemHdr"),
        }),
        Separator("VQTDrwInterruptTolerancingSep"),
        Group("contTolerancing", {"DrwDatumFeat", "DrwGeoTol"}),
    });
}

Item Annotations()
{
    // The table group is VQTDrwContTableIcb here and VQTDrwContTableMenuSnu in the menu. Its
    // starters differ in name as well, though they start the same two headers.
    return Toolbar("contTbAnnotations", Right, {
        Group("contTexts", {
            "DrwText", "DrwTextLeader", "DrwTextReplicate", "DrwBalloon", "DrwDatumTarg",
            Starter("VQTDrwATSPlaceStr", "VQTDrwATSPlaceHdr"),
        }),
        Group("contSymbols", {"DrwRoughness", "DrwWeldingSymbol", "DrwWeldingGeom"}),
        Group("VQTDrwContTableIcb", {
            Starter("VQTDrwTableStr", "VQTDrwTableHdr"), Starter("VQTDrwTableFromCSVStr", "VQTDrwTableFromCSVHdr"),
        }),
    });
}

Item Dressup()
{
    // The arrow entry is named VQTDrwArrowStr, but it starts DrwArrow, the same header as the
    // menu's entry.
    return Toolbar("contTbDressup", Right, {
        Group("contAxis", {
            "DrwCenterLine", "DrwCenterLineRef", "DrwThread", "DrwThreadRef", "DrwAxisLine", "DrwAxisCenter",
        }),
        Group("VQTDrwAreaFillIcb", {
            Starter("VQTDrwAreaFillCreatStr", "VQTDrwAreaFillCreatHdr"),
            Starter("VQTDrwAreaFillModStr", "VQTDrwAreaFillModHdr"),
        }),
        Starter("VQTDrwArrowStr", "DrwArrow"),
    });
}

// Three things change here for the legacy layout: VQTDrw2DAlignPointsStr goes, contLine is
// flattened, and 2DHexagon takes the place of 2DPolygon, so contProfiles keeps its ten entries.
Item GeometryCreation()
{
    return Toolbar("contTbGeometryCreation", Right, {
        Group("contPoint", {
            "2DPoint", "2DPointCoord", "2DPointsSpaces", Starter("2DPointsIntersect", "2DPointIntersect"),
            Starter("2DPointsProject", "2DPointProject"), Starter("VQTDrw2DAlignPointsStr", "2DAlignPoints"),
        }),
        Group("contLine", {
            "2DLine", "2DLineHV", "2DLine2Tangent", "2DBisectLine",
            Starter("VQT2DLineNormalToCurveStr", "2DLineNormalToCurve"),
        }),
        Group("contCircle", {
            "2DCircleRadius", "2DCircle3Points", "2DCircleCoord", "2DCircle3Tangent", "2DArcRadius", "2DArc3Points",
            "2DArc3Points132", "2DEllipseRadius",
        }),
        Group("contProfiles", {
            "2DContour", "2DRectangle", "2DOrientedRectangle", "2DParallelogram", "2DPolygon", "2DTrouOblong",
            "2DTrouOblongArc", "2DKeyHole", Starter("VQT2DCenteredRectangleStr", "2DCenteredRectangle"),
            Starter("VQT2DCenteredParallelogramStr", "2DCenteredParallelogram"),
        }),
        Group("contCurves", {
            "2DSpline", "2DConnect", "2DParabolaFocus", "2DHyperbolaFocus",
            Starter("VQT2DConicCurveStr", "2DConicCurve"),
        }),
    });
}

Item GeometryEdition()
{
    // Without 2DArc1Tgt the legacy contRelimit has seven of these eight entries. contCst loses
    // VQT2DFixTogetherStr first and is flattened afterwards.
    return Toolbar("contTbGeometryEdition", Right, {
        Group("contRelimit", {
            "2DCorner", "2DArc1Tgt", "2DChamfer", "2DRelimitation", "2DBreak", "2DQuickTrim", "2DClose",
            Starter("VQT2DComplement", "2DComplement"),
        }),
        Group("contTransfor", {
            "2DSymmetry", Starter("VQT2DPureSymmetryStr", "2DPureSymmetry"), "2DTranslate", "2DRotate", "2DScale",
            "2DOffsetContour",
        }),
        Group("contCst", {
            "DrwConstraint", "2DConstraintPanel", Starter("VQT2DFixTogetherStr", "2DFixTogether"),
            "2DContactConstraint",
        }),
    });
}

Item TextProperties()
{
    // VQTDrwXLineStr, VQTDrwXScriptStr and VQTDrwJustificationStr are the combined entries. With
    // separate text formats they give way to seven single ones, which takes the toolbar from 14
    // entries to 18, separators included.
    return Toolbar("contTbTextProperties", Top, {
        "DrwFontName", "DrwFontSize", Separator("SeparatorTextProp1"), "DrwBold", "DrwItalic",
        Starter("VQTDrwXLineStr", "VQTDrwXLineHdr"), "DrwStrikeThru", Starter("VQTDrwXScriptStr", "VQTDrwXScriptHdr"),
        Separator("SeparatorTextProp2"), Starter("VQTDrwJustificationStr", "VQTDrwJustificationHdr"), "DrwTextAnchor",
        "DrwTextFrame", Separator("SeparatorTextProp3"), "DrwDimSymbol",
    });
}

Item GraphicProperties()
{
    // The legacy layout takes out VQTDrwPointTypeHdr and, for a replay, inserts
    // VQTDrwNewGraphicPropertiesTlb after this toolbar.
    return Toolbar("contTbGraphicProperties", Top, {
        "DrwColor", "DrwThickness", "DrwLineType", "VQTDrwPointTypeHdr", "ChangeLayer", "DrwPainter", "DrwPattern",
    });
}

Item Tools()
{
    // The legacy layout assigns a new list to this toolbar instead of editing it, so an entry
    // added here does not reach that layout by itself. 2DLightAnalyse is offered here but not in
    // the TOOLS menu, which has an entry for 2DAnalyse alone.
    return Toolbar("contTbTools", Bottom, {
        "SnapGrid",
        Separator("SeparatorTools1"),
        "DrwCstCreation",
        Starter("VQTDrwGMECreationStr", "VQTDrwGMECreationHdr"),
        Separator("VQTDrwTools2Sep"),
        Starter("VQTDrwDimSystemSelModStr", "VQTDrwDimSystemSelectModHdr"),
        Separator("VQTDrwTools3Sep"),
        Group("VQTDrwSktAnalyseIcb", {
            Starter("VQTDrwLightSktAnalyseStr", "2DLightAnalyse"), Starter("VQTDrwSktAnalyseStr", "2DAnalyse"),
        }),
    });
}

} // namespace

// Each call builds the tree again and returns it by value, so a change to one result cannot show
// in another.
Item WorkingViewsToolbars()
{
    // DrwGenDim, DrwGenDimStep and DrwGenBalloon have no toolbar here and are reached from the
    // menu; the legacy layout of the working views adds contTbGeneration for them. That layout
    // also moves DrwNumDisp and DrwPrecision back to contTbDimensionProperties, moves DisplayGrid,
    // DrwShowCst, DrwHLRFilter and DrwDimDesignMode back to contTbTools, and shows the four hidden
    // toolbars.
    return Group("Toolbars", {
        Toolbar("contTbSelect", Right, {"SelectHeader", "SelectRotate"}),
        Views(),
        Drawing(),
        Dimensioning(),
        Annotations(),
        Dressup(),
        GeometryCreation(),
        GeometryEdition(),
        Toolbar("contTbStyle", Top, {"DrwStyle"}),
        TextProperties(),
        Toolbar("contTbDimensionProperties", Top, {
            "DrwDimLine", Separator("SeparatorDimProp1"), "DrwTolDescrip", "DrwTolerance",
        }),
        Toolbar("VQTDrwMumericalPropertiesTlb", Top, {"DrwNumDisp", "DrwPrecision"}),
        GraphicProperties(),
        HiddenToolbar("contTbOrientation", {"DrwXPosition", "DrwYPosition", "DrwOrientation"}),
        Toolbar("contTbUpdate", Bottom, {"DrwViewUpdate"}),
        Tools(),
        Toolbar("VQTDrwVisualizationTlb", Bottom, {
            "DisplayGrid", Separator("VQTDrwVisualization1Sep"), "DrwShowCst",
            Starter("VQTDrwDisplayViewFrameStr", "VQTDrwDisplayViewFrameHdr"), "DrwHLRFilter",
            Separator("VQTDrwTools3Sep"), "DrwDimDesignMode",
        }),
        HiddenToolbar("contTbPosition", {"DrwPositioning", "DrwLineUp", "DrwAlignIntoSystem", "DrwDimAutoPos"}),
        HiddenToolbar("contTbAnalyze", {"DrwAnalyze2D3D", "DrwDimPosAnal"}),
        HiddenToolbar("contTbMultiView", {"DrwCombiView", "DrwViewPosition"}),
        Toolbar("contTbMeasure", Bottom, {"MeasureBetween", "MeasureItem"}),
        Toolbar("contTbBrowser", Bottom, {"CatalogBrowser"}),
    });
}
// clang-format on

} // namespace layout
