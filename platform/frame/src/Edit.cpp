#include "frame/Edit.h"

#include "model/SpecObject.h"
#include "runtime/Command.h"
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
    if (command) command->RequestStatusChange(VQTCommandMsg::Activate);
    return command;
}
