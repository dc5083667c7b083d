#include "drafting/ModelToolboxes.h"
#include "frame/CutCopyPaste.h"
#include "sketcher/Detail.h"

namespace vqt {
namespace {

/// Drawings, sheets and views take along what makes no sense without them.
class StructureCutting final : public FeatureExtension<VQTICutAndPastable> {
public:
    void Cut() override
    {
        const VQTIDftViewMakeUp_var makeUp = &Self();
        const VQTIDbsViewsOfComponent_var holder = makeUp ? makeUp->GetView().Identity() : GetImpl();
        VQTListValVQTISpecObject_var views;
        if (holder) holder->GetViews(views);

        List<VQTI2DDitto_var> instances;
        for (const VQTI2DDetail* detail : Select<VQTI2DDetail>(views)) instances.AppendAll(detail->GetDittos());
        if (FAILED(VQTDftModelToolbox::DeleteSpec(&Self()))) return;
        for (const VQTI2DDitto* instance : instances) VQTDftModelToolbox::DeleteSpec(instance);
    }

    bool IsCut() const override { return Self().IsNull(); }
};

const ExtensionOf<StructureCutting> kDrawings(kDrawingTypes);
const ExtensionOf<StructureCutting> kSheets(kSheetTypes);
const ExtensionOf<StructureCutting> kViews(kViewTypes);
const ExtensionOf<StructureCutting> kMakeUps{kMakeUpType};

} // namespace
} // namespace vqt
