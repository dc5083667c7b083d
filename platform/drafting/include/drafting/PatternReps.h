#pragma once

#include "drafting/AreaFill.h"
#include "visualisation/Rep.h"

namespace vqt {

/// What the reps of an area fill share: its contours.
class RegionRep : public VQT2DRep {
public:
    const std::vector<Contour>& GetContours() const { return contours_; }

protected:
    RegionRep(std::vector<Contour> contours, const VQTGraphicAttributeSet& attributes);

    VQT2DBoundingBox ComputeBox() const override;

private:
    std::vector<Contour> contours_;
};

} // namespace vqt

/// One family of parallel lines. Lengths are in the units of the contours; the angle is in degrees.
class VQTDrwHatchingRep final : public vqt::RegionRep {
    VQT_DECLARE_CLASS(VQTDrwHatchingRep);

    struct Lines {
        double angle;
        double pitch;
        double offset;
    };

    /// The last family of a fill makes its inside pickable. `isLast` comes back as 1, the number of families taken.
    VQTDrwHatchingRep(std::vector<vqt::Contour> contours, const VQTGraphicAttributeSet& attributes, int& isLast,
                      const Lines& lines)
        : RegionRep(std::move(contours), attributes), lines_(lines), isLast_(std::exchange(isLast, 1) != 0)
    {}

    const Lines& GetLines() const { return lines_; }
    bool IsLastFamily() const { return isLast_; }

    void DrawShading(VQTRender& render) const override;

private:
    Lines lines_;
    bool isLast_;
};

/// A grid of dots. The pitch is in the units of the contours; the angle is in degrees.
class VQTDrwDottingRep final : public vqt::RegionRep {
    VQT_DECLARE_CLASS(VQTDrwDottingRep);

    struct Grid {
        double angle;
        double pitch;
        bool staggered;
    };

    VQTDrwDottingRep(std::vector<vqt::Contour> contours, const VQTGraphicAttributeSet& attributes, const Grid& grid)
        : RegionRep(std::move(contours), attributes), grid_(grid)
    {}

    const Grid& GetGrid() const { return grid_; }

    void DrawShading(VQTRender& render) const override;

private:
    Grid grid_;
};

/// A solid fill in the colour of its attributes.
class VQTDrwColoringRep final : public vqt::RegionRep {
    VQT_DECLARE_CLASS(VQTDrwColoringRep);

    VQTDrwColoringRep(std::vector<vqt::Contour> contours, const VQTGraphicAttributeSet& attributes,
                      vqt::ColourWord patternColour)
        : RegionRep(std::move(contours), attributes), patternColour_(patternColour)
    {}

    /// What the fill would show without a colour of the element's own.
    vqt::ColourWord GetPatternColour() const { return patternColour_; }

    void DrawShading(VQTRender& render) const override;

private:
    vqt::ColourWord patternColour_;
};

/// The outline alone.
class VQTDrwShapeRep final : public vqt::RegionRep {
    VQT_DECLARE_CLASS(VQTDrwShapeRep);

    VQTDrwShapeRep(std::vector<vqt::Contour> contours, const VQTGraphicAttributeSet& attributes)
        : RegionRep(std::move(contours), attributes)
    {}

    void DrawShading(VQTRender& render) const override;
};

/// A region that a material covers.
class VQT2DPerforatedPolygonRep final : public vqt::RegionRep {
    VQT_DECLARE_CLASS(VQT2DPerforatedPolygonRep);

    explicit VQT2DPerforatedPolygonRep(std::vector<vqt::Contour> contours) : RegionRep(std::move(contours), {}) {}

    const VQTGraphicMaterial& GetGraphicMaterial() const { return material_; }
    void SetGraphicMaterial(VQTGraphicMaterial material) { material_ = std::move(material); }

    void DrawShading(VQTRender& render) const override;

private:
    VQTGraphicMaterial material_;
};
