#pragma once

class VQTCmdContainer;

enum class MenuScope {
    Shared, ///< Only what suits every workbench that works on drafting elements.
    Full,
};

/// Replaces the drafting items of a contextual menu by those that fit the current selection. Null is ignored.
void BuildDrawingContextualMenu(VQTCmdContainer* menu, MenuScope scope);
