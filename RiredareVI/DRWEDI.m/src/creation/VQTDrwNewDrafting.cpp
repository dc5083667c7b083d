/*
 * Sets up the current sheet of a new drawing with the chosen standard, style and orientation and
 * opens its window, or discards the document. An answer in the panel goes through Leave: standing
 * alone, the panel concludes with ValidateNewDrawing or CancelNewDrawing and ends itself;
 * embedded, it only notifies its father, and the conclusion is left to a call from outside.
 * Validation changes the model first and opens the window after that. Both editors are held
 * weakly, because either may be closed while the panel is still there.
 */
#include "VQTDrwNewDrafting.h"

#include "JournalItem.h"
#include "LoadTimeSwitches.h"
#include "VQTDrwFrmEditor.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/StandardChooser.h"
#include "drafting/Standards.h"
#include "drafting/automation/Drawing.h"
#include "drafting/automation/Sheet.h"
#include "frame/ApplicationFrame.h"
#include "frame/Window.h"
#include "model/Document.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"

VQT_DEFINE_CLASS(VQTDrwNewDraftingPushOk, Implementation, VQTNotification);
VQT_DEFINE_CLASS(VQTDrwNewDraftingPushCancel, Implementation, VQTNotification);

namespace {

// The default argument is evaluated at the call, so the report names the caller's place and not
// this one. Some callers use it for the report alone and go on.
HRESULT Fail(std::string_view detail, std::source_location where = std::source_location::current())
{
    vqt::AssertionFailed(detail, where);
    return E_FAIL;
}

// The manager is an interface of the container that holds the drawing, so the way leads from the
// feature to its container. A container without that interface gives E_NOINTERFACE.
HRESULT GetStandardManager(const IUnknown* drawing, VQTIDftStandardManager_var& manager)
{
    if (!drawing) return Fail("Bad argument.");
    const VQTISpecObject_var feature = drawing;
    if (!feature) return Fail("Cant retrieve interface VQTISpecObject.");
    if (!feature->GetFeatContainer()) return Fail("Cant retrieve the container.");
    manager = feature->GetFeatContainer();
    return manager ? S_OK : E_NOINTERFACE;
}

// Imports only if the names differ: a drawing that holds ISO and is to use ISO is left as it is. A
// drawing whose standard has no name is a failure, not a reason to import.
HRESULT UseStandard(const IUnknown* drawing, const VQTUnicodeString& standard)
{
    VQTIDftStandardManager_var manager;
    if (FAILED(GetStandardManager(drawing, manager))) return Fail("Cant retrieve the standard manager.");
    const VQTUnicodeString held = manager->GetStandardName();
    if (held.empty()) return E_FAIL;
    return held == standard ? S_OK : manager->ImportStandard(standard);
}

// The orientation is set last, so that the user's choice stands, whatever the default format and
// the style brought with them.
HRESULT SetUpSheet(VQTIDftSheetFormat& sheet, const VQTUnicodeString& style, SheetOrientation orientation)
{
    const auto format = VQTDfsFormatManagementToolbox::GetDefaultFormatForSheet(&sheet);
    if (!format || FAILED(sheet.SetFormat(*format))) return E_FAIL;
    VQTDftStandardToolbox::ApplyStyle(&sheet, "Sheet", style);
    return sheet.SetOrientation(orientation);
}

void JournalPut(const char* interfaceName, IUnknown* object, const char* member, VQTICallTrac2::Value value)
{
    JournalItem{interfaceName, object, member, VQTICallTrac2::MemberKind::PropertyPut, std::move(value)}.Record();
}

} // namespace

VQTDrwNewDrafting::VQTDrwNewDrafting(VQTDialog* parent, const VQTString& name, VQTFrmEditor* editor, bool embedded)
    : VQTDbuBaseNewDrawing(parent, name, "DftNewDrawingEx", "DraftingOptions"), editor_(editor), embedded_(embedded)
{
    if (!editor) {
        Fail("No editor found.");
        return;
    }
    drawing_ = vqt::DrawingOf(editor->GetDocument());
    // A missing drawing is reported only for a document that offers the drafting services; for
    // others drawing_ just stays null, and the later steps refuse to work.
    if (!drawing_ && vqt::Answers<VQTIDftDocumentServices>(editor->GetDocument())) Fail("Cant retrieve the drawing.\n");
    // Remembered only if it is another editor, as a cancel closes the new drawing's own one.
    if (VQTFrmEditor::GetCurrentEditor() != editor) previousEditor_ = VQTFrmEditor::GetCurrentEditor();
}

