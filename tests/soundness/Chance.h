#pragma once

#include <cstdlib>
#include <iostream>
#include <random>
#include <ranges>

// The random tests take their length and their seed from the environment:
//
//     SOUNDNESS_SEED     the seed of the user's actions; the number of the first damaged file
//     SOUNDNESS_COUNT    how many actions are played, or files are tried
//     SOUNDNESS_TRACE    if set, each is named on the standard error before it is tried

inline unsigned NumberFromEnvironment(const char* name, unsigned fallback)
{
    const char* const text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

inline void Trace(std::string_view line)
{
    if (std::getenv("SOUNDNESS_TRACE")) std::cerr << line << '\n';
}

/// Choices that are the same for one seed with every standard library, which the distributions' are not.
class Chance {
public:
    explicit Chance(unsigned seed) : engine_(seed) {}

    /// 0 if `count` is.
    int Below(std::size_t count) { return count == 0 ? 0 : static_cast<int>(engine_() % count); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    /// A value-initialised item if there is none.
    template <class Items>
    auto Among(const Items& items)
    {
        using Item = std::ranges::range_value_t<Items>;
        const auto count = static_cast<std::size_t>(std::ranges::distance(items));
        return count == 0 ? Item{} : Item(*std::next(std::ranges::begin(items), Below(count)));
    }

    template <class Item>
    Item Among(std::initializer_list<Item> items)
    {
        return items.begin()[Below(items.size())];
    }

private:
    std::mt19937 engine_;
};
