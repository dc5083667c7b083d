#include "VQTDftPDMContextMgr.h"

#include "drafting/EditorToolboxes.h"
#include "exchange/PdmIntegration.h"
#include "export/GeneratedViews.h"
#include "frame/ApplicationFrame.h"
#include "frame/Dialogs.h"
#include "frame/Editor.h"
#include "model/Document.h"
#include "runtime/Messages.h"

namespace {

constexpr VQTDlgStyle kErrorBoxStyle = 0x4000200;

bool NeedsRecovery(const VQTIDocId_var& linked)
{
    const auto mode = VQTDfsVantrixToolbox::GetDocumentPersistency(VQTDocument_var(linked));
    return mode && *mode != VQTIPDMPersistency::VaultMode::OutsideVault;
}

void RefreshGeneratedViews(const VQTDocument* document)
{
    for (const VQTIDrwResult* view : vqt::Select<VQTIDrwResult>(ListGenerativeViews(document, false))) {
        if (const VQTIHlrView_var result = view->GetResult()) result->Refresh();
    }
}

void ReportContextNotLoaded()
{
    vqt::ShowNotifyBox({.name = "Error",
                        .style = kErrorBoxStyle,
                        .title = VQTMsgCatalog::BuildMessage("VQTPDMErrors", "ERR_0001.Diagnostic"),
                        .text = VQTMsgCatalog::BuildMessage("VQTPDMErrors", "ERR_0001.Request")});
}

class VQTDrwLoadPDMContextCmd final : public VQTCommand {
public:
    VQTDrwLoadPDMContextCmd() : VQTCommand("VQTDrwLoadPDMContextCmd", VQTCommandMode::Shared) {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        vqt::SetBusyCursor();
        const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
        if (editor && VQTDftPDMContextMgr::LoadPDMContext(editor->GetDocument()) == S_OK) {
            RefreshGeneratedViews(editor->GetDocument());
            VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf();
        } else {
            ReportContextNotLoaded();
        }
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }

    VQTStatusChangeRC Desactivate(VQTCommand*, VQTNotification*) override { return VQTStatusChangeRC::Completed; }
    VQTStatusChangeRC Cancel(VQTCommand*, VQTNotification*) override { return VQTStatusChangeRC::Completed; }
};

} // namespace

VQT_REGISTER_FACTORY(VQTDrwLoadPDMContextCmd);

HRESULT VQTDftPDMContextMgr::LoadPDMContext(VQTDocument* document)
{
    if (!document) return E_INVALIDARG;
    if (!VQTDfsVantrixToolbox::FindPDMContextContainer(document)) return E_FAIL;
    return SUCCEEDED(VQTPDMContextManagement::RecoverSession(*document)) ? S_OK : E_FAIL;
}

HRESULT VQTDftPDMContextMgr::LoadPDMData(VQTDocument* document)
{
    if (!document) return E_INVALIDARG;
    vqt::List<VQTIDocId_var> linked;
    for (const auto& links : vqt::Select<VQTIDftGenViewLinksState>(ListViewLinks(document)))
        linked.AppendAll(links->GetLinkedDocuments());

    if (std::ranges::any_of(linked, NeedsRecovery) && FAILED(LoadPDMContext(document))) return E_FAIL;
    if (linked.Contains(nullptr)) return E_FAIL;
    return linked.IsEmpty() ? S_FALSE : S_OK;
}
