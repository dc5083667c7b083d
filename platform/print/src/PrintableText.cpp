#include "print/PrintableText.h"

#include <bit>
#include <optional>

namespace vqt {
namespace {

struct Character {
    char32_t code;
    std::size_t length;
};

bool IsControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

bool IsAssignable(char32_t code)
{
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool reserved = (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
    return code <= 0x10FFFF && !surrogate && !reserved;
}

/// The first character of a text that is not empty; nothing if the text does not begin with sound UTF-8.
std::optional<Character> DecodeFirst(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return Character{lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    char32_t code = lead & (0x7F >> length);
    for (const unsigned char next : text.substr(1, length - 1)) {
        if (std::countl_one(next) != 1) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLowestOfLength[length] || !IsAssignable(code)) return std::nullopt;
    return Character{code, length};
}

/// `encode` gets the code and the bytes of each printable character.
template <class Encode>
std::string Transcode(std::string_view text, Encode encode)
{
    std::string result;
    while (!text.empty()) {
        const std::optional<Character> character = DecodeFirst(text);
        if (!character) {
            result += '?';
        } else if (IsControl(character->code)) {
            result += ' ';
        } else {
            result += encode(character->code, text.substr(0, character->length));
        }
        text.remove_prefix(character ? character->length : 1);
    }
    return result;
}

} // namespace

std::string ToPrintableUtf8(std::string_view text)
{
    return Transcode(text, [](char32_t, std::string_view bytes) { return bytes; });
}

std::string ToPrintableLatin1(std::string_view text)
{
    return Transcode(text,
                     [](char32_t code, std::string_view) { return code <= 0xFF ? static_cast<char>(code) : '?'; });
}

} // namespace vqt
