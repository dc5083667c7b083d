#pragma once

#include "visualisation/Painter.h"

class VQTRep;

namespace vqt {

/// Hands everything that `rep` shows to `painter`: the areas first, then the rest in the order of the tree.
void Paint(const VQTRep& rep, Painter& painter);

class UnfoldingBudget;

/// The box around what `rep` shows, in its own coordinates, when `placement` takes it onto paper: what keeps its size
/// on paper is measured there. Empty if it shows nothing. A walk over several reps shares one `budget`.
VQTMathBox2D PaintedBox(const VQTRep& rep, const VQTMathTransformation2D& placement, UnfoldingBudget* budget = nullptr);

} // namespace vqt
