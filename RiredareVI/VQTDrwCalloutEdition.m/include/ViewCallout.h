#pragma once

#include "drafting/View.h"

/// The view that a callout defines.
HRESULT CalloutToView(const VQTIDrwCallout_var& callout, VQTIView_var& view);

/// S_OK if a callout defines the view, else E_FAIL.
HRESULT HasViewCallout(VQTIView* view);
