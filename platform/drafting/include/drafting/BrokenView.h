#pragma once

#include "drafting/CalloutKinds.h"

VQT_HANDLE(VQT2DBagRep);
VQT_HANDLE(VQTIDrwBreakView);
VQT_HANDLE(VQTIDrwBrokenLines);

namespace vqt {

/// The band that a break leaves out of a view, and how far what lies on either side is moved to close it.
/// All distances are measured along the direction, in the coordinates of the unbroken view.
struct BreakGap {
    VQTMathVector2D direction; ///< Of unit length.
    double from = 0;
    double to = 0;
    double offsetBefore = 0;
    double offsetAfter = 0;

    double DistanceOf(VQTMathPoint2D point) const { return direction.Dot(point.FromOrigin()); }
    bool Contains(VQTMathPoint2D point) const { return DistanceOf(point) > from && DistanceOf(point) < to; }
    /// What lies within the band is squeezed between its two edges.
    VQTMathVector2D ShiftAt(VQTMathPoint2D point) const;
    /// Where a point that is drawn in the broken view lies in the unbroken one: the inverse of the shift. What is
    /// drawn between the two edges comes from within the band; where offsets draw the far side over the near side,
    /// the near side is taken.
    VQTMathPoint2D Unshifted(VQTMathPoint2D drawn) const;
    /// The parts of a curve that lie outside the band, each moved with its side.
    std::vector<Curve2D> Break(const Curve2D& curve) const;
};

} // namespace vqt

/// The break of a view. Its father is the view.
class VQTIDrwBreakView : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwBreakView);

    /// The direction in which the view is shortened; of any length.
    virtual VQTMathVector2D GetDirection() const = 0;
    /// Nothing while one of the two lines is missing.
    virtual std::optional<vqt::BreakGap> GetGap() const = 0;
};

/// The two lines of a break, which is its father.
class VQTIDrwBrokenLines : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwBrokenLines);

    /// The sketched curves of each line.
    virtual std::array<VQTListValVQTISpecObject_var, 2> GetCurves() const = 0;
    /// How far each line is moved in the direction of the break.
    virtual std::optional<std::array<double, 2>> GetOffsets() const = 0;
};

namespace vqt {

/// Empty for a view that is not broken.
VQTIDrwBreakView_var BreakOf(const VQTIView* view);

struct BreakLine {
    Segment2D segment;
    double offset = 0;
};

/// Breaks a view between two lines, in place of any earlier break, and draws them as zigzags. A generated view is
/// then out of date. Empty where the view is a 2D component that may paint no more.
VQTIDrwBreakViewCallout_var CreateBreakCallout(VQTIView* view, VQTMathVector2D direction, const BreakLine& first,
                                               const BreakLine& second);
/// Removes a view's break and its callout. S_FALSE if it has none.
HRESULT RemoveBreak(VQTIView* view);

} // namespace vqt

// Each of these takes a view, or an element that lies in it, and changes nothing if that is not broken.

/// Where a point of the unbroken view is shown.
VQTMathPoint2D GetPointInBrokenView(const IUnknown* view, VQTMathPoint2D point);
/// Where a point shown in the broken view lies in the unbroken one.
VQTMathPoint2D GetPointInUnbrokenView(const IUnknown* view, VQTMathPoint2D point);
vqt::Segment2D TranslateWithBroken(const IUnknown* view, vqt::Segment2D segment);
/// Moves a bag as far as the break moves `point`.
void TranslateBagRepWithPoint(VQT2DBagRep& bag, VQTMathPoint2D point, const IUnknown* view);
