#include "Registration.h"
#include "frame/CommandHeader.h"
#include "frame/Edit.h"

/// Editing an area fill opens its properties.
class VQTDrwAreaFillEdit final : public VQTExtIEdit {
    VQT_DECLARE_CLASS(VQTDrwAreaFillEdit);

    VQTCommand* Activate(VQTPathElement*) override
    {
        VQTCommandHeader* const header = VQTCommandHeader::GetHeaderFromList("OpenProperty");
        return header ? header->StartCommand() : nullptr;
    }
};

VQT_DEFINE_CLASS(VQTDrwAreaFillEdit, DataExtension, VQTExtIEdit, "DrwAreaFill", "VQTEarlyGenShape");
VQT_REGISTER_TIE(VQTIEdit, VQTDrwAreaFillEdit);
