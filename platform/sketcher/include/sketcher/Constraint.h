#pragma once

#include "model/Attribute.h"

#include <optional>
#include <string_view>

VQT_HANDLE(VQTI2DConstraint);
VQT_HANDLE(VQTI2DFixTogether);
VQT_HANDLE(VQTI2DHybConstraint);
VQT_HANDLE(VQTICst);
VQT_HANDLE(VQTIDimCst);
VQT_HANDLE(VQTIMechanicalProperties);

enum class VQT2DCstType {
    Distance = 1,
    Angle = 2,
    Concentricity = 3,
    Radius = 4,
    Parallelism = 5,
    Perpendicularity = 6,
    On = 7, ///< A point or a curve lies on an element, or on its extension.
    Tangency = 8,
    Symmetry = 9,
    Length = 10,
    Fix = 11,
    Horizontality = 12,
    Verticality = 100,
    Coincidence = 106,
    None = 255,
};

enum class VQT2DCstGenericType { Unknown = 0, Dimensional = 1, Geometric = 2 };

VQT2DCstGenericType Get2DCstGenericType(VQT2DCstType type);

/// Where a constraint touches its first and its second element, if that is a free-form curve.
inline constexpr vqt::AttributeKey VQTCstAttr_Crv1Param = "Crv1Param";
inline constexpr vqt::AttributeKey VQTCstAttr_Crv2Param = "Crv2Param";

/// A constraint on up to three elements.
class VQTICst : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTICst);

    /// Element 1, 2 or 3; empty if there is none.
    virtual VQTBaseUnknown_var GetElement(int number) const = 0;

    /// Throws a `VQTError` if the constraint carries no such value.
    virtual double GetDouble(vqt::AttributeKey key) const = 0;
    virtual void SetDouble(vqt::AttributeKey key, double value) = 0;
};

/// Marks the constraints that the solver treats one by one, unlike a group of elements fixed together.
class VQTIDimCst : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDimCst);
};

/// A constraint among the elements of one sketch.
class VQTI2DConstraint : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DConstraint);

    virtual VQT2DCstType GetConstraintType() const = 0;
};

/// A constraint that may reach out of its sketch, through connectors.
class VQTI2DHybConstraint : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DHybConstraint);

    virtual std::optional<VQT2DCstType> GetConstraintType() const = 0;
    /// The numbers of the elements that the solver may move. Fails for a constraint that fixes its element.
    virtual HRESULT GetMovableElements(VQTRawCollint& numbers) const = 0;
};

/// Elements that only move as one.
class VQTI2DFixTogether : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI2DFixTogether);

    virtual VQTListValVQTBaseUnknown_var GetElements() const = 0;
};

class VQTIMechanicalProperties : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIMechanicalProperties);

    /// An inactive constraint stays in the model, but the solver passes it by.
    virtual bool IsInactive() const = 0;
    virtual void SetInactive(bool inactive) = 0;
};

namespace vqt {

inline constexpr std::string_view kConstraintType = "ConstraintDYS";
inline constexpr std::string_view kHybridConstraintType = "ConstraintHYB";
inline constexpr std::string_view kFixTogetherType = "2DFixTogether";

// Each makes a new child of `sketch`, which may be a view; empty where `sketch` lies in a 2D component that may paint
// no more.

VQTICst_var CreateConstraint(const IUnknown* sketch, VQT2DCstType type, const VQTListValVQTBaseUnknown_var& elements);
VQTICst_var CreateHybridConstraint(const IUnknown* sketch, VQT2DCstType type,
                                   const VQTListValVQTBaseUnknown_var& elements);
VQTI2DFixTogether_var CreateFixTogether(const IUnknown* sketch, const VQTListValVQTBaseUnknown_var& elements);

} // namespace vqt
