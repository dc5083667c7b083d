#pragma once

#include "annotation/Dimension.h"

namespace vqt {

/// The elements that a dimension measures.
inline constexpr LinkAttribute kMeasuredElements{"MeasuredElements"};

/// Gives a new dimension its value and its lines: `kDimensionParts` features below it, at any depth.
void CreateDimensionParts(Feature& dimension, bool straight);
inline constexpr std::int64_t kDimensionParts = 15;

} // namespace vqt
