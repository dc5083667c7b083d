#pragma once

namespace host {

/// Has the frame show a drafting workbench whenever an editor enters a drafting workshop, for the rest of the session.
///
/// The first time, the workshop asks the module for its headers and its workbench. The headers that the module's
/// toolbars and menus expect of the application and of its other modules are entered at once.
void InstallDraftingWorkshops();

} // namespace host
