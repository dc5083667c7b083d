#pragma once

#include "Registration.h"

/// Cuts views loose from what they were generated from.
///
/// Each isolation goes through all views, whatever becomes of the earlier ones. It gives the first failure; else
/// S_FALSE if a view was left as it is because it is locked; else S_OK.
class VQT_EXPORT VQTDrwIsolateServices {
public:
    static HRESULT IsolateDrawing(IUnknown* root);
    static HRESULT IsolateSheet(IUnknown* object);
    static HRESULT IsolateView(IUnknown* object);

    /// Each tells the user in a modal box.
    static void IsolateFailed(const void* unused = nullptr);
    static void IsolateImpossible();
};
