/*
 * Collects the generation errors of the selected views and shows them in a dialog, with a list
 * above and the full text of one row below. The command gathers the errors, hands them to
 * `ShowViewErrors` and ends, while the dialog stays under the main window until it is closed. Both
 * public functions lead to `Open`, which fills the list and then selects its first row, and that
 * selection fills the text.
 */
#include "VQTDrwViewError.h"
#include "dialog/Containers.h"
#include "dialog/Editors.h"
#include "dialog/Lists.h"
#include "dialog/Windows.h"
#include "frame/ApplicationFrame.h"
#include "frame/Selection.h"
#include "runtime/Messages.h"

namespace {

// Names the dialog, its resource file and the message catalogue of its titles, so a change here
// touches all three.
constexpr const char* kReportName = "VQTDrwViewErrorDlg";

/// Lists views in error, and shows the selected one in full.
class VQTDrwViewErrorDlg final : public VQTDlgDialog {
    VQT_RESOURCE_FILE(kReportName, VQTDlgDialog);

    /// Does nothing without a main window.
    static void Open(VQTUnicodeString title, const VQTListPtrVQTDrwViewError& errors)
    {
        VQTDialog* const mainWindow = vqt::GetMainWindow();
        if (!mainWindow) return;

        // No pointer is kept here: the close handlers set in the constructor end the dialog's
        // life.
        auto* const report = new VQTDrwViewErrorDlg(mainWindow);
        report->SetTitle(std::move(title));
        for (const VQTDrwViewError_var& error : errors) {
            if (error) report->list_->AppendRow({error->GetViewName(), error->GetSheetName(), error->GetNLSMessage()});
        }
        // Rows count from 0. They must be in place by now, because the notification leads to
        // `ShowDetail`, which reads the selected one.
        report->list_->SetSelect({0}, vqt::Notify::Yes);
        report->SetVisibility(vqt::Visibility::Shown);
    }

private:
    explicit VQTDrwViewErrorDlg(VQTDialog* parent) : VQTDlgDialog(parent, kReportName, CloseButton | GridLayout)
    {
        constexpr VQTDlgStyle kBareFrame = VQTDlgFrame::NoTitle | VQTDlgFrame::NoBorder;
        auto* const splitter = AddAt<VQTDlgSplitter>({0, 0}, "Splitter", VQTDlgSplitter::Vertical);

        auto* const upper = splitter->Add<VQTDlgFrame>("Frame1", kBareFrame);
        list_ = upper->Add<VQTDlgMultiList>("MultiList");
        list_->SetColumnTitles({GetResourceValueFromKey("View"), GetResourceValueFromKey("Sheet"),
                                GetResourceValueFromKey("Description")});
        upper->Attach4Sides(list_);

        auto* const lower = splitter->Add<VQTDlgFrame>("Frame2", kBareFrame);
        detail_ = lower->Add<VQTDlgEditor>("ErrorsListing", VQTDlgEditor::ReadOnly | VQTDlgEditor::Multiline);
        detail_->SetVisibleTextWidth(56);
        lower->Attach4Sides(detail_);

        SetLongHelp(GetResourceValueFromKey("LongHelp"));
        SetDefaultButton(Button::Close);
        SetGridRowResizable(0);
        SetGridColumnResizable(0);

        On(this, GetDiaCLOSENotification(), [this] { RequestDelayedDestruction(); });
        On(this, GetWindCloseNotification(), [this] { RequestDelayedDestruction(); });
        On(list_, VQTDlgMultiList::GetListSelectNotification(), [this] { ShowDetail(); });
    }

    void ShowDetail()
    {
        // Cleared first, so that no selection, or one of several rows, leaves the text empty. With
        // the titles View, Sheet and Description, a row of A, B and C reads `View : A`, `Sheet :
        // B`, `Description :` and then C on a line of its own.
        detail_->Clear();
        if (list_->GetSelect().size() != 1) return;
        const VQTDlgMultiList::Row& titles = list_->GetColumnTitles();
        const VQTDlgMultiList::Row& row = list_->GetRows()[list_->GetSelect().front()];
        detail_->SetText(titles[0] + " : " + row[0] + "\n" + titles[1] + " : " + row[1] + "\n" + titles[2] + " :\n" +
                         row[2]);
    }

    VQTDlgMultiList* list_;
    VQTDlgEditor* detail_;
};

/// Reports the errors of the selected views. It activates itself.
class VQTDrwViewErrorCmd final : public VQTCommand {
public:
    VQTDrwViewErrorCmd() : VQTCommand(nullptr, "VQTDrwViewErrorCmd") { RequestStatusChange(VQTCommandMsg::Activate); }

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        VQTListPtrVQTDrwViewError errors;
        for (const VQTBaseUnknown_var& leaf : vqt::SelectedLeaves()) {
            // A leaf without an error gives a null handle and is skipped.
            if (VQTDrwViewError_var error = GenerationErrorOf(leaf)) errors.Append(std::move(error));
        }
        ShowViewErrors(errors);
        // The report's parent is the main window, not this command, so it stays open.
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }
};

} // namespace

VQT_REGISTER_FACTORY(VQTDrwViewErrorCmd);

void ShowViewErrors(const VQTListPtrVQTDrwViewError& errors)
{
    if (errors.IsEmpty()) return;
    // This list counts from 1, unlike the rows of the dialog. A lone error gets a title without a
    // number.
    if (errors.Size() == 1) return ShowViewError(errors[1]);
    VQTDrwViewErrorDlg::Open(
        VQTMsgCatalog::BuildMessage(kReportName, "TitleViewsInError", {std::to_string(errors.Size())}), errors);
}

void ShowViewError(VQTDrwViewError* error)
{
    if (error) VQTDrwViewErrorDlg::Open(VQTMsgCatalog::BuildMessage(kReportName, "TitleViewInError"), {error});
}
