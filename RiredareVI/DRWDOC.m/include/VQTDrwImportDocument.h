#pragma once

#include "Registration.h"
#include "drafting/DocumentRoles.h"

/// Makes fresh drawings for the modules that import data into one.
class VQT_EXPORT VQTDrwImportDocument final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTDrwImportDocument);

    /// The document is returned as far as it could be set up.
    VQTDocument_var CreateDraftingDocument(VQTUnicodeString standard);
};
