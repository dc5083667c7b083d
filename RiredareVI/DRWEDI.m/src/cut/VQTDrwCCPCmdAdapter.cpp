/*
 * Takes the selection through two transitions, first checking and then acting. Activate fills
 * candidates_ from the editor's selection, RunChecks moves what passes into accepted_, and RunCCP
 * adds that to the selection again and calls the derived DoCCP. A single refusal empties
 * accepted_, which is the only sign RunCCP gets that it must not act. Questions go through panels
 * made once in the constructor, and kPanels says which reply of each panel means yes or no.
 */
#include "VQTDrwCCPCmdAdapter.h"

#include "drafting/Sheet.h"
#include "frame/ApplicationFrame.h"
#include "frame/Editor.h"
#include "runtime/Log.h"
#include "runtime/Messages.h"

using vqt::Assertion;

VQT_DEFINE_CLASS(VQTDrwCCPCmdAdapter, Implementation, VQTStateCommand, "VQTnull");

namespace {

struct PanelFacts {
    const char* name;
    VQTDlgStyle style;
    // The warning panel's row leaves both answers value-initialised. They carry no meaning there,
    // as AskUser returns for that panel before it compares them.
    vqt::Answer yes;
    vqt::Answer no;
};

/// By `Panel`.
constexpr PanelFacts kPanels[] = {
    {"WarningPanel", VQTDlgNotify::Error | VQTDlgNotify::Ok},
    {"ChoicePanel", VQTDlgNotify::OkCancel, vqt::Answer::Ok, vqt::Answer::Cancel},
    {"YesNoPanel", VQTDlgNotify::YesNo, vqt::Answer::Yes, vqt::Answer::No},
};

} // namespace

// The word is copied, so the pointer need not outlive the call. A null pointer is stored as ~0U,
// the largest unsigned value.
VQTDrwCCPCmdAdapter::VQTDrwCCPCmdAdapter(const VQTString& name, const unsigned* ccpType)
    : VQTStateCommand(name), ccpType_(ccpType ? *ccpType : ~0U)
{
    BuildNotifyPanels();
}

VQTDrwCCPCmdAdapter::~VQTDrwCCPCmdAdapter()
{
    for (const auto& panel : panels_) {
        // The panels are held weakly, so one that has already gone is passed over.
        if (panel) panel.Get()->RequestDelayedDestruction();
    }
}

void VQTDrwCCPCmdAdapter::BuildNotifyPanels()
{
    VQTDialog* const window = vqt::GetMainWindow();
    // Without a main window the panels stay unset. AskUser then yields nothing, and Agrees counts
    // that as a no.
    if (!window) return;
    // Each panel lands at the index of its row, which must match the order of `Panel`: Choice is
    // 1, so panels_[1] is "ChoicePanel".
    std::ranges::transform(kPanels, panels_.begin(), [window](const PanelFacts& panel) {
        return window->Add<VQTDlgNotify>(panel.name, panel.style);
    });
}

VQTStatusChangeRC VQTDrwCCPCmdAdapter::Activate(VQTCommand*, VQTNotification*)
{
    if (!GetEditor()) {
        vqt::AssertionFailed(Assertion::OnPointer);
        return VQTStatusChangeRC::Aborted;
    }
    candidates_->Empty();
    accepted_->Empty();
    // A failure is logged but does not stop the activation. The candidates are read only
    // afterwards, so they lack whatever PrepareSelection took out of the selection.
    if (FAILED(PrepareSelection())) vqt::AssertionFailed(Assertion::BoolIsFalse, "Failure in Activation");
    candidates_->AddSO(*GetEditor()->GetCSO());
    return VQTStatusChangeRC::Completed;
}

VQTStatusChangeRC VQTDrwCCPCmdAdapter::Desactivate(VQTCommand*, VQTNotification*)
{
    candidates_->Empty();
    accepted_->Empty();
    return VQTStatusChangeRC::Completed;
}

