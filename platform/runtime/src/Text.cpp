/*
 * Counts and cuts UTF-8 text by code point, trims blanks and prints numbers.
 */
#include "runtime/Text.h"

#include <array>
#include <charconv>

namespace vqt {
namespace {

bool StartsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx, so é counts once.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::size_t CountCharacters(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The count drops only where a character starts, so with 2 the text aéb is cut at byte 3,
        // before b.
        if (StartsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
    }
    return text;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string FormatNumber(double value)
{
    std::array<char, 32> digits{};
    // The shortest form that reads back as the same double takes at most 24 characters.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr};
}

} // namespace vqt
