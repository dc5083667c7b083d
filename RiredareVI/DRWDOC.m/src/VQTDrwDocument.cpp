/*
 * Sets up a drawing document when it is created or opened, and supplies its editor. Init looks for
 * a root container: without one, InitNew builds the drafting structure with a first sheet; with
 * one, InitOpened checks that there is a drawing and activates its view. Only if that succeeds are
 * the document's events connected. The editor is made on demand by GetEditor and shared by the
 * callbacks until its closing is reported.
 */
#include "VQTDrwDocument.h"

#include "DrawingAccess.h"
#include "VQTDrwFrmEditor.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Standards.h"
#include "model/Container.h"
#include "model/Persistency.h"
#include "model/Session.h"
#include "runtime/Log.h"

VQT_DEFINE_CLASS(VQTDrwDocument, DataExtension, VQTBaseUnknown, "VQTDrawing");
VQT_REGISTER_TIE(VQTIEditor, VQTDrwDocument);
VQT_REGISTER_TIE(VQTInit, VQTDrwDocument);

namespace {

constexpr std::string_view kApplicativeContainerType = "VQTAppliDrwCont";
constexpr int kNoDrawingErrorCode = 13;

void InitDraftingSession(VQTDocument& document)
{
    if (VQTDrwSession* const session = VQTDrwSession::GetSession()) {
        session->Init(&document);
    } else {
        VQTSysLogAbend(">> FATAL ERROR in VQTDrwDocument::Init, no DrwSession available.\n");
    }
}

void CreateDrawing(VQTDocument& document, VQTIDrwFactory& factory)
{
    const auto standard = VQTDftStandardToolbox::GetBestAvailableStandard("ISO", "ISO");
    if (!standard) vqt::AssertionFailed("Can't find any standard");
    // Without any standard the assertion is logged and the drawing is still created, with an empty
    // standard name.
    const VQTIDrawing_var drawing = factory.CreateDrawing(standard.value_or(""));
    if (!drawing) return;

    // The session is initialised after the drawing exists and before the first sheet is created.
    // If no drawing could be made, neither step is reached.
    InitDraftingSession(document);
    if (const VQTISheet_var sheet = factory.CreateSheet()) {
        drawing->AddSheet(sheet);
        sheet->SetScale(1.0);
    }
}

void RefuseDocumentWithoutDrawing()
{
    // The error is added to the session, not returned; the caller tells Init to stop by returning
    // false.
    VQTSession::GetPtrSession()->AddError({kNoDrawingErrorCode, "ERR_0013", "VQTFMSaveLoadError"});
}

} // namespace

VQTDocument& VQTDrwDocument::Document() const
{
    return *vqt::As<VQTDocument>(this);
}

VQTIContainer_var VQTDrwDocument::FindDrawingContainer() const
{
    const VQTICompoundContainer_var compound = Document().GetCompoundContainer();
    return compound ? compound->GetContainer(vqt::kDrawingContainerType) : nullptr;
}

// The drawing container inside the compound container comes first; the document's own root is the
// fallback. InitOpened may therefore be given either of the two as `root`.
VQTBaseUnknown_var VQTDrwDocument::GetRootContainer(std::string_view interfaceName)
{
    const VQTIContainer_var container = FindDrawingContainer();
    return container ? container->QueryInterface(interfaceName) : Document().GetRootContainer(interfaceName);
}

void VQTDrwDocument::Init(bool isNew)
{
    VQTDrwOptionsServices::InitOptionsOnDisk();
    const VQTIContainer_var root = GetRootContainer(VQTIContainer::ClassName());
    // False means the document was refused or could not be built. It then gets no callbacks and no
    // format session.
    if (!(root ? InitOpened(root, isNew) : InitNew())) return;

    if (const VQTIDocEvents_var events = this) {
        vqt::AddCallback(this, events, VQTIDocEvents::EditLinksEvent(), &VQTDrwDocument::_OnEditLinks);
        vqt::AddCallback(this, events, VQTIDocEvents::SaveLoadEvent(), &VQTDrwDocument::_OnSaveLoad);
    }
    VQTFormat::OpenSession();
}

