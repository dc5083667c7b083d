#pragma once

#include "VQTDrwCstUtilities.h"

/// The base of the symbols that are figures of lines and circles. Each is complete when it has been constructed; a
/// constraint whose elements do not allow its figure gives an empty one.
class ConstraintSymbolRep : public VQT2DBagRep {
protected:
    explicit ConstraintSymbolRep(double size) : size_(size) {}

    /// A vector given in units of the symbol's size.
    VQTMathVector2D Sized(double x, double y) const { return {x * size_, y * size_}; }

    void AddLine(VQTMathPoint2D from, VQTMathPoint2D to, int lineType = vqt::kSolidLine);
    void AddCircle(VQTMathPoint2D centre, double radius, int lineType = vqt::kSolidLine,
                   VQT2DArcCircleRep::Style style = VQT2DArcCircleRep::Style::Outline);
    /// A line two sizes long, centred on a point, along a direction of unit length.
    void AddStroke(VQTMathPoint2D centre, VQTMathVector2D direction);
    /// Two of them, one on each side of the point. Returns the start of the first.
    VQTMathPoint2D AddDoubleStroke(VQTMathPoint2D centre, VQTMathVector2D direction);

    /// `margin` is in sizes.
    void SetBoxAround(std::initializer_list<VQTMathPoint2D> points, double margin);
    /// Marks the constraint if it is inactive.
    void AddMarker(VQTMathPoint2D position, const VQTBaseUnknown_var& constraint);

    const double size_;

private:
    void AddThin(const VQTRep_var& part, int lineType);
};

class VQTDrwCstConcentricRep final : public ConstraintSymbolRep {
    VQT_DECLARE_CLASS(VQTDrwCstConcentricRep);

    VQTDrwCstConcentricRep(const VQTBaseUnknown_var& constraint, double size);
};

/// A paper clip in the middle of the group.
class VQTDrwCstFixTogetherRep final : public ConstraintSymbolRep {
    VQT_DECLARE_CLASS(VQTDrwCstFixTogetherRep);

    VQTDrwCstFixTogetherRep(const VQTI2DFixTogether* group, double size);
};

class VQTDrwCstParallelRep final : public ConstraintSymbolRep {
    VQT_DECLARE_CLASS(VQTDrwCstParallelRep);

    VQTDrwCstParallelRep(const VQTBaseUnknown_var& constraint, double size);
};

class VQTDrwCstPerpendicularRep final : public ConstraintSymbolRep {
    VQT_DECLARE_CLASS(VQTDrwCstPerpendicularRep);

    VQTDrwCstPerpendicularRep(const VQTBaseUnknown_var& constraint, double size);
};

class VQTDrwCstSymRep final : public ConstraintSymbolRep {
    VQT_DECLARE_CLASS(VQTDrwCstSymRep);

    VQTDrwCstSymRep(const VQTBaseUnknown_var& constraint, double size);
};

class VQTDrwCstOnRep final : public ConstraintSymbolRep {
    VQT_DECLARE_CLASS(VQTDrwCstOnRep);

    enum class Mode {
        WithExtensions = 0, ///< A point beyond the ends of its curve is joined to them.
        SymbolOnly = 1,
    };

    VQTDrwCstOnRep(const VQTBaseUnknown_var& constraint, double size, Mode mode);

private:
    void AddOnSymbol(VQTMathPoint2D point);
    /// From a point to the nearer of two ends.
    void AddExtensionLine(VQTMathPoint2D point, const vqt::Segment2D& ends);
    void BuildCurveCurveSymbol(const IDMCurve2D_var& first, const IDMCurve2D_var& second);
    void BuildPointCurveSymbol(VQTMathPoint2D point, const IDMCurve2D_var& curve);
};

class VQTDrwCstTangentRep final : public ConstraintSymbolRep {
    VQT_DECLARE_CLASS(VQTDrwCstTangentRep);

    VQTDrwCstTangentRep(const VQTBaseUnknown_var& constraint, double size);

private:
    /// Extends the two elements to where they touch. Returns the line's nearer end; nothing if a query fails.
    std::optional<VQTMathPoint2D> AddAuxiliaryLines(const IDMCurve2D_var& line, const IDMCurve2D_var& other,
                                                    VQTMathPoint2D touch);
};

/// On a tie, the start.
VQTMathPoint2D NearerEnd(const vqt::Segment2D& ends, VQTMathPoint2D point);
