#pragma once

#include <string>
#include <string_view>

// A drawing's texts may hold any bytes. These make them safe to put into a file: control characters become blanks,
// and whatever the encoding cannot express becomes a question mark.

namespace vqt {

std::string ToPrintableUtf8(std::string_view text);
std::string ToPrintableLatin1(std::string_view text);

} // namespace vqt
