#include "sketcher/Transfo2D.h"

#include "model/Feature.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

namespace {

VQTBaseUnknown_var CopyOf(const vqt::Feature& element)
{
    const VQTISketch_var sketch = element.GetParent() ? element.GetParent()->FindUpwards<VQTISketch>() : nullptr;
    if (!sketch) return nullptr;
    if (const auto geometry = vqt::GeometryOf(element)) return sketch->AddGeometry(*geometry);

    const VQTI2DDitto_var ditto = &element;
    const VQTI2DDitto_var copy = ditto && ditto->GetDetail() ? ditto->GetDetail()->Instantiate(sketch) : nullptr;
    if (copy) copy->SetMatrix(ditto->GetMatrix());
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
