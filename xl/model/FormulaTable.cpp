#include "xl/model/FormulaTable.h"

#include <QHash>
#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace xl {

namespace {

// A hash of what makes two records equal, so that equal records hash alike.
std::size_t hashOf(const formula::Formula& f) {
    std::size_t h = std::size_t(f.nodeCount());
    const auto mix = [&h](std::size_t v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    for (int i = 0; i < f.nodeCount(); ++i) {
        const formula::Node& n = f.node(i);
        mix(std::size_t(n.kind) | std::size_t(n.op) << 8 | std::size_t(n.function) << 16);
        mix(std::size_t(std::uint32_t(n.sheet)) << 32 | std::uint32_t(n.index));
        mix(std::size_t(n.childCount));
        mix(std::hash<double>()(n.number)); // 0.0 and -0.0, equal, hash alike
        switch (n.kind) {
        case formula::NodeKind::Text:
        case formula::NodeKind::Name:
            mix(qHash(f.text(n)));
            break;
        case formula::NodeKind::Function:
            if (n.function == formula::FunctionId::Unknown)
                mix(qHash(f.text(n)));
            break;
        case formula::NodeKind::Reference:
            mix(formula::hashValue(f.area(n)));
            break;
        default:
            break;
        }
    }
    for (const auto& s : f.spacing()) {
        mix(std::size_t(s.token));
        mix(qHash(s.text));
    }
    mix(qHash(f.keptText()));
    if (const auto& part = f.arrayPart())
        mix(std::size_t(part->rows) << 32 ^ std::size_t(part->columns) << 1 ^
            std::size_t(part->member));
    return h;
}

} // namespace

namespace {

// The first slot of a hash in a table of `size` (a power of two) slots: its high bits, mixed.
std::size_t firstSlotOf(std::size_t hash, std::size_t size) {
    return (hash * 0x9e3779b97f4a7c15ULL) >> (64 - std::countr_zero(size));
}

} // namespace

std::uint32_t FormulaTable::intern(formula::Formula formula) {
    const std::size_t hash = hashOf(formula);
    if (!slots_.empty()) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = firstSlotOf(hash, slots_.size()); slots_[i].id; i = (i + 1) & mask)
            if (slots_[i].hash == hash && *entries_[slots_[i].id - 1] == formula)
                return slots_[i].id;
    }
    hasArrayFormulas_ = hasArrayFormulas_ || formula.arrayPart();
    entries_.push_back(std::make_shared<const formula::Formula>(std::move(formula)));
    const auto id = static_cast<std::uint32_t>(entries_.size());
    insert(hash, id);
    return id;
}

void FormulaTable::insert(std::size_t hash, std::uint32_t id) {
    // At most half full, so that a probe ends soon at a free slot.
    if (2 * entries_.size() > slots_.size()) {
        std::vector<Slot> old = std::exchange(
            slots_,
            std::vector<Slot>(std::bit_ceil(std::max<std::size_t>(64, 4 * entries_.size()))));
        for (const Slot& s : old)
            if (s.id)
                insert(s.hash, s.id);
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = firstSlotOf(hash, slots_.size());
    while (slots_[i].id)
        i = (i + 1) & mask;
    slots_[i] = {hash, id};
}

} // namespace xl
