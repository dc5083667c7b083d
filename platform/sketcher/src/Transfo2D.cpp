#include "sketcher/Transfo2D.h"

#include "math/Finite.h"
#include "model/Feature.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

namespace {

/// The sketch that an element lies in, and how the sketch places it: an instance's own copy of an element lies in
/// the instance, under the instance's placement.
struct Holder {
    VQTISketch_var sketch;
    VQTMathTransformation2D placement;
};

Holder HolderOf(const vqt::Feature& element)
{
    Holder holder;
    for (const vqt::Feature* above = element.GetParent(); above && !holder.sketch; above = above->GetParent()) {
        holder.sketch = above;
        if (const VQTI2DDitto_var instance = above) holder.placement = instance->GetMatrix() * holder.placement;
    }
    return holder;
}

/// A copy that would lie at infinity could neither be drawn over its original nor saved.
bool LiesFinitely(const vqt::Feature& element, const VQTMathTransformation2D& placement)
{
    if (const auto geometry = vqt::GeometryOf(element)) return vqt::AllFinite(Transformed(*geometry, placement));
    const VQTI2DDitto_var ditto = &element;
    return !ditto || vqt::AllFinite(placement * ditto->GetMatrix());
}

VQTBaseUnknown_var CopyOf(const vqt::Feature& element)
{
    const auto [sketch, placement] = HolderOf(element);
    if (!sketch || !LiesFinitely(element, placement)) return nullptr;
    if (const auto geometry = vqt::GeometryOf(element)) return sketch->AddGeometry(Transformed(*geometry, placement));

    const VQTI2DDitto_var ditto = &element;
    const VQTI2DDitto_var copy = ditto ? vqt::CopyInstance(sketch, ditto) : nullptr;
    if (!copy) return nullptr;
    copy->SetMatrix(placement * ditto->GetMatrix());
    return copy;
}

class Transfo2D final : public vqt::Implements<VQTITransfo2D> {
public:
    VQTListValVQTBaseUnknown_var Duplicate(const VQTListValVQTBaseUnknown_var& elements) override
    {
        VQTListValVQTBaseUnknown_var copies;
        for (const vqt::Feature* element : vqt::Select<vqt::Feature>(elements)) {
            if (VQTBaseUnknown_var copy = CopyOf(*element)) copies.Append(std::move(copy));
        }
        return copies;
    }
};

} // namespace

VQTITransfo2D_var VQTSkuCreateTransfo2D()
{
    return vqt::Make<Transfo2D>();
}
