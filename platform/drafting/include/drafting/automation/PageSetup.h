/*
 * Adds three switches for orientation and fitting to the general page setup, whose own members
 * follow them in the list.
 */
#pragma once

#include "automation/PageSetup.h"

VQT_HANDLE(OVRINDrawingPageSetup);

// clang-format off

#define VQT_MEMBERS_OVRINDrawingPageSetup(M) \
    VQT_PROPERTY(M, ChooseBestOrientation, bool) \
    VQT_PROPERTY(M, FitToPrinterFormat, bool) \
    VQT_PROPERTY(M, FitToSheetFormat, bool) \
    VQT_MEMBERS_OVRINPageSetup(M)

// clang-format on

VQT_AUTOMATION_INTERFACE(OVRINDrawingPageSetup, OVRINPageSetup);
