#pragma once

#include "model/SpecObject.h"

VQT_HANDLE(VQTIDftGenOptions);

namespace vqt {

/// What a generated view shows besides its visible edges. Unless said otherwise a value is 1 for yes and 0 for no.
enum class DressUp {
    HiddenLines,
    AxisLines,
    CenterLines,
    Threads,
    Fillets, ///< A `FilletRepresentation`.
    Specification3D,
    Wireframe, ///< A `WireframeRepresentation`.
    Colors3D,
    Points3D,
    PointSymbol, ///< The number of a symbol, or `kSymbolOf3DModel`.
};

inline constexpr std::size_t kDressUpCount = 10;
inline constexpr int kSymbolOf3DModel = 0;

enum class FilletRepresentation {
    None = 0,
    Boundaries = 1,
    Symbolic = 2,
    OriginalEdges = 3,
    ProjectedOriginalEdges = 4
};
enum class WireframeRepresentation { None = 0, HiddenLinesRemoved = 1, Projected = 2 };

/// Where a generative specification keeps a dress-up value, and where it finds one while it has none of its own.
struct DressUpStorage {
    AttributeKey key;
    /// Set in the wireframe-mode attribute, it hands the value back to the style. Without one, unsetting `key` does.
    int followStyleBit;
    /// The parameter of a generative view style; empty for a value that styles do not give.
    std::string_view styleParameter;
    int maximum = 1;
};

const DressUpStorage& StorageOf(DressUp dressUp);

struct DressUpValue {
    int value = 0;
    /// Whether the value is the view's own, not its style's.
    bool overloaded = false;
};

enum class GenerationMode { Exact = 0, Tessellated = 1, Approximate = 2 };

enum class RasterMode { None = 0, Shading = 1, ShadingWithEdges = 3, HiddenLinesRemoved = 32 };
enum class RasterQuality { Low = 0, Normal = 1, High = 2, Customized = 3 };

/// A view with a raster mode is a picture, whatever its generation mode.
struct RasterRendering {
    RasterMode mode = RasterMode::None;
    bool lightSource = true;

    bool operator==(const RasterRendering&) const = default;
};

struct RasterQualities {
    RasterQuality display = RasterQuality::Normal;
    RasterQuality print = RasterQuality::Normal;
    /// In dots per inch.
    double displayResolution = 0.0;
    double printResolution = 0.0;

    bool operator==(const RasterQualities&) const = default;
};

/// Not 0 in the generative specification of a view that shows a part unfolded.
inline constexpr AttributeKey kUnfoldedViewKey = "UnfoldedView";

} // namespace vqt

/// The options of a generative specification, which answers it beside `VQTIGenerSpec`. A change of
/// dress-up, mode, rendering, size filter or level makes the view out of date.
class VQTIDftGenOptions : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIDftGenOptions);

    /// Nothing when what the view stores is no such value.
    virtual std::optional<vqt::DressUpValue> GetDressUp(vqt::DressUp dressUp) const = 0;
    /// Overloads the style's value. Fails for a number that is no such value.
    virtual HRESULT SetDressUp(vqt::DressUp dressUp, int value) = 0;

    virtual vqt::GenerationMode GetGenerationMode() const = 0;
    virtual HRESULT SetGenerationMode(vqt::GenerationMode mode) = 0;
    /// Whether the view must be generated anew when its scale changes, as all but exact views must.
    virtual bool DependsOnScale() const = 0;

    virtual vqt::RasterRendering GetRasterRendering() const = 0;
    virtual void SetRasterRendering(const vqt::RasterRendering& rendering) = 0;
    virtual vqt::RasterQualities GetRasterQualities() const = 0;
    virtual void SetRasterQualities(const vqt::RasterQualities& qualities) = 0;

    virtual bool GetOcclusionCulling() const = 0;
    virtual void SetOcclusionCulling(bool culling) = 0;

    /// Parts smaller than this many millimetres are left out; 0 or less for no filter.
    virtual double GetSizeFilter() const = 0;
    virtual void SetSizeFilter(double size) = 0;

    /// The level of detail of an approximate view.
    virtual int GetApproximationLevel() const = 0;
    virtual void SetApproximationLevel(int level) = 0;
};

enum class ViewRotation { Allowed = 0, Refused = 1 };

struct VQTDftGenToolbox {
    /// A picture cannot be turned.
    static ViewRotation IsViewRotationAllowed(const IUnknown* view);
};
