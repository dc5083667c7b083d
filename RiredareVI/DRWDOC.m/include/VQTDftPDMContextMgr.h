#pragma once

#include "Registration.h"

class VQTDocument;

/// Recovers the PDM session that a drawing was made in. Without a document each operation gives E_INVALIDARG.
class VQT_EXPORT VQTDftPDMContextMgr {
public:
    static HRESULT LoadPDMContext(VQTDocument* document);

    /// Recovers the session only if a view points into the vault. S_FALSE when no view has a link; E_FAIL when the
    /// recovery fails or a link is broken.
    static HRESULT LoadPDMData(VQTDocument* document);
};
