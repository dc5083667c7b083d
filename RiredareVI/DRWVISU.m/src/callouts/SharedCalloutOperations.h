#pragma once

#include "visualisation/Visu.h"

// The two filters let the platform apply a change of show or pick mode, and ask for a rebuild after any other.

vqt::RepState VQTSharedShowPickModifyRep(VQTExtIVisu& visu, const VQTNotification& notification);
/// Lets a change of the layer filter through as well.
vqt::RepState VQTSharedShowPickLayerModifyRep(VQTExtIVisu& visu, const VQTNotification& notification);

/// Callouts have global properties and those of lines.
HRESULT VQTSharedCalloutIsGeomTypeDefined(VQTVisGeomType geometry);
HRESULT VQTSharedCalloutGetSubTypeFromPath(VQTVisPropertyType type, VQTVisGeomType& geometry);
