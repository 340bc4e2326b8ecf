#include "xl/model/FormulaTable.h"

#include <QHash>
#include <functional>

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
    return h;
}

} // namespace

std::uint32_t FormulaTable::intern(formula::Formula formula) {
    const std::size_t hash = hashOf(formula);
    const auto [first, last] = byHash_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (*entries_[it->second - 1] == formula)
            return it->second;
    entries_.push_back(std::make_shared<const formula::Formula>(std::move(formula)));
    const auto id = static_cast<std::uint32_t>(entries_.size());
    byHash_.emplace(hash, id);
    return id;
}

} // namespace xl
