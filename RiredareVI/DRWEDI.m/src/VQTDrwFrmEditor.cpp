#include "VQTDrwFrmEditor.h"

#include "creation/VQTDrwNewDrafting.h"
#include "drafting/DrawingContainer.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/Sheet.h"
#include "frame/ApplicationFrame.h"
#include "frame/Journal.h"
#include "frame/UndoEngine.h"
#include "menus/VQTDrwContextualMenu.h"
#include "model/Document.h"
#include "runtime/Log.h"
#include "sketcher/SketcherSettings.h"

VQT_DEFINE_CLASS(VQTDrwFrmEditor, Implementation, VQTDfuFrmEditor);

namespace {

using vqt::Assertion;

constexpr const char* kUndoEvents[] = {VQTAfterUndoNotif::ClassName(), VQTAfterRedoNotif::ClassName()};

void InstallSketcherSettings()
{
    VQTSketcherSettings::SetSketcherSettings(VQTDrwSketcherSettings::GetSketcherSettings());
}

void StartDraftingSession(VQTDocument& document)
{
    VQTDrwSession* const session = VQTDrwSession::GetSession();
    if (!session) return;
    session->Init(&document);
    if (const VQTIAnnotationStandard_var standard = session->GetMk1ElementsContainer()) standard->MapFonts();
}

void ActivateView(const VQTIView* view)
{
    VQTDfsViewActivationToolbox::SetActivationState(view, ActivationMode::Exclusive, ActivationState::Active);
}

void ActivateViewOfCurrentSheet(VQTISheet& sheet)
{
    if (const VQTIView_var current = sheet.GetCurrentView()) return ActivateView(current);
    for (VQTIView* view : vqt::Select<VQTIView>(sheet.GetViewList())) {
        if (view->GetViewType() == DrwViewType::Main) sheet.SetCurrentView(view);
    }
}

void ActivateViewOfFirstSheet(VQTISheet& sheet)
{
    const bool onlyMainAndBackground = sheet.GetViewList().Size() == 2;
    if (onlyMainAndBackground) {
        if (const VQTIView_var main = sheet.GetMainView()) sheet.SetCurrentView(main);
    } else if (const VQTIView_var current = sheet.GetCurrentView()) {
        ActivateView(current);
    }
}

void ActivateViewOf(const VQTIDrawing& drawing)
{
    if (const VQTISheet_var current = drawing.GetCurrentSheet()) return ActivateViewOfCurrentSheet(*current);
    const auto sheets = vqt::Select<VQTISheet>(drawing.GetSheetList());
    if (!sheets.IsEmpty()) ActivateViewOfFirstSheet(*sheets[1]);
}

HRESULT UpdateWindowBackground(VQTIDrawing& drawing)
{
    const VQTISheet_var sheet = drawing.GetCurrentSheet();
    VQT_REQUIRE_HANDLER(sheet);
    if (!VQTFrmLayout::GetCurrentLayout()) return vqt::AssertionFailed(Assertion::OnPointer);
    const VQTFrmWindow* const window = VQTDfuWindowToolbox::GetWindowFromLinkable(&drawing);
    if (!window) return vqt::AssertionFailed(Assertion::BoolIsFalse);
    auto* const draftingWindow = vqt::As<VQTGraphAndDrwWindow>(window);
    if (!draftingWindow) return vqt::AssertionFailed(Assertion::OnPointer);
    draftingWindow->UpdateWindowBackgroundColor(*sheet);
    return S_OK;
}

void LaunchUpdateAfterUndoRedo(VQTIDrawing* drawing, VQTFrmEditor* editor)
{
    if (FAILED(VQTDftEditorToolbox::LaunchUpdateWorkshopCmd(drawing, editor))) {
        vqt::AssertionFailed(Assertion::BoolIsFalse, "Internal error");
    }
}

} // namespace

VQTDrwFrmEditor::VQTDrwFrmEditor(VQTDocument* document) : VQTDfuFrmEditor(document) {}

void VQTDrwFrmEditor::Init()
{
    InstallSketcherSettings();
    VQTDfuFrmEditor::Init();
}

void VQTDrwFrmEditor::Activate()
{
    VQTDfuFrmEditor::Activate();
    VQTDocument* const document = GetDocument();
    if (!document || document->IsNull()) return;

    InstallSketcherSettings();
    StartDraftingSession(*document);
    if (const VQTIDrawing_var drawing = vqt::DrawingOf(document)) ActivateViewOf(*drawing);
    if (const VQTICallTrac2_var item = VQTIExecLogEnv::QueryActiveLog2()) VQTIExecLogEnv::InsertLogItem(item);
}

