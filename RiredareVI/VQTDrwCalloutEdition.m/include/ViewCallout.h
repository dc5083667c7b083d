#pragma once

#include "drafting/View.h"

/// The view that a callout defines.
HRESULT CalloutToView(const VQTIDrwCallout_var& callout, VQTIView_var& view);

/// S_OK if a callout defines the view, else E_FAIL.
HRESULT HasViewCallout(VQTIView* view);

/// The first view of the drawing that holds a callout which defines `view`.
HRESULT FindCalloutHolderView(const VQTIView* view, VQTIView_var& holder);

/// Appends the quick details that are taken from `view`; E_FAIL if there is none.
HRESULT FindQuickDetailViews(const VQTIView* view, VQTListValVQTISpecObject_var& details);
