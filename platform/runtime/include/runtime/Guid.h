#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace vqt {

/// The 64-bit FNV-1a hash, which the compiler can work out for a literal.
constexpr std::uint64_t HashText(std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3;
    return hash;
}

/// Adds a value to a text that is to be hashed. Only for values whose bytes are all the value: numbers, and points
/// and vectors of numbers.
template <typename Value>
requires std::is_trivially_copyable_v<Value>
void AppendBytes(std::string& state, const Value& value)
{
    state.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

} // namespace vqt

/// The 128-bit identifier of an interface or a class.
struct GUID {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// Reads the form "{814A99F9-484C-4CE7-B20B-29B1E4223A48}".
    static consteval GUID Parse(std::string_view text)
    {
        GUID guid;
        for (const char character : text) {
            const auto digit = std::string_view("0123456789ABCDEF").find(character);
            if (digit != std::string_view::npos) guid = {guid.high << 4 | guid.low >> 60, guid.low << 4 | digit};
        }
        return guid;
    }

    /// The identifier of a class or an interface that publishes none of its own.
    static constexpr GUID OfName(std::string_view name) { return {name.size(), vqt::HashText(name)}; }

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;

inline constexpr CLSID CLSID_VQTBaseUnknown = GUID::OfName("VQTBaseUnknown");
inline constexpr CLSID CLSID_VQTMetaClass = GUID::OfName("VQTMetaClass");
