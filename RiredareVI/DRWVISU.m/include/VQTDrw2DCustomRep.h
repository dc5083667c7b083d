#pragma once

#include "Registration.h"
#include "visualisation/CustomRep.h"

class VQTDrw2DCustomRep;

/// It is never made by name.
template <>
inline VQTBaseUnknown* vqt::CreateIfConstructible<VQTDrw2DCustomRep>()
{
    return nullptr;
}

/// A custom rep that chooses primitive by primitive what to draw, by the show flag of each primitive's attributes.
class VQT_EXPORT VQTDrw2DCustomRep : public VQT2DCustomRep {
    VQT_DECLARE_CLASS(VQTDrw2DCustomRep);

    void Draw(VQTRender* render) const override;
    void DrawShading(VQTRender& render) const override;

private:
    enum class Choice { All, Shown, Hidden };

    Choice ChoosePrimitives(const VQTRender& render) const;
};
