/*
 * Looks through the selected leaves for a generation error and stops at the first one.
 */
#include "SelectedViewErrors.h"

#include "VQTDrwViewError.h"
#include "frame/Selection.h"

bool SelectionHasViewError()
{
    return std::ranges::any_of(vqt::SelectedLeaves(),
                               [](const VQTBaseUnknown_var& leaf) { return GenerationErrorOf(leaf) != nullptr; });
}
