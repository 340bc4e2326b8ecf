#pragma once

// Short lists of values, one for each owner numbered densely from 0 (the dependency graph's
// formula ids), in one flat table: a vector per formula would cost an allocation to link it, a
// free to unlink it and thousands of frees to tear the graph down. A list keeps its room when it
// is cleared or shrinks; one that outgrows its room moves to the end of the table, and the room
// it left is reclaimed by compacting the table once such room outweighs the lists in use.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace xl::formula {

template <typename T> class FlatLists {
public:
    // The owner's list; empty for an owner never given one.
    std::span<const T> operator[](std::uint32_t owner) const {
        if (owner >= ranges_.size())
            return {};
        const Range& r = ranges_[owner];
        return std::span<const T>(items_).subspan(r.begin, r.size);
    }

    // `values` must not lie in this table.
    void assign(std::uint32_t owner, std::span<const T> values) {
        if (owner >= ranges_.size())
            ranges_.resize(std::size_t(owner) + 1);
        Range& r = ranges_[owner];
        const auto count = std::uint32_t(values.size());
        if (count > r.room) {
            abandoned_ += r.room;
            r.begin = std::uint32_t(items_.size());
            r.room = count;
            items_.resize(items_.size() + count);
        }
        std::copy(values.begin(), values.end(), items_.begin() + r.begin);
        r.size = count;
        if (abandoned_ > kMinCompaction && abandoned_ > items_.size() / 2)
            compact();
    }

    // Empties the owner's list; it keeps its room for the next list of the owner.
    void clear(std::uint32_t owner) {
        if (owner < ranges_.size())
            ranges_[owner].size = 0;
    }

    void clear() {
        ranges_ = {};
        items_ = {};
        abandoned_ = 0;
    }

private:
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t size = 0;
        std::uint32_t room = 0;
    };
    // Abandoned room below this is left alone: compacting a small table gains nothing.
    static constexpr std::size_t kMinCompaction = 4096;

    void compact() {
        std::vector<T> kept;
        kept.reserve(items_.size() - abandoned_);
        for (Range& r : ranges_) {
            const auto begin = std::uint32_t(kept.size());
            kept.insert(kept.end(), items_.begin() + r.begin, items_.begin() + r.begin + r.room);
            r.begin = begin;
        }
        items_ = std::move(kept);
        abandoned_ = 0;
    }

    std::vector<Range> ranges_; // by owner
    std::vector<T> items_;
    std::size_t abandoned_ = 0; // room in items_ that no list holds
};

} // namespace xl::formula
