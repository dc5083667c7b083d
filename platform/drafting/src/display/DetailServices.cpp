/*
 * Gives features of the ditto type a link to a 3D representation, kept among the attributes of the
 * feature, so the extension itself holds no state.
 */
#include "drafting/DetailServices.h"

#include "model/Feature.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

constexpr LinkAttribute kRepresentation{"Representation3D"};

class GeneratedDitto final : public FeatureExtension<VQTIDftGen3DRepresentation> {
public:
    VQTBaseUnknown_var Get3DRepresentation() const override { return Self().GetLink(kRepresentation); }
    void Set3DRepresentation(const IUnknown* representation) override
    {
        Self().SetLink(kRepresentation, representation);
    }
};
const ExtensionOf<GeneratedDitto> kGeneratedDitto{kDittoType};

} // namespace
} // namespace vqt
