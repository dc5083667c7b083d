#pragma once

#include "Registration.h"
#include "frame/CommandAccess.h"

class VQT_EXPORT VQTDrwWorkbenches {
public:
    /// A new workbench with its toolbars and menus: "Drw", for the working views, if `kind` is 0; else "DrwBG", for the
    /// sheet background. Its starters name the headers of `VQTDrwHeaders::CreateCommands`.
    static VQTCmdWorkbench_var CreateWorkbench(int kind);
};
