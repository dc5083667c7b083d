#include "drafting/LinksAnalyzer.h"

#include "drafting/Generation.h"
#include "mechanical/Part.h"
#include "model/Feature.h"

namespace vqt {
namespace {

class LinksAnalyzer final : public FeatureExtension<VQTIDftGenViewLinksAnalyzer> {
public:
    VQTMathBox Get3DBox(const VQTDftGenContext& context) const override
    {
        VQTMathBox box;
        const VQTIDftGenViewLinks_var links = VQTIDftGenView_var(this)->GetLinks();
        // Every edge of a shape belongs to one of its solids.
        if (!links || !context.Includes(VQTDftGenContext::kSolids)) return box;
        for (const VQTIShape3D_var& shape : Select<VQTIShape3D>(links->GetLinkedObjects())) {
            for (const auto& [edge, position] : shape->GetPlacedEdges()) {
                for (const VQTMathPoint point : Tessellate(edge->GetCurve())) box.Add(position * point);
            }
        }
        return box;
    }
};

const ExtensionOf<LinksAnalyzer> kLinksAnalyzer{"View", "ViewPLQ"};

} // namespace
} // namespace vqt
