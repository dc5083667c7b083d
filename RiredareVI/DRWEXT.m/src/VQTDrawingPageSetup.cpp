#include "Registration.h"
#include "automation/Forwarding.h"
#include "automation/PageSetupImpl.h"
#include "drafting/automation/PageSetup.h"

class VQTDrawingPageSetup final : public OVRINPageSetupImpl {
    VQT_DECLARE_CLASS(VQTDrawingPageSetup);
};

VQT_DEFINE_CLASS(VQTDrawingPageSetup, DataExtension, OVRINPageSetupImpl, "VQTPrintParameters");
VQT_AUTOMATION_FORWARDER(OVRINDrawingPageSetup);
VQT_REGISTER_TIE(OVRINDrawingPageSetup, VQTDrawingPageSetup);
