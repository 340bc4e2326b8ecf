#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace xl {

// A table that stores each distinct value once and hands out stable indices, as the file
// format's style tables do. T needs operator== and a hash() member.
template <typename T> class InternTable {
public:
    InternTable() { intern(T{}); } // index 0 is the default value

    std::uint32_t intern(const T& value) {
        const std::size_t h = value.hash();
        auto [first, last] = index_.equal_range(h);
        for (auto it = first; it != last; ++it)
            if (items_[it->second] == value)
                return it->second;
        const auto id = static_cast<std::uint32_t>(items_.size());
        items_.push_back(value);
        index_.emplace(h, id);
        return id;
    }

    // Appends without looking for an equal entry: for readers that must keep a file's indices.
    std::uint32_t append(const T& value) {
        const auto id = static_cast<std::uint32_t>(items_.size());
        items_.push_back(value);
        index_.emplace(value.hash(), id);
        return id;
    }

    // Makes `value` the default at index 0 (a file's own defaults); equal values elsewhere stay.
    void replaceDefault(const T& value) {
        const std::size_t h = items_[0].hash();
        auto [first, last] = index_.equal_range(h);
        for (auto it = first; it != last; ++it)
            if (it->second == 0) {
                index_.erase(it);
                break;
            }
        items_[0] = value;
        index_.emplace(value.hash(), 0);
    }

    const T& operator[](std::uint32_t id) const { return items_[id < items_.size() ? id : 0]; }
    std::size_t size() const { return items_.size(); }
    const std::vector<T>& items() const { return items_; }

    // Drops the values interned since the table held `count` (the default stays): no index at
    // or past `count` may still be in use.
    void truncate(std::size_t count) {
        count = std::max<std::size_t>(count, 1);
        if (count >= items_.size())
            return;
        std::erase_if(index_, [count](const auto& entry) { return entry.second >= count; });
        items_.resize(count);
    }

    void clear() {
        items_.clear();
        index_.clear();
        intern(T{});
    }

private:
    std::vector<T> items_;
    std::unordered_multimap<std::size_t, std::uint32_t> index_;
};

} // namespace xl
