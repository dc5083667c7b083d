#include "drafting/ModelToolboxes.h"
#include "frame/CutCopyPaste.h"

namespace vqt {
namespace {

/// Drawings, sheets and views take along what makes no sense without them.
class StructureCutting final : public FeatureExtension<VQTICutAndPastable> {
public:
    void Cut() override { VQTDftModelToolbox::DeleteSpec(&Self()); }

    bool IsCut() const override { return Self().IsNull(); }
};

const ExtensionOf<StructureCutting> kDrawings(kDrawingTypes);
const ExtensionOf<StructureCutting> kSheets(kSheetTypes);
const ExtensionOf<StructureCutting> kViews(kViewTypes);
const ExtensionOf<StructureCutting> kMakeUps{kMakeUpType};

} // namespace
} // namespace vqt
