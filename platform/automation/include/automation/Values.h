#pragma once

#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

/// The text of a script, in UTF-8.
using BSTR = std::string;

/// A value whose type a script chooses: nothing, a number, a text or an object.
class VARIANT {
public:
    VARIANT() = default;
    VARIANT(std::int32_t number) : value_(std::int64_t{number}) {}
    VARIANT(std::uint32_t number) : value_(std::int64_t{number}) {}
    VARIANT(double number) : value_(number) {}
    VARIANT(BSTR text) : value_(std::move(text)) {}
    VARIANT(const char* text) : value_(BSTR(text)) {}
    template <class T>
    VARIANT(const vqt::Ref<T>& object) : value_(std::in_place_type<VQTBaseUnknown_var>, object)
    {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    std::optional<std::int64_t> AsInteger() const;
    /// Integers are numbers too.
    std::optional<double> AsNumber() const;
    const BSTR* AsText() const { return std::get_if<BSTR>(&value_); }
    /// Empty for anything but an object.
    VQTBaseUnknown_var AsObject() const;

private:
    std::variant<std::monostate, std::int64_t, double, BSTR, VQTBaseUnknown_var> value_;
};

/// An array belongs to the script, which also decides on the size of those that a member fills.
using SAFEARRAY = std::vector<VARIANT>;

/// Reads the leading numbers of an array, as many as there is room for, and returns how many those were.
std::size_t ConvertSafeArrayVariant(const SAFEARRAY& array, std::span<double> numbers);
/// Reads as many elements as there is room for. One that is no object gives an empty handle.
void ConvertSafeArrayVariant(const SAFEARRAY& array, std::span<VQTBaseUnknown_var> objects);
/// Writes as many numbers as the array has room for.
void FillSafeArrayVariant(SAFEARRAY& array, std::initializer_list<double> numbers);

/// The position in `list` that a number or an alias designates, 0 if it designates none. Nothing for an index that is
/// neither an integer nor a text.
std::optional<int> GetSpecObjectByVariantIndex(const VQTListValVQTBaseUnknown_var& list, const VARIANT& index);

/// Where the first element of each name lies in a list, counted from 1.
using PositionsByName = std::unordered_map<VQTUnicodeString, int>;
/// The same, with the names of the elements gathered into `byName` at the first name asked for, so that a list kept
/// while its elements and their names stay finds each by its name at the cost of one.
std::optional<int> GetSpecObjectByVariantIndex(const VQTListValVQTBaseUnknown_var& list, const VARIANT& index,
                                               std::optional<PositionsByName>& byName);

namespace vqt {

/// An argument by reference that a script may leave out.
template <class T>
class Out {
public:
    Out(T& target) : target_(&target) {}
    Out(std::nullptr_t) {}

    explicit operator bool() const { return target_ != nullptr; }
    T& operator*() const { return *target_; }
    T* Get() const { return target_; }

private:
    T* target_ = nullptr;
};

/// An input that a script may leave out. Like a reference, it must not outlive the call.
template <class T>
using In = Out<const T>;

} // namespace vqt
