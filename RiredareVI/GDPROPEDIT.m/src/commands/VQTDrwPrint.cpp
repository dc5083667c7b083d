#include "Registration.h"
#include "WindowPageSetup.h"
#include "drafting/EditorToolboxes.h"
#include "drafting/Sheet.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandSelector.h"
#include "frame/Dialogs.h"
#include "frame/Window.h"
#include "print/PrintDevice.h"
#include "print/PrintDialog.h"
#include "runtime/Environment.h"
#include "runtime/Messages.h"
#include "visualisation/Viewer.h"

namespace {

struct Printables {
    VQTListValVQTBaseUnknown_var list;
    int initial = 1;
};

Printables CollectPrintables()
{
    if (const auto active = VQTDftEditorToolbox::GetUIActiveObject<VQTIPrintable>()) return {{active}};

    Printables printables;
    const auto drawing = VQTDftEditorToolbox::GetActiveWorkingForm();
    if (!drawing) return printables;
    for (const VQTISheet_var& sheet : VQTDfuWindowToolbox::GetSheetsAsDisplayed(drawing)) {
        if (!vqt::Answers<VQTIPrintableDrafting>(sheet)) continue;
        printables.list.Append(sheet);
        if (sheet->IsCurrent()) printables.initial = printables.list.Size();
    }
    return printables;
}

VQTBaseUnknown_var FindCurrentPrintable()
{
    if (const auto active = VQTDftEditorToolbox::GetUIActiveObject<VQTIPrintable>()) return active;
    const auto drawing = VQTDftEditorToolbox::GetActiveWorkingForm();
    return VQTIPrintableDrafting_var(drawing ? drawing->GetCurrentSheet() : nullptr);
}

/// A print keeps the colours of the page setup of what it prints, and fits the drawing to the printer in its own way.
VQTPrintParameters::ColourMode ColourModeOf(const IUnknown* printable)
{
    const VQTPrintParameters_var pageSetup = PrintParametersFor(printable);
    return (pageSetup ? *pageSetup : VQTPrinterManager::GetDefaultParameters()).GetColourMode();
}

VQTPrintParameters TrueSizeParameters(const VQTPrinter& printer, const IUnknown* printable)
{
    VQTPrintParameters parameters = VQTPrinterManager::GetDefaultParameters();
    parameters.SetColourMode(ColourModeOf(printable));
    parameters.SetCurrentForm(printer.GetDefaultForm());
    parameters.SetRotation(VQTPrintParameters::Rotation::None);
    parameters.SetMapToPaper(VQTPrintParameters::MapToPaper::TrueSize);
    parameters.SetScale(1.0F);
    parameters.SetPosition({0, 0});
    parameters.SetMargins({0, 0, 0, 0});
    if (VQTPrintVisuParameters* const visu = parameters.GetVisuParameters()) visu->SetClipToSheet(true);
    return parameters;
}

VQTUnicodeString PrintedMessage(const VQTPrinter& printer)
{
    constexpr const char* kCatalogue = "DrwPrintCommand";
    if (VQTMsgCatalog::FindMessage(kCatalogue, "Printed").value_or("").empty()) {
        return "Printed to " + printer.GetDescription();
    }
    return VQTMsgCatalog::BuildMessage(kCatalogue, "Printed", {printer.GetDescription()});
}

void PrintAtOnce()
{
    if (VQTPrinterManager::GetPrinterCount() == 0) {
        vqt::ShowNotifyBox({.name = "NoPrinters",
                            .style = VQTDlgNotify::Information | VQTDlgNotify::AutoResize | VQTDlgNotify::Modal,
                            .title = "Print",
                            .text = "No printer is defined"});
        return;
    }
    const VQTBaseUnknown_var printable = FindCurrentPrintable();
    if (!printable) return;

    vqt::SetBusyCursor();
    const VQTPrinter printer = VQTPrinterManager::GetDefaultPrinter().value();
    if (!VQTPrinterDevice(printer).Print(printable, TrueSizeParameters(printer, printable))) return;
    if (VQTApplicationFrame* const frame = VQTApplicationFrame::GetFrame()) frame->SetMessage(PrintedMessage(printer));
}

} // namespace

/// Prints the drawing, or what is active in place within it. It stays active for as long as its dialog is open.
class VQTDrwPrint final : public VQTCommand {
public:
    VQTDrwPrint() : VQTCommand("VQTDrwPrint", VQTCommandMode::Exclusive) {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        if (VQTPrintDialog::GetNInstance() != 0) return Resume();

        static const bool withoutDialog = vqt::IsSwitchSet("PRINT_DIALOG_NO_SHOW");
        if (withoutDialog) {
            PrintAtOnce();
            return Cancel(nullptr, nullptr);
        }
        OpenDialog();
        return VQTStatusChangeRC::Completed;
    }

    VQTStatusChangeRC Desactivate(VQTCommand*, VQTNotification*) override
    {
        if (dialog_) dialog_.Get()->SetVisibility(vqt::Visibility::Hidden);
        return VQTStatusChangeRC::Completed;
    }

    VQTStatusChangeRC Cancel(VQTCommand*, VQTNotification*) override
    {
        if (VQTPrintDialog* const dialog = dialog_.Get()) {
            dialog->DetachViewer();
            dialog->RequestDelayedDestruction();
        }
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }

private:
    /// There is only ever one dialog, and it outlasts no interruption but that by the contextual help.
    VQTStatusChangeRC Resume()
    {
        const VQTCommand* const stopped = VQTSysGetLastStoppedCommand();
        if (!dialog_ || !stopped || stopped->GetName() != "ContextualHelpCmd") return Cancel(nullptr, nullptr);
        dialog_.Get()->SetVisibility(vqt::Visibility::Shown);
        return VQTStatusChangeRC::Completed;
    }

    void OpenDialog()
    {
        const VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
        VQTFrmWindow* const window = layout ? layout->GetCurrentWindow() : nullptr;
        VQTViewer* const viewer = window ? window->GetViewer() : nullptr;
        const bool showsGraph = viewer && viewer->GetImpl()->IsAKindOf("VQTGraphViewer");

        const Printables printables = CollectPrintables();
        auto* const dialog = new VQTPrintDraftingDialog(vqt::GetMainWindow(), "Print", printables.list,
                                                        printables.initial, VQTIPrintable_var(window), showsGraph);
        dialog_ = dialog;
        dialog->AttachViewer(viewer);
        dialog->SetColourModeSource(ColourModeOf);
        dialog->On(dialog, VQTPrintDialog::GetWindCloseNotification(), [self = vqt::Weak(this)] {
            if (self) self.Get()->Cancel(nullptr, nullptr);
        });
        dialog->SetVisibility(vqt::Visibility::Shown);
    }

    vqt::Weak<VQTPrintDialog> dialog_;
};

VQT_REGISTER_FACTORY(VQTDrwPrint);
