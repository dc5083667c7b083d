/*
 * Declares the automation interfaces for the views of a sheet and the texts of a view. Each
 * interface has a member table, a macro that takes another macro M and applies it to the members,
 * passing a name, a parameter list and the matching argument list. Whoever expands a table chooses
 * M, so one table can serve both to declare members and to forward calls. A table closes with the
 * table of its base interface, which brings in the inherited members.
 */
#pragma once

#include "automation/Interface.h"

// The tables name these interfaces just as handle or pointer types, so declaring the handles is
// enough here and the headers that define the interfaces need not be included.
VQT_HANDLE(OVRINDrawingArrows);
VQT_HANDLE(OVRINDrawingComponents);
VQT_HANDLE(OVRINDrawingCoordDims);
VQT_HANDLE(OVRINDrawingDimensions);
VQT_HANDLE(OVRINDrawingGDTs);
VQT_HANDLE(OVRINDrawingPictures);
VQT_HANDLE(OVRINDrawingTables);
VQT_HANDLE(OVRINDrawingText);
VQT_HANDLE(OVRINDrawingTexts);
VQT_HANDLE(OVRINDrawingThreads);
VQT_HANDLE(OVRINDrawingView);
VQT_HANDLE(OVRINDrawingViews);
VQT_HANDLE(OVRINDrawingWeldings);
VQT_HANDLE(OVRINFactory2D);
VQT_HANDLE(OVRINGenerativeViewBehavior);
VQT_HANDLE(OVRINGenerativeViewLinks);
VQT_HANDLE(OVRINGeometricElements);

// A scoped enum without a stated base has int beneath it, so the type is complete enough to pass
// by value; its definition must not choose another underlying type.
enum class DrwViewType;

// clang-format off

#define VQT_MEMBERS_OVRINDrawingViews(M) \
    M(Add, (const BSTR& name, OVRINDrawingView_var& view), (name, view)) \
    VQT_GETTER(M, ActiveView, OVRINDrawingView_var) \
    M(Remove, (const VARIANT& index), (index)) \
    M(Item, (const VARIANT& index, OVRINDrawingView_var& view), (index, view)) \
    VQT_MEMBERS_OVRINCollection(M)

// An argument list repeats the parameter names in the same order, so a changed parameter has to be
// changed in both. ReferenceView is split into a getter and a setter because the one fills a
// handle while the other takes a plain pointer.
#define VQT_MEMBERS_OVRINDrawingView(M) \
    VQT_GETTER(M, Texts, OVRINDrawingTexts_var) \
    VQT_GETTER(M, Weldings, OVRINDrawingWeldings_var) \
    VQT_GETTER(M, GDTs, OVRINDrawingGDTs_var) \
    VQT_GETTER(M, CoordDims, OVRINDrawingCoordDims_var) \
    VQT_GETTER(M, GeometricElements, OVRINGeometricElements_var) \
    VQT_PROPERTY(M, PositionX, double) \
    VQT_PROPERTY(M, PositionY, double) \
    VQT_PROPERTY(M, x, double) \
    VQT_PROPERTY(M, y, double) \
    VQT_PROPERTY(M, Angle, double) \
    VQT_PROPERTY(M, Scale, double) \
    VQT_PROPERTY(M, Scale2, double) \
    VQT_PROPERTY(M, FrameVisualization, bool) \
    VQT_GETTER(M, GenerativeBehavior, OVRINGenerativeViewBehavior_var) \
    VQT_GETTER(M, ReferenceView, OVRINDrawingView_var) \
    VQT_SETTER(M, ReferenceView, OVRINDrawingView*) \
    VQT_GETTER(M, Factory2D, OVRINFactory2D_var) \
    VQT_ACTION(M, AlignedWithReferenceView) \
    VQT_ACTION(M, UnAlignedWithReferenceView) \
    M(IsGenerative, (bool& isGenerative), (isGenerative)) \
    VQT_ACTION(M, Activate) \
    VQT_GETTER(M, GenerativeLinks, OVRINGenerativeViewLinks_var) \
    M(GetViewName, (BSTR& prefix, BSTR& identifier, BSTR& suffix), (prefix, identifier, suffix)) \
    M(SetViewName, (const BSTR& prefix, const BSTR& identifier, const BSTR& suffix), (prefix, identifier, suffix)) \
    VQT_GETTER(M, Components, OVRINDrawingComponents_var) \
    VQT_GETTER(M, Tables, OVRINDrawingTables_var) \
    VQT_PROPERTY(M, LockStatus, bool) \
    M(Size, (SAFEARRAY& bounds), (bounds)) \
    VQT_GETTER(M, Pictures, OVRINDrawingPictures_var) \
    VQT_GETTER(M, Arrows, OVRINDrawingArrows_var) \
    VQT_GETTER(M, Dimensions, OVRINDrawingDimensions_var) \
    VQT_ACTION(M, Isolate) \
    VQT_ACTION(M, SaveEdition) \
    VQT_GETTER(M, Threads, OVRINDrawingThreads_var) \
    VQT_GETTER(M, ViewType, DrwViewType) \
    M(InsertViewScale, (int position, OVRINDrawingText* text), (position, text)) \
    M(InsertViewAngle, (int position, OVRINDrawingText* text), (position, text)) \
    VQT_MEMBERS_OVRINBase(M)

// The new or found text comes back through the last parameter, which leaves the HRESULT free to
// report failure.
#define VQT_MEMBERS_OVRINDrawingTexts(M) \
    M(Add, (const BSTR& content, double x, double y, OVRINDrawingText_var& text), (content, x, y, text)) \
    M(Item, (const VARIANT& index, OVRINDrawingText_var& text), (index, text)) \
    VQT_MEMBERS_OVRINCollection(M)

#define VQT_MEMBERS_OVRINDrawingText(M) \
    VQT_TEXT_PROPERTY(M, Text) \
    VQT_MEMBERS_OVRINBase(M)

// clang-format on

/// Answered by a sheet.
VQT_AUTOMATION_INTERFACE(OVRINDrawingViews, OVRINCollection);
/// A view, or a detail on a detail sheet. Angles are in radians; `Size` gives the least and greatest x, then y.
VQT_AUTOMATION_INTERFACE(OVRINDrawingView, OVRINBase);
// The base named here must be the one whose table closes the member table above.
VQT_AUTOMATION_INTERFACE(OVRINDrawingTexts, OVRINCollection);
VQT_AUTOMATION_INTERFACE(OVRINDrawingText, OVRINBase);
