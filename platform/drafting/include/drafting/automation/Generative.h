#pragma once

#include "automation/Interface.h"

VQT_HANDLE(OVRINGenerativeViewBehavior);
VQT_HANDLE(OVRINGenerativeViewLinks);

// clang-format off

#define VQT_MEMBERS_OVRINGenerativeViewBehavior(M) \
    VQT_ACTION(M, Update) \
    VQT_ACTION(M, ForceUpdate) \
    VQT_ACTION(M, UnBreak) \
    VQT_ACTION(M, UnBreakout) \
    VQT_ACTION(M, UnClip) \
    M(ApplyBreakoutTo, (OVRINGenerativeViewBehavior* destination), (destination)) \
    VQT_PROPERTY(M, HiddenLineMode, int) \
    VQT_PROPERTY(M, FilletRepresentation, int) \
    VQT_PROPERTY(M, ColorInheritanceMode, int) \
    VQT_PROPERTY(M, PointsSymbol, short) \
    VQT_PROPERTY(M, GenerationMode, int) \
    VQT_MEMBERS_OVRINBase(M)

#define VQT_MEMBERS_OVRINGenerativeViewLinks(M) \
    M(AddLink, (IUnknown* source), (source)) \
    VQT_ACTION(M, RemoveAllLinks) \
    VQT_MEMBERS_OVRINBase(M)

// clang-format on

/// How a view is generated. The settings take the codes that the view's generative specification stores.
VQT_AUTOMATION_INTERFACE(OVRINGenerativeViewBehavior, OVRINBase);
/// What a view is generated from.
VQT_AUTOMATION_INTERFACE(OVRINGenerativeViewLinks, OVRINBase);
