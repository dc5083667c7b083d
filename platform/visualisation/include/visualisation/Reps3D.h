#pragma once

#include "math/Transformation3D.h"
#include "visualisation/Rep.h"

VQT_HANDLE(VQT3DBagRep);
VQT_HANDLE(VQT3DRep);
VQT_HANDLE(VQTI3DGeoVisu);

using VQT4x4Matrix = VQTMathTransformation;

struct VQT3DBoundingSphere {
    VQTMathPoint centre;
    double radius = -1;

    /// An empty sphere adds nothing to the one around it, which keeps an endless rep out of a reframing.
    bool IsEmpty() const { return radius < 0; }
    void Add(const VQT3DBoundingSphere& other);
};

class VQT3DRep : public VQTRep {
    VQT_DECLARE_CLASS(VQT3DRep);

    /// In the coordinates of the parent: the sphere that was set, or else the one around what the rep shows.
    VQT3DBoundingSphere GetBoundingElement() const { return sphere_ ? *sphere_ : ComputeSphere(); }
    void SetBoundingElement(const VQT3DBoundingSphere& sphere) { sphere_ = sphere; }
    /// Forgets the sphere that was set.
    void ComputeBoundingElement() { sphere_.reset(); }

protected:
    virtual VQT3DBoundingSphere ComputeSphere() const = 0;

private:
    std::optional<VQT3DBoundingSphere> sphere_;
};

class VQT3DBagRep : public VQT3DRep, public vqt::RepGroup {
    VQT_DECLARE_CLASS(VQT3DBagRep);

    VQT3DBagRep() : RepGroup(static_cast<VQTRep&>(*this)) {}

    const VQT4x4Matrix& GetMatrix() const { return matrix_; }
    void SetMatrix(const VQT4x4Matrix& matrix) { matrix_ = matrix; }

    vqt::RepGroup* AsGroup() override { return this; }

protected:
    VQT3DBoundingSphere ComputeSphere() const override;

private:
    VQT4x4Matrix matrix_;
};

/// A polyline in space; with one point it shows a vertex.
class VQT3DLineRep : public VQT3DRep {
    VQT_DECLARE_CLASS(VQT3DLineRep);

    VQT3DLineRep() = default;
    explicit VQT3DLineRep(std::vector<VQTMathPoint> points) : points_(std::move(points)) {}

    const std::vector<VQTMathPoint>& GetPoints() const { return points_; }
    void Modify(VQTMathPoint start, VQTMathPoint end) { points_ = {start, end}; }

protected:
    VQT3DBoundingSphere ComputeSphere() const override;

private:
    std::vector<VQTMathPoint> points_;
};

/// Displays an element of a 3D model.
class VQTI3DGeoVisu : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTI3DGeoVisu);

    /// The same rep while the element stays the same; null when there is nothing to show.
    virtual VQT3DRep* GetRep() = 0;
};
