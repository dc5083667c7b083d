#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace vqt {

/// The list that interfaces hand out. Positions start at 1; position 0 means "not found".
template <class T>
class List {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    explicit List(std::vector<T> items) : items_(std::move(items)) {}

    int Size() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    bool HasPosition(long position) const { return position >= 1 && position <= Size(); }

    /// Throws std::out_of_range for a position outside the list.
    T& operator[](int position) { return items_.at(static_cast<std::size_t>(position) - 1); }
    const T& operator[](int position) const { return items_.at(static_cast<std::size_t>(position) - 1); }

    template <class Key = T>
    int Locate(const Key& item) const
    {
        const auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
    }

    template <class Key = T>
    bool Contains(const Key& item) const
    {
        return Locate(item) != 0;
    }

    void Append(T item) { items_.push_back(std::move(item)); }

    template <class Range>
    void AppendAll(const Range& range)
    {
        for (const auto& item : range) items_.emplace_back(item);
    }

    void InsertAt(int position, T item) { items_.insert(items_.begin() + (position - 1), std::move(item)); }
    void RemovePosition(int position) { items_.erase(items_.begin() + (position - 1)); }
    void RemoveValue(const T& item) { std::erase(items_, item); }
    void RemoveAll() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    bool operator==(const List&) const = default;

private:
    std::vector<T> items_;
};

} // namespace vqt

using VQTRawCollint = vqt::List<int>;
