#include "VQTDrawingSheet.h"

#include "Traces.h"
#include "VQTDrwIsolateServices.h"
#include "WindowPageSetup.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/GeneratedDimensions.h"
#include "drafting/ModelToolboxes.h"
#include "drafting/ProcessManager.h"
#include "drafting/automation/Generative.h"
#include "frame/ApplicationFrame.h"
#include "frame/Journal.h"
#include "model/Document.h"
#include "print/PrintDevice.h"
#include "runtime/Messages.h"
#include "runtime/Settings.h"

VQT_DEFINE_CLASS(VQTDrawingSheet, DataExtension, VQTDrawingSheetAdapter, "Sheet");
VQT_REGISTER_TIE(OVRINDrawingSheet, VQTDrawingSheet);
VQT_REGISTER_TIE(VQTIGenTrac, VQTDrawingSheet);

namespace {

bool IsNeverUpdated(DrwViewType type)
{
    return type == DrwViewType::Untyped || type == DrwViewType::Sketched;
}

} // namespace

HRESULT VQTDrawingSheet::Update()
{
    const VQTISheet_var sheet = this;
    if (!sheet) {
        VQTSysLogAbend(">>> FATAL ERROR: cant retrieve itf VQTISheet on this sheet\n");
        return E_FAIL;
    }
    const std::optional<UpdateStatus> status = VQTDfuDSVToolbox::GetSheetUpdateStatus(sheet);
    if (!status) {
        VQTSysLogAbend(">>> FATAL ERROR: cant retrieve this sheet update status\n");
        return E_FAIL;
    }
    if (status != UpdateStatus::OutOfDate) return S_OK;

    bool anyLockedOutOfDate = false;
    const HRESULT combined = *UpdateViews(*sheet, [&](const VQTIView_var& view, HRESULT& result) {
        if (const OVRINGenerativeViewBehavior_var behaviour = view) {
            if (!VQTDfuDSVToolbox::GetLockStatus(view).value_or(false)) {
                result |= behaviour->Update();
            } else {
                anyLockedOutOfDate |= VQTDfuDSVToolbox::IsKeptOutOfDateByLock(view);
            }
        }
        UpdateConverter(view);
        return true;
    });
    if (RunDimensionStep() && anyLockedOutOfDate && VQTApplicationFrame::GetFrame()) {
        VQTDfuDSVToolbox::ShowLockPanel(LockedAction::Update);
    }
    return combined;
}

HRESULT VQTDrawingSheet::ForceUpdate()
{
    const VQTISheet_var sheet = this;
    VQT_REQUIRE_HANDLER(sheet);

    const std::optional<HRESULT> combined = UpdateViews(*sheet, [](const VQTIView_var& view, HRESULT& result) {
        if (const VQTIDrwLock_var lock = view; lock && lock->IsLocked()) return true;
        VQT_REQUIRE_HANDLER_OR(vqt::Answers<VQTISpecObject>(view), false);
        if (const OVRINGenerativeViewBehavior_var behaviour = view) result |= behaviour->ForceUpdate();
        UpdateConverter(view);
        return true;
    });
    if (!combined) return E_UNEXPECTED;
    RunDimensionStep();
    return *combined;
}

std::optional<HRESULT> VQTDrawingSheet::UpdateViews(const VQTISheet& sheet, const ViewStep& step)
{
    HRESULT result = S_OK;
    for (const VQTISpecObject_var& element : sheet.GetViewList()) {
        const VQTIView_var view = element;
        if (!view) {
            VQTSysLogAbend(">> ASSERTION FAILED in VQTDrawingSheet::Update, VQTISheet::GetViewList should be safe\n");
        } else if (!IsNeverUpdated(view->GetViewType()) && !step(view, result)) {
            return std::nullopt;
        }
        if (vqt::IsInterruption(result)) break;
    }
    return result;
}