VQTStatusChangeRC VQTDrwCCPCmdAdapter::Cancel(VQTCommand*, VQTNotification*)
{
    return VQTStatusChangeRC::Completed;
}

void VQTDrwCCPCmdAdapter::BuildGraph()
{
    VQTDialogState* const start = GetInitialState("CCP_DELETE");
    VQTDialogState* const checked = AddDialogState("ValidState");
    AddTransition(start, checked, {}, [this] { return RunChecks(); });
    AddTransition(checked, kEnd, {}, [this] { return RunCCP(); });
}

bool VQTDrwCCPCmdAdapter::RunChecks()
{
    candidateSheets_.clear();
    removesEverySheet_.clear();
    // All candidate sheets are gathered before the first check, because whether a drawing loses
    // every sheet depends on the whole set and not on the sheets met so far.
    for (const VQTISheet_var& sheet : vqt::Select<VQTISheet>(candidates_->GetLeaves())) {
        candidateSheets_.insert(sheet.Identity());
    }

    // A copy, since a question lets other commands run, which may deactivate this one.
    for (const VQTBaseUnknown* candidate : VQTListValVQTBaseUnknown_var(candidates_->GetElements())) {
        auto* const path = vqt::As<VQTPathElement>(candidate);
        if (!path) {
            vqt::AssertionFailed(Assertion::BoolIsFalse, "no path element in CSO");
        } else if (Passes(*path)) {
            accepted_->AddElement(path);
        } else {
            // One refusal cancels everything: if the third of five fails, the first two are
            // dropped and the last two are never checked.
            accepted_->Empty();
            break;
        }
    }
    candidates_->Empty();
    // True even after a refusal; the empty accepted_ is what keeps RunCCP from acting.
    return true;
}

bool VQTDrwCCPCmdAdapter::RunCCP()
{
    bool done = false;
    if (accepted_->GetSize() > 0) {
        if (!GetEditor()) {
            vqt::AssertionFailed(Assertion::OnPointer);
            return false;
        }
        GetEditor()->GetCSO()->AddSO(*accepted_);
        done = DoCCP();
    }
    // Reached also when nothing was accepted, in which case the result is false.
    actor_.UpgradeCSO();
    return done;
}

void VQTDrwCCPCmdAdapter::RunActor(std::initializer_list<ActorStep> steps)
{
    for (const ActorStep step : steps) {
        if (!(actor_.*step)()) return;
    }
}

std::optional<bool> VQTDrwCCPCmdAdapter::AskUser(std::string_view titleKey, std::string_view messageKey, Panel panel)
{
    // All three panels must exist, even though just one is shown.
    if (!std::ranges::all_of(panels_, [](const auto& box) { return box.Get() != nullptr; })) {
        vqt::AssertionFailed(Assertion::OnPointer);
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(panel);
    const VQTUnicodeString title = VQTMsgCatalog::BuildMessage(GetMsgCatalogName(), titleKey);
    const VQTUnicodeString message = VQTMsgCatalog::BuildMessage(GetMsgCatalogName(), messageKey);
    const vqt::Answer answer = panels_[index].Get()->DisplayBlocked(message, title);

    // A warning only informs, so whatever the reply, it never counts as a yes.
    if (panel == Panel::Warning || answer == kPanels[index].no) return false;
    if (answer == kPanels[index].yes) return true;
    vqt::AssertionFailed(Assertion::BoolIsFalse, "unknown user entry");
    return std::nullopt;
}

bool VQTDrwCCPCmdAdapter::Agrees(std::string_view titleKey, std::string_view messageKey, Panel panel)
{
    const std::optional<bool> answer = AskUser(titleKey, messageKey, panel);
    if (!answer) vqt::AssertionFailed(Assertion::BoolIsFalse, "Could not get user entry");
    // A question that could not be put, or got an unfitting reply, counts as a no, so nothing is
    // removed without a clear yes.
    return answer.value_or(false);
}
