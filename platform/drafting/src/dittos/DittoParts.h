#pragma once

#include "model/Feature.h"
#include "sketcher/Detail.h"

namespace vqt {

/// What lies in a view or a detail.
FeatureList ElementsOf(const IUnknown* view);

/// The instance's own copy of an element of its detail; null if it has none.
Feature* OwnCopyOf(const Feature& element, const Feature& ditto);

} // namespace vqt
