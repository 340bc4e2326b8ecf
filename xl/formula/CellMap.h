#pragma once

// A map from small keys (cells, blocks) to small values in one flat table (open addressing,
// linear probing): the dependency graph looks up cells tens of thousands of times per generated
// sheet, and a node per entry (std::unordered_map) costs an allocation on insert, a free on erase
// and teardown, and a cache miss more on each look-up. Pointers to values are invalidated by the
// next insertion. `KeyBits` turns a key into 64 bits that Fibonacci hashing spreads.

#include "xl/formula/CellKey.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace xl::formula {

template <typename K, typename V, typename KeyBits> class FlatMap {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    V* find(const K& key) {
        const std::size_t i = indexOf(key);
        return i == kNotFound ? nullptr : &slots_[i].value;
    }
    const V* find(const K& key) const {
        const std::size_t i = indexOf(key);
        return i == kNotFound ? nullptr : &slots_[i].value;
    }
    bool contains(const K& key) const { return indexOf(key) != kNotFound; }

    // The value of `key`, default-made when it is new; `second` says whether it is.
    std::pair<V*, bool> tryEmplace(const K& key) {
        if ((size_ + 1) * 4 > slots_.size() * 3)
            grow();
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (!s.used) {
                s.used = true;
                s.key = key;
                ++size_;
                return {&s.value, true};
            }
            if (s.key == key)
                return {&s.value, false};
        }
    }

    bool erase(const K& key) {
        std::size_t hole = indexOf(key);
        if (hole == kNotFound)
            return false;
        // Backward shift: move later entries of the probe run into the hole where their home
        // allows, so that lookups never need markers of erased slots.
        for (std::size_t j = (hole + 1) & mask(); slots_[j].used; j = (j + 1) & mask()) {
            const std::size_t k = home(slots_[j].key);
            const bool movable = hole <= j ? (k <= hole || k > j) : (k <= hole && k > j);
            if (movable) {
                slots_[hole].key = slots_[j].key;
                slots_[hole].value = std::move(slots_[j].value);
                hole = j;
            }
        }
        slots_[hole].used = false;
        slots_[hole].value = V{};
        --size_;
        return true;
    }

    void clear() {
        slots_.clear();
        size_ = 0;
    }

    // Room for `count` entries, so that inserting up to them moves no entry: many keys inserted
    // at once (a sheet's cleared formulas kept) cost one move of the table rather than one at
    // each doubling.
    void reserve(std::size_t count) {
        if (count <= size_)
            return;
        std::size_t capacity = slots_.empty() ? 16 : slots_.size();
        while (count * 4 > capacity * 3)
            capacity *= 2;
        if (capacity != slots_.size())
            rehash(capacity);
    }

    template <typename F> void forEach(F f) const {
        for (const Slot& s : slots_)
            if (s.used)
                f(s.key, s.value);
    }

private:
    struct Slot {
        K key;
        V value{};
        bool used = false;
    };
    static constexpr std::size_t kNotFound = ~std::size_t(0);

    std::size_t mask() const { return slots_.size() - 1; }
    // Fibonacci hashing: the product's high bits mix all of the key's bits.
    std::size_t home(const K& k) const {
        return std::size_t((KeyBits()(k) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t indexOf(const K& key) const {
        if (size_ == 0)
            return kNotFound;
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.used)
                return kNotFound;
            if (s.key == key)
                return i;
        }
    }
    void grow() { rehash(slots_.empty() ? 16 : slots_.size() * 2); }
    void rehash(std::size_t capacity) {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>(capacity);
        shift_ = 64 - std::countr_zero(capacity);
        size_ = 0;
        for (Slot& s : old)
            if (s.used)
                *tryEmplace(s.key).first = std::move(s.value);
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    int shift_ = 64;
};

struct CellKeyBits {
    std::uint64_t operator()(const CellKey& k) const {
        return ((std::uint64_t(std::uint32_t(k.row)) << 32) | std::uint32_t(k.column)) ^
               (std::uint64_t(std::uint32_t(k.sheet)) * 0xC2B2AE3D27D4EB4Full);
    }
};

template <typename V> using CellMap = FlatMap<CellKey, V, CellKeyBits>;

} // namespace xl::formula
