#pragma once

#include "Registration.h"

class HeaderMaker;

/// The catalogue of all command headers of the drafting application.
class VQT_EXPORT VQTDrwHeaders {
public:
    /// Enters the headers of a workbench in the header list: kind 0 for the working views, any other for the sheet
    /// background. A further call creates all of them again, except the property headers.
    static void CreateCommands(int kind);

private:
    /// Those that only contextual menus name, which are the same for every kind.
    static void ContextualMenuCommands(const HeaderMaker& maker);
};
