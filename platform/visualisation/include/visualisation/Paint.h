#pragma once

#include "visualisation/Painter.h"

class VQTRep;

namespace vqt {

/// Hands everything that `rep` shows to `painter`: the areas first, then the rest in the order of the tree.
void Paint(const VQTRep& rep, Painter& painter);

} // namespace vqt
