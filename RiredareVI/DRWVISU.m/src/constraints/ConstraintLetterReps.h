#pragma once

#include "visualisation/CustomRep.h"

/// A letter beside the middle of a constrained line, upright on the sheet.
class ConstraintLetterRep : public VQT2DCustomRep {
protected:
    /// `markerOffset` leads from the letter to the marker of an inactive constraint, in sizes and in the letter's
    /// frame.
    void Write(const char* letter, VQTMathVector2D markerOffset, const VQTBaseUnknown_var& constraint, double size);
};

class VQTDrwCstHorizontalRep final : public ConstraintLetterRep {
    VQT_DECLARE_CLASS(VQTDrwCstHorizontalRep);

    VQTDrwCstHorizontalRep(const VQTBaseUnknown_var& constraint, double size);
};

class VQTDrwCstVerticalRep final : public ConstraintLetterRep {
    VQT_DECLARE_CLASS(VQTDrwCstVerticalRep);

    VQTDrwCstVerticalRep(const VQTBaseUnknown_var& constraint, double size);
    ~VQTDrwCstVerticalRep() override;
};
