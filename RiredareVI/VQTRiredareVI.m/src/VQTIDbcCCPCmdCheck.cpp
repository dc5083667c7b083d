/*
 * Defines the check interface's identifier and registers it with its answer class.
 */
#include "VQTIDbcCCPCmdCheck.h"

constinit const IID IID_VQTIDbcCCPCmdCheck = VQTIDbcCCPCmdCheck::ClassId();

VQT_REGISTER_INTERFACE(VQTIDbcCCPCmdCheck);
VQT_DEFINE_CLASS(VQTDbcCCPCmdCheckNotif, Implementation, VQTBaseUnknown);
