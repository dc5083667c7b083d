#pragma once

#include "visualisation/Painter.h"
#include "visualisation/Reps2D.h"

#include <string>

/// A piece of geometry without attributes or identity, which reps may share.
class VQTGraphicPrimitive {
public:
    virtual ~VQTGraphicPrimitive() = default;

    virtual void Draw(VQTRender& render) const = 0;
    virtual VQT2DBoundingBox GetBoundingBox() const = 0;
};

/// An open polyline.
class VQT2DLineGP : public VQTGraphicPrimitive {
public:
    enum class Mode {
        Straight = 0, ///< The points are corners.
        Curve = 2,    ///< The points follow a smooth curve.
    };

    explicit VQT2DLineGP(std::vector<VQTMathPoint2D> points, Mode mode = Mode::Straight)
        : points_(std::move(points)), mode_(mode)
    {}

    const std::vector<VQTMathPoint2D>& GetPoints() const { return points_; }
    Mode GetMode() const { return mode_; }

    void Draw(VQTRender& render) const override;
    VQT2DBoundingBox GetBoundingBox() const override;

private:
    std::vector<VQTMathPoint2D> points_;
    Mode mode_;
};

using VQT2DPolylineGP = VQT2DLineGP;

class VQT2DMarkerGP final : public VQTGraphicPrimitive {
public:
    explicit VQT2DMarkerGP(VQTMathPoint2D point, vqt::PointSymbol symbol = vqt::PointSymbol::Cross)
        : point_(point), symbol_(symbol)
    {}

    void Draw(VQTRender& render) const override;
    VQT2DBoundingBox GetBoundingBox() const override { return {point_, point_}; }

private:
    VQTMathPoint2D point_;
    vqt::PointSymbol symbol_;
};

class VQT2DArcCircleGP final : public VQTGraphicPrimitive {
public:
    explicit VQT2DArcCircleGP(const vqt::Arc2D& arc) : arc_(arc) {}

    void Draw(VQTRender& render) const override;
    VQT2DBoundingBox GetBoundingBox() const override { return vqt::BoxOf(arc_); }

private:
    vqt::Arc2D arc_;
};

class VQT2DArcEllipseGP final : public VQTGraphicPrimitive {
public:
    /// The image of an arc of the unit circle under `placement`.
    explicit VQT2DArcEllipseGP(const VQT3x3Matrix& placement, double startAngle = 0, double endAngle = 2 * VQTPI);

    void Draw(VQTRender& render) const override { outline_.Draw(render); }
    VQT2DBoundingBox GetBoundingBox() const override { return outline_.GetBoundingBox(); }

private:
    VQT2DLineGP outline_;
};

/// One line of text, which scales and turns with the reps above it.
class VQT2DGeometricTextGP final : public VQTGraphicPrimitive {
public:
    /// The point of the text that lies at its position.
    enum class Anchor { BaseLeft, BaseCentre, Centre };

    /// `height` is that of a capital letter; `angle` is in radians.
    VQT2DGeometricTextGP(VQTMathPoint2D position, std::string text, double height, double angle = 0,
                         Anchor anchor = Anchor::BaseLeft)
        : position_(position), text_(std::move(text)), height_(height), angle_(angle), anchor_(anchor)
    {}

    VQTMathPoint2D GetPosition() const { return position_; }
    const std::string& GetText() const { return text_; }
    double GetHeight() const { return height_; }
    double GetAngle() const { return angle_; }

    void Draw(VQTRender& render) const override;
    /// Around the four corners, with an estimated width.
    VQT2DBoundingBox GetBoundingBox() const override;

private:
    /// Takes the text's own coordinates, which start at the left end of the base line, to the rep's.
    VQT3x3Matrix Placement() const;

    VQTMathPoint2D position_;
    std::string text_;
    double height_;
    double angle_;
    Anchor anchor_;
};

/// The lines of a text, with what goes with them such as underlines, laid out in a box. Under a mirror they fill the
/// image of the box and read upright, in the order in which they were written.
class VQT2DTextBlockGP final : public VQTGraphicPrimitive {
public:
    using Parts = std::vector<std::shared_ptr<const VQTGraphicPrimitive>>;

    /// `frame` takes the box from (0, 0) to `size`, whose x axis runs along the lines, to the rep's coordinates.
    VQT2DTextBlockGP(const VQT3x3Matrix& frame, VQTMathVector2D size, Parts parts)
        : frame_(frame), size_(size), parts_(std::move(parts))
    {}

    void Draw(VQTRender& render) const override;
    /// Around the parts, wherever a mirror turns them.
    VQT2DBoundingBox GetBoundingBox() const override;

private:
    /// Turns the block over within its box, about the axis that runs along the lines or across them. Empty for a
    /// frame that cannot be undone.
    std::optional<VQT3x3Matrix> TurnOver(bool alongTheLines) const;

    VQT3x3Matrix frame_;
    VQTMathVector2D size_;
    Parts parts_;
};

VQT_HANDLE(VQT2DCustomRep);

/// Primitives, each with attributes of its own. What a primitive's set leaves at the default is the rep's.
class VQT2DCustomRep : public VQT2DRep {
    VQT_DECLARE_CLASS(VQT2DCustomRep);

    struct Entry {
        std::shared_ptr<const VQTGraphicPrimitive> primitive;
        VQTGraphicAttributeSet attributes;
    };

    /// Null is ignored.
    void AddGP(std::shared_ptr<const VQTGraphicPrimitive> primitive, const VQTGraphicAttributeSet& attributes = {});
    const std::vector<Entry>& GetEntries() const { return entries_; }
    /// `index` starts at 0; null outside the list.
    std::shared_ptr<const VQTGraphicPrimitive> GetGeomElement(int index) const;

    void DrawShading(VQTRender& render) const override;

protected:
    VQT2DBoundingBox ComputeBox() const override;

private:
    std::vector<Entry> entries_;
};

namespace vqt {

/// The width of a line of UTF-8 text in an average font.
double EstimateTextWidth(std::string_view text, double height);
/// The corners of a run of text in an average font, from the left end of its base line round to the left of its top.
Contour EstimateTextOutline(const TextRun& run);

/// Whether a base line running this way is read from below or from the right of the sheet: at an angle above -90
/// degrees and up to 90.
bool ReadsUpright(VQTMathVector2D baseLine);
/// The run as `placement` shows it, with glyphs that read as they would on paper: under a mirror it fills the image
/// of its box and reads upright.
TextRun PlaceText(const TextRun& run, const VQTMathTransformation2D& placement);

} // namespace vqt
