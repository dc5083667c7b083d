/*
 * Recognises dimensions with a fake analysis as broken, ties that and the callout behaviour to
 * feature types, and sorts the dimensions below a view into four lists.
 */
#include "drafting/StatusColours.h"

#include "annotation/Dimension.h"
#include "drafting/Callout.h"
#include "model/Feature.h"

VQT_DEFINE_PLATFORM_CLASS(VQTAnnColorStatusNotif, VQTModify);

namespace vqt {
namespace {

class FakeableDimension final : public FeatureExtension<VQTIDrwAnnBroken> {
public:
    bool IsBroken() const override
    {
        const auto analysis = VQTAnnServices::GetAnalysisType(&Self());
        // A dimension without an analysis does not count as broken.
        return analysis && std::ranges::count(*analysis, VQTDrwDimAnalysis::Fake) > 0;
    }
};

const ExtensionOf<Implements<VQTIAnnCallout>> kCallouts{kCalloutType};
const ExtensionOf<FakeableDimension> kDimensions{kDimensionType};

} // namespace

std::array<VQTListValVQTISpecObject_var, 4> DimensionListsOf(const IUnknown* view)
{
    std::array<VQTListValVQTISpecObject_var, 4> lists;
    const VQTIDescendants_var descendants = view;
    if (!descendants) return lists;
    for (const VQTISpecObject_var& dimension : descendants->GetAllChildren(VQTIDrwDimDimensionMdl::ClassId())) {
        const bool inSystem = Answers<VQTIDrwDimSystem>(dimension->GetFather());
        // The index adds 2 when the father answers VQTIDrwDimSystem and 1 when the dimension is
        // generated, so a generated one outside a system goes to list 1.
        lists[2 * inSystem + Ref<VQTIDrwDimDimensionMdl>(dimension)->IsGenerated()].Append(dimension);
    }
    return lists;
}

} // namespace vqt
