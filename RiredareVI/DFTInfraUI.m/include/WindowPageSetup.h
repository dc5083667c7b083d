#pragma once

#include "print/PrintParameters.h"

/// The page setup of the current window, by which whatever prints from it is printed. Null without a window.
VQTPrintParameters_var PrintParametersOfCurrentWindow();