bool VQTDrawingSheet::RunDimensionStep()
{
    if (SubmitGenDimTask() == S_FALSE) return false;
    if (vqt::ReadSetting("DraftingOptions", "GenDim", 0) != 0) {
        GeneratingDimensions();
    } else {
        PurgeGenDimStorages();
    }
    PurgePatternMappingTables();
    VQTDfuSpecsTreeToolbox::RedrawSpecsTreeFromObjectToLeaf();
    return true;
}

HRESULT VQTDrawingSheet::SubmitGenDimTask() const
{
    const VQTIProcessManager_var manager = VQTISheet_var(this);
    if (!manager) return S_OK;

    const VQTIAlias_var alias = this;
    const VQTIProcessManager::Progress task{
        .step = vqt::StepKey(this, vqt::kGenDimStep),
        .subject = alias ? alias->GetAlias() : "",
        .label = VQTMsgCatalog::BuildMessage("VQTProcessForViewUpdate", "GenDim", {}, "GenDim"),
    };
    kGenerationTaskTrace.TraPutLN("   Task Id : " + task.step + " Sheet name : " + task.subject + " " + task.label);
    return manager->StartStep(task);
}

HRESULT VQTDrawingSheet::GenerateDimensions()
{
    const HRESULT result = GeneratingDimensions();
    return FAILED(result) ? result : S_OK;
}

HRESULT VQTDrawingSheet::SetAsDetail()
{
    const VQTISheet_var sheet = this;
    VQT_REQUIRE_HANDLER(sheet);
    return sheet->SetAsDetail();
}

HRESULT VQTDrawingSheet::get_GenViewsPosMode(int& mode)
{
    const VQTIGenerativeSheet_var sheet = this;
    if (!sheet) return E_FAIL;
    mode = sheet->GetViewsPositionMode();
    return S_OK;
}

HRESULT VQTDrawingSheet::put_GenViewsPosMode(int mode)
{
    const VQTIGenerativeSheet_var sheet = this;
    if (!sheet) return E_FAIL;
    sheet->SetViewsPositionMode(mode);
    return S_OK;
}

HRESULT VQTDrawingSheet::Isolate()
{
    const VQTISheet_var sheet = this;
    return sheet ? ConcludeIsolation(VQTDrwIsolateServices::IsolateSheet(sheet), sheet) : E_FAIL;
}

HRESULT VQTDrawingSheet::Print(const std::optional<BSTR>& fileName)
{
    // What the user works in stands for this sheet when it is the sheet or lies on it, never for another sheet.
    const VQTFrmEditor* const editor = VQTFrmEditor::GetCurrentEditor();
    const VQTPathElement active = editor ? editor->GetUIActiveObject() : VQTPathElement();
    const VQTIPrintable_var printable = active.GetLeaf();
    const bool standsForThis = printable && active.FindElement<VQTISheet>() == VQTISheet_var(this);
    return PrintSheet(standsForThis ? printable.Identity() : GetImpl(), PrintParametersFor(this), fileName);
}

HRESULT VQTDrawingSheet::PrintSheet(IUnknown* object, const VQTPrintParameters_var& parameters,
                                    const std::optional<BSTR>& fileName)
{
    VQTPrinterDevice device =
        fileName ? VQTPrinterDevice(VQTPrinterManager::GetDefaultPrinter(), *fileName) : VQTPrinterDevice();
    if (!parameters) return E_FAIL;

    const VQTISpecObject_var feature = object;
    VQT_REQUIRE_HANDLER(feature);
    const VQTILinkableObject_var container = feature->GetFeatContainer();
    VQT_REQUIRE_HANDLER(container);
    if (const VQTDocument* const document = container->GetDocument()) device.SetDocumentName(document->DisplayName());

    const VQTIPrintableDrafting_var printable = object;
    if (!printable) return E_NOINTERFACE;
    const VQTPrintVisuParameters* const visu = parameters->GetVisuParameters();
    const bool printed = device.Print(printable->CreateSheetImage(!visu || visu->GetClipToSheet()), *parameters);
    printable->EndPrinting();
    return printed ? S_OK : E_FAIL;
}
