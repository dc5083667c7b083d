/*
 * Makes the headers of kind 0, then their workbench; true if one came back.
 */
#include "VQTDrwHeaders.h"
#include "VQTDrwWorkbenches.h"
#include "frame/CommandAccess.h"

extern "C" bool OpenWorkshop()
{
    VQTDrwHeaders::CreateCommands(0);
    return VQTDrwWorkbenches::CreateWorkbench(0) != nullptr;
}
