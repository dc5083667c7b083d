#pragma once

class VQTCmdContainer;
class VQTCmdStarter;

enum class MenuScope {
    Shared, ///< Only what suits every workbench that works on drafting elements.
    Full,
};

/// Replaces the drafting items of a contextual menu by those that fit the current selection. Null is ignored.
void BuildDrawingContextualMenu(VQTCmdContainer* menu, MenuScope scope);

/// Sets the availability of the starter's header, and logs it if there is none.
void SetStarterAvailability(const VQTCmdStarter* starter, bool available);
