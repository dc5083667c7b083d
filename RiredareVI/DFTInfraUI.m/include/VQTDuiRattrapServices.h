#pragma once

#include "Registration.h"

class VQT_EXPORT VQTDuiRattrapServices {
public:
    /// Takes from a detail, or from an instance and its detail, the list of displayed features that old releases
    /// stored. E_FAIL unless the object itself had one.
    static HRESULT RattrapDittoVisuR7(IUnknown* object);
};