// Only a missing drafting structure counts as failure. If the standard manager, the factory or the
// drawing is missing, that step is skipped and true is returned.
bool VQTDrwDocument::InitNew()
{
    OVRINCreateRootContainer(&Document(), kApplicativeContainerType, VQTIContainer::ClassName(), "VQTFeatCont");
    const VQTIDrwCreateDraftingStructure_var structure = Document().GetCompoundContainer();
    if (!structure) {
        VQTSysLogAbend(">> FATAL ERROR in VQTDrwDocument::Init, bad VQTDrawing initialization.\n");
        return false;
    }
    if (const VQTIStandardManager_var manager = this) manager->LoadLayersAndFilters("VQTDftStdLayersAndFilters.xml");
    if (const VQTIDrwFactory_var factory = structure->CreateDraftingStructure()) CreateDrawing(Document(), *factory);
    return true;
}

bool VQTDrwDocument::InitOpened(const VQTIContainer_var& root, bool isNew)
{
    // A root of this type shows that only the container made by InitNew was found and no drawing
    // container, so the document is refused before anything else is initialised.
    if (root->GetImpl()->IsAKindOf(kApplicativeContainerType)) {
        RefuseDocumentWithoutDrawing();
        return false;
    }

    // The platform initialises the members of the compound container itself.
    if (const VQTInit_var init = FindDrawingContainer() ? nullptr : root) init->Init(isNew);
    InitDraftingSession(Document());

    const VQTIDftDocumentServices_var services = this;
    // A document without drafting services is accepted as it is, with no view to activate, whereas
    // services without a drawing lead to a refusal.
    if (!services) return true;
    const VQTIDftDrawing_var drawing = services->GetDrawing();
    if (!drawing) {
        RefuseDocumentWithoutDrawing();
        return false;
    }
    ActivateActiveView(*drawing, "Impossible to activate the view");
    return true;
}

// Hands out the same editor until it is closed, then makes a new one. The document keeps its own
// reference, so callers get a plain pointer.
VQTFrmEditor* VQTDrwDocument::GetEditor()
{
    // Without a layout nobody has told of the closing.
    if (editor_ && !editor_.Get()->IsClosed()) return editor_.Get();
    // The closing is heard through the current layout, so _OnEditorClosed may be called for
    // editors of other documents as well.
    editor_ = new VQTDrwFrmEditor(&Document());
    vqt::AddCallback(this, VQTFrmLayout::GetCurrentLayout(), VQTFrmEditor::EDITOR_CLOSE_ENDED(),
                     &VQTDrwDocument::_OnEditorClosed);
    return editor_.Get();
}

void VQTDrwDocument::_OnEditorClosed(const vqt::Event& event)
{
    // Only the closing of this document's own editor drops the reference. The callback goes with
    // it, because GetEditor adds a new one with the next editor; otherwise they would pile up.
    if (event.sender->IsEqual(editor_.Get())) {
        editor_ = nullptr;
        vqt::RemoveCallbacksOn(this, VQTFrmLayout::GetCurrentLayout(), event.name);
    }
    // Done for whichever editor was closed, not just for this document's.
    if (VQTDrwSession* const session = VQTDrwSession::GetSession()) session->FlushTmpContainer();
}

void VQTDrwDocument::_OnEditLinks(const vqt::Event&)
{
    // GetEditor creates an editor here if there is none.
    VQTDfuHeadersAvailabilityMgr::StartIconMgr(GetEditor());
    VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf();
}

void VQTDrwDocument::_OnSaveLoad(const vqt::Event&)
{
    // Tests the member instead of calling GetEditor, so that loading or saving a document without
    // an editor does not create one.
    if (editor_ && VQTFrmLayout::GetCurrentLayout()) VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf();
}
