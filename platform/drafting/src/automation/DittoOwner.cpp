/*
 * Lets the view types list the dittos placed in them, by asking the view, taken as a sketch, for
 * its components of the ditto class.
 */
#include "drafting/DittoOwner.h"

#include "drafting/Drawing.h"
#include "model/Feature.h"
#include "sketcher/Detail.h"
#include "sketcher/Sketch.h"

namespace vqt {
namespace {

class DittoOwner final : public FeatureExtension<VQTIDittoOwner> {
public:
    VQTListValVQTBaseUnknown_var GetDittos() const override
    {
        return Select<VQTBaseUnknown>(VQTISketch_var(this)->GetComponents(VQTI2DDitto::ClassId()));
    }
};

const ExtensionOf<DittoOwner> kDittoOwner(kViewTypes);

} // namespace
} // namespace vqt
