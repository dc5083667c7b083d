/*
 * Declares the automation interfaces of a drawing document and of its root, which the document
 * gives as DrawingRoot. Both offer the sheets, standard, parameters, relations, update and
 * isolation, but only the root has the active sheet and the order of sheets.
 */
#pragma once

#include "automation/Application.h"

VQT_HANDLE(OVRINDrawingDocument);
VQT_HANDLE(OVRINDrawingDrawing);
VQT_HANDLE(OVRINDrawingSheet);
VQT_HANDLE(OVRINDrawingSheets);
VQT_HANDLE(OVRINParameters);
VQT_HANDLE(OVRINRelations);

// The values count from 0 in this order, so a new standard belongs at the end.
enum class VqtDrawingStandard { ANSI, ISO, JIS };

// clang-format off

#define VQT_MEMBERS_OVRINDrawingDocument(M) \
    VQT_GETTER(M, Sheets, OVRINDrawingSheets_var) \
    VQT_PROPERTY(M, Standard, VqtDrawingStandard) \
    VQT_ACTION(M, Update) \
    VQT_GETTER(M, Parameters, OVRINParameters_var) \
    VQT_GETTER(M, Relations, OVRINRelations_var) \
    VQT_ACTION(M, Isolate) \
    VQT_GETTER(M, DrawingRoot, OVRINDrawingDrawing_var) \
    VQT_MEMBERS_OVRINDocument(M)

// ActiveSheet needs a separate getter and setter, as it is read as a handle but set from a plain
// pointer.
#define VQT_MEMBERS_OVRINDrawingDrawing(M) \
    VQT_GETTER(M, ActiveSheet, OVRINDrawingSheet_var) \
    VQT_SETTER(M, ActiveSheet, OVRINDrawingSheet*) \
    VQT_GETTER(M, Sheets, OVRINDrawingSheets_var) \
    VQT_PROPERTY(M, Standard, VqtDrawingStandard) \
    VQT_ACTION(M, Update) \
    VQT_GETTER(M, Parameters, OVRINParameters_var) \
    VQT_GETTER(M, Relations, OVRINRelations_var) \
    VQT_ACTION(M, Isolate) \
    M(ApplyList, (const SAFEARRAY& sheets), (sheets)) \
    VQT_MEMBERS_OVRINBase(M)

// clang-format on

VQT_AUTOMATION_INTERFACE(OVRINDrawingDocument, OVRINDocument);
/// The root of a drawing or of a 2D layout. `ApplyList` puts its sheets into the given order.
VQT_AUTOMATION_INTERFACE(OVRINDrawingDrawing, OVRINBase);
