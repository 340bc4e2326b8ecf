#pragma once

// The formulas (by the dependency graph's ids) that read one cell, block or name. Most are read
// by one or two formulas, kept inline without an allocation; a cell that thousands of formulas
// read (a setting, a looked-up list) keeps the rest in a flat hash set, so that removing one
// stays cheap and the whole set is freed at once.

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace xl::formula {

class ReaderList {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);

    void insert(std::uint32_t id) {
        if (first_ == id || second_ == id)
            return;
        if (first_ != kNone && second_ != kNone) {
            // The set's insertion looks for the id itself: one probe, not two, for the readers
            // of a name or cell that thousands of formulas read.
            if (!more_)
                more_ = std::make_unique<IdSet>();
            more_->insert(id);
            return;
        }
        if (more_ && more_->contains(id))
            return;
        if (first_ == kNone)
            first_ = id;
        else
            second_ = id;
    }
    void erase(std::uint32_t id) {
        if (first_ == id)
            first_ = kNone;
        else if (second_ == id)
            second_ = kNone;
        else if (more_)
            more_->erase(id);
    }
    bool empty() const { return first_ == kNone && second_ == kNone && (!more_ || more_->empty()); }

    template <typename F> void forEach(F f) const {
        if (first_ != kNone)
            f(first_);
        if (second_ != kNone)
            f(second_);
        if (more_)
            for (std::uint32_t id : more_->slots)
                if (id != kNone)
                    f(id);
    }

private:
    // Open addressing with linear probing; kNone marks a free slot.
    struct IdSet {
        std::vector<std::uint32_t> slots;
        std::size_t size = 0;

        bool empty() const { return size == 0; }
        std::size_t home(std::uint32_t id) const {
            return std::size_t((std::uint64_t(id) * 0x9E3779B97F4A7C15ull) >>
                               (64 - std::countr_zero(slots.size())));
        }
        bool contains(std::uint32_t id) const {
            if (size == 0)
                return false;
            for (std::size_t i = home(id); slots[i] != kNone; i = (i + 1) & (slots.size() - 1))
                if (slots[i] == id)
                    return true;
            return false;
        }
        void insert(std::uint32_t id) {
            if ((size + 1) * 4 > slots.size() * 3) {
                std::vector<std::uint32_t> old = std::move(slots);
                slots.assign(old.empty() ? 16 : old.size() * 2, kNone);
                size = 0;
                for (std::uint32_t o : old)
                    if (o != kNone)
                        insert(o);
            }
            std::size_t i = home(id);
            for (; slots[i] != kNone; i = (i + 1) & (slots.size() - 1))
                if (slots[i] == id)
                    return;
            slots[i] = id;
            ++size;
        }
        void erase(std::uint32_t id) {
            if (size == 0)
                return;
            const std::size_t mask = slots.size() - 1;
            std::size_t hole = home(id);
            for (; slots[hole] != id; hole = (hole + 1) & mask)
                if (slots[hole] == kNone)
                    return;
            // Backward shift, so that no marker of an erased slot is needed.
            for (std::size_t j = (hole + 1) & mask; slots[j] != kNone; j = (j + 1) & mask) {
                const std::size_t k = home(slots[j]);
                if (hole <= j ? (k <= hole || k > j) : (k <= hole && k > j)) {
                    slots[hole] = slots[j];
                    hole = j;
                }
            }
            slots[hole] = kNone;
            --size;
        }
    };

    std::uint32_t first_ = kNone;
    std::uint32_t second_ = kNone;
    std::unique_ptr<IdSet> more_;
};

} // namespace xl::formula
