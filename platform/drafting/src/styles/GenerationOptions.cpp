#include "StyleFiles.h"
#include "drafting/Generation.h"
#include "drafting/GenerationTolerance.h"
#include "mechanical/Modeler.h"
#include "model/Feature.h"

namespace vqt {
namespace {

/// In the order of `DressUp`.
constexpr std::array<DressUpStorage, kDressUpCount> kDressUps{{
    {"HiddenLinesMode", 0, "Generate.HiddenLines"},
    {"GenAxisLine", 0, "Generate.AxisLines"},
    {"GenCenterLine", 0, "Generate.CenterLines"},
    {"GenThread", 0, "Generate.Threads"},
    {"FilletRep", 0, "Generate.Fillets", static_cast<int>(FilletRepresentation::ProjectedOriginalEdges)},
    {"CutUncut", 0, "Generate.Using3Dspec"},
    {"GenWireframe", 0x2000, "Generate.Wireframe", static_cast<int>(WireframeRepresentation::Projected)},
    {"Gen3DColors", 0x8000, {}},
    {"Gen3DPoints", 0x4000, "Generate.3DPoints"},
    {"PointSymbol", 0x10000, kPointSymbolParameter, std::numeric_limits<short>::max()},
}};

constexpr Attribute<int> kFollowStyleBits{VQTKeySetDraftCatalog::GetKeyViewWFMode()};
constexpr Attribute<GenerationMode> kMode{"GenerationMode", GenerationMode::Exact};
constexpr Attribute<RasterMode> kRasterMode{"RasterMode", RasterMode::None};
constexpr Attribute<bool> kLightSource{"RasterLightSource", true};
constexpr Attribute<RasterQuality> kDisplayQuality{"DisplayQuality", RasterQuality::Normal};
constexpr Attribute<RasterQuality> kPrintQuality{"PrintQuality", RasterQuality::Normal};
constexpr Attribute<double> kDisplayResolution{"DisplayResolution"};
constexpr Attribute<double> kPrintResolution{"PrintResolution"};
constexpr Attribute<bool> kOcclusionCulling{"OcclusionCulling"};
constexpr Attribute<double> kSizeFilter{"SizeFilter"};
constexpr Attribute<int> kApproximationLevel{"ApproximationLevel", 5};

bool IsValid(GenerationMode mode)
{
    return mode >= GenerationMode::Exact && mode <= GenerationMode::Approximate;
}

class GenerationOptions final : public FeatureExtension<VQTIDftGenOptions> {
public:
    std::optional<DressUpValue> GetDressUp(DressUp dressUp) const override
    {
        const DressUpStorage& storage = StorageOf(dressUp);
        if (!Self().Has(storage.key) || (Self().Get(kFollowStyleBits) & storage.followStyleBit) != 0) {
            return DressUpValue{DressUpOfStyle(Self().Get(kStyleName), dressUp), false};
        }
        const int value = Self().Get(Attribute<int>{storage.key, -1});
        if (value < 0 || value > storage.maximum) return std::nullopt;
        return DressUpValue{value, true};
    }

    HRESULT SetDressUp(DressUp dressUp, int value) override
    {
        const DressUpStorage& storage = StorageOf(dressUp);
        if (value < 0 || value > storage.maximum) return E_INVALIDARG;
        Self().Set(Attribute<int>{storage.key}, value);
        Self().Set(kFollowStyleBits, Self().Get(kFollowStyleBits) & ~storage.followStyleBit);
        InvalidateView(this);
        return S_OK;
    }

    GenerationMode GetGenerationMode() const override
    {
        return IsValid(Self().Get(kMode)) ? Self().Get(kMode) : kMode.fallback;
    }

    HRESULT SetGenerationMode(GenerationMode mode) override
    {
        if (!IsValid(mode)) return E_INVALIDARG;
        Change(kMode, mode);
        return S_OK;
    }

    bool DependsOnScale() const override
    {
        return GetGenerationMode() != GenerationMode::Exact || Self().Get(kRasterMode) != RasterMode::None;
    }

    RasterRendering GetRasterRendering() const override { return {Self().Get(kRasterMode), Self().Get(kLightSource)}; }

    void SetRasterRendering(const RasterRendering& rendering) override
    {
        Change(kRasterMode, rendering.mode);
        Change(kLightSource, rendering.lightSource);
    }

    RasterQualities GetRasterQualities() const override
    {
        return {Self().Get(kDisplayQuality), Self().Get(kPrintQuality), Self().Get(kDisplayResolution),
                Self().Get(kPrintResolution)};
    }

    void SetRasterQualities(const RasterQualities& qualities) override
    {
        Self().Set(kDisplayQuality, qualities.display);
        Self().Set(kPrintQuality, qualities.print);
        Self().Set(kDisplayResolution, qualities.displayResolution);
        Self().Set(kPrintResolution, qualities.printResolution);
    }

    bool GetOcclusionCulling() const override { return Self().Get(kOcclusionCulling); }
    void SetOcclusionCulling(bool culling) override { Self().Set(kOcclusionCulling, culling); }
    double GetSizeFilter() const override { return Self().Get(kSizeFilter); }
    void SetSizeFilter(double size) override { Change(kSizeFilter, size); }
    int GetApproximationLevel() const override { return Self().Get(kApproximationLevel); }
    void SetApproximationLevel(int level) override { Change(kApproximationLevel, level); }

private:
    template <class T>
    void Change(const Attribute<T>& attribute, T value)
    {
        if (Self().Get(attribute) == value) return;
        Self().Set(attribute, value);
        InvalidateView(this);
    }
};

const ExtensionOf<GenerationOptions> kGenerationOptions{"View", "ViewPLQ"};

} // namespace

const DressUpStorage& StorageOf(DressUp dressUp)
{
    return kDressUps.at(static_cast<std::size_t>(dressUp));
}

} // namespace vqt

ViewRotation VQTDftGenToolbox::IsViewRotationAllowed(const IUnknown* view)
{
    const VQTIDftGenOptions_var options = view;
    const bool isPicture = options && options->GetRasterRendering().mode != vqt::RasterMode::None;
    return isPicture ? ViewRotation::Refused : ViewRotation::Allowed;
}

double VQTDftGenEScaleServices::GetDftGenTolerance(Tolerance kind, double base)
{
    const double factor = VQTGMKSessionScale::GetSessionScale();
    return base * (kind == Tolerance::Length ? factor : std::min(factor, 1.0));
}
