#pragma once

#include "visualisation/Layers.h"

class VQTIContainer;

namespace vqt {

/// A document's layers and filters as they were last saved. They lie in four start-ups of one container.
struct StoredLayers {
    int currentLayer = VQTLayerNumber::GetNoneLayerNumber();
    VQTUnicodeString currentFilterName;
    VQTListPtrVQTLayer layers;
    VQTListPtrVQTLayersFilter filters;
};

/// Whether the container has any of the start-ups.
bool HoldsStoredLayers(const VQTIContainer& container);

/// What is missing or incomplete keeps its default.
StoredLayers ReadStoredLayers(const VQTIContainer& container);

} // namespace vqt
