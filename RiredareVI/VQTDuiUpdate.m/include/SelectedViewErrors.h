#pragma once

/// Whether the generation has reported an error for one of the selected views.
bool SelectionHasViewError();
