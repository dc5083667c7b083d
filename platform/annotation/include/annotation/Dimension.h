#pragma once

#include "annotation/DimensionLines.h"
#include "annotation/DimensionValue.h"
#include "model/ModelEvents.h"

VQT_HANDLE(VQTIDftDimChamfer);
VQT_HANDLE(VQTIDftDimCumulate);
VQT_HANDLE(VQTIDrwAnnotationComponent);
VQT_HANDLE(VQTIDrwDimDimension);
VQT_HANDLE(VQTIDrwDimDimensionMdl);
VQT_HANDLE(VQTIDrwDimSystem);
VQT_HANDLE(VQTIDrwStackedDimSystem);

enum class VQTDrwDimType {
    Distance = 0,
    DistanceOffset = 1,
    Length = 2,
    LengthCurvilinear = 3,
    Angle = 4,
    Radius = 5,
    RadiusTangent = 6,
    RadiusCylinder = 7,
    RadiusEdge = 8,
    Diameter = 9,
    DiameterTangent = 10,
    DiameterCylinder = 11,
    DiameterEdge = 12,
    DiameterCone = 13,
    Chamfer = 14,
    Slope = 22,
    RadiusFillet = 23,
    RadiusTorus = 24,
    DiameterTorus = 25,
    DistanceMinimum = 26,
};

/// What is remarkable about a dimension. Each of these can be shown in a colour of its own.
enum class VQTDrwDimAnalysis { NotUpToDate = 1, Fake = 2, TrueDimension = 3, Basic = 6 };

namespace vqt {

inline constexpr std::string_view kDimensionType = "DrwDimension";
inline constexpr std::string_view kDimSystemType = "DrwDimSystem";
inline constexpr std::string_view kStackedDimSystemType = "DrwStackedDimSystem";

} // namespace vqt

class VQTIDrwDimDimension : public vqt::Record<VQTIDrwDimDimension> {
    VQT_INTERFACE(VQTIDrwDimDimension);

    enum class Position { Current = 0, Initial = 1 };

    /// The point beyond which the dimension is not drawn, and the side of it that is kept.
    struct Clip {
        VQTMathPoint2D point;
        int side = 0;
    };

    static constexpr Field<VQTDrwDimType> kType{"Type"};
    /// Whether the dimension line stops at the axis.
    static constexpr Field<bool> kHalf{"Half"};

    static constexpr PartField<VQTIDrwDimValue> kValue{"Value"};
    static constexpr PartField<VQTIDrwDimDimensionLine> kLine{"Line"};
    static constexpr PartField<VQTIDrwDimExtensionLine> kExtensionLine{"ExtensionLine"};

    /// How the dual value is shown, and how the value follows the line. Negative codes are refused.
    virtual int GetDualDisplay() const = 0;
    virtual HRESULT SetDualDisplay(int display) = 0;
    virtual int GetValuePlacement() const = 0;
    virtual HRESULT SetValuePlacement(int placement) = 0;

    /// Which way round an angle is measured: 1 is counter-clockwise from the first element. The measure follows.
    virtual int GetAngleSector() const = 0;
    virtual void SetAngleSector(int sector) = 0;

    virtual VQTMathPoint2D GetPosition(Position which) const = 0;
    /// Moves the value, with or without the dimension line. The new position can be made the initial one.
    virtual HRESULT SetPosition(VQTMathPoint2D position, bool withLine, bool asInitial) = 0;

    virtual std::optional<Clip> GetClip() const = 0;
    /// The side is 1 or 2.
    virtual HRESULT SetClip(Clip clip) = 0;
    /// Fails when there is none.
    virtual HRESULT RemoveClip() = 0;
};

class VQTIDrwDimDimensionMdl : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwDimDimensionMdl);

    enum class Change { Attributes = 10 };

    /// Dispatches a `VQTDrwDimModifyNotif`. Setters leave that to their callers.
    virtual void NotifyModified(Change change) = 0;

    /// Whether the dimension has been generated from a constraint of the 3D model.
    virtual bool IsGenerated() const = 0;
    virtual void SetGenerated(bool generated) = 0;
};

class VQTDrwDimModifyNotif final : public VQTModify {
    VQT_DECLARE_CLASS(VQTDrwDimModifyNotif);

    VQTDrwDimModifyNotif(const IUnknown* dimension, VQTIDrwDimDimensionMdl::Change change)
        : VQTModify(dimension), change(change)
    {}

    const VQTIDrwDimDimensionMdl::Change change;
};

/// The colours that stand for the analysis of a dimension have been changed.
class VQTDrwDimColorStatusNotif final : public VQTModify {
    VQT_DECLARE_CLASS(VQTDrwDimColorStatusNotif);
    using VQTModify::VQTModify;
};

class VQTIDrwAnnotationComponent : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwAnnotationComponent);

    /// The corners of the box around the lines, counter-clockwise from the lower left one.
    virtual std::array<VQTMathPoint2D, 4> GetBoxPoints() const = 0;
};

class VQTIDftDimCumulate : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftDimCumulate);

    /// Whether the dimension is one of a system that counts from a common origin.
    virtual bool IsCumulate() const = 0;
};

/// Says something only of the dimension of a chamfer.
class VQTIDftDimChamfer : public vqt::Record<VQTIDftDimChamfer> {
    VQT_INTERFACE(VQTIDftDimChamfer);

    enum class Representation { TwoSymbols = 1, OneSymbol = 2 };

    static constexpr Field<Representation> kRepresentation{"ChamferRepresentation", Representation::TwoSymbols};
};

/// Dimensions that are laid out together.
class VQTIDrwDimSystem : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDrwDimSystem);

    virtual void AddDimension(VQTIDrwDimDimension& dimension) = 0;
};

class VQTIDrwStackedDimSystem : public vqt::Record<VQTIDrwStackedDimSystem> {
    VQT_INTERFACE(VQTIDrwStackedDimSystem);

    enum class Type { Free = 0, Aligned = 1, Cumulate = 2 };

    static constexpr Field<Type> kType{"Type", Type::Aligned};
};

struct VQTDrwDimServices {
    /// The system that a dimension belongs to, or an empty handle.
    static VQTIDrwDimSystem_var DimensionInASystem(const IUnknown* dimension);
    /// The sector that completes the given one to a full turn.
    static int GetComplementaryAngleSector(int sector);
};

struct VQTAnnServices {
    /// Nothing for what is no dimension, or one without a value.
    static std::optional<std::vector<VQTDrwDimAnalysis>> GetAnalysisType(const IUnknown* dimension);
};

struct VQTDrwAnnComponentServices {
    static constexpr int kCurrentVersion = 62140;

    /// The version of the data of an annotation; 0 if that is unknown.
    static int GetVersionNumber(const IUnknown* annotation);
    static void SetVersionNumber(const IUnknown* annotation, int version);
};
