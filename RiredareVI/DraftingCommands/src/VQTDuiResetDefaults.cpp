/*
 * Deletes the objects in the active drawing's default container in a one-shot command: all the
 * work is done in Activate, which then asks for the command's own destruction.
 */
#include "Registration.h"
#include "drafting/DrawingContainer.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ModelToolboxes.h"
#include "model/Container.h"

/// Forgets the elements that the user has set as defaults in the active drawing.
class VQTDuiResetDefaults final : public VQTCommand {
public:
    VQTDuiResetDefaults() : VQTCommand("VQTDuiResetDefaults", VQTCommandMode::Exclusive) {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        const auto drawing = VQTDftEditorToolbox::GetActiveWorkingForm<VQTISpecObject>();
        // Each step may yield null, for instance when no drawing is active; the command then
        // deletes nothing and still completes.
        const VQTIDrwAccessContainer_var access = drawing ? drawing->GetFeatContainer() : nullptr;
        if (const VQTIContainer_var defaults = access ? access->GetDefaultContainer() : nullptr) {
            for (const VQTISpecObject* member : defaults->ListMembers<VQTISpecObject>()) {
                VQTDftModelToolbox::DeleteSpec(member);
            }
        }
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }
};

VQT_REGISTER_FACTORY(VQTDuiResetDefaults);
