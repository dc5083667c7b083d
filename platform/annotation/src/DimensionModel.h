#pragma once

#include "annotation/Dimension.h"

namespace vqt {

/// The elements that a dimension measures.
inline constexpr LinkAttribute kMeasuredElements{"MeasuredElements"};

/// Gives a new dimension its value and its lines.
void CreateDimensionParts(Feature& dimension, bool straight);

} // namespace vqt
