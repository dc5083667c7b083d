#pragma once

#include "runtime/Environment.h"

/// The environment switches that are read once, when the module is loaded. Setting one later changes nothing.
struct LoadTimeSwitches {
    // The end of a callout's profile edition.
    bool leaveTreeVisibility = vqt::IsSwitchSet("DRWSPECTREE");
    bool manualProfileUpdate = vqt::IsSwitchSet("DRW_PROFILE_EDITION_MANUAL_UPDATE");

    // The update process.
    bool alwaysUsePxmCache = vqt::IsSwitchSet("DRAW_PXM_BUFFER");
    bool warnOfApproximateSections = vqt::IsSwitchSet("DrwGenTarsisMk1Warning2");

    // Creating a drawing, and the contextual menus.
    bool checkButtonConfigurations = vqt::IsSwitchSet("QWD_QRT_IN");
    bool developerDialogs = vqt::IsSwitchSet("DRW_DEV");
    bool offerComponentExport = vqt::IsSwitchSet("EXPORT_2DCOMPONENT");
    bool embeddedStandardIsIso = vqt::IsSwitchSet("SCHEMATICS_QRTS");

    // The header catalogue and the workbenches.
    bool oldGeometricTolerances = vqt::IsSwitchSet("DRW_OLD_GDT");
    bool oldBalloons = vqt::IsSwitchSet("DRW_OLD_BALLOON");
    bool upgradePositions = vqt::IsSwitchSet("DRW_ACTIVE_UPGRADE_POS");
    bool toolPart = vqt::IsSwitchSet("DRW_TOOLPART_TS_TMC");
    bool tryLegacyLayout = vqt::IsSwitchSet("QWD_QRT_IN");

    // Callouts. All kinds share the one switch, so that they cannot disagree about it.
    bool forceRedCallouts = vqt::IsSwitchSet("DRW_GEN_FORCE_REDCALLOUT");
    bool pickCalloutSegments = vqt::IsSwitchSet("DRW_CALLOUT_DIMENSION");

    // The generation part of the view property page.
    bool extremeScaleKeepsMode = vqt::IsSwitchSet("DRW_EXTREME_SCALE_EXACT");
    bool ignoreClippingBoxes = vqt::IsSwitchSet("DRW_3DCLIP_HRV");
};

extern const LoadTimeSwitches kSwitches;
