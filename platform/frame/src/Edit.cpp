/*
 * Finds the editable element on a path and starts the command it offers.
 */
#include "frame/Edit.h"

#include "frame/CommandSelector.h"
#include "model/SpecObject.h"
#include "visualisation/PathElement.h"

VQT_DEFINE_PLATFORM_CLASS(VQTExtIEdit, VQTBaseUnknown);

VQTUnicodeString VQTExtIEdit::GetPanelItem()
{
    const VQTIAlias_var alias = this;
    return alias ? alias->GetAlias() : "";
}

VQTCommand* vqt::EditElement(VQTPathElement& path)
{
    const VQTIEdit_var edit = path.FindElement<VQTIEdit>();
    VQTCommand* const command = edit ? edit->Activate(&path) : nullptr;
    // Null is ignored here, so a path with nothing to edit just returns null.
    StartCommand(command);
    return command;
}
