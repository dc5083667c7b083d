#pragma once

#include "model/Attribute.h"
#include "runtime/Forwarder.h"

VQT_HANDLE(VQTI2DCstDiagnostic);
VQT_HANDLE(VQTI2DProperties);

// The type flags of a sketched element.
inline constexpr unsigned char EltType_GEOM = 0x1;
inline constexpr unsigned char EltType_ISOLATED = 0x2; ///< It has lost the 3D element that it was taken from.
inline constexpr unsigned char EltType_NOMODIFY = 0x4;

enum class ElementUse { Standard = 0, Construction = 2 };

class VQTI2DProperties : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DProperties);

    virtual HRESULT GetTypeFlags(unsigned char& flags) const = 0;
    virtual HRESULT GetUse(ElementUse& use) const = 0;
    /// Makes the element ordinary geometry again.
    virtual HRESULT ResetToStandard() = 0;
};

VQT_BEGIN_FORWARDER(VQTI2DProperties)
    VQT_FORWARD(HRESULT, GetTypeFlags, (unsigned char& flags) const, (flags))
    VQT_FORWARD(HRESULT, GetUse, (ElementUse & use) const, (use))
    VQT_FORWARD(HRESULT, ResetToStandard, (), ())
VQT_END_FORWARDER

enum class ConstraintDiagnostic { WellDefined, OverDefined, NotConsistent, NotChanged };

class VQTI2DCstDiagnostic : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DCstDiagnostic);

    /// Nothing for an element that has not been analysed.
    virtual std::optional<ConstraintDiagnostic> GetDiagnostic() const = 0;
};

namespace vqt {

// Where sketched geometry keeps these.
inline constexpr Attribute<unsigned char> kTypeFlags{"TypeFlags", EltType_GEOM};
inline constexpr Attribute<ElementUse> kElementUse{"Use"};
inline constexpr Attribute<ConstraintDiagnostic> kDiagnostic{"Diagnostic"};

} // namespace vqt
