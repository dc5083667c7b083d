#pragma once

#include "drafting/Drawing.h"
#include "drafting/automation/Drawing.h"

/// What the document and the drawing do alike, once each has found the root. An empty handle gives E_FAIL.
namespace drawing_root {

/// Null for a code that names no standard.
const char* NameOf(VqtDrawingStandard standard);
HRESULT GetStandard(const VQTBaseUnknown_var& root, VqtDrawingStandard& standard);

HRESULT GetParameters(const VQTBaseUnknown_var& root, OVRINParameters_var& parameters);
HRESULT GetRelations(const VQTBaseUnknown_var& root, OVRINRelations_var& relations);

/// Updates the sheets in their order, up to the first that fails. Returns the result of the last one updated, and
/// E_FAIL if there was none.
HRESULT UpdateSheets(const VQTIDrawing_var& drawing);
HRESULT Isolate(const VQTIDrawing_var& drawing);

} // namespace drawing_root
