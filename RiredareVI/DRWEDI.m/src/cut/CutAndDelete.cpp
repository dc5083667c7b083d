/*
 * Supplies the cut and delete commands as two variations on one base, which drives the run and
 * calls back into them. On activation the base has the command prepare the selection, then takes
 * what is left in it as candidates; DoCCP follows only if some of them were accepted. Each command
 * then does its work as a list of actor steps, except that a cut under an active journal goes
 * through the scripting selection. The delete type is set by a static call in each constructor, so
 * the command object itself does not hold it.
 */
#include "VQTDrwCCPCmdAdapter.h"

#include "automation/Application.h"
#include "drafting/Drawing.h"
#include "drafting/ElementQueries.h"
#include "frame/Editor.h"
#include "frame/Journal.h"
#include "sketcher/Sketch.h"

#include <ranges>

namespace {

const VQTString kWarningsCatalogue = "DrwDeleteWarnings";

// True for a datum curve itself, or for a component with a sketch among its views that contains
// one. If the views cannot be read, the answer is no and no question follows.
bool HoldsDatumCurve(const VQTBaseUnknown* element)
{
    if (vqt::Answers<VQTI2DDatumCurve>(element)) return true;
    const VQTIDbsViewsOfComponent_var component = element;
    VQTListValVQTISpecObject_var views;
    if (!component || FAILED(component->GetViews(views))) return false;
    return std::ranges::any_of(vqt::Select<VQTISketch>(views), [](const VQTISketch* sketch) {
        return !sketch->GetComponents(VQTI2DDatumCurve::ClassId()).IsEmpty();
    });
}

/// The selection as a script sees it; empty if the frame gives none.
OVRINSelection_var ScriptingSelection()
{
    const OVRINApplication_var application = vqt::TheApplication();
    OVRINDocument_var document;
    OVRINSelection_var selection;
    if (application && SUCCEEDED(application->get_ActiveDocument(document)) && document)
        document->get_Selection(selection);
    return selection;
}

} // namespace

class VQTDrwCCP_CutCom final : public VQTDrwCCPCmdAdapter {
    VQT_RESOURCE_FILE("VQTDrwCCP_CutCom", VQTDialogAgent);

    explicit VQTDrwCCP_CutCom(const unsigned* ccpType) : VQTDrwCCPCmdAdapter("CutCom", ccpType)
    {
        VQTCCP_Actor::SetDeleteType(VQTCCP_Actor::DeleteType::Cut);
    }

private:
    HRESULT PrepareSelection() override
    {
        VQTCCP_Actor::SetCCPType(VQTCCP_Actor::CCPType::CutAndCopy);
        return S_OK;
    }

    Verdict CheckElement(VQTPathElement& element) override
    {
        if (!HoldsDatumCurve(element.GetLeaf())) return Verdict::Accept;
        return ConfirmOnce(Question::DatumFeatures, "DatumFeatureDeleteWarning");
    }

    bool DoCCP() override
    {
        // The cut gets into the journal only if the scripting layer does it.
        if (const OVRINSelection_var selection = VQTIExecLogEnv::IsLogActive() ? ScriptingSelection() : nullptr) {
            selection->Cut();
        } else {
            // Also taken when the journal is active but there is no scripting selection. Copy
            // stands before Cut, and RunActor stops at the first step that returns false, so a
            // failed copy leaves the elements in place.
            RunActor({&VQTCCP_Actor::Initialization, &VQTCCP_Actor::ReadCSO, &VQTCCP_Actor::CanCut,
                      &VQTCCP_Actor::CanCopy, &VQTCCP_Actor::Copy, &VQTCCP_Actor::Cut});
        }
        return true;
    }

    const VQTString& GetMsgCatalogName() const override { return kWarningsCatalogue; }
};

class VQTDrwCCP_DeleteCom final : public VQTDrwCCPCmdAdapter {
    VQT_RESOURCE_FILE("VQTDrwCCP_DeleteCom", VQTDialogAgent);

    explicit VQTDrwCCP_DeleteCom(const unsigned* ccpType) : VQTDrwCCPCmdAdapter("DeleteCom", ccpType)
    {
        VQTCCP_Actor::SetDeleteType(VQTCCP_Actor::DeleteType::Delete);
    }

private:
    /// Elements that delete themselves do so now, whatever the checks say of the others.
    HRESULT PrepareSelection() override
    {
        const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
        if (!editor) return S_OK;

        VQTCSO& selection = *editor->GetCSO();
        // Collected before the removal below, after which the selection no longer leads to these
        // elements.
        const auto delegated = vqt::Select<VQTIDftDelegatedDelete>(selection.GetLeaves());
        // They must leave the selection before they are deleted: the base copies the selection
        // into its candidates right after this method, and would otherwise check elements that are
        // already gone.
        selection.RemoveIf(
            [](const IUnknown* element) { return vqt::Answers<VQTIDftDelegatedDelete>(vqt::LeafOf(element)); });
        // Last selected goes first: A, B, C are deleted as C, B, A.
        for (VQTIDftDelegatedDelete* element : delegated | std::views::reverse) element->Delete();
        return S_OK;
    }

    bool DoCCP() override
    {
        RunActor({&VQTCCP_Actor::Initialization, &VQTCCP_Actor::ReadCSO, &VQTCCP_Actor::CanCut, &VQTCCP_Actor::Cut});
        return true;
    }

    const VQTString& GetMsgCatalogName() const override { return kWarningsCatalogue; }
};

VQT_REGISTER_FACTORY(VQTDrwCCP_CutCom, static_cast<const unsigned*>(argument));
VQT_REGISTER_FACTORY(VQTDrwCCP_DeleteCom, static_cast<const unsigned*>(argument));
