/*
 * Updates the selected objects once through a VQTUpdateProcess and then asks for its own
 * destruction. Without a current editor it does only the latter.
 */
#include "VQTUpdateProcess.h"
#include "drafting/EditorToolboxes.h"

namespace {

/// Updates what is selected. That cannot be undone.
class VQTSelectiveUpdate final : public VQTCommand {
public:
    // A null mode means the normal one; otherwise the text is copied, so the argument need not
    // outlive the call.
    explicit VQTSelectiveUpdate(const VQTString* mode)
        : VQTCommand("VQTSelectiveUpdate", VQTCommandMode::Exclusive),
          mode_(mode ? *mode : VQTIDrwUpdateProcess::kNormalMode)
    {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        if (VQTFrmEditor::GetCurrentEditor()) {
            UpdateSelection();
            // Comes after the update, and also when nothing was selected.
            VQTDftEditorToolbox::EmptyUndoLog();
        }
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }

private:
    void UpdateSelection() const
    {
        constexpr bool kInterruptible = true;
        const VQTListValVQTISpecObject_var objects = vqt::Select<VQTISpecObject>(vqt::SelectedLeaves());
        if (objects.IsEmpty()) return;
        vqt::Make<VQTUpdateProcess>(objects, mode_, kInterruptible, VQTIDrwUpdateProcess::kDefaultProcessName)
            ->StartUpdateProcess();
    }

    VQTString mode_;
};

} // namespace

VQT_REGISTER_FACTORY(VQTSelectiveUpdate, static_cast<const VQTString*>(argument));
