#pragma once

class VQTCmdContainer;
class VQTCmdStarter;
struct SelectionFacts;

/// Sets the availability of the starter's header, and logs it if there is none.
void SetStarterAvailability(const VQTCmdStarter* starter, bool available);

/// Fills the sub-menu that places the selected views.
void FillViewPositioningMenu(VQTCmdContainer& menu, const SelectionFacts& facts, bool fullMenu);
