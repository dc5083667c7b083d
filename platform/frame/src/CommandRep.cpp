/*
 * Ties the rep of a command to the dialog that shows it.
 */
#include "frame/CommandRep.h"

#include "dialog/Dialog.h"
#include "frame/CommandHeader.h"

VQT_DEFINE_PLATFORM_CLASS(VQTCmdRep, VQTCommand);
VQT_DEFINE_PLATFORM_CLASS(VQTCmdStarterRep, VQTCmdRep);

VQTCmdRep::VQTCmdRep(VQTDialog* parent, VQTString name) : VQTCommand(parent, std::move(name)) {}

void VQTCmdRep::SetDialog(VQTDialog* dialog)
{
    dialog_ = dialog;
}

// Either a starter or a header is needed: without a starter, the header is dereferenced for the
// name.
VQTCmdStarterRep::VQTCmdStarterRep(VQTCmdStarter* starter, VQTDialog* parent, VQTCommandHeader* header)
    : VQTCmdRep(parent, starter ? starter->GetName() : header->GetID())
{}
