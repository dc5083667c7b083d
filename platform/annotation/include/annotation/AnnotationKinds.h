#pragma once

#include "runtime/Ref.h"

#include <string_view>

// The kinds of annotation and dress-up that have nothing of their own here but their kind. A feature of each late type
// answers the interface beside it.

/// Declares an interface without operations.
#define VQT_KIND_INTERFACE(Name)                                                                                       \
    VQT_HANDLE(Name);                                                                                                  \
    class Name : public virtual VQTBaseUnknown {                                                                       \
        VQT_INTERFACE(Name);                                                                                           \
    }

// Texts.
VQT_KIND_INTERFACE(VQTIDftBalloon);      // "DrwBalloon"
VQT_KIND_INTERFACE(VQTIDftDatumFeature); // "DrwDatumFeature"
VQT_KIND_INTERFACE(VQTIDftDatumTarget);  // "DrwDatumTarget"

// Other annotations.
VQT_KIND_INTERFACE(VQTIDftCoordDimension); // "DrwCoordDimension"
VQT_KIND_INTERFACE(VQTIDftRough);          // "DrwRough"
VQT_KIND_INTERFACE(VQTIDftTable);          // "DrwTable"
VQT_KIND_INTERFACE(VQTIDftWelding);        // "DrwWelding"
VQT_KIND_INTERFACE(VQTIDrwGDT);            // "DrwGDT", a geometric tolerance.

// Dress-up.
VQT_KIND_INTERFACE(VQTIDrwAxisLine);   // "DrwAxisLine"
VQT_KIND_INTERFACE(VQTIDrwCenterLine); // "DrwCenterLine"
VQT_KIND_INTERFACE(VQTIDrwThread);     // "DrwThread"

namespace vqt {

/// What belongs to another element and cannot be removed by itself: the dress-up of a view as a whole, and a part of
/// an annotation of an earlier edition.
inline constexpr std::string_view kDressUpType = "DrwDressUp";
inline constexpr std::string_view kDecodedAnnotationLeafType = "VQTDrwAnndDecodeLeaf";

} // namespace vqt
