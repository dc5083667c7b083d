/*
 * Acts on open dialogs the way a user might, with the caller's `Chance` making the choices.
 * `OpenDialogs` finds the candidates among the live commands, and the two other functions then
 * work on one dialog by using a control or pressing a button. `UseOf` turns a widget into a
 * callable, and an empty result is also how `CollectControls` tells that a widget is no control.
 * An action is traced before it is carried out, so the trace already names it if it fails.
 */
#include "Widgets.h"

#include "dialog/Editors.h"
#include "dialog/Lists.h"
#include "dialog/Windows.h"

namespace {

constexpr const char* kTexts[] = {"",      "0",    "1",      "2",     "-3",    "0.25",    "45",   "1:2",
                                  "3/0",   "1000", "1e-300", "1e300", "1e-5",  "nan",     "inf",  "12,5mm",
                                  "Front", " ",    "a\nb",   "../x",  "<&\">", "Größe ⌀", "%s%n", "/P1"};
constexpr double kValues[] = {0, 1e-300, 1e-5, 0.002, 0.1, 1, 3, -1, 100, 1e9, 1e300};

using Use = std::function<void(Chance&)>;

/// Empty for a widget that only shows something.
Use UseOf(VQTDialog* widget)
{
    if (auto* const toggle = dynamic_cast<VQTDlgToggle*>(widget)) return [=](Chance&) { toggle->Click(); };
    if (auto* const button = dynamic_cast<VQTDlgPushButton*>(widget)) return [=](Chance&) { button->Press(); };
    if (auto* const editor = dynamic_cast<VQTDlgEditor*>(widget)) {
        return [=](Chance& chance) { editor->Type(chance.Among(kTexts)); };
    }
    if (auto* const spinner = dynamic_cast<VQTDlgSpinner*>(widget)) {
        return [=](Chance& chance) {
            chance.OneIn(2) ? spinner->Step(chance.Below(7) - 3) : spinner->Enter(chance.Among(kValues));
        };
    }
    if (auto* const combo = dynamic_cast<VQTDlgCombo*>(widget)) {
        return [=](Chance& chance) { combo->Choose(chance.Below(combo->GetLines().size())); };
    }
    if (auto* const list = dynamic_cast<VQTDlgMultiList*>(widget)) {
        // The `+ 1` keeps the bound at 1 rather than 0 for a list without rows.
        return [=](Chance& chance) { list->Choose({chance.Below(list->GetRows().size() + 1)}); };
    }
    return {};
}

void CollectControls(const VQTDialog& parent, std::vector<VQTDialog*>& controls)
{
    for (VQTDialog* child : parent.GetChildren()) {
        // Skipping a widget here skips its descendants too, because the recursion below is not
        // reached.
        if (!child->IsShown() || !child->IsSensitive() || dynamic_cast<VQTDlgWindow*>(child)) continue;
        if (UseOf(child)) controls.push_back(child);
        // Descends whether or not the child is itself a control, so that controls inside plain
        // containers are found.
        CollectControls(*child, controls);
    }
}

} // namespace

std::vector<VQTDlgDialog*> OpenDialogs()
{
    std::vector<VQTDlgDialog*> dialogs;
    for (VQTCommand* command : vqt::ListCommands()) {
        auto* const dialog = dynamic_cast<VQTDlgDialog*>(command);
        if (dialog && dialog->IsShown() && dialog->TakesInput()) dialogs.push_back(dialog);
    }
    return dialogs;
}

void UseAnyControl(VQTDlgDialog& dialog, Chance& chance)
{
    std::vector<VQTDialog*> controls;
    CollectControls(dialog, controls);
    VQTDialog* const control = chance.Among(controls);
    if (!control) return;
    Trace("  " + dialog.GetName() + '.' + control->GetName());
    UseOf(control)(chance);
}

void PressAnyButton(VQTDlgDialog& dialog, Chance& chance)
{
    struct Button {
        const char* name;
        VQTDlgStyle style;
        bool (VQTDlgDialog::*press)();
    };
    // OK is listed twice, so an even draw picks it in two of five cases.
    const Button button = chance.Among<Button>({
        {"OK", VQTDlgDialog::OkButton, &VQTDlgDialog::PressOk},
        {"OK", VQTDlgDialog::OkButton, &VQTDlgDialog::PressOk},
        {"Apply", VQTDlgDialog::ApplyButton, &VQTDlgDialog::PressApply},
        {"Cancel", VQTDlgDialog::CancelButton, &VQTDlgDialog::PressCancel},
        {"Close", VQTDlgDialog::CloseButton, &VQTDlgDialog::PressClose},
    });
    // A dialog that names no buttons has the default ones.
    constexpr VQTDlgStyle anyButton =
        VQTDlgDialog::OkButton | VQTDlgDialog::ApplyButton | VQTDlgDialog::CancelButton | VQTDlgDialog::CloseButton;
    // With just the Close bit set, drawing Close presses it, while drawing OK fails both tests and
    // ends at the close box.
    const bool isThere = (dialog.GetStyle() & button.style) != 0 || (dialog.GetStyle() & anyButton) == 0;
    Trace("  " + dialog.GetName() + ": " + (isThere ? button.name : "close box"));
    isThere ? (dialog.*button.press)() : dialog.PressCloseBox();
}
