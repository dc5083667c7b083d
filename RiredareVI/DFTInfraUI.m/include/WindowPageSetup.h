#pragma once

#include "print/PrintParameters.h"

/// The page setup by which `printable` is printed from the current window: a sheet's own, or else the window's. Null
/// without a window.
VQTPrintParameters_var PrintParametersFor(const IUnknown* printable);
