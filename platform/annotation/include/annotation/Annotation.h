#pragma once

#include "visualisation/Reps2D.h"

#include <string_view>

VQT_HANDLE(VQTIDrwAnnotation);
VQT_HANDLE(VQTIDrwEltWithLeader);
VQT_HANDLE(VQTIDrwLeader);
VQT_HANDLE(VQTIDrwMarkupArrow);

namespace vqt {

/// The late type that texts, dimensions and the like inherit from. Its features answer `VQTIDrwAnnotation`,
/// `VQTIDrwEltWithLeader` and `VQTIDrwTextProperties`.
inline constexpr std::string_view kAnnotationType = "DrwAnnotation";
inline constexpr std::string_view kLeaderType = "DrwLeader";
inline constexpr std::string_view kMarkupArrowType = "DrwMarkupArrow";

enum class PositionalLinkMode { Free = 1, Rigid = 2 };

} // namespace vqt

/// Something written on a view, which may follow other elements in its position and its orientation.
class VQTIDrwAnnotation : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwAnnotation);

    /// In the coordinates of the view.
    virtual VQTMathPoint2D GetPosition() const = 0;
    virtual void SetPosition(VQTMathPoint2D position) = 0;

    /// The element that the annotation moves with, or an empty handle.
    virtual VQTBaseUnknown_var GetPositionalLink() const = 0;
    virtual vqt::PositionalLinkMode GetPositionalLinkMode() const = 0;
    virtual void SetPositionalLink(const IUnknown* target, vqt::PositionalLinkMode mode) = 0;

    /// The element that the annotation turns with, or an empty handle.
    virtual VQTBaseUnknown_var GetOrientationLink() const = 0;
    virtual void SetOrientationLink(const IUnknown* target) = 0;
};

/// The line that runs from an annotation to what it is about.
class VQTIDrwLeader : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwLeader);

    /// Where the head lies, in the coordinates of the view.
    virtual VQTMathPoint2D GetTip() const = 0;
    virtual void SetTip(VQTMathPoint2D tip) = 0;

    virtual vqt::ArrowSymbol GetSymbolType() const = 0;
    virtual void SetSymbolType(vqt::ArrowSymbol type) = 0;
    /// The opening of the head, in degrees.
    virtual double GetSymbolAngle() const = 0;
    virtual void SetSymbolAngle(double degrees) = 0;

    /// The elements that the tip moves with and that the leader turns with; empty handles where there are none.
    virtual VQTBaseUnknown_var GetPositionalLink() const = 0;
    virtual void SetPositionalLink(const IUnknown* target) = 0;
    virtual VQTBaseUnknown_var GetOrientationLink() const = 0;
    virtual void SetOrientationLink(const IUnknown* target) = 0;
};

/// Leaders are numbered from 1.
class VQTIDrwEltWithLeader : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwEltWithLeader);

    virtual int GetLeaderCount() const = 0;
    /// Empty for a number that names no leader.
    virtual VQTIDrwLeader_var GetLeader(int number) const = 0;
    /// Empty, and nothing is made, where the element lies in a component that has no room for one element more.
    virtual VQTIDrwLeader_var AddLeader(VQTMathPoint2D tip) = 0;
    virtual void RemoveLeader(int number) = 0;
};

/// A straight arrow. Its position and length are in the coordinates of the view; its head keeps its size on paper.
class VQTIDrwMarkupArrow : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwMarkupArrow);

    /// The tip, at which the arrow is anchored.
    virtual VQTMathPoint2D GetPosition() const = 0;
    virtual void SetPosition(VQTMathPoint2D position) = 0;
    /// The direction from tail to tip, in degrees.
    virtual double GetAngle() const = 0;
    virtual void SetAngle(double degrees) = 0;
    virtual double GetLength() const = 0;
    virtual void SetLength(double length) = 0;
    virtual int GetThickness() const = 0;
    virtual void SetThickness(int thickness) = 0;

    virtual vqt::ArrowSymbol GetSymbolType() const = 0;
    virtual void SetSymbolType(vqt::ArrowSymbol type) = 0;
    virtual double GetSymbolLength() const = 0;
    virtual void SetSymbolLength(double length) = 0;
    /// The opening of the head, in degrees.
    virtual double GetSymbolAngle() const = 0;
    virtual void SetSymbolAngle(double degrees) = 0;
};
