#pragma once

#include "drafting/Sheet.h"
#include "mechanical/Part.h"

namespace host {

/// Completes a sheet that holds the front, top and left views of the bracket, as sibling modules' commands would: with
/// a section, a broken view from below, a detail, a constrained sketch and a frame. Returns the detail view.
VQTIView_var DetailBracketSheet(VQTISheet& sheet, const VQTIPrtPart& bracket);

} // namespace host
