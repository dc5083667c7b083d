#pragma once

#include "drafting/GenerativeStyles.h"

namespace vqt {

/// Of a view; unset while it has no style.
inline constexpr Attribute<std::string> kStyleName{"GenerativeStyle"};

/// What a style says of a dress-up value: 0 if it says nothing. No name stands for the default style.
int DressUpOfStyle(const VQTUnicodeString& styleName, DressUp dressUp);

} // namespace vqt
