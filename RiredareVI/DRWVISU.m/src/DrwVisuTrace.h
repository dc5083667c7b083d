/*
 * Gives the module one shared trace, fixed at compile time.
 */
#pragma once

#include "runtime/Log.h"

inline const VQTTrace& GetDrwVisuTrace()
{
    static constexpr VQTTrace kTrace({.name = "DRWVISU", .prefix = "[DRWVISU] ", .output = "STDERR", .level = 1024});
    return kTrace;
}
