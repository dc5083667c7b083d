/*
 * Undoes the deletion of generated elements in the selected views. Activate walks the selection,
 * and for a view that is not isolated Restore removes the deletion marks, resets the show manager
 * and resets the elements that still count as deleted. The DRW_NewRestoreDeleted switch then
 * chooses how the drawing catches up: without it the view is invalidated and the user is warned,
 * with it the view is updated at once, provided marks were removed. The command asks for its own
 * destruction at the end of the same activation.
 */
#include "Registration.h"
#include "drafting/DeletedElements.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ShowManager.h"
#include "drafting/automation/Generative.h"
#include "frame/Dialogs.h"
#include "frame/Editor.h"
#include "frame/Journal.h"
#include "frame/Window.h"
#include "runtime/Environment.h"
#include "runtime/Messages.h"

namespace {

constexpr const char* kCatalogue = "VQTDrwResetGenProperties";

/// Whether the result's table had any.
bool DropDeletionMarks(const VQTISpecAttrAccess_var& result)
{
    // A missing result gives a null table, so a view without one ends here with false and no event
    // is sent.
    const VQTISpecAttrAccess_var table = result ? result->GetSpecObject(vqt::kGeneratedElementTable.key) : nullptr;
    if (!table) return false;

    bool dropped = false;
    for (const VQTISpecAttrAccess_var entry : table->GetListSpecObject(vqt::kGeneratedElementEntries.key)) {
        if (entry->GetInteger(vqt::kDeletedByUser.key) == 0) continue;
        LifeCycleObject_var(entry)->Remove();
        dropped = true;
    }
    VQTDfsVisuEventsToolbox::DispatchModify(result);
    return dropped;
}

void AskForUpdate(const VQTIView* view)
{
    // Invalidating comes before the search for a window, so it takes place even where no warning
    // can be shown.
    vqt::InvalidateView(view);
    const VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!layout || !layout->GetCurrentWindow()) return;
    vqt::ShowNotifyBox({.name = "DRWERROR",
                        .style = VQTDlgNotify::Warning,
                        .title = VQTMsgCatalog::BuildMessage(kCatalogue, "WarningPanel.PanelTitle"),
                        .text = VQTMsgCatalog::BuildMessage(kCatalogue, "WarningPanel.Message"),
                        .parent = layout->GetCurrentWindow()});
}

void UpdateNow(const OVRINGenerativeViewBehavior_var& behaviour)
{
    if (!behaviour) return;
    // The log item active before the update is fetched first, because it is inserted again once
    // ForceUpdate has returned.
    const VQTICallTrac2_var item = VQTIExecLogEnv::QueryActiveLog2();
    behaviour->ForceUpdate();
    if (item) VQTIExecLogEnv::InsertLogItem(item);
}

void Restore(const VQTIView_var& view)
{
    const VQTIDrwResult_var generated = view;
    const VQTISpecObject_var result = generated ? generated->GetResult() : nullptr;
    const bool restored = DropDeletionMarks(result);
    if (const VQTIDftGenSRMgr_var showManager = result) showManager->Reset();
    for (VQTIGenDrwDelete* element : vqt::GeneratedElementsOf(view)) {
        if (element->IsDeleted()) element->ResetDeletion();
    }

    if (!vqt::IsSwitchSet("DRW_NewRestoreDeleted")) {
        AskForUpdate(view);
    } else if (restored) {
        UpdateNow(view);
    }
}

} // namespace

/// Brings back the generated elements that the user has deleted in the selected views.
class VQTDrwResetGenProperties final : public VQTCommand {
public:
    VQTDrwResetGenProperties() : VQTCommand("VQTDrwResetGenProperties", VQTCommandMode::Exclusive) {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
        // Positions in the selection run from 1 to its size, and without an editor the loop does
        // not start.
        for (int position = 1; editor && position <= editor->GetCSO()->GetSize(); ++position) {
            const VQTIView_var view = vqt::LeafOf(editor->GetCSO()->GetElement(position));
            if (view && !view->IsIsolated()) Restore(view);
        }
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }

    VQTStatusChangeRC Cancel(VQTCommand*, VQTNotification*) override { return VQTStatusChangeRC::Completed; }
};

VQT_REGISTER_FACTORY(VQTDrwResetGenProperties);
