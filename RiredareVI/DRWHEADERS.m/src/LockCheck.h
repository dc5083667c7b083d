#pragma once

#include "frame/CommandHeader.h"

/// Starts the header's command or, while the active view is locked, an empty one that has ended already.
VQTCommand* StartUnlessLocked(VQTCommandHeader& header);

/// Whether `command` is such an empty one.
bool IsRefusedCommand(const IUnknown* command);
