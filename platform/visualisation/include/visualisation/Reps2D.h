#pragma once

#include "visualisation/Rep.h"

namespace vqt {

/// Markers keep their size on paper.
enum class PointSymbol {
    Cross = 1,
    Plus = 2,
    Circle = 3,
    DoubleCircle = 4,
    Disc = 5,
    Square = 6,
    Star = 7,
    Dot = 8,
    SmallDot = 9
};

/// Any other code is drawn as an open arrow.
enum class ArrowSymbol { None = 1, Open = 14, Closed = 15, Blanked = 16, Filled = 17 };

} // namespace vqt

/// A segment or an open polyline.
class VQT2DLineRep : public VQT2DRep {
    VQT_DECLARE_CLASS(VQT2DLineRep);

    VQT2DLineRep(VQTMathPoint2D start, VQTMathPoint2D end) : points_(Ends{start, end}) {}
    explicit VQT2DLineRep(std::vector<VQTMathPoint2D> points) : points_(std::move(points)) {}

    std::span<const VQTMathPoint2D> GetPoints() const;
    void Modify(VQTMathPoint2D start, VQTMathPoint2D end) { points_ = Ends{start, end}; }
    void ReverseLineRoute();

    void DrawShading(VQTRender& render) const override;

protected:
    VQT2DBoundingBox ComputeBox() const override;

private:
    using Ends = std::array<VQTMathPoint2D, 2>;

    std::variant<Ends, std::vector<VQTMathPoint2D>> points_;
};

class VQT2DArcCircleRep : public VQT2DRep {
    VQT_DECLARE_CLASS(VQT2DArcCircleRep);

    enum class Style { Outline, Filled };

    /// Runs counter-clockwise from the start to the end angle, through 0 if the end is the smaller one. In radians.
    VQT2DArcCircleRep(VQTMathPoint2D centre, double radius, double startAngle = 0, double endAngle = 2 * VQTPI,
                      Style style = Style::Outline)
        : arc_{centre, radius, startAngle, endAngle}, style_(style)
    {}

    /// With the angles as they were given.
    const vqt::Arc2D& GetArc() const { return arc_; }
    Style GetStyle() const { return style_; }

    void DrawShading(VQTRender& render) const override;

protected:
    VQT2DBoundingBox ComputeBox() const override;

private:
    vqt::Arc2D arc_;
    Style style_;
};

class VQT2DPointRep : public VQT2DRep {
    VQT_DECLARE_CLASS(VQT2DPointRep);

    explicit VQT2DPointRep(VQTMathPoint2D point = {}, vqt::PointSymbol symbol = vqt::PointSymbol::Cross)
        : point_(point), symbol_(symbol)
    {}

    VQTMathPoint2D GetPoint() const { return point_; }
    void Modify(VQTMathPoint2D point) { point_ = point; }
    vqt::PointSymbol GetSymbol() const { return symbol_; }
    void SetSymbol(vqt::PointSymbol symbol) { symbol_ = symbol; }

    void DrawShading(VQTRender& render) const override;

protected:
    VQT2DBoundingBox ComputeBox() const override { return {point_, point_}; }

private:
    VQTMathPoint2D point_;
    vqt::PointSymbol symbol_;
};

/// The head of an arrow, without its shaft.
class VQT2DArrowSymbolRep : public VQT2DRep {
    VQT_DECLARE_CLASS(VQT2DArrowSymbolRep);

    struct Head {
        VQTMathPoint2D tip;
        VQTMathVector2D direction; ///< The way that the arrow points; of any length.
        double length;
        double angle; ///< Between the two flanks, in radians.
        vqt::ArrowSymbol symbol;

        bool operator==(const Head&) const = default;
    };

    explicit VQT2DArrowSymbolRep(const Head& head) : head_(head) {}

    const Head& GetHead() const { return head_; }

    void DrawShading(VQTRender& render) const override;

protected:
    VQT2DBoundingBox ComputeBox() const override;

private:
    vqt::Contour Flanks() const;

    Head head_;
};

namespace vqt {

/// The plain rep of a curve: a point, a line or an arc rep.
VQT2DRep_var MakeCurveRep(const Curve2D& curve);

} // namespace vqt
