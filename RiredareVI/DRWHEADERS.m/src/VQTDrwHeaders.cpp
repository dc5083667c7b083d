/*
 * Declares the drafting commands as compile-time tables of rows and turns them into command
 * headers for one kind of workbench. A row pairs a header identifier with a library, a command
 * class and an optional argument, or with a specification for an option, an edit action, a check
 * item or a property. CreateCommands builds one maker from the conditions of the call and feeds it
 * the tables in a fixed order, leaving out three of them when kind is not 0. Conditions on single
 * rows choose between rows that share an identifier, or drop a row. Workbench layouts refer to
 * headers by these identifiers, so both sides must change together.
 */
#include "VQTDrwHeaders.h"

#include "HeaderRow.h"
#include "RecordLevels.h"
#include "runtime/Record.h"
#include "sketcher/SketcherSettings.h"

using namespace catalogue;

namespace {

// Rows that share a command class differ in the argument, which is all that tells the class which
// variant to run: eight rows start VQTDetailViewDlg, and VQTSheetCreate gets 0 for DrwCreateSheet
// and 1 for DrwCreateSheetOfDetail. Identifier and argument do not follow one naming scheme:
// DrwCircleClippingView passes QuickClippingWithCircle, while ClippingWithCircle belongs to
// VQTDrwExactCircleClippingViewHdr. CreateCommands feeds this table for working views alone, so
// the two sheet commands at its end are not made from it for the background either.
constexpr Row kViews[] = {
    Plain("DrwFrontView", kGenerative, "VQTFrontView"),
    Plain("DrwUnfoldedView", kGenerative, "VQTUnfoldedView"),
    ForView("DrwTPSView", kGenerative, "VQTExtractViewFrom3D"),
    Plain("DrwProjView", kGenerative, "VQTGenProjView"),
    Plain("VQTDrwFrontViewAdvHdr", kGenerative, "VQTFrontViewAdv"),
    ForView("DrwAuxView", kGenerative, "VQTAuxViewDlg"),
    Plain("DrwSectView", kGenerative, "VQTSectionViewDlg", "SectionView"),
    Plain("DrwAlignedSectView", kGenerative, "VQTSectionViewDlg", "SectionViewAligned"),
    Plain("DrwSectCutView", kGenerative, "VQTSectionViewDlg", "SectionCut"),
    Plain("DrwAlignedSectCutView", kGenerative, "VQTSectionViewDlg", "SectionCutAligned"),
    Plain("DrwCircleDetailView", kGenerative, "VQTDetailViewDlg", "DetailWithCircle"),
    Plain("DrwContourDetailView", kGenerative, "VQTDetailViewDlg", "DetailWithContour"),
    Plain("DrwCircleQuickDetailView", kGenerative, "VQTDetailViewDlg", "QuickDetailWithCircle"),
    Plain("DrwContourQuickDetailView", kGenerative, "VQTDetailViewDlg", "QuickDetailWithContour"),
    Plain("VQTDrwExactCircleClippingViewHdr", kGenerative, "VQTDetailViewDlg", "ClippingWithCircle").Once(),
    Plain("VQTDrwExactContourClippingViewHdr", kGenerative, "VQTDetailViewDlg", "ClippingWithContour").Once(),
    Plain("DrwCircleClippingView", kGenerative, "VQTDetailViewDlg", "QuickClippingWithCircle").Once(),
    Plain("DrwContourClippingView", kGenerative, "VQTDetailViewDlg", "QuickClippingWithContour").Once(),
    Plain("VQTDrwClipBoxCurViewHdr", kGenerative, "VQTDrwClippingBoxCmd", "ClipBoxCurrentView").Once(),
    Plain("DrwBrokenView", kGenerative, "VQTBrokenViewCmd"),
    Plain("DrwBreakoutViewDlg", kGenerative, "VQTBreakoutViewDlg", "BreakoutWithContour"),
    Plain("DrwIsometricView", kGenerative, "VQTIsomView"),
    Plain("DrwWizard", kGenerative, "VQTViewCreationEngine", "Complete").Once(),
    Plain("DrwPredef1Wizard", kGenerative, "VQTViewCreationEngine", "Predef1"),
    Plain("DrwPredef3Wizard", kGenerative, "VQTViewCreationEngine", "Predef3"),
    Plain("DrwPredef5Wizard", kGenerative, "VQTViewCreationEngine", "Predef5"),
    Plain("DrwCreateSheet", kInteractive, "VQTSheetCreate", IntegerAt{0}),
    ForView("DrwCreateView", kInteractive, "VQTViewCreate"),
    Plain("DrwCreateSheetOfDetail", kInteractive, "VQTSheetCreate", IntegerAt{1}),
};

// This table is fed for both kinds, and the condition on the first row does the sorting: the frame
// and title block command is made for the background and left out for working views. That matches
// AdaptToBackground, which puts DrwCreateFrameAndTitleBlock into the drawing toolbar and menu of
// the background. DrwDitto has no condition and exists in both.
constexpr Row kInsertions[] = {
    Plain("DrwCreateFrameAndTitleBlock", "VQTDicFrameAndTitleBlock", "VQTDrwFrameAndTitleBlockCmd")
        .Once()
        .Unless(&When::workingViews),
    Lock("DrwDitto", kBase, "VQTDbcCompInstantiationCmd", Number{2}),
};

// VQTDrwQuickDimCmdNew serves four headers and is told apart by its integer: 0 for DrwDim, 1 for
// DrwDimCumul, 3 for VQTDrwDimChainHdr and 4 for DrwDimStack. The value 2 is not used in this
// table, and the numbers do not follow the order of the rows, so a new row must not take its
// number from its position. The interruption and clipping commands do the same with the strings
// Add and Remove.
constexpr Row kDimensions[] = {
    Plain("DrwDim", kInteractive, "VQTDrwQuickDimCmdNew", IntegerAt{0}),
    Plain("DrwDimCoord", kInteractive, "VQTDimCoordCmd"),
    Plain("VQTDrwDimChainHdr", kInteractive, "VQTDrwQuickDimCmdNew", IntegerAt{3}),
    Plain("DrwDimCumul", kInteractive, "VQTDrwQuickDimCmdNew", IntegerAt{1}),
    Plain("DrwDimStack", kInteractive, "VQTDrwQuickDimCmdNew", IntegerAt{4}),
    Plain("DrwDimLengthDist", kInteractive, "VQTDrwLengthDistanceDimCmd", IntegerAt{0}),
    Plain("DrwDimAngle", kInteractive, "VQTDrwAngleDimCmd", IntegerAt{0}),
    Plain("DrwDimRadius", kInteractive, "VQTDrwRadiusDimCmd", IntegerAt{0}),
    Plain("DrwDimDiameter", kInteractive, "VQTDrwDiameterDimCmd", IntegerAt{0}),
    Plain("DrwDimChamf", kInteractive, "VQTDrwChamferDimCmd"),
    Plain("VQTDrwDimThreadHdr", kInteractive, "VQTDrwDimThreadCmd"),
    Plain("VQTDrwInterruptDimAddHdr", kInteractive, "VQTDicDimensionInterruptionCmd", "Add"),
    Plain("VQTDrwInterruptDimRemHdr", kInteractive, "VQTDicDimensionInterruptionCmd", "Remove"),
    Plain("VQTDrwClippingDimAddHdr", kInteractive, "VQTDrwClippingDimCmd", "Add"),
    Plain("VQTDrwClippingDimRemHdr", kInteractive, "VQTDrwClippingDimCmd", "Remove"),
    Plain("VQTDrwHoleDimTableHdr", kInteractive, "VQTDrwHoleDimTableCmdR8"),
    Plain("DrwCoordDimTable", kInteractive, "VQTDrwCoordDimTableCmd"),
};

// All seven headers start the same class, and the string argument picks the kind of dimension. The
// argument is the identifier without its VQT prefix and Hdr suffix: VQTDrwFeatDimChainHdr passes
// DrwFeatDimChain. The table is skipped for the background, and AdaptToBackground likewise takes
// the VQTDrwFeatDimIcb group out of the toolbar and VQTDrwFeatDimSnu out of the menu. Keep these
// places in step, or the layout may show starters that have no header.
constexpr Row kFeatureDimensions[] = {
    Plain("VQTDrwFeatDimHdr", kInteractive, "VQTDrwFeatureDimCmd", "DrwFeatDim"),
    Plain("VQTDrwFeatDimMultiHdr", kInteractive, "VQTDrwFeatureDimCmd", "DrwFeatDimMulti"),
    Plain("VQTDrwFeatDimChainHdr", kInteractive, "VQTDrwFeatureDimCmd", "DrwFeatDimChain"),
    Plain("VQTDrwFeatDimLengthDistHdr", kInteractive, "VQTDrwFeatureDimCmd", "DrwFeatDimLengthDist"),
    Plain("VQTDrwFeatDimAngleHdr", kInteractive, "VQTDrwFeatureDimCmd", "DrwFeatDimAngle"),
    Plain("VQTDrwFeatDimRadiusHdr", kInteractive, "VQTDrwFeatureDimCmd", "DrwFeatDimRadius"),
    Plain("VQTDrwFeatDimDiameterHdr", kInteractive, "VQTDrwFeatureDimCmd", "DrwFeatDimDiameter"),
};

// DrwGeoTol appears twice with opposite tests on one flag, so exactly one of the rows applies and
// toolbars can name the header without knowing which command stands behind it. When
// oldGeometricTolerances is true the header starts VQTDrwGDTCreateCmd from VQTDiaGDT, otherwise
// VQTDftGDTCmd. Changing the test on one row alone would give two headers with the same
// identifier, or none. CreateCommands does not name this flag when it builds the maker.
constexpr Row kTolerances[] = {
    Plain("DrwDatumFeat", kInteractive, "VQTDatFeatureCmd"),
    Plain("DrwGeoTol", "VQTDiaGDT", "VQTDrwGDTCreateCmd").If(&When::oldGeometricTolerances),
    Plain("DrwGeoTol", kInteractive, "VQTDftGDTCmd").Unless(&When::oldGeometricTolerances),
};

// DrwGenDim and DrwGenDimStep start the same class, and the argument GenDim or GenDimStep tells it
// which of the two was chosen. CreateCommands feeds this table for working views alone; the
// background layout correspondingly drops the contMenuGeneration menu.
constexpr Row kGeneratedAnnotations[] = {
    Plain("DrwGenDim", "GENDIM", "VQTGenDim", "GenDim").Once(),
    Plain("DrwGenDimStep", "GENDIM", "VQTGenDim", "GenDimStep").Once(),
    Plain("DrwGenDimParams", "GENDIM", "VQTNewGenDimParams"),
    Plain("DrwGenDimAnal", "GENDIM", "VQTGenDimAnalysis"),
    Plain("DrwGenBalloon", kGenerative, "VQTGenBalloonCmd"),
};

// DrwBalloon follows the same pattern as DrwGeoTol: two rows, opposite tests on oldBalloons, one
// header in the end. Since the tests exclude each other, the order of the two rows does not
// matter. DrwText and DrwTextLeader share a class and differ in their argument, so removing
// TextWithLeader from the second row would take away what sets it apart from plain text creation.
constexpr Row kAnnotations[] = {
    Plain("DrwText", kTexts, "VQTDrwTextCmd", "Text"),
    Plain("DrwTextLeader", kTexts, "VQTDrwTextCmd", "TextWithLeader"),
    Plain("DrwTextReplicate", kTexts, "VQTDrwTextReplicateCmd"),
    Plain("DrwBalloon", kInteractive, "VQTDftBalloonCmd").Unless(&When::oldBalloons),
    Plain("DrwBalloon", kInteractive, "VQTBalloonCmd").If(&When::oldBalloons),
    Plain("DrwDatumTarg", kInteractive, "VQTDrwDatumTargetCmd"),
    Plain("DrwRoughness", kInteractive, "VQTDftRoughCmd"),
    Plain("DrwWeldingSymbol", kInteractive, "VQTWeldingCmd"),
    Plain("DrwWeldingGeom", kInteractive, "VQTWeldingGeoCmd"),
    Plain("DrwCenterLine", kInteractive, "VQTCenterLineCmd"),
    Plain("DrwCenterLineRef", kInteractive, "VQTCenterLineRefCmd"),
    Plain("DrwThread", kInteractive, "VQTThreadCmd"),
    Plain("DrwThreadRef", kInteractive, "VQTThreadRefCmd"),
    Plain("DrwAxisLine", kInteractive, "VQTAxisLineCmd"),
    Plain("DrwAxisCenter", kInteractive, "VQTDrwAxisCenterCmd"),
    Plain("VQTDrwAreaFillCreatHdr", kInteractive, "VQTAreaFillCreationCmd"),
    Plain("VQTDrwAreaFillModHdr", kInteractive, "VQTAreaFillModificationCmd"),
};

// Points() and Curves() state what a command leaves behind. VQTDrwSktLockHeader makes the same
// distinction through its style bits: point and curve commands set the context of the property
// toolbar, and a command with neither bit does not touch it. 2DAlignPoints is the one row here
// without a mark, although its name speaks of points. A new creation command needs the mark that
// fits its result, or the toolbar will not offer the matching properties while it runs.
constexpr Row kGeometryCreation[] = {
    Sketch("2DPoint", kSketcher, "VQTComDYSPoint").Points(),
    Sketch("2DPointCoord", kSketcher, "VQTComDYSPointXY").Points(),
    Sketch("2DPointsSpaces", kSketcher, "VQTComDYSPointsSpaces").Points(),
    Sketch("2DPointIntersect", kSketcher, "VQTCom2DPointIntersect").Points(),
    Sketch("2DPointProject", kSketcher, "VQTCom2DPointProject").Points(),
    Sketch("2DAlignPoints", kSketcher, "VQTCom2DAlignPoints"),
    Sketch("2DLine", kSketcher, "VQTComDYSLine").Curves(),
    Sketch("2DLineHV", kSketcher, "VQTComDYSLineHV").Curves(),
    Sketch("2DLine2Tangent", kSketcher, "VQTCom2DLine2Tangent").Curves(),
    Sketch("2DBisectLine", kSketcher, "VQTCom2DBisectingLine").Curves(),
    Sketch("2DLineNormalToCurve", "VQTDraftingBaseInfraUI", "VQTDbuCom2DLineNormalToCurve").Curves(),
    Sketch("2DCircleRadius", kSketcher, "VQTComDYSCircleCtrRds").Curves(),
    Sketch("2DCircle3Points", kSketcher, "VQTComDYSCircle3Pts").Curves(),
    Sketch("2DCircleCoord", kSketcher, "VQTComDYSCircleXYRds").Curves(),
    Sketch("2DCircle3Tangent", kSketcher, "VQTCom2DCircle3Tangent", Number{1}).Curves(),
    Sketch("2DArcRadius", kSketcher, "VQTComDYSArcCtrRds").Curves(),
    Sketch("2DArc3Points", kSketcher, "VQTComDYSArc3Pts").Curves(),
    Sketch("2DArc3Points132", kSketcher, "VQTComDYSArc3Pts132").Curves(),
    Sketch("2DEllipseRadius", kSketcher, "VQTComDYSEllipseCtrRds").Curves(),
    Sketch("2DContour", kSketcher, "VQTComDYSContour").Curves(),
    Sketch("2DRectangle", kSketcher, "VQTComDYSRect").Curves(),
    Sketch("2DOrientedRectangle", kSketcher, "VQTComDYSRectOrient").Curves(),
    Sketch("2DParallelogram", kSketcher, "VQTComDYSParallelogram").Curves(),
    Sketch("2DSpline", kSketcher, "VQTComDYSSpline").Curves(),
    Sketch("2DConnect", kSketcher, "VQTComDYSConnect").Curves(),
    Sketch("2DHexagon", kSketcher, "VQTCom2DHexagon").Curves(),
    Sketch("2DPolygon", kSketcher, "VQTComDYSPolygon").Curves(),
    Sketch("2DTrouOblong", kSketcher, "VQTCom2DTrouOblong").Curves(),
    Sketch("2DTrouOblongArc", kSketcher, "VQTCom2DTrouOblongArc").Curves(),
    Sketch("2DKeyHole", kSketcher, "VQTCom2DKeyHole").Curves(),
    Sketch("2DParabolaFocus", kSketcher, "VQTComDYSParabolaFocus").Curves(),
    Sketch("2DHyperbolaFocus", kSketcher, "VQTComDYSHyperbolaFocus").Curves(),
    Sketch("2DCenteredRectangle", kSketcher, "VQTComDYSCenteredRect").Curves(),
    Sketch("2DCenteredParallelogram", kSketcher, "VQTComDYSCenteredParallelogram").Curves(),
    Sketch("2DConicCurve", kSketcher, "VQTComDYSConicCurve").Curves(),
};

// Where several rows share a class, the number picks the variant and a missing number stands for
// the first one: 2DBooleanAdd passes none, 2DBooleanRemove 1 and 2DBooleanIntersect 2. The pairs
// 2DSymmetry and 2DPureSymmetry, and 2DEditConstructionElement and 2DEditGeometricalElement, work
// the same way with none and 1. Dropping the number from such a row would leave it starting the
// same command as its sibling. Rows that change existing elements mostly carry no Points() or
// Curves() mark; those that do include 2DCorner, 2DChamfer and 2DBreak.
constexpr Row kGeometryEdition[] = {
    Sketch("2DHorizontal", kSketcher, "VQTComDYSHorizontal"),
    Sketch("2DVertical", kSketcher, "VQTComDYSVertical"),
    Sketch("2DBooleanAdd", kSketcher, "VQTCom2DBooleanOper"),
    Sketch("2DBooleanRemove", kSketcher, "VQTCom2DBooleanOper", Number{1}),
    Sketch("2DBooleanIntersect", kSketcher, "VQTCom2DBooleanOper", Number{2}),
    Sketch("2DCorner", kSketcher, "VQTComDYSCorner").Curves(),
    Sketch("2DArc1Tgt", kSketcher, "VQTComDYSArc1Tgt").Curves(),
    Sketch("2DChamfer", kSketcher, "VQTComDYSChamfer").Curves(),
    Sketch("2DRelimitation", kSketcher, "VQTComDYSRelimit"),
    Sketch("2DBreak", kSketcher, "VQTComDYSBreak").Points(),
    Sketch("2DQuickTrim", kSketcher, "VQTComDYSQuickTrim"),
    Sketch("2DClose", kSketcher, "VQTComDYSClose"),
    Sketch("2DComplement", kSketcher, "VQTComDYSComplementary"),
    Sketch("2DSymmetry", kBase, "VQTDbcSymmetryCmd"),
    Sketch("2DPureSymmetry", kBase, "VQTDbcSymmetryCmd", Number{1}),
    Sketch("2DTranslate", kSketcher, "VQTComDYSTranslate"),
    Sketch("2DRotate", kSketcher, "VQTComDYSRotate"),
    Sketch("2DScale", kSketcher, "VQTComDYSScale"),
    Sketch("2DOffsetContour", kSketcher, "VQTCom2DOffsetContour", Number{1}).Curves(),
    Plain("DrwConstraint", kInteractive, "VQTDrwGeomCstCmd"),
    Sketch("2DConstraintPanel", kInteractive, "VQTDrw2DConstraintPanel").Once(),
    Sketch("2DContactConstraint", "VQTConstraintModelerUI", "VQTCom2DContactConstraint"),
    Sketch("2DFix", kSketcher, "VQTComDYSFix"),
    Sketch("2DUnfix", kSketcher, "VQTComDYSUnfix"),
    Sketch("2DAddControlPointTangencyCurv", kSketcher, "VQTCom2DCstPointTangencyCurv").Points(),
    Sketch("2DEditControlPointTangencyCurv", kSketcher, "VQTEdit2DCstPointTangencyCurv").Points(),
    Sketch("2DAddControlPoint", kSketcher, "VQTComAdd2DCstPoint").Points(),
    Sketch("2DEditConstructionElement", kSketcher, "VQTComConstructionElement"),
    Sketch("2DEditGeometricalElement", kSketcher, "VQTComConstructionElement", Number{1}),
    Sketch("2DIsolateSharedPoints", kSketcher, "VQTCom2DIsolateSharedPoints"),
    Sketch("2DFixTogether", kSketcher, "VQTComDYSFixTogether"),
    Sketch("2DAnalyse", kSketcher, "VQTCom2DAnalysis", Number{1}),
    Sketch("2DLightAnalyse", kSketcher, "VQTCom2DLightAnalyse", Number{1}),
};

// One flag switches between two sets of text format headers. When separateTextFormats is false,
// DrwXLine, DrwXScript and DrwJustification are made; when it is true, seven single headers
// replace them, such as DrwUnderline and DrwOverline in place of DrwXLine. The other 23 rows are
// unconditional, so the table yields 26 headers in the first case and 30 in the second.
// CreateReplayWorkbench reads the same record level for the legacy layout, and both must agree so
// that toolbars name headers that exist. A row added to one set needs its counterpart in the
// other.
constexpr Row kProperties[] = {
    Property("DrwStyle"),
    Property("DrwFontName"),
    Property("DrwFontSize"),
    Property("DrwBold"),
    Property("DrwItalic"),
    Property("DrwXLine").Unless(&When::separateTextFormats),
    Property("DrwXScript").Unless(&When::separateTextFormats),
    Property("DrwUnderline").If(&When::separateTextFormats),
    Property("DrwOverline").If(&When::separateTextFormats),
    Property("DrwSuperScript").If(&When::separateTextFormats),
    Property("DrwSubScript").If(&When::separateTextFormats),
    Property("DrwJustifRight").If(&When::separateTextFormats),
    Property("DrwJustifCenter").If(&When::separateTextFormats),
    Property("DrwJustification").Unless(&When::separateTextFormats),
    Property("DrwJustifLeft").If(&When::separateTextFormats),
    Property("DrwStrikeThru"),
    Property("DrwTextAnchor"),
    Property("DrwTextFrame"),
    Property("DrwDimLine"),
    Property("DrwNumDisp"),
    Property("DrwTextSymbol"),
    Property("DrwPrecision"),
    Property("DrwTolDescrip"),
    Property("DrwTolerance"),
    Property("DrwColor"),
    Property("DrwThickness"),
    Property("DrwLineType"),
    Property("DrwPointType"),
    Plain("DrwPainter", kInteractive, "VQTDrwPainterCmd"),
    Property("DrwPattern"),
    Property("DrwXPosition"),
    Property("DrwYPosition"),
    Property("DrwOrientation"),
};

// The header identifier, the option identifier and the setting name are three separate strings
// that cannot be derived from each other: DrwShowCst goes with I_DrwCstVisu and CstVisu. The
// fields of OptionSpec are positional, and trailing ones may be left out: DrwHLRFilter gives three
// values, DrwCstCreation five and DisplayGrid all six that are used here. The two grid rows alone
// name a setter, and they pair it with OptionClass::SketcherSettings; keep the class and the
// setter together.
constexpr Row kOptions[] = {
    Row{"DisplayGrid", OptionSpec{"I_DisplayGrid", "Drw_settings_GridDisplay", 1, "DraftingOptions",
                                  OptionClass::SketcherSettings, &VQTSketcherSettings::SetGridDisplay}},
    Row{"SnapGrid", OptionSpec{"I_SnapGrid", "Drw_settings_GridSnapPt", 1, "DraftingOptions",
                               OptionClass::SketcherSettings, &VQTSketcherSettings::SetGridSnap}},
    Row{"DrwHLRFilter", OptionSpec{"I_DrwHLRFilter", "HLRFilter", 0}},
    Row{"VQTDrwGMECreationHdr", OptionSpec{"I_DrwGMECreation", "DrwGMECreation", 1}},
    Row{"DrwDimDesignMode", OptionSpec{"I_DrwDimDesignMode", "DimDesignMode", 1}},
    Row{"DrwShowCst", OptionSpec{"I_DrwCstVisu", "CstVisu", 1}},
    Row{"DrwCstCreation",
        OptionSpec{"I_DrwCstCreation", "CstCreation", 0, "DraftingOptions", OptionClass::ConstraintCreation}},
    Row{"VQTDrwDimSystemSelectModHdr",
        OptionSpec{"I_DrwDimSystemSelectMod", "DrwPrefDimSystemSel", 1, "DraftingSession"}},
    Row{"VQTDrwDisplayViewFrameHdr",
        OptionSpec{"I_DrwDisplayViewFrame", "VQTDisplayViewFrame", 1, "VQTDrwCheckOptionHeader"}},
};

// This table mixes plain commands with rows that carry a specification of their own.
// DrwToggleOverView is a check item over two pairs of header and argument, here the same
// DrwOverView header with Show and with Hide, so it depends on the DrwOverView row above it.
// ForceUpdate and DrwViewUpdate start the same class, and only the argument Force separates them.
// Three rows are restricted to working views: DrwViewPosition, DrwCombiView and
// VQT2DTo3DViewCreationHdr. The background layout takes the starter VQT2DTo3DViewCreationStr out
// of its TOOLS menu to match.
constexpr Row kTools[] = {
    Plain("DrwPositioning", kInteractive, "VQTDrwPositioningCmd"),
    Plain("DrwLineUp", kBase, "VQTDbcLineUpCmd"),
    Plain("DrwAlignIntoSystem", kBase, "VQTDbcAlignIntoSystemCmd"),
    Plain("DrwDimAutoPos", "DRWAUTOPOS", "VQTDrwAutoPos"),
    Plain("DrwAnalyze2D3D", kLibraryName, "VQTDuiMVAnalyseCmd"),
    Plain("DrwDimPosAnal", "AnalysisInterference", "VQTAICmd"),
    Sketch("MeasureBetween", "VQTSpaMeasure", "VQTSiLaMeasureBetwCmd").EvenIfLocked(),
    Sketch("MeasureItem", "VQTSpaMeasure", "VQTSiLaMeasureEdgeCmd").EvenIfLocked(),
    Lock("CatalogBrowser", "VQTCuiBrowser", "VQTCuiSelectionCmd"),
    Plain("ForceUpdate", kGenerative, "VQTViewUpdate", "Force"),
    Plain("DrwPageSetup", kLibraryName, "VQTDrwPageSetup"),
    Plain("Print", kLibraryName, "VQTDrwPrint").Once(),
    Plain("DrwViewUpdate", kGenerative, "VQTViewUpdate"),
    Row{"Cut", EditSpec{"VQTDrwCCP_CutCom", VQTCCPEditHeader::CCP_CUT}},
    Row{"Delete", EditSpec{"VQTDrwCCP_DeleteCom", VQTCCPEditHeader::CCP_DELETE}},
    Plain("VQTDrwEditFrame", kBase, "VQTDrwEditFrame", "DRWBGFRAME"),
    Plain("VQTDrwEditSheet", kBase, "VQTDrwEditSheet", "DRWFRAME"),
    Plain("DrwDSAFind", kTexts, "VQTDrwFindTextCmd"),
    Plain("DrwDSAReplace", kTexts, "VQTDrwReplaceTextCmd"),
    Sketch("2DAutoSearch", kSketcher, "VQTCom2DAutoSearch2").EvenIfLocked(),
    Plain("DrwOverView", "VQTDraftingInfrastructureUI", "VQTDfuOverviewHideShow", "Show"),
    Row{"DrwToggleOverView", CheckItemSpec{"DrwOverView", "Show", "DrwOverView", "Hide"}},
    Plain("DrwArrow", kInteractive, "VQTDrwArrowCmd"),
    Plain("DrwImport", kInteractive, "VQTImportCmd").Styled(0),
    Plain("DrwImportPicture", kInteractive, "VQTDrwImportPictureCmd"),
    Plain("DrwViewPosition", kInteractive, "VQTDrwViewPlaneCmd").If(&When::workingViews),
    Plain("DrwCombiView", kInteractive, "VQTDrwViewProjCmd").If(&When::workingViews),
    Plain("DrwResetDefaults", kLibraryName, "VQTDuiResetDefaults"),
    Plain("VQT2DTo3DViewCreationHdr", "VQT2DTo3DViewCreation", "VQT2DTo3DViewCreationCmd").If(&When::workingViews),
};

// Several rows are tied to each other. VQTDrwDimCheckToCenterHdr names the two headers above it
// together with their arguments TillCenter and NotTillCenter, so renaming either one means
// changing three places. VQTDrwAlignViewsEltHdr occurs twice with opposite tests on
// alignUsingElements, which leaves one header. DrwPosLinkCreate and VQTDrwAssocPosReplaceHdr start
// the same command with the same argument and differ in identifier and in Hidden(). The two print
// area rows share a class and pass 1 to activate and -1 to deactivate.
constexpr Row kElementOperations[] = {
    Plain("EditBOMHdr", kGenerative, "VQTBOMEditorCmd").Hidden(),
    Row{"ActivateView", ActionClass::Active}.Hidden(),
    Row{"ActivateSheet", ActionClass::Active}.Hidden(),
    Row{"DrwLink", ActionClass::Link}.Hidden(),
    Row{"DrwUnLink", ActionClass::Link}.Hidden(),
    Row{"DrwSetAsDefault", ActionClass::Default},
    Plain("DrwConstrLines", kInteractive, "VQTDrwMultiViewCmd"),
    Plain("DrwRmConstrLines", kInteractive, "VQTDrwRemoveCstrLinesCmd"),
    Plain("DrwRmAllConstrLines", kInteractive, "VQTDrwRemoveAllCstrLinesCmd"),
    Plain("DrwLeaderAdd", kInteractive, "VQTLeaderAddCmd"),
    Plain("DrwTextQryLink", kTexts, "VQTDrwTextQryLinkCmd"),
    Plain("DrwTextIsolAttrLink", kTexts, "VQTDrwTextIsolAttrLinkCmd"),
    Plain("DatumLocator", "VQTDiaGDT", "VQTDrwDatumLocatorCmd"),
    Plain("AddViewName", kBase, "VQTDbcAddViewNameTextCmd"),
    Plain("VQTDrwViewGeometryUpgradeHdr", kBase, "VQTDbcUpgradeViewCmd").Hidden(),
    Plain("RelativePosition", kGenerative, "VQTDfuViewRelativePositioning"),
    Plain("UnBreak", kGenerative, "VQTDrwUnBreakCmd"),
    Plain("UnBreakout", kGenerative, "VQTDrwUnBreakoutCmd"),
    Plain("ApplyBreakoutTo", kGenerative, "VQTDrwApplyBreakoutToCmd"),
    Plain("VQTDrwApplyBrokenToHdr", kGenerative, "VQTDrwApplyBrokenToCmd").If(&When::applyBroken),
    Plain("UnClip", kGenerative, "VQTDrwUnClipCmd"),
    Plain("VQTDrw2DTo3DStabilizerHdr", kGenerative, "VQTDrwSpecCmd"),
    Plain("DrwRestoreValuePosition", kInteractive, "VQTDrwRestoreValuePosCmd"),
    Plain("DrwForcePick", kBase, "VQTDrwForcePickCmd"),
    Plain("DrwIsolate", kLibraryName, "VQTDrwIsolate").Hidden(),
    Plain("VQTDrwHandlingGMEHdr", kGenerative, "VQTDrwHandlingGMECmd").Hidden(),
    Plain("DrwDittoExplode", kBase, "VQTDittoExplodeCmd"),
    Plain("DrwDetailExpose", kBase, "VQTDrwDittoExposeCmd"),
    Plain("VQTDrwExportDittoHdr", kBase, "VQTDicExportDittoCmd").Hidden().If(&When::exportComponents),
    Plain("VQTDrwGoToDetailHdr", kInteractive, "VQTGoToDetailCmd"),
    Plain("VQTDrwDupGenItemHdr", kLibraryName, "VQTDuiDuplicateGenItemCmd"),
    Plain("DrwPosLinkCreate", kInteractive, "VQTDrwAssocCreateCmd", "CreatePos"),
    Plain("VQTDrwAssocPosReplaceHdr", kInteractive, "VQTDrwAssocCreateCmd", "CreatePos").Hidden(),
    Plain("DrwPosLinkDelete", kInteractive, "VQTDrwAssocDeleteCmd", "Delete"),
    Plain("DrwTextOrientCreate", kInteractive, "VQTDrwAssocCreateCmd", "CreateOri"),
    Plain("VQTDrwAssocOriReplaceHdr", kInteractive, "VQTDrwAssocCreateCmd", "CreateOri").Hidden(),
    Plain("DrwTextOrientDelete", kInteractive, "VQTDrwAssocDeleteCmd", "DeleteOri"),
    Sketch("2DExplode", kSketcher, "VQTComDYSExplodePolyline"),
    Plain("VQTDrwTableHdr", kBase, "VQTDftTableCmd"),
    Plain("VQTDrwTableFromCSVHdr", kBase, "VQTDrwTableFromCSVCmd"),
    Plain("VQTDrwBecomeModifiable", kTexts, "VQTDrwBecomeModifiableCmd"),
    Plain("DrwBOMCmd", kGenerative, "VQTGenBOMCmdR8"),
    Plain("VQTDrwAdvBOMHdr", kGenerative, "VQTGenAdvBOMCmd"),
    Plain("VQTDrwATSPlaceHdr", "VQTDiaAtsPlace", "VQTDrwAtsPlaceCmd").Once(),
    Plain("VQTDrwVantrixEffectivityHdr", "VQTDicVantrix", "VQTDrwVantrixEffectivityCmd"),
    Plain("VQTDrwVantrixEffectivitySelectionHdr", "VQTDicVantrix", "VQTDrwVantrixEffectivitySelectionCmd"),
    Plain("VQTDrwDimSwapToDiaHdr", kInteractive, "VQTDrwDimRadDiaSwitchCmd"),
    Plain("VQTDrwDimSwapToRadHdr", kInteractive, "VQTDrwDimRadDiaSwitchCmd"),
    Plain("VQTDrwDimExtendToCenterHdr", kInteractive, "VQTDrwDimExtendToCenterCmd", "TillCenter").Hidden(),
    Plain("VQTDrwDimNotExtendToCenterHdr", kInteractive, "VQTDrwDimExtendToCenterCmd", "NotTillCenter").Hidden(),
    Row{"VQTDrwDimCheckToCenterHdr",
        CheckItemSpec{"VQTDrwDimExtendToCenterHdr", "TillCenter", "VQTDrwDimNotExtendToCenterHdr", "NotTillCenter"}},
    Plain("VQTDrwUpdateSelectionHdr", kLibraryName, "VQTSelectiveUpdate"),
    Plain("VQTDrwReplaceDetailHdr", kBase, "VQTDicReplaceDetailCmd"),
    Plain("VQTDrwSplitTableHdr", kBase, "VQTDftTableSplitCmd").Hidden(),
    Plain("VQTDrwRerootDimHdr", kInteractive, "VQTDrwRerouteDimCmd"),
    Plain("VQTDrwSuperposeOnHdr", kGenerative, "VQTDrwSuperposeOnCmd"),
    Plain("VQTDrwAlignViewsEltHdr", kGenerative, "VQTDrwAlignViewsUsingEltCmd").If(&When::alignUsingElements),
    Plain("VQTDrwAlignViewsEltHdr", kInteractive, "VQTDicAlignViewCmd").Unless(&When::alignUsingElements),
    Plain("VQTDrwForceGVSStyleHdr", kGenerative, "VQTDrwForceStyleCmd"),
    Plain("VQTDrwActivatePrintAreaHdr", kBase, "VQTDbcActivatePrintAreaCmd", IntegerAt{1}).Hidden(),
    Plain("VQTDrwDeactivatePrintAreaHdr", kBase, "VQTDbcActivatePrintAreaCmd", IntegerAt{-1}).Hidden(),
    Plain("VQTDrwVisualizePrintAreaHdr", kBase, "VQTDbcVisualizePrintAreaCmd").Hidden(),
    Plain("VQTDrwCalloutReframeHdr", kLibraryName, "VQTDrwViewReframeCmd", "SelectIsCallout").Hidden(),
};

// VQTDrwViewReframeHdr shares its command class with VQTDrwCalloutReframeHdr of the previous
// table; SelectIsView and SelectIsCallout tell the two apart. The table is fed for both kinds. Its
// two upgrade rows depend on upgradePositions and toolPart, which CreateCommands does not name
// when it builds the maker.
constexpr Row kViewOperations[] = {
    Plain("VQTDrwViewReframeHdr", kLibraryName, "VQTDrwViewReframeCmd", "SelectIsView").Hidden(),
    Plain("PasteSpecial", kInteractive, "VQTDrwPasteSpecialCom"),
    Plain("VQTDrwGVSApplyOnHdr", kGenerative, "VQTDrwApplyStyleToCmd"),
    Plain("VQTDrwChangeStyleHdr", kGenerative, "VQTDrwChangeStyleCmd"),
    Plain("VQTDrwLoadPDMContextHdr", kLibraryName, "VQTDrwLoadPDMContextCmd").Hidden(),
    Plain("VQTDrwUpgradeViewPosCmdHdr", kGenerative, "VQTDrwUpgradeViewPosCmd").If(&When::upgradePositions),
    Plain("VQTDrwUpgradeViewTSAlgoCmdHdr", kGenerative, "VQTDrwUpgradeViewTSAlgoCmd").If(&When::toolPart),
};

/// Only the first call after the module is loaded asks the recorder.
bool RecordExpectsSeparateTextFormats()
{
    static bool asked = false;
    // The exchange reads the old value and sets the flag in one step: the first call sees false
    // and goes on, the second sees true and returns false without looking at the record. The one
    // chance is used up even when the first call finds no record or no replay.
    if (std::exchange(asked, true)) return false;
    const VQTRecord* const record = VQTRecord::GetMain();
    // The order of the tests matters: the record may be null, and its level counts only during a
    // replay. A replay with a non-zero level gives true; a capture, or a replay with level 0,
    // gives false.
    return record && record->IsReplay() && record->GetSoftwareRecordLevel(kTextFormatsLevel) != 0;
}

} // namespace

