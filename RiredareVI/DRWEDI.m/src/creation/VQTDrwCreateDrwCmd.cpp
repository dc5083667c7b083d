/*
 * Runs the exclusive command that creates a drawing document, asks for its first views and has
 * them made. Activate creates the document and opens the dialog. With a reference the dialog waits
 * for an answer; without one it is hidden at once and the drawing is accepted empty. OK and cancel
 * share decided_, which lets only the first answer through, and both finish in End. The path
 * decides which configurations the dialog offers, and whether the views come from the view wizard
 * or from an extraction command.
 */
#include "VQTDrwCreateDrwCmd.h"

#include "JournalItem.h"
#include "VQTDrwCreateDrawing.h"
#include "automation/Application.h"
#include "drafting/NewDrawing.h"
#include "drafting/automation/Drawing.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "frame/Editor.h"
#include "model/DocumentLife.h"
#include "model/Persistency.h"
#include "model/Session.h"
#include "runtime/Log.h"

VQT_REGISTER_FACTORY(VQTDrwCreateDrwCmd, nullptr, nullptr, false);

namespace {

constexpr const char* kDocumentType = "VQTDrawing";

// Does nothing if the session has no life events or no callback manager.
template <class Notification>
void Announce(std::string_view event, VQTDocument* document)
{
    VQTSession* const session = VQTSession::GetPtrSession();
    const VQTIDocLifeEvents_var events = session;
    if (!events || !events->GetCallbackManager()) return;

    Notification notification;
    notification.FeedDocument(document);
    vqt::RaiseEvent(events->GetCallbackManager(), event, &notification, session);
}

VQTDocument_var CreateDocument()
{
    // The new name takes the count of open drawings plus one: with two open, it is
    // Drawing3.VQTDrawing.
    const auto drawings = std::ranges::count_if(VQTSession::GetPtrSession()->ListDocuments(),
                                                [](const VQTDocument* open) { return open->IsAKindOf(kDocumentType); });
    const VQTDocument_var document =
        VQTDocument::Create(kDocumentType, "Drawing" + std::to_string(drawings + 1) + ".VQTDrawing");
    if (!document) return nullptr;

    // Listeners hear of BeforeDocInit ahead of Init and of the other two events after it. A
    // document without VQTInit still raises all three.
    Announce<VQTBeforeDocInitNotification>(VQTIDocLifeEvents::BeforeDocInit(), document);
    if (const VQTInit_var init = document) init->Init(true);
    Announce<VQTInitializeDocumentNotification>(VQTIDocLifeEvents::InitializeDocument(), document);
    Announce<VQTAfterDocInitNotification>(VQTIDocLifeEvents::AfterDocInit(), document);
    return document;
}

void JournalCreationOf(VQTDocument& document)
{
    // The application is fetched only while the journal is active; otherwise the null pointer ends
    // the function below.
    const OVRINApplication_var application = VQTIExecLogEnv::IsLogActive() ? vqt::TheApplication() : nullptr;
    OVRINDocuments_var documents;
    if (!application || FAILED(application->get_Documents(documents)) || !documents) return;

    const OVRINDrawingDocument_var result = &document;
    JournalItem{
        "OVRINDocuments", documents, "Add", VQTICallTrac2::MemberKind::Method, VQTUnicodeString("Drawing"), result}
        .Record();
}

// A null path, or one without a drawing in it, gives false. The meta objects are compared for
// identity, so a type derived from LayoutPLQ does not count.
bool LeadsInto2DLayout(const VQTPathElement* path)
{
    const VQTIDrawing_var drawing = path ? path->FindElement<VQTIDrawing>() : nullptr;
    return drawing && drawing.Identity()->GetMetaObject() == fct_FindMetaObject("LayoutPLQ");
}

/// The command has to take what it needs from its argument at once.
void StartExtraction(VQTPathElement* layoutPath, VQTIDrawing* drawing)
{
    // A local list whose address goes to the header, so it is gone as soon as this function
    // returns.
    VQTListValVQTBaseUnknown_var sourceAndTarget{layoutPath, drawing};
    auto* const header = new VQTCommandHeader("VQTPLQDrawingExtractionHdr", "VQTPLQExtraction",
                                              "VQTPLQDrawingExtractionCmd", &sourceAndTarget);
    header->StartCommand();
    header->Release();
}

} // namespace

// Takes a copy of the path, so the caller's own need not outlive the call.
VQTDrwCreateDrwCmd::VQTDrwCreateDrwCmd(VQTILinkableObject_var reference, const VQTPathElement* path, bool editFrame)
    : VQTCommand("VQTDrwCreateDrwCmd", VQTCommandMode::Exclusive), reference_(std::move(reference)),
      path_(path ? vqt::Make<VQTPathElement>(*path) : nullptr), editFrame_(editFrame)
{}

VQTStatusChangeRC VQTDrwCreateDrwCmd::Activate(VQTCommand*, VQTNotification*)
{
    // An activation after a deactivation is a return to the running command. It clears the mark
    // set by Desactivate and must not create a second document.
    if (std::exchange(deactivated_, false)) return VQTStatusChangeRC::Completed;

    if (const VQTDocument_var document = CreateDocument()) {
        const VQTIEditor_var source = document;
        if (VQTFrmEditor* const editor = source ? source->GetEditor() : nullptr) {
            editor->Init();
            // Has to be set before the dialog opens: without a reference, OpenDialog runs straight
            // on to CreateViews, which gets the drawing from services_.
            services_ = document;
            OpenDialog(*editor);
        }
        JournalCreationOf(*document);
    }
    if (!services_) VQTSysLogAbend(">>> VQTDrwCreateDrwCmd::Activate - FATAL ERROR : no document found.\n");
    deactivated_ = false;
    return VQTStatusChangeRC::Completed;
}

