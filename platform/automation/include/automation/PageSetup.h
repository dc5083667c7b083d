/*
 * Declares the script interface to a set of print parameters, with the enumerations that its
 * properties use. The one list of properties is expanded twice by `VQT_AUTOMATION_INTERFACE`, into
 * the entries of `Index` and into pure virtual members, so the two cannot differ in order.
 */
#pragma once

#include "automation/Interface.h"
#include "automation/Paper.h"

VQT_HANDLE(OVRINPageSetup);

enum class VqtImageRotation { None, Quarter, Half, ThreeQuarters };
enum class VqtBannerPosition { None, Bottom, Top, Left, Right };
// Reads as `Medium` until a script chooses: `OVRINPageSetupImpl` falls back to that when it has no
// value kept.
enum class VqtPrintQuality { Draft, Low, Medium, High, Highest };
enum class VqtPrintColor { Color, GreyScale, Monochrome };
enum class VqtPrintRenderingMode { Default, Wireframe, HiddenLinesRemoved, Shading };
// `None` comes last here, with the value 2, while in the rotation and the banner position it is 0.
// Line widths and line types both start as `Absolute`.
enum class VqtPrintLineSpecification { Absolute, Scaled, None };
enum class VqtPrintLineCap { Flat, Square, Round };

// clang-format off

#define VQT_PAGE_SETUP_PROPERTIES(M) \
    VQT_PROPERTY(M, PaperSize, VqtPaperSize) \
    VQT_PROPERTY(M, PaperWidth, float) \
    VQT_PROPERTY(M, PaperHeight, float) \
    VQT_PROPERTY(M, Orientation, VqtPaperOrientation) \
    VQT_PROPERTY(M, BottomMargin, float) \
    VQT_PROPERTY(M, TopMargin, float) \
    VQT_PROPERTY(M, LeftMargin, float) \
    VQT_PROPERTY(M, RightMargin, float) \
    VQT_PROPERTY(M, MaximumSize, bool) \
    VQT_PROPERTY(M, Left, float) \
    VQT_PROPERTY(M, Bottom, float) \
    VQT_PROPERTY(M, Zoom, float) \
    VQT_PROPERTY(M, Rotation, VqtImageRotation) \
    VQT_TEXT_PROPERTY(M, Banner) \
    VQT_PROPERTY(M, BannerPosition, VqtBannerPosition) \
    VQT_TEXT_PROPERTY(M, Logo) \
    VQT_PROPERTY(M, Quality, VqtPrintQuality) \
    VQT_PROPERTY(M, Scaling1To1, bool) \
    VQT_PROPERTY(M, Color, VqtPrintColor) \
    VQT_PROPERTY(M, UseImageSize, bool) \
    VQT_PROPERTY(M, Dpi, float) \
    VQT_PROPERTY(M, PrintRenderingMode, VqtPrintRenderingMode) \
    VQT_PROPERTY(M, TextBlanking, bool) \
    VQT_PROPERTY(M, WhiteVectorsInBlack, bool) \
    VQT_PROPERTY(M, BannerSize, float) \
    VQT_PROPERTY(M, LineWidthSpecification, VqtPrintLineSpecification) \
    VQT_PROPERTY(M, LineTypeSpecification, VqtPrintLineSpecification) \
    VQT_PROPERTY(M, LineCap, VqtPrintLineCap) \
    VQT_PROPERTY(M, TextScaling, bool) \
    VQT_PROPERTY(M, LineTypeOverlappingCheck, bool) \
    VQT_PROPERTY(M, Use3DAccuracy, bool) \
    VQT_PROPERTY(M, Gamma, float) \
    VQT_PROPERTY(M, LogoVisibility, bool)

// A property takes two places, its getter first: `get_PaperSize` is 1, `put_PaperSize` 2,
// `get_PaperWidth` 3. The 33 properties fill 1 to 66, so `get_Application` is 67, and a new
// property would move it.
#define VQT_MEMBERS_OVRINPageSetup(M) VQT_PAGE_SETUP_PROPERTIES(M) VQT_MEMBERS_OVRINBase(M)

// clang-format on

/// A set of print parameters. Lengths are in millimetres, the zoom is a percentage.
VQT_AUTOMATION_INTERFACE(OVRINPageSetup, OVRINBase);
