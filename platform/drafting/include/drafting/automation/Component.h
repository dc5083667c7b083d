#pragma once

#include "automation/Interface.h"

VQT_HANDLE(OVRINDrawingComponent);
VQT_HANDLE(OVRINDrawingComponents);
VQT_HANDLE(OVRINDrawingSheet);
VQT_HANDLE(OVRINDrawingText);
VQT_HANDLE(OVRINDrawingView);

// clang-format off

#define VQT_MEMBERS_OVRINDrawingComponents(M) \
    M(Add, (OVRINDrawingView* detail, double x, double y, OVRINDrawingComponent_var& component), \
      (detail, x, y, component)) \
    M(Remove, (const VARIANT& index), (index)) \
    M(Item, (const VARIANT& index, OVRINDrawingComponent_var& component), (index, component)) \
    VQT_MEMBERS_OVRINCollection(M)

#define VQT_MEMBERS_OVRINDrawingComponent(M) \
    VQT_GETTER(M, DetailView, OVRINDrawingView_var) \
    M(GetTransformation, (SAFEARRAY& matrix), (matrix)) \
    M(SetTransformation, (const SAFEARRAY& matrix), (matrix)) \
    VQT_PROPERTY(M, x, double) \
    VQT_PROPERTY(M, y, double) \
    VQT_PROPERTY(M, Angle, double) \
    VQT_PROPERTY(M, Scale, double) \
    VQT_GETTER(M, Mirrored, bool) \
    VQT_ACTION(M, Mirror) \
    VQT_ACTION(M, Explode) \
    M(GetChildrenCount, (int& count), (count)) \
    M(GetChildText, (const VARIANT& index, OVRINDrawingText_var& text), (index, text)) \
    VQT_ACTION(M, Expose) \
    M(ExposeInSheet, (OVRINDrawingSheet* sheet), (sheet)) \
    VQT_ACTION(M, ExplodeAndSelect) \
    VQT_MEMBERS_OVRINBase(M)

// clang-format on

/// The instances of details in a view.
VQT_AUTOMATION_INTERFACE(OVRINDrawingComponents, OVRINCollection);
/// An instance of a detail. Its matrix is six numbers: the two columns of the linear part, then the translation.
VQT_AUTOMATION_INTERFACE(OVRINDrawingComponent, OVRINBase);
