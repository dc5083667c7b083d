/*
 * Runs a command with a single state that loops on itself: each input that the agent completes is
 * checked, copied, and followed by a fresh acquisition. CheckSelection and Duplicate both go
 * through AcceptedElements, so overriding IsElementAccepted is enough to narrow what is copied, as
 * the second class does for generated items.
 */
#include "Registration.h"
#include "drafting/Generation.h"
#include "frame/ApplicationFrame.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "runtime/Settings.h"
#include "sketcher/Sketch.h"
#include "sketcher/SktEditorToolbox.h"
#include "sketcher/Transfo2D.h"

/// Copies whatever the user selects, again and again, and selects the copies.
class VQTDuiDuplicateCmd : public VQTStateCommand {
    VQT_RESOURCE_FILE("VQTDuiDuplicateCmd", VQTStateCommand);

    VQTDuiDuplicateCmd() : VQTStateCommand("VQTDuiDuplicateCmd", VQTDlgEngBehavior::UndoStepPerInput) {}

private:
    virtual bool IsElementAccepted(const VQTBaseUnknown*) const { return true; }

    void BuildGraph() override
    {
        using enum VQTDlgEngBehavior;
        agent_ =
            new VQTPathElementAgent("Selection", WithPrehighlight | ValuedFromSelection | MultiAcquisition | Repeat);
        VQTDialogState* const state = GetInitialState("initialState");
        state->AddDialogAgent(agent_);
        // The condition also has an effect: CheckSelection resets the agent when nothing in its
        // value is accepted, so that the state waits for new input instead of holding a useless
        // value.
        AddTransition(
            state, state, [this] { return agent_->IsOutputSet() && CheckSelection(); }, [this] { return Duplicate(); });
    }

    VQTListValVQTBaseUnknown_var AcceptedElements() const
    {
        VQTListValVQTBaseUnknown_var accepted;
        for (const VQTPathElement* path : agent_->GetListOfValues()) {
            if (IsElementAccepted(path->GetLeaf())) accepted.Append(path->GetLeaf());
        }
        return accepted;
    }

    /// A selection that holds nothing to copy is forgotten.
    bool CheckSelection()
    {
        if (!AcceptedElements().IsEmpty()) return true;
        agent_->InitializeAcquisition();
        return false;
    }

    bool Duplicate()
    {
        vqt::SetBusyCursor();
        // The elements are read from the agent here, before the acquisition is reset below, which
        // would forget them.
        const VQTListValVQTBaseUnknown_var copies = VQTSkuCreateTransfo2D()->Duplicate(AcceptedElements());
        if (GetEditor()) {
            // Emptied first, so that the copies replace the old selection instead of joining it.
            // Without an editor the copies are still made, but not selected.
            GetEditor()->GetCSO()->Empty();
            // Off unless the setting is present and not 0.
            if (vqt::ReadSetting("DraftingOptions", "DrwEndPtsDuplGenGeom", 0) != 0) CreateEndPoints(copies);
            VQTSktEditorToolbox::PutElemsInSO(copies);
        }
        agent_->InitializeAcquisition();
        return true;
    }

    /// A curve makes its end points when it is first asked for them.
    static void CreateEndPoints(const VQTListValVQTBaseUnknown_var& elements)
    {
        for (VQTI2DCurve* curve : vqt::Select<VQTI2DCurve>(elements)) {
            curve->GetStartPoint();
            curve->GetEndPoint();
        }
    }

    VQTPathElementAgent* agent_ = nullptr;
};

/// Copies generated items only.
class VQTDuiDuplicateGenItemCmd final : public VQTDuiDuplicateCmd {
    VQT_RESOURCE_FILE("VQTDuiDuplicateGenItemCmd", VQTDuiDuplicateCmd);

private:
    bool IsElementAccepted(const VQTBaseUnknown* element) const override { return vqt::Answers<VQTIDrawItem>(element); }
};

VQT_REGISTER_FACTORY(VQTDuiDuplicateCmd);
VQT_REGISTER_FACTORY(VQTDuiDuplicateGenItemCmd);
