/*
 * Unpacks script variants into numbers and objects, copies between script arrays and spans, and
 * finds list elements by position or alias.
 */
#include "automation/Values.h"

#include "model/SpecObject.h"

std::optional<std::int64_t> VARIANT::AsInteger() const
{
    const auto* const integer = std::get_if<std::int64_t>(&value_);
    return integer ? std::optional(*integer) : std::nullopt;
}

std::optional<double> VARIANT::AsNumber() const
{
    // Integers count as numbers too, so a script may pass 5 where 5.0 is meant.
    if (const auto integer = AsInteger()) return static_cast<double>(*integer);
    const double* const number = std::get_if<double>(&value_);
    return number ? std::optional(*number) : std::nullopt;
}

VQTBaseUnknown_var VARIANT::AsObject() const
{
    const auto* const object = std::get_if<VQTBaseUnknown_var>(&value_);
    return object ? *object : nullptr;
}

std::size_t ConvertSafeArrayVariant(const SAFEARRAY& array, std::span<double> numbers)
{
    std::size_t count = 0;
    for (; count < std::min(array.size(), numbers.size()); ++count) {
        const std::optional<double> number = array[count].AsNumber();
        // Conversion stops at the first element that is no number. For 1, 2, "x", 4 the count is 2
        // and the rest of the span stays untouched.
        if (!number) break;
        numbers[count] = *number;
    }
    return count;
}

void ConvertSafeArrayVariant(const SAFEARRAY& array, std::span<VQTBaseUnknown_var> objects)
{
    // An element that is no object sets its slot to null, while slots beyond the array keep what
    // they had.
    for (std::size_t i = 0; i < std::min(array.size(), objects.size()); ++i) objects[i] = array[i].AsObject();
}

void FillSafeArrayVariant(SAFEARRAY& array, std::initializer_list<double> numbers)
{
    // The array is not resized: surplus numbers are dropped.
    std::copy_n(numbers.begin(), std::min(array.size(), numbers.size()), array.begin());
}

std::optional<int> GetSpecObjectByVariantIndex(const VQTListValVQTBaseUnknown_var& list, const VARIANT& index)
{
    // Three answers are possible: a position from 1, 0 for no such element, and no value for an
    // index that is neither integer nor text. The range is checked before the cast, so a huge
    // number gives 0 instead of being cut down to int.
    if (const auto number = index.AsInteger()) return list.HasPosition(*number) ? static_cast<int>(*number) : 0;

    const BSTR* const name = index.AsText();
    if (!name) return std::nullopt;
    for (int position = 1; position <= list.Size(); ++position) {
        const VQTIAlias_var alias = list[position];
        if (alias && alias->GetAlias() == *name) return position;
    }
    return 0;
}

std::optional<int> GetSpecObjectByVariantIndex(const VQTListValVQTBaseUnknown_var& list, const VARIANT& index,
                                               std::optional<PositionsByName>& byName)
{
    const BSTR* const name = index.AsInteger() ? nullptr : index.AsText();
    if (!name) return GetSpecObjectByVariantIndex(list, index);
    // The map is built at the first lookup by name and then reused. The caller owns it and has to
    // reset it when the list or an alias changes.
    if (!byName) {
        byName.emplace().reserve(list.Size());
        for (int position = 1; position <= list.Size(); ++position) {
            // try_emplace keeps the first position of a repeated alias, which matches the search
            // without a map.
            if (const VQTIAlias_var alias = list[position]) byName->try_emplace(alias->GetAlias(), position);
        }
    }
    const auto found = byName->find(*name);
    return found != byName->end() ? found->second : 0;
}
