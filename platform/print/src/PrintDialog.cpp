#include "print/PrintDialog.h"

#include "dialog/Notify.h"
#include "model/SpecObject.h"
#include "print/PrintDevice.h"
#include "visualisation/Viewer.h"

VQTPrintDialog::VQTPrintDialog(VQTDialog* parent, VQTString name, VQTDlgStyle style)
    : VQTDlgDialog(parent, std::move(name), style | OkButton | CancelButton)
{
    On(this, GetDiaOKNotification(), [this] { Print(); });
    On(this, GetDiaCANCELNotification(), [this] { Send(GetWindCloseNotification()); });
}

int VQTPrintDialog::GetNInstance()
{
    return static_cast<int>(std::ranges::count_if(vqt::ListCommands(), [](const VQTCommand* command) {
        return dynamic_cast<const VQTPrintDialog*>(command) && !command->IsDestructionRequested();
    }));
}

void VQTPrintDialog::AttachViewer(VQTViewer* viewer)
{
    viewer_ = viewer;
}

void VQTPrintDialog::Print()
{
    const std::optional<VQTPrinter> printer = VQTPrinterManager::GetDefaultPrinter();
    const VQTBaseUnknown_var printable = GetChosenPrintable();
    VQTPrintParameters parameters = VQTPrinterManager::GetDefaultParameters();
    parameters.SetMapToPaper(VQTPrintParameters::MapToPaper::FitToPage);
    if (colourModeSource_) parameters.SetColourMode(colourModeSource_(printable));
    if (printer) parameters.SetCurrentForm(printer->GetDefaultForm());

    if (printer && printable && VQTPrinterDevice(printer).Print(printable, parameters)) {
        Send(GetWindCloseNotification());
        return;
    }
    auto* const box = Add<VQTDlgNotify>("NotPrinted", VQTDlgNotify::Error | VQTDlgNotify::Ok);
    box->DisplayBlocked(GetResourceValueFromKey(printer ? "NotPrinted" : "NoPrinter"), GetTitle());
    box->RequestDelayedDestruction();
}

VQTPrintDraftingDialog::VQTPrintDraftingDialog(VQTDialog* parent, VQTString name, VQTListValVQTBaseUnknown_var sheets,
                                               int initialSheet, const IUnknown* window, bool windowShowsGraph)
    : VQTPrintDialog(parent, std::move(name), 0), choice_(Add<VQTDlgCombo>("comboPrintable", VQTDlgCombo::DropDown))
{
    for (const VQTBaseUnknown_var& sheet : sheets) {
        const VQTIAlias_var alias = sheet;
        choice_->AppendLine(alias ? alias->GetAlias() : GetResourceValueFromKey("ActiveObject"));
        printables_.emplace_back(sheet.Identity());
    }
    if (window) {
        choice_->AppendLine(GetResourceValueFromKey("CurrentWindow"));
        printables_.emplace_back(window->GetImpl());
    }
    choice_->SetSelect(window && windowShowsGraph ? sheets.Size() : initialSheet - 1);
}

VQTBaseUnknown_var VQTPrintDraftingDialog::GetChosenPrintable() const
{
    const int chosen = choice_->GetSelect();
    return chosen == vqt::kNoSelection ? nullptr : printables_.at(static_cast<std::size_t>(chosen)).Get();
}
