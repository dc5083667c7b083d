#pragma once

#include "drafting/Sheet.h"

/// The drawing of a document, or why there is none: E_NOINTERFACE without drafting services, else E_FAIL.
HRESULT ReachDrawing(const IUnknown* document, VQTIDrawing_var& drawing);

/// Empty if a step of the way is missing.
VQTISheet_var CurrentSheetOf(const IUnknown* document);

/// A failure to activate the view is logged with `failureDetail`.
void ActivateActiveView(const VQTIDftDrawing& drawing, std::string_view failureDetail);

enum class DefaultFormat { Applied, NotFound, Refused };

DefaultFormat ApplyDefaultFormat(VQTIDftSheetFormat& sheet);
