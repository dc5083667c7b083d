/*
 * Finds unused "stem.N" aliases among a feature's children, and tells whether an alias is taken,
 * from one table per sibling rule. Of fills a table in a single pass when its rule is first asked
 * about; Joined, Renamed and Left then keep the tables current. Within a table, the alias noted
 * for each child and the count of children bearing each alias must change together.
 */
#include "ChildAliases.h"

#include <charconv>

namespace vqt {

std::string ChildAliases::Unused(const Feature& holder, SiblingRule rule, std::string_view stem)
{
    Siblings& siblings = Of(holder, rule);
    // The search resumes at the stored number and does not claim its result: with "Part.1" and
    // "Part.2" held, "Part" gives "Part.3", and again "Part.3" until a child bears it.
    int& number = siblings.lowestFree.try_emplace(std::string(stem), 1).first->second;
    for (;; ++number) {
        std::string alias = std::string(stem) + '.' + std::to_string(number);
        if (!siblings.holders.contains(alias)) return alias;
    }
}

bool ChildAliases::Has(const Feature& holder, SiblingRule rule, std::string_view alias)
{
    return Of(holder, rule).holders.contains(std::string(alias));
}

void ChildAliases::Joined(AttributeKey key, const Feature& child)
{
    // Dropped first, so that a child joining again is not counted twice.
    Left(child);
    for (Siblings& siblings : kept_) {
        if (siblings.rule(key, child)) siblings.Add(child, child.Get(kAlias));
    }
}

void ChildAliases::Renamed(const Feature& child, const std::string& before)
{
    for (Siblings& siblings : kept_) {
        const auto found = siblings.aliasOf.find(&child);
        if (found == siblings.aliasOf.end()) continue;
        siblings.Remove(before);
        found->second = child.Get(kAlias);
        ++siblings.holders[found->second];
    }
}

void ChildAliases::Left(const Feature& child)
{
    for (Siblings& siblings : kept_) {
        if (const auto node = siblings.aliasOf.extract(&child)) siblings.Remove(node.mapped());
    }
}

ChildAliases::Siblings& ChildAliases::Of(const Feature& holder, SiblingRule rule)
{
    const auto found = std::ranges::find(kept_, rule, &Siblings::rule);
    if (found != kept_.end()) return *found;
    Siblings& siblings = kept_.emplace_back(Siblings{.rule = rule});
    for (const auto& [key, value] : holder.GetSlots()) {
        if (!std::holds_alternative<Children>(value)) continue;
        for (const Feature* child : holder.GetFeatures(key)) {
            if (rule(key, *child)) siblings.Add(*child, child->Get(kAlias));
        }
    }
    return siblings;
}

void ChildAliases::Siblings::Add(const Feature& child, std::string alias)
{
    ++holders[alias];
    aliasOf.emplace(&child, std::move(alias));
}

void ChildAliases::Siblings::Remove(const std::string& alias)
{
    const auto found = holders.find(alias);
    // Siblings may share an alias, which is free only once its last bearer goes.
    if (found == holders.end() || --found->second > 0) return;
    holders.erase(found);
    // A freed number may lie below those known to be taken.
    const std::size_t dot = alias.rfind('.');
    if (dot == std::string::npos) return;
    int number = 0;
    const char* const end = alias.data() + alias.size();
    const auto [parsed, error] = std::from_chars(alias.data() + dot + 1, end, number);
    if (error != std::errc() || parsed != end || number < 1) return;
    // Freeing "Part.2" while the search stands at 5 takes it back to 2.
    if (const auto lowest = lowestFree.find(alias.substr(0, dot)); lowest != lowestFree.end())
        lowest->second = std::min(lowest->second, number);
}

} // namespace vqt
