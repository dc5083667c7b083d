#pragma once

#include "Registration.h"
#include "visualisation/Reps3D.h"

/// A line without ends. It takes no part in the reframing of a viewer.
class VQT_EXPORT VQTDuiMVInfinite3DLineRep : public VQT3DLineRep {
    VQT_DECLARE_CLASS(VQTDuiMVInfinite3DLineRep);

    VQTDuiMVInfinite3DLineRep();
    VQTDuiMVInfinite3DLineRep(const VQTMathPoint& point, const VQTMathVector& direction);

    void Modify(const VQTMathPoint& point, const VQTMathVector& direction);
};
