#pragma once

// Small numbers for the names formulas read (by their folded keys, see nameKey), given in the
// order they are first seen: the dependency graph keeps a formula's names and a name's readers by
// number, so that linking a formula neither copies nor hashes the names' texts.

#include <QHash>
#include <QString>
#include <cstdint>

namespace xl::formula {

class NameIds {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);

    // The key's number, a new one when it has none.
    std::uint32_t intern(const QString& key) {
        if (const auto it = ids_.constFind(key); it != ids_.cend())
            return *it;
        const auto id = std::uint32_t(ids_.size());
        ids_.insert(key, id);
        return id;
    }
    // The key's number; kNone when it has none.
    std::uint32_t find(const QString& key) const { return ids_.value(key, kNone); }
    // Numbers run from 0 to size() - 1.
    std::size_t size() const { return std::size_t(ids_.size()); }
    void clear() { ids_.clear(); }

private:
    QHash<QString, std::uint32_t> ids_;
};

} // namespace xl::formula
