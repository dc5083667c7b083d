#pragma once

class VQTCmdContainer;
struct SelectionFacts;

/// Fills the sub-menu that places the selected views.
void FillViewPositioningMenu(VQTCmdContainer& menu, const SelectionFacts& facts, bool fullMenu);
