#pragma once

#include "model/Feature.h"

#include <unordered_map>

namespace vqt {

/// The aliases of a feature's children, by the rules that it has been asked by. It learns of each change from the
/// feature and its children, so that it never passes them all again until an undo makes it forget.
class ChildAliases {
public:
    /// The siblings by `rule` of the children of `holder`, gathered on first use.
    std::string Unused(const Feature& holder, SiblingRule rule, std::string_view stem);
    bool Has(const Feature& holder, SiblingRule rule, std::string_view alias);

    void Joined(AttributeKey key, const Feature& child);
    void Renamed(const Feature& child, const std::string& before);
    void Left(const Feature& child);

private:
    struct Siblings {
        SiblingRule rule;
        std::unordered_map<const Feature*, std::string> aliasOf;
        std::unordered_map<std::string, int> holders;
        /// By stem, a number below which every "stem.N" is taken.
        std::unordered_map<std::string, int> lowestFree;

        void Add(const Feature& child, std::string alias);
        void Remove(const std::string& alias);
    };

    Siblings& Of(const Feature& holder, SiblingRule rule);

    std::vector<Siblings> kept_;
};

} // namespace vqt
