#pragma once

#include "mechanical/Part.h"

namespace host {

/// The sample part: an angle bracket of 100 by 60 by 70 millimetres, with two holes in its foot and one in its wall.
VQTIPrtPart_var NewBracket();

} // namespace host
