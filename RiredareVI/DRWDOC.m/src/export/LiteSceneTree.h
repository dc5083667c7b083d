#pragma once

#include "drafting/Drawing.h"
#include "exchange/LightXml.h"

std::string DrawingSchemaUri();

/// The drawing's ordinary sheets and their views. What cannot be built is left out.
VQTLightXmlElement BuildDrawingTree(const VQTIDrawing& drawing, const VQTUnicodeString& name);
