/*
 * Declares the automation interfaces of a drawing's sheets, of one sheet and of its print area. A
 * caller gets a sheet by adding it, by its index or as the active one, and goes on from it to its
 * views, page setup and print area.
 */
#pragma once

#include "automation/Interface.h"
#include "automation/Paper.h"

VQT_HANDLE(OVRIN2DPrintArea);
VQT_HANDLE(OVRINDrawingPageSetup);
VQT_HANDLE(OVRINDrawingSheet);
VQT_HANDLE(OVRINDrawingSheets);
VQT_HANDLE(OVRINDrawingViews);

// FirstAngle is 0 and ThirdAngle is 1, so their order must stay for callers that pass numbers.
enum class VqtSheetProjectionMethod { FirstAngle, ThirdAngle };

// clang-format off

#define VQT_MEMBERS_OVRINDrawingSheets(M) \
    M(Add, (const BSTR& name, OVRINDrawingSheet_var& sheet), (name, sheet)) \
    M(AddDetail, (const BSTR& name, OVRINDrawingSheet_var& sheet), (name, sheet)) \
    VQT_GETTER(M, ActiveSheet, OVRINDrawingSheet_var) \
    M(Remove, (const VARIANT& index), (index)) \
    M(Item, (const VARIANT& index, OVRINDrawingSheet_var& sheet), (index, sheet)) \
    VQT_MEMBERS_OVRINCollection(M)

// The paper's width and height are pairs of Get and Set methods, not properties like the paper's
// size and name. SetAsDetail has no counterpart in this list that makes a detail sheet an ordinary
// one again.
#define VQT_MEMBERS_OVRINDrawingSheet(M) \
    VQT_GETTER(M, Views, OVRINDrawingViews_var) \
    VQT_ACTION(M, Activate) \
    VQT_ACTION(M, SetAsDetail) \
    M(IsDetail, (bool& isDetail), (isDetail)) \
    VQT_ACTION(M, Update) \
    VQT_ACTION(M, ForceUpdate) \
    VQT_ACTION(M, GenerateDimensions) \
    VQT_GETTER(M, PageSetup, OVRINDrawingPageSetup_var) \
    M(GetPaperWidth, (double& width), (width)) \
    M(SetPaperWidth, (double width), (width)) \
    M(GetPaperHeight, (double& height), (height)) \
    M(SetPaperHeight, (double height), (height)) \
    VQT_ACTION(M, PrintOut) \
    M(PrintToFile, (const BSTR& fileName), (fileName)) \
    VQT_PROPERTY(M, PaperSize, VqtPaperSize) \
    VQT_TEXT_PROPERTY(M, PaperName) \
    VQT_PROPERTY(M, Orientation, VqtPaperOrientation) \
    VQT_PROPERTY(M, Scale, double) \
    VQT_PROPERTY(M, Scale2, double) \
    VQT_PROPERTY(M, ProjectionMethod, VqtSheetProjectionMethod) \
    VQT_PROPERTY(M, GenViewsPosMode, int) \
    VQT_ACTION(M, Isolate) \
    VQT_GETTER(M, PrintArea, OVRIN2DPrintArea_var) \
    M(ApplyList, (const SAFEARRAY& views), (views)) \
    VQT_MEMBERS_OVRINBase(M)

// The area is given as a place and a size, not as two corners, in the same order for reading and
// writing. Whether it is in force is a property of its own.
#define VQT_MEMBERS_OVRIN2DPrintArea(M) \
    VQT_PROPERTY(M, ActivationState, bool) \
    M(GetArea, (double& x, double& y, double& width, double& height), (x, y, width, height)) \
    M(SetArea, (double x, double y, double width, double height), (x, y, width, height)) \
    VQT_MEMBERS_OVRINBase(M)

// clang-format on

/// Answered by the drawing's root.
VQT_AUTOMATION_INTERFACE(OVRINDrawingSheets, OVRINCollection);
/// `ApplyList` puts the sheet's views into the given order.
VQT_AUTOMATION_INTERFACE(OVRINDrawingSheet, OVRINBase);
/// The part of a sheet that is printed while it is active.
VQT_AUTOMATION_INTERFACE(OVRIN2DPrintArea, OVRINBase);