void VQTDrwCreateDrwCmd::OpenDialog(VQTFrmEditor& editor)
{
    if (!VQTApplicationFrame::GetFrame()) {
        return VQTSysLogAbend(">>> VQTDrwCreateDrwCmd::Activate - FATAL ERROR : no frame available.\n");
    }
    // A path into a 2D layout restricts the configurations on offer.
    auto* const dialog =
        new VQTDrwCreateDrawing(vqt::GetMainWindow(), "createDrawing", &editor, !LeadsInto2DLayout(path_));
    dialog_ = dialog;
    // The dialog sends its OK on to its father, so this has to be set before the user can answer.
    dialog->SetFather(this);
    dialog->BuildCreateDrawingDialog();

    if (reference_) {
        // Closing the window in either way counts as a cancel.
        for (const std::string_view dismissal : {dialog->GetMDICloseNotification(), dialog->GetWindCloseNotification(),
                                                 dialog->GetDiaCANCELNotification()}) {
            AddAnalyseNotificationCB(dialog, dismissal,
                                     std::bind_front(&VQTDrwCreateDrwCmd::PushCancelNotification, this));
        }
        AddAnalyseNotificationCB(dialog, dialog->GetDiaOKNotification(),
                                 std::bind_front(&VQTDrwCreateDrwCmd::PushOkNotification, this));
    }
    dialog->Initialize();
    if (reference_) return;

    dialog->SetVisibility(vqt::Visibility::Hidden);
    // The null sender marks an automatic OK: PushOkNotification then takes the empty configuration
    // and does not store it as the user's choice.
    PushOkNotification(nullptr, nullptr);
}

void VQTDrwCreateDrwCmd::PushOkNotification(VQTCommand* sender, VQTNotification*)
{
    if (decided_) return;
    VQTDrwCreateDrawing* const dialog = dialog_.Get();
    if (!dialog || !dialog->GetSubPanel()) {
        return VQTSysLogAbend(">>> VQTDrwCreateDrwCmd::PushOkNotification - FATAL ERROR.\n");
    }
    // Set before the work starts, so that a second OK, or a cancel that comes meanwhile, has no
    // effect.
    decided_ = true;

    const ViewConfiguration configuration = sender ? dialog->GetConfiguration() : ViewConfiguration::Empty;
    if (sender) StoreViewConfiguration(configuration);
    // The sheet gets its standard, style and window before views are put on it.
    dialog->GetSubPanel()->ValidateNewDrawing();
    CreateViews(FactsOf(configuration).wizardName);

    VQTCommandHeader* const editFrame = editFrame_ ? VQTCommandHeader::GetHeaderFromList("VQTDrwEditFrame") : nullptr;
    if (editFrame) editFrame->StartCommand();
    End();
}

void VQTDrwCreateDrwCmd::CreateViews(std::string_view configurationName)
{
    const VQTIDrawing_var drawing = services_ ? services_->GetDrawing() : nullptr;
    if (!drawing) return VQTSysLogAbend("Failed to get the drawing\n");
    // The Empty configuration has an empty wizard name, so the drawing stays without views.
    if (configurationName.empty()) return;

    // For a 2D layout the name only says that views are wanted; the extraction command is not told
    // which configuration was chosen.
    if (LeadsInto2DLayout(path_)) return StartExtraction(path_, drawing);
    if (const VQTIViewWizard_var wizard = drawing->GetCurrentSheet()) {
        wizard->CreateViews(reference_, path_, configurationName);
    }
}

void VQTDrwCreateDrwCmd::PushCancelNotification(VQTCommand*, VQTNotification*)
{
    // S_FALSE is not a failure for FAILED, so a cancel after the answer has been given passes
    // without a report.
    if (FAILED(CommandDestruction())) VQTSysLogAbend("Failed to destruct the command\n");
}

VQTStatusChangeRC VQTDrwCreateDrwCmd::Cancel(VQTCommand* from, VQTNotification* notification)
{
    PushCancelNotification(from, notification);
    return VQTCommand::Cancel(from, notification);
}

VQTStatusChangeRC VQTDrwCreateDrwCmd::Desactivate(VQTCommand* from, VQTNotification* notification)
{
    deactivated_ = true;
    return VQTCommand::Desactivate(from, notification);
}

// Discards the new drawing. Gives S_FALSE if an answer was already given, and E_FAIL if the dialog
// or its panel is gone; in that case decided_ stays false and nothing is ended.
HRESULT VQTDrwCreateDrwCmd::CommandDestruction()
{
    if (decided_) return S_FALSE;
    if (!dialog_ || !dialog_.Get()->GetSubPanel()) {
        VQTSysLogAbend(">>> VQTDrwCreateDrwCmd::CommandDestruction - FATAL ERROR, no dialog.\n");
        return E_FAIL;
    }
    decided_ = true;
    dialog_.Get()->GetSubPanel()->CancelNewDrawing();
    End();
    return S_OK;
}

// Relies on its callers to have checked the dialog and its panel. The destruction is delayed
// because this can run inside a callback of the dialog that it ends.
void VQTDrwCreateDrwCmd::End()
{
    dialog_.Get()->GetSubPanel()->RequestDelayedDestruction();
    dialog_.Get()->RequestDelayedDestruction();
    RequestDelayedDestruction();
}
