#pragma once

#include "runtime/Result.h"

class VQTDocument;

/// What the items of the File menu do, for commands to call.
struct VQTFileMenuMethods {
    /// Opens a window on a document of the session, and brings it to the front. The document is named by itself, not by
    /// its stored identifier, which the copies of one file share.
    static HRESULT Open(VQTDocument& document);
};
