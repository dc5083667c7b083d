#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace vqt {

/// Whether a value that consists of doubles alone holds no infinity and no NaN, which a file could not store.
template <class T>
requires T::kAllReals bool AllFinite(const T& value)
{
    const auto reals = std::bit_cast<std::array<double, sizeof(T) / sizeof(double)>>(value);
    return std::ranges::all_of(reals, [](double real) { return std::isfinite(real); });
}

} // namespace vqt