// A kind of 0 means working views and any other value the background, the same reading as in
// CreateWorkbench. Both must be given the same kind, because the layout expects the headers that
// are made here. The maker is shared by all the tables, so one set of conditions holds for the
// whole call.
void VQTDrwHeaders::CreateCommands(int kind)
{
    const bool workingViews = kind == 0;
    // The recorder is asked here, once per call and before the first header is made, so the answer
    // cannot change between tables. The initializer names its members, which must stay in the
    // order in which the type declares them.
    const HeaderMaker maker({.workingViews = workingViews, .separateTextFormats = RecordExpectsSeparateTextFormats()});

    if (workingViews) maker.Create(kViews);
    maker.Create(kInsertions);
    maker.Create(kDimensions);
    if (workingViews) maker.Create(kFeatureDimensions);
    maker.Create(kTolerances);
    if (workingViews) maker.Create(kGeneratedAnnotations);
    maker.Create(kAnnotations);
    maker.Create(kGeometryCreation);
    maker.Create(kGeometryEdition);
    maker.Create(kProperties);
    maker.Create(kOptions);
    maker.Create(kTools);
    maker.Create(kElementOperations);
    // Gets the same maker as the tables, so the conditions chosen above apply to the contextual
    // menu as well.
    ContextualMenuCommands(maker);
    maker.Create(kViewOperations);
}
