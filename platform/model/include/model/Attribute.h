#pragma once

#include "runtime/Ref.h"
#include "runtime/Text.h"

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vqt {

class Feature;

/// The name of an attribute. Two keys compare without their texts being read.
class AttributeKey {
public:
    consteval AttributeKey(const char* literal) : name_(literal), hash_(HashText(literal)) {}

    /// The key for a name that is known only at run time.
    static AttributeKey Named(std::string_view name);

    constexpr const char* GetName() const { return name_; }
    constexpr std::uint64_t GetHash() const { return hash_; }
    constexpr bool operator==(const AttributeKey& other) const { return hash_ == other.hash_; }

private:
    constexpr AttributeKey(const char* name, std::uint64_t hash) : name_(name), hash_(hash) {}

    const char* name_;
    std::uint64_t hash_;
};

/// Where a feature of another document is found again.
struct ExternalAddress {
    std::string documentId;
    std::string documentPath;
    int featureId = 0;
};

/// Points to a feature without keeping it alive. A link into another document outlasts that document's closing.
class Link {
public:
    Link() = default;
    explicit Link(Feature* target);
    explicit Link(ExternalAddress address, Feature* target = nullptr);

    /// Null while the target is removed, or its document is not in the session.
    Feature* Resolve() const;
    /// Like `Resolve`, but opens the target's document if it has to.
    Feature* Load() const;

    /// What the link led to when last resolved, even while that is removed; null until then for a link to another
    /// document.
    Feature* GetTarget() const { return target_.Get(); }
    /// Null for a link within a document.
    const ExternalAddress* GetAddress() const { return address_.get(); }
    /// Whether not even an undo can bring the target back.
    bool IsDead() const { return !address_ && !target_; }

private:
    mutable Weak<Feature> target_;
    std::shared_ptr<const ExternalAddress> address_;
};

/// Features that one merely points to.
struct Links {
    std::vector<Link> links;
};

/// Features that are part of their father: they are copied and removed with it.
struct Children {
    std::vector<Link> links;
    /// How many of `links` were left dead in their places by children that moved to another father, so that a child
    /// leaving the front of a long list shifts none of the others; they are swept out together.
    std::size_t vacated = 0;
};

/// What an attribute holds; `std::monostate` when it is unset.
using AttributeValue = std::variant<std::monostate, int, double, std::string, std::vector<int>, std::vector<double>,
                                    std::vector<std::string>, Links, Children>;

/// Declares an attribute with the value that it has while unset:
///
///     constexpr Attribute<double> kScale{"Scale", 1.0};
///
/// `T` is one of the plain types of `AttributeValue`, a `bool`, an enumeration, a structure marked `kAllReals`, or a
/// vector of such structures.
template <class T>
struct Attribute {
    struct Empty {
        operator T() const { return {}; }
    };
    using Fallback = std::conditional_t<std::is_same_v<T, std::string>, const char*,
                                        std::conditional_t<std::is_trivially_copyable_v<T>, T, Empty>>;

    AttributeKey key;
    Fallback fallback{};
};

/// Declares an attribute that holds `Links`; to one feature or to many.
struct LinkAttribute {
    AttributeKey key;
};

/// Declares an attribute that holds `Children`; one or many.
struct ChildAttribute {
    AttributeKey key;
};

template <class T>
concept AllReals = T::kAllReals;

template <class T>
concept AllRealsList = AllReals<typename T::value_type>;

template <AllReals T>
using RealsOf = std::array<double, sizeof(T) / sizeof(double)>;

template <class T>
AttributeValue Encode(T value)
{
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (AllReals<T>) {
        return Encode(std::vector<T>{value});
    } else if constexpr (AllRealsList<T>) {
        std::vector<double> reals;
        for (const auto& item : value) {
            const auto numbers = std::bit_cast<RealsOf<typename T::value_type>>(item);
            reals.insert(reals.end(), numbers.begin(), numbers.end());
        }
        return reals;
    } else {
        return AttributeValue(std::move(value));
    }
}

/// Nothing for a value of another type, as a damaged file can hold.
template <class T>
std::optional<T> Decode(const AttributeValue& value)
{
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        const int* const number = std::get_if<int>(&value);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (AllReals<T>) {
        // Read in place: planes and points are read at every status and every draw.
        RealsOf<T> numbers;
        const auto* const reals = std::get_if<std::vector<double>>(&value);
        if (!reals || reals->size() != numbers.size()) return std::nullopt;
        std::copy_n(reals->begin(), numbers.size(), numbers.begin());
        return std::bit_cast<T>(numbers);
    } else if constexpr (AllRealsList<T>) {
        RealsOf<typename T::value_type> numbers;
        const auto* const reals = std::get_if<std::vector<double>>(&value);
        if (!reals || reals->size() % numbers.size() != 0) return std::nullopt;
        T items;
        for (auto next = reals->begin(); next != reals->end(); next += numbers.size()) {
            std::copy_n(next, numbers.size(), numbers.begin());
            items.push_back(std::bit_cast<typename T::value_type>(numbers));
        }
        return items;
    } else {
        const T* const stored = std::get_if<T>(&value);
        return stored ? std::optional(*stored) : std::nullopt;
    }
}

} // namespace vqt
