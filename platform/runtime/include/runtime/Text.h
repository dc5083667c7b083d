#pragma once

#include "runtime/List.h"

#include <string>
#include <string_view>

using VQTString = std::string;        ///< An identifier.
using VQTUnicodeString = std::string; ///< Text for the user, in UTF-8.

using VQTListValVQTString = vqt::List<VQTString>;
using VQTListValVQTUnicodeString = vqt::List<VQTUnicodeString>;

namespace vqt {

/// The length of a UTF-8 text in characters, not bytes.
std::size_t CountCharacters(std::string_view text);

/// The first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

std::string_view Trim(std::string_view text);

/// The shortest text that reads back as the same number. It never depends on the locale.
std::string FormatNumber(double value);

} // namespace vqt
