/*
 * Shows temporary copies of a callout in a viewpoint and takes them away again. ShowCopyOf notes
 * each copy in copies_, and Clear has to run to delete them from the model. Both make their
 * changes under UnrecordedChanges.
 */
#include "CalloutPreview.h"

#include "annotation/Text.h"
#include "drafting/CalloutKinds.h"
#include "drafting/ModelToolboxes.h"
#include "model/Container.h"
#include "model/Undo.h"
#include "visualisation/Toolboxes.h"
#include "visualisation/Viewpoint.h"

namespace {

VQTISpecObject_var CopyOf(const VQTISpecObject_var& callout)
{
    // The copy goes into the container of the original; a null callout gives a null copy.
    const VQTISpecObject_var copy = callout ? InstanciateForCopy(callout, callout->GetFeatContainer()) : nullptr;
    if (const VQTIDrwCallout_var withTexts = copy) {
        VQTTextBasicServices::AdjustForCopy(withTexts->GetFirstText());
        VQTTextBasicServices::AdjustForCopy(withTexts->GetSecondText());
    }
    if (const VQTIVisProperties_var properties = copy) {
        VQTVisPropertiesValues values;
        values.SetColor(VQTDftVisPropertiesToolbox::GetColor(callout).value_or(vqt::kBlack));
        properties->SetPropertiesAtt(values, VQTVisPropertyType::Colour, VQTVisGeomType::Line);
    }
    return copy;
}

} // namespace

VQTBaseUnknown_var CalloutPreview::ShowCopyOf(const VQTBaseUnknown_var& callout, VQTViewpoint& viewpoint)
{
    const vqt::UnrecordedChanges scratch(callout);
    const VQTISpecObject_var copy = CopyOf(callout);
    if (!copy) return nullptr;
    copies_.Append(copy);
    // Only the latest viewpoint is kept, and Clear detaches the copies from that one.
    viewpoint_ = &viewpoint;
    VQTVisManager::GetVisManager()->AttachTo(VQTPathElement(copy), viewpoint);
    return copy;
}

void CalloutPreview::Clear()
{
    // The list is emptied before the loop, so a second call finds nothing to delete.
    for (const VQTBaseUnknown_var& copy : std::exchange(copies_, {})) {
        const vqt::UnrecordedChanges scratch(copy);
        // Detached first, while the copy still exists.
        if (viewpoint_) VQTVisManager::GetVisManager()->DetachFrom(VQTPathElement(copy), *viewpoint_.Get());
        VQTDftModelToolbox::DeleteSpec(copy);
    }
}