void VQTDrwFrmEditor::Deactivate()
{
    VQTDfuFrmEditor::Deactivate();
    VQTSketcherSettings::SetSketcherSettings(nullptr);
}

VQTCmdContainer* VQTDrwFrmEditor::GetContextualMenu()
{
    const VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame();
    if (frame && frame->GetApplicationName() == "DMU") return nullptr;

    VQTCmdContainer* const menu = VQTFrmEditor::GetContextualMenu();
    BuildDrawingContextualMenu(menu, MenuScope::Full);
    return menu;
}

VQTFrmWindow* VQTDrwFrmEditor::CreatePanel(const VQTString& name)
{
    if (!VQTApplicationFrame::GetFrame()) return nullptr;

    auto* const panel = new VQTDrwNewDrafting(vqt::GetMainWindow(), name, this, false);
    if (SUCCEEDED(panel->InitializePanel())) {
        panel->SetVisibility(vqt::Visibility::Shown);
    } else {
        VQTSysLogAbend("FATAL ERROR can't initialize panel\n");
        panel->RequestDelayedDestruction();
    }
    return nullptr;
}

HRESULT VQTDrwFrmEditor::InstanciateDraftingWindow(VQTBaseUnknown* drawing, VQTFrmWindow*& window)
{
    const VQTISpecObject_var feature = drawing;
    VQT_REQUIRE_HANDLER(feature);
    window = new VQTGraphAndDrwWindow(this, feature, "Default");

    // However many windows the editor has, it hears of each event once.
    const auto subscribe = [this](const IUnknown* publisher, std::string_view event, auto callback) {
        vqt::RemoveCallbacksOn(this, publisher, event);
        vqt::AddCallback(this, publisher, event, callback);
    };
    const VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    if (!layout) return vqt::AssertionFailed(Assertion::OnPointer);
    subscribe(layout, VQTFrmWindow::WINDOW_DELETED(), &VQTDrwFrmEditor::OnWindowClosed);

    if (!GetNoEngine()) return vqt::AssertionFailed(Assertion::OnPointer);
    for (const char* event : kUndoEvents) subscribe(GetNoEngine(), event, &VQTDrwFrmEditor::OnAfterUndoRedo);
    return S_OK;
}

VQTFrmWindow* VQTDrwFrmEditor::CreateDefaultWindowforMacro(const VQTUnicodeString&)
{
    const VQTIDrawing_var drawing = vqt::DrawingOf(GetDocument());
    if (!drawing) return nullptr;

    VQTFrmWindow* window = nullptr;
    if (FAILED(InstanciateDraftingWindow(drawing->GetImpl(), window))) {
        vqt::AssertionFailed(Assertion::BoolIsFalse, "Internal error");
    }
    if (window) {
        window->SetBaseName(WindowTitleOf(*GetDocument()));
        if (VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout()) layout->SetCurrentWindow(window);
    }
    SetCurrentEditor(this);
    return window;
}

void VQTDrwFrmEditor::OnWindowClosed(const vqt::Event& event)
{
    const auto* const window = vqt::As<VQTFrmWindow>(event.sender);
    if (!event.sender || (window && !window->GetEditor())) {
        vqt::AssertionFailed(Assertion::OnPointer);
        return;
    }
    if (!window || window->GetEditor() != this || GetWindowCount() > 0) return;
    if (!GetNoEngine()) {
        vqt::AssertionFailed(Assertion::OnPointer);
        return;
    }
    for (const char* undoEvent : kUndoEvents) vqt::RemoveCallbacksOn(this, GetNoEngine(), undoEvent);
}

void VQTDrwFrmEditor::OnAfterUndoRedo(const vqt::Event&)
{
    const VQTIDrawing_var drawing = GetEditedDrawing();
    VQT_REQUIRE_HANDLER_OR(drawing);
    UpdateWindowBackground(*drawing);
    LaunchUpdateAfterUndoRedo(drawing, this);
}

VQTUnicodeString WindowTitleOf(const VQTDocument& document)
{
    constexpr std::size_t extensionLength = std::string_view(".VQTDrawing").size();
    const VQTUnicodeString& name = document.DisplayName();
    const std::size_t length = vqt::CountCharacters(name);
    return length > extensionLength ? VQTUnicodeString(vqt::FirstCharacters(name, length - extensionLength)) : name;
}
