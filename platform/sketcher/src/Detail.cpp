#include "sketcher/Detail.h"

#include "math/Finite.h"
#include "model/Container.h"
#include "sketcher/Sketch.h"

#include <unordered_set>

namespace vqt {
namespace {

constexpr ChildAttribute kDittos{"Dittos"};
constexpr LinkAttribute kDetail{"Detail"};
constexpr Attribute<VQTMathTransformation2D> kMatrix{"Matrix"};

/// Whether `detail` is `sketch`, or shows it through dittos at any depth.
bool Shows(const Feature& detail, const Feature* sketch)
{
    std::vector<const Feature*> pending{&detail};
    std::unordered_set<const Feature*> seen{&detail};
    while (!pending.empty()) {
        const Feature* const next = pending.back();
        pending.pop_back();
        if (next == sketch) return true;
        for (const Feature* ditto : next->GetChildren(kDittos)) {
            const Feature* const shown = ditto->GetLink(kDetail);
            if (shown && seen.insert(shown).second) pending.push_back(shown);
        }
    }
    return false;
}

class Detail final : public FeatureExtension<VQTI2DDetail> {
public:
    List<VQTI2DDitto_var> GetDittos() const override
    {
        List<VQTI2DDitto_var> dittos;
        if (Self().IsNull()) return dittos;
        for (const Feature* feature : Self().GetContainer()->GetFeatures()) {
            if (feature->GetLink(kDetail) == &Self() && Answers<VQTI2DDitto>(feature)) dittos.Append(feature);
        }
        return dittos;
    }

    VQTI2DDitto_var Instantiate(const IUnknown* sketch) override
    {
        Feature* const holder = As<Feature>(sketch);
        if (!Answers<VQTISketch>(holder) || holder->IsNull() || Self().IsNull() || Shows(Self(), holder))
            return nullptr;

        Feature& ditto = holder->GetContainer()->CreateFeature(kDittoType);
        ditto.Set(kAlias, UnusedAlias(Self().Get(kAlias), holder->GetChildren(kDittos)));
        ditto.SetLink(kDetail, this);
        holder->AppendChild(kDittos, ditto);
        return &ditto;
    }
};

class Ditto final : public FeatureExtension<VQTI2DDitto> {
public:
    VQTI2DDetail_var GetDetail() const override { return Self().GetLink(kDetail); }

    HRESULT SetDetail(VQTI2DDetail* detail) override
    {
        const Feature* const feature = As<Feature>(detail);
        if (!feature || Shows(*feature, Self().GetParent())) return E_INVALIDARG;
        Self().SetLink(kDetail, feature);
        return S_OK;
    }

    VQTMathTransformation2D GetMatrix() const override { return Self().Get(kMatrix); }

    HRESULT SetMatrix(const VQTMathTransformation2D& matrix) override
    {
        if (!AllFinite(matrix)) return E_INVALIDARG;
        Self().Set(kMatrix, matrix);
        return S_OK;
    }
};

const LateTypes kBase{kFeatureType, {"DrwDetail"}};
const LateTypes kKinds{"DrwDetail", {kDetailType, kDittoType}};
const ExtensionOf<Detail> kDetailExtension{kDetailType};
const ExtensionOf<Ditto> kDittoExtension{kDittoType};

} // namespace
} // namespace vqt
