#pragma once

#include "visualisation/Reps2D.h"
#include "visualisation/Unfolding.h"

/// Goes through a rep tree and hands what the reps draw to a painter, with their matrices and looks resolved.
class VQTRender : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(VQTRender);

    /// Areas lie under lines, so a picture takes a pass for each.
    enum class Pass { Everything, Areas, Lines };

    struct Options {
        Pass pass = Pass::Everything;
        bool picking = false;
        /// Whether what is hidden or filtered out is drawn all the same.
        bool showsHidden = false;
        /// Shared by the renders of a walk over several reps; else the render has its own.
        vqt::UnfoldingBudget* budget = nullptr;
    };

    VQTRender(vqt::Painter& painter, Options options)
        : painter_(painter), options_(options), budget_(options.budget ? options.budget : &ownBudget_)
    {}

    bool IsPicking() const { return options_.picking; }
    bool ShowsHidden() const { return options_.showsHidden; }

    /// Answers whether the rep is to be drawn: not once the walk has unfolded what it may within instances.
    /// `CloseRep` follows in either case.
    virtual bool OpenRep(const VQTRep& rep);
    virtual void CloseRep();
    /// Places what the open rep draws from now on.
    void MultiplyMatrix(const VQT3x3Matrix& matrix);
    /// Takes what the open rep draws to paper.
    const VQT3x3Matrix& GetMatrix() const { return levels_.back().matrix; }
    /// Whether the open rep's priority belongs to this pass.
    bool IsInPass() const;
    /// Answers whether a primitive of the open rep is to be drawn, and takes its attributes for what comes next.
    virtual bool IsDrawable(const VQTGraphicAttributeSet& attributes, int index);

    // In the coordinates of the open rep.
    void DrawPolyline(std::span<const VQTMathPoint2D> points);
    void DrawArc(const vqt::Arc2D& arc);
    void DrawArea(std::span<const vqt::Contour> contours) { DrawArea(contours, pen_.colour); }
    void DrawArea(std::span<const vqt::Contour> contours, vqt::Rgb colour);
    void DrawText(std::string_view text, VQTMathPoint2D anchor, double height, double angle);
    void DrawMarker(VQTMathPoint2D point, vqt::PointSymbol symbol);

private:
    struct Level {
        VQT3x3Matrix matrix;
        VQTGraphicAttributeSet look;
        vqt::Inheritance imposed = vqt::Inheritance::None; ///< By the open rep or one above it.
        bool showsInstance = false;
    };

    vqt::Painter& painter_;
    Options options_;
    vqt::UnfoldingBudget ownBudget_;
    vqt::UnfoldingBudget* budget_;
    std::vector<Level> levels_{1};
    vqt::Pen pen_;
    std::vector<VQTMathPoint2D> placed_;
};

/// Picks what lies inside a rectangle.
class VQTPickingInsideRender : public VQTRender {
    VQT_DECLARE_CLASS(VQTPickingInsideRender);
    using VQTRender::VQTRender;
};

/// Picks what lies inside a polygon.
class VQTPickingInsidePolygonRender : public VQTPickingInsideRender {
    VQT_DECLARE_CLASS(VQTPickingInsidePolygonRender);
    using VQTPickingInsideRender::VQTPickingInsideRender;
};
