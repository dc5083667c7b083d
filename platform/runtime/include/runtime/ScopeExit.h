#pragma once

#include <utility>

namespace vqt {

/// Runs a function when the scope ends.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : function_(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { function_(); }

private:
    Function function_;
};

/// Gives a variable another value until the scope ends.
template <class T>
[[nodiscard]] auto ScopedValue(T& variable, std::type_identity_t<T> value)
{
    return ScopeExit([&variable, previous = std::exchange(variable, std::move(value))] { variable = previous; });
}

} // namespace vqt
