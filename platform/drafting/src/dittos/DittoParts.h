#pragma once

#include "model/Feature.h"

namespace vqt {

/// From an instance's own copy of a modifiable element to that element.
inline constexpr LinkAttribute kOriginalElement{"OriginalElement"};
inline constexpr ChildAttribute kOwnElements{"OwnElements"};

/// What lies in a view or a detail.
FeatureList ElementsOf(const IUnknown* view);

/// The instance's own copy of an element of its detail; null if it has none.
Feature* OwnCopyOf(const Feature& element, const Feature& ditto);

} // namespace vqt
