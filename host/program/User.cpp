/*
 * Drives the application through its own editor, command and widget objects, and turns an unknown
 * command, an unknown widget or a refused OK into a `Failure`.
 */
#include "program/User.h"

#include "dialog/Windows.h"
#include "frame/ApplicationFrame.h"
#include "frame/CommandHeader.h"
#include "frame/Editor.h"
#include "frame/Selection.h"
#include "visualisation/PathElement.h"

namespace host::user {

void Select(const IUnknown* element)
{
    VQTCSO& selection = *vqt::Ref<VQTFrmEditor>(VQTFrmEditor::GetCurrentEditor())->GetCSO();
    // Without this, elements selected earlier would stay selected beside the new one.
    selection.Empty();
    selection.AddElement(VQTPathElement::To(element));
}

void Start(std::string_view header)
{
    VQTCommandHeader* const found = VQTCommandHeader::GetHeaderFromList(header);
    if (!found) throw Failure("There is no command " + std::string(header) + '.');
    found->Press();
    vqt::Idle();
}

VQTDialog& Widget(std::string_view name)
{
    VQTDialog* const widget = vqt::GetMainWindow()->Find<VQTDialog>(name);
    if (!widget) throw Failure("There is no widget " + std::string(name) + '.');
    return *widget;
}

void Confirm(std::string_view dialog)
{
    // An unknown name throws inside `Widget`, with its message about a widget; the message below
    // is only for a `PressOk` that returns false.
    if (!Find<VQTDlgDialog>(dialog).PressOk())
        throw Failure("The dialog " + std::string(dialog) + " cannot be confirmed.");
    vqt::Idle();
}

} // namespace host::user
