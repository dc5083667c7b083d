#pragma once

#include "Registration.h"

// Other modules look these up by name, to enable commands. Each answers 1 or 0.
extern "C" {
VQT_EXPORT int VQTDuiDetailPreCond(const IUnknown* object);
/// A detail that is not a ditto as well.
VQT_EXPORT int VQTDuiPureDetailPreCond(const IUnknown* object);
VQT_EXPORT int VQTDuiDittoPreCond(const IUnknown* object);
}

/// Whether a point lies outside the largest drawing, or is not a point at all.
bool IsOutsideDrwTolerance(double x, double y);