// The weak reference can still lead to an editor that has been closed, so both conditions are
// tested at each use.
VQTFrmEditor* VQTDrwNewDrafting::Editor() const
{
    return editor_ && !editor_.Get()->IsClosed() ? editor_.Get() : nullptr;
}

void VQTDrwNewDrafting::BuildPanel()
{
    VQTDbuBaseNewDrawing::BuildPanel();
    // An embedded panel is not shown here; the dialog around it shows it on request.
    if (!embedded_) SetVisibility(vqt::Visibility::Shown);
}

HRESULT VQTDrwNewDrafting::GetEmbeddedStandard(VQTUnicodeString& standard)
{
    VQTIDftStandardManager_var manager;
    if (FAILED(GetStandardManager(drawing_, manager))) return Fail("Cant retrieve the standard manager.");
    const VQTUnicodeString held = manager->GetStandardName();
    if (held.empty()) return Fail("No embedded standard");
    // The switch puts ISO in place of the name held, so a drawing with ANSI reports ISO. A drawing
    // without a standard has already failed above, whatever the switch says.
    standard = kSwitches.embeddedStandardIsIso ? "ISO" : held;
    return S_OK;
}

void VQTDrwNewDrafting::OnPanelOk()
{
    Leave(GetPushOkNotification(), &VQTDrwNewDrafting::ValidateNewDrawing);
}

void VQTDrwNewDrafting::OnPanelCancel()
{
    Leave(GetPushCancelNotification(), &VQTDrwNewDrafting::CancelNewDrawing);
}

void VQTDrwNewDrafting::Leave(VQTNotification& notification, HRESULT (VQTDrwNewDrafting::*conclude)())
{
    // Hidden, it takes no second answer while it waits for its destruction.
    SetVisibility(vqt::Visibility::Hidden);
    // Embedded, the panel must live on: its father still reads the sheet data from it and may show
    // it again.
    if (embedded_) return SendNotification(GetFather(), notification);
    (this->*conclude)();
    RequestDelayedDestruction();
}

HRESULT VQTDrwNewDrafting::ValidateNewDrawing()
{
    if (!Editor() || !drawing_) return Fail("Bad data member.");
    // If the model cannot be set up, no window is opened.
    if (FAILED(ApplySheetParameters())) return Fail("Failed to initialize the model for the new drawing.");
    vqt::SetBusyCursor();
    return OpenWindow();
}

// Gathers all the values before it changes the drawing, so a missing choice leaves the drawing as
// it was. Once the sheet is set up, trouble with the journal or the settings is reported but does
// not turn the result into a failure.
HRESULT VQTDrwNewDrafting::ApplySheetParameters()
{
    if (!Editor() || !drawing_) return Fail("Bad internal state.");
    const auto standard = GetDrawingStandard();
    if (!standard) return Fail("Cant get the drawing standard.");
    const VQTIDftSheetFormat_var sheet = drawing_->GetCurrentSheet();
    if (!sheet) return Fail("Cant get the current sheet.\n");
    const auto style = GetChooser()->GetSheetStyle();
    if (!style) return Fail("Cant get the sheet style.");
    const auto orientation = GetSheetOrientation();
    if (!orientation) return Fail("Cant get the sheet orientation.");
    const VQTISpecObject_var feature = drawing_;
    VQT_REQUIRE_HANDLER(feature && feature->GetFeatContainer());

    // The first change to the drawing; from here on a failure can leave it partly set up.
    if (FAILED(UseStandard(drawing_, *standard))) return Fail("Cant import the standard.");
    if (FAILED(SetUpSheet(*sheet, *style, *orientation))) return Fail("Cant set the sheet parameters.");

    if (VQTIExecLogEnv::IsLogActive() && FAILED(JournalSheetParameters())) {
        Fail("Failed to generate a journal for the drawing creation");
    }
    // When embedded, the dialog around the panel saves the preferences in its own OK.
    if (!embedded_ && FAILED(SavePreferences())) Fail("Fail to write the settings");
    // The setup is not a step for the user to undo, so the new drawing starts with an empty log.
    VQTDftEditorToolbox::EmptyUndoLog(Editor());
    return S_OK;
}

