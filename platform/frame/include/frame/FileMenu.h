#pragma once

#include "runtime/Result.h"

#include <string_view>

/// What the items of the File menu do, for commands to call.
struct VQTFileMenuMethods {
    /// Opens a window on the session's document of that identifier, and brings it to the front.
    static HRESULT Open(std::string_view documentIdentifier);
};
