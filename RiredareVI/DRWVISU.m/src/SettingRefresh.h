#pragma once

#include "drafting/Drawing.h"

// What a drawing does when a group of settings has changed. Each announces the elements whose look depends on them.

void RefreshHlrFilter(const IUnknown* drawing);
/// In the active views only.
void RefreshConstraints(const IUnknown* drawing);
void RefreshDimensionColors(const IUnknown* drawing);
void RefreshCalloutColors(const IUnknown* drawing);
void RefreshFakeDimensions(const IUnknown* drawing);
void RefreshSpecsTree(const IUnknown* drawing);
void RefreshDiagnosticColors(const IUnknown* drawing);
void RefreshElementColors(const IUnknown* drawing);
/// In the active views only.
void RefreshViewAxes(const IUnknown* drawing);
void RefreshBackground(const IUnknown* drawing);
void UpdateForceGVSStyleHeader(const IUnknown* drawing);