// Notes the setup as four property assignments, one on the document and three on its sheet. All
// values and both objects are fetched before the first entry, so the journal never gets only some
// of them for want of a value.
HRESULT VQTDrwNewDrafting::JournalSheetParameters()
{
    if (!GetChooser() || !Editor() || !drawing_) return Fail("Bad internal state.");
    if (!VQTIExecLogEnv::IsLogActive()) return Fail("Illegal call");

    const auto standardName = GetDrawingStandard();
    const auto standard = VQTDftFormatToolbox::GetStdFromStdName(standardName.value_or(""));
    // A named standard without a counterpart in the automation interface cannot be noted. S_FALSE
    // is no failure for the caller, so nothing is reported; a missing name goes on to the failure
    // below.
    if (standardName && !standard) return S_FALSE;
    const auto formatName = GetChooser()->GetFormatNameForCurrentSheetStyle();
    const auto orientation = GetSheetOrientation();
    const auto scale = GetChooser()->GetScaleForCurrentSheetStyle();
    if (!standard || !formatName || !orientation || !scale) return Fail("Unable to retrieve required infos");

    const OVRINDrawingDocument_var document = Editor()->GetDocument();
    if (!document) return Fail("Cant retrieve OVRINDrawingDocument.or OVRINDrawingSheet");
    const OVRINDrawingSheet_var sheet = drawing_->GetCurrentSheet();
    if (!sheet) return Fail("Cant retrieve OVRINDrawingSheet");

    const VqtPaperSize paperSize = VQTDftFormatToolbox::GetPaperSizeFromFormatName(*formatName);
    JournalPut("OVRINDrawingDocument", document, "put_Standard", static_cast<int>(*standard));
    JournalPut("OVRINDrawingSheet", sheet, "put_PaperSize", static_cast<int>(paperSize));
    JournalPut("OVRINDrawingSheet", sheet, "put_Scale", *scale);
    // Landscape is noted as 1, portrait as 0.
    JournalPut("OVRINDrawingSheet", sheet, "put_Orientation", orientation == SheetOrientation::Landscape ? 1 : 0);
    return S_OK;
}

HRESULT VQTDrwNewDrafting::OpenWindow()
{
    // Only a VQTDrwFrmEditor can make the drafting window; another kind of editor ends here
    // without a report.
    auto* const editor = vqt::As<VQTDrwFrmEditor>(Editor());
    if (!editor) return E_FAIL;
    VQTFrmWindow* window = nullptr;
    if (FAILED(editor->InstanciateDraftingWindow(drawing_, window)))
        return Fail("Cant instanciate new drafting window.");
    const VQTDocument* const document = editor->GetDocument();
    if (!document) return Fail("Cant retrieve the document.");

    const VQTUnicodeString title = WindowTitleOf(*document);
    if (title == document->DisplayName()) Fail("Bad document name.");
    window->SetBaseName(title);

    VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!layout) return E_FAIL;
    layout->SetCurrentWindow(window);
    return S_OK;
}

HRESULT VQTDrwNewDrafting::CancelNewDrawing()
{
    VQTFrmEditor* const editor = Editor();
    if (!editor) return Fail("Bad data member.");
    if (VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame()) {
        frame->SetMessage(VQTMsgCatalog::BuildMessage("VQTPrdManualInput", "CancelMsg"));
    }

    // Fetched while the editor is still open, since the document is reached through it. The editor
    // is closed before its document is removed.
    const LifeCycleObject_var document = editor->GetDocument();
    VQTDftEditorToolbox::EmptyUndoLog(editor);
    editor->Deactivate();
    editor->Close();

    if (document) {
        document->Remove();
    } else {
        Fail("Cant remove the document.");
    }
    // The earlier editor may have been closed while the dialog was open, and then there is none to
    // go back to.
    if (previousEditor_ && !previousEditor_.Get()->IsClosed()) previousEditor_.Get()->Activate();
    // Tells only whether there was a document to remove.
    return document ? S_OK : E_FAIL;
}
