#pragma once

#include "visualisation/Reps3D.h"

/// From where, and how large, reps are seen.
class VQTViewpoint : public VQTBaseUnknown {
public:
    /// The bag of all reps that are seen from here, brought up to date.
    virtual vqt::RepGroup& GetContent() = 0;
};

class VQT2DViewpoint final : public VQTViewpoint {
public:
    VQT2DBagRep& GetContent() override;

    /// The point in the middle of the viewer.
    VQTMathPoint2D GetOrigin() const { return origin_; }
    void SetOrigin(VQTMathPoint2D origin) { origin_ = origin; }
    /// Pixels per millimetre.
    double GetZoom() const { return zoom_; }
    void SetZoom(double zoom) { zoom_ = zoom; }

private:
    VQT2DBagRep_var content_ = vqt::Make<VQT2DBagRep>();
    VQTMathPoint2D origin_;
    double zoom_ = 1;
};

enum class VQTProjectionType { Conic = 0, Cylindric = 1 };

/// A copy sees the same reps.
class VQT3DViewpoint final : public VQTViewpoint {
public:
    VQT3DBagRep& GetContent() override { return *content_; }

    /// Takes the eye's coordinates to the model's: its columns point right, up, backwards, and to the target.
    const VQT4x4Matrix& GetMatrix() const { return matrix_; }
    void SetMatrix(const VQT4x4Matrix& matrix) { matrix_ = matrix; }
    /// The radius of the sphere around the target that fits the viewer.
    double GetFieldRadius() const { return fieldRadius_; }
    void SetFieldRadius(double radius) { fieldRadius_ = radius; }
    VQTProjectionType GetProjectionType() const { return projection_; }
    void SetProjectionType(VQTProjectionType projection) { projection_ = projection; }

private:
    VQT3DBagRep_var content_ = vqt::Make<VQT3DBagRep>();
    VQT4x4Matrix matrix_;
    double fieldRadius_ = 100;
    VQTProjectionType projection_ = VQTProjectionType::Conic;
};
