/*
 * Lists the headers that only contextual menus name and enters them in the header list. The rows
 * are constant tables of identifiers, command classes and arguments, and one function passes them
 * to the maker, which creates the headers. Angle sectors and general operations are created in
 * every case, while the orientation table and the table of measure and representation modes are
 * alternatives, chosen by the maker's circumstances. Menus find these headers by identifier, so a
 * changed identifier has to be changed wherever a menu names it.
 */
#include "HeaderRow.h"
#include "VQTDrwHeaders.h"

using namespace catalogue;

namespace {

// Each of these command classes serves a whole family of rows, and within a family the last text
// of the row is what tells the command which choice was made. Both texts therefore have to match
// what the command class expects.
constexpr const char* kSectorCmd = "VQTDrwDimChangeAngleSectorCmd";
constexpr const char* kOrientationCmd = "VQTDrwDimChangeOrientationCmd";
constexpr const char* kMeasureCmd = "VQTDrwDimChangeMeasureModeCmd";
constexpr const char* kRepresentationCmd = "VQTDrwDimChangeRepresentationModeCmd";

// Five choices for one command: the row ending in "Sector2", for example, pairs a change header
// and a check header for the second sector, and the command receives that text.
constexpr Row kAngleSectors[] = {
    Switch("VQTDrwDimChangeSector1Hdr", "VQTDrwDimCheckSector1Hdr", kSectorCmd, "Sector1"),
    Switch("VQTDrwDimChangeSector2Hdr", "VQTDrwDimCheckSector2Hdr", kSectorCmd, "Sector2"),
    Switch("VQTDrwDimChangeSector3Hdr", "VQTDrwDimCheckSector3Hdr", kSectorCmd, "Sector3"),
    Switch("VQTDrwDimChangeSector4Hdr", "VQTDrwDimCheckSector4Hdr", kSectorCmd, "Sector4"),
    Switch("VQTDrwDimChangeComplementaryHdr", "VQTDrwDimCheckComplementaryHdr", kSectorCmd, "Complementary"),
};

// Created only when measure modes are off. The identifiers for Auto, Horiz, Vert and TrueDim
// appear again in the next table with another command class and other arguments, so a menu can use
// the same name in both cases, but the two tables must not be created together.
constexpr Row kOrientations[] = {
    Switch("VQTDrwDimChangeOrientationAutoHdr", "VQTDrwDimCheckAutoHdr", kOrientationCmd, "DrwDimAuto"),
    Switch("VQTDrwDimChangeOrientationHorizHdr", "VQTDrwDimCheckHorizHdr", kOrientationCmd, "DrwDimHoriz"),
    Switch("VQTDrwDimChangeOrientationVertHdr", "VQTDrwDimCheckVertHdr", kOrientationCmd, "DrwDimVert"),
    Switch("VQTDrwDimChangeOrientationLinearHdr", "VQTDrwDimCheckLinearHdr", kOrientationCmd, "DrwDimLinear"),
    Switch("VQTDrwDimChangeOrientationOffsetHdr", "VQTDrwDimCheckOffsetHdr", kOrientationCmd, "DrwDimOffset"),
    Switch("VQTDrwDimChangeOrientationParallelHdr", "VQTDrwDimCheckParallelHdr", kOrientationCmd, "DrwDimParallel"),
    Switch("VQTDrwDimChangeOrientationTrueDimHdr", "VQTDrwDimCheckTrueDimHdr", kOrientationCmd, "DrwDimTrueDim"),
};

/// These take the place of the orientations, and four of their identifiers.
constexpr Row kMeasureAndRepresentationModes[] = {
    Switch("VQTDrwDimChangeOrientationAutoHdr", "VQTDrwDimCheckAutoHdr", kMeasureCmd, "DrwDimOnEltMeasure"),
    Switch("VQTDrwDimChangeOrientationHorizHdr", "VQTDrwDimCheckHorizHdr", kMeasureCmd, "DrwDimHorMeasure"),
    Switch("VQTDrwDimChangeOrientationVertHdr", "VQTDrwDimCheckVertHdr", kMeasureCmd, "DrwDimVertMeasure"),
    Switch("VQTDrwDimChangeOrientationTrueDimHdr", "VQTDrwDimCheckTrueDimHdr", kMeasureCmd, "DrwDimTrueDimMeasure"),
    Plain("VQTDrwDimInvertPartialLengthHdr", kInteractive, "VQTDrwDimInvertPartialLengthCmd").Hidden(),
    Switch("VQTDrwDimChangeRepresentationHorHdr", "VQTDrwDimCheckRepHorHdr", kRepresentationCmd, "DrwDimHorRepMode"),
    Switch("VQTDrwDimChangeRepresentationVertHdr", "VQTDrwDimCheckRepVertHdr", kRepresentationCmd, "DrwDimVertRepMode"),
    Switch("VQTDrwDimChangeRepresentationLinearHdr", "VQTDrwDimCheckRepLinearHdr", kRepresentationCmd,
           "DrwDimLinearRepMode"),
    Switch("VQTDrwDimChangeRepresentationIsometricHdr", "VQTDrwDimCheckRepIsometricHdr", kRepresentationCmd,
           "DrwDimIsometricRepMode"),
    Switch("VQTDrwDimChangeRepresentationParallelHdr", "VQTDrwDimCheckRepParallelHdr", kRepresentationCmd,
           "DrwDimParallelRepMode"),
    Switch("VQTDrwDimChangeRepresentationOffsetHdr", "VQTDrwDimCheckRepOffsetHdr", kRepresentationCmd,
           "DrwDimOffsetRepMode"),
};

// Created whatever the measure modes are. Several rows share a command and differ by argument:
// grouping, regrouping and ungrouping dimensions pass 1, 2 and 3 to one class. The check item for
// the rigid position starts the same header both ways, with 1 when checked and 0 when unchecked.
// As the table is a compile-time constant, the reroute row names its condition by pointer to
// member instead of holding its value.
constexpr Row kOperations[] = {
    Plain("VQTDrwUpdateReportHdr", kLibraryName, "VQTDrwViewErrorCmd").Hidden(),
    Plain("VQTDrwModifyLinksHdr", kGenerative, "VQTDrwModifyLinksCmd").Hidden(),
    Plain("VQTDrwApplyLinksToHdr", kGenerative, "VQTDrwApplyLinksToCmd").Hidden(),
    Plain("VQTDrwModifProjPlaneHdr", kGenerative, "VQTDrwMV2PCmd").Hidden(),
    Plain("VQTDrwSyncViewDefHdr", kGenerative, "VQTDrwSyncViewDefCmd").Hidden(),
    Plain("VQTDrwClippingBoxDelHdr", kGenerative, "VQTDrwClippingBoxDeleteCmd"),
    Plain("VQTDrwApplyClipBoxToHdr", kGenerative, "VQTDrwClippingBoxApplyToCmd"),
    Plain("VQTDrwClipBoxSelViewHdr", kGenerative, "VQTDrwClippingBoxCmd", "ClipBoxSelectedView").Hidden(),
    Sketch("PrtActive", kInteractive, "VQTDrwActivateFixTogether", "Active").Hidden(),
    Sketch("PrtInactive", kInteractive, "VQTDrwActivateFixTogether", "Inactive").Hidden(),
    Sketch("SelGeoms2DFixTogether", kSketcher, "VQTComSelectGeomsInside2DFixTogether").Hidden(),
    Plain("VQTDrwRerouteOnUpperProductHdr", kGenerative, "VQTDrwRerouteDrawOnUpperProdCmd")
        .If(&When::rerouteOnUpperProduct),
    Plain("VQTDrwReorderObjectHdr", kBase, "VQTDbcReorderObjectCmd").Hidden(),
    Plain("VQTDrwSortHdr", kBase, "VQTDbcSortObjectCmd").Hidden(),
    Plain("VQTDrwAddCalloutHdr", kGenerative, "VQTDrwAddCalloutCmd").Hidden(),
    Plain("VQTDrwAssocPosRigidHdr", kInteractive, "VQTDbcAssocRigidCmd").Hidden(),
    Row{"VQTDrwCheckAssocPosRigidHdr",
        CheckItemSpec{"VQTDrwAssocPosRigidHdr", IntegerAt{1}, "VQTDrwAssocPosRigidHdr", IntegerAt{0}}}
        .Hidden(),
    Plain("VQTDrwGroupDimHdr", kBase, "VQTDbcManageDimInSystemCmd", Number{1}),
    Plain("VQTDrwRegroupDimHdr", kBase, "VQTDbcManageDimInSystemCmd", Number{2}),
    Plain("VQTDrwUngroupDimHdr", kBase, "VQTDbcManageDimInSystemCmd", Number{3}),
    Sketch("2DInstantiateFixTogether", kBase, "VQTDbcCompInstantiationCmd", Number{1}),
};

} // namespace

void VQTDrwHeaders::ContextualMenuCommands(const HeaderMaker& maker)
{
    maker.Create(kAngleSectors);
    // Exactly one of the two tables is used, because they share four identifiers that would
    // otherwise stand for two different commands.
    if (maker.GetCircumstances().measureModes) {
        maker.Create(kMeasureAndRepresentationModes);
    } else {
        maker.Create(kOrientations);
    }
    maker.Create(kOperations);
}
