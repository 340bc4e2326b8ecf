#include "xl/formula/BlockCache.h"

#include <algorithm>

namespace xl::formula {

namespace {
// The cells the cache holds at most (some megabytes of values): past them it starts afresh.
constexpr long long kMostCachedCells = 256 * 1024;
} // namespace

std::shared_ptr<const ValueArray> BlockCache::find(SheetId sheet, const Rect& block) const {
    const auto it = blocks_.find(sheet);
    if (it == blocks_.end())
        return nullptr;
    for (const Entry& e : it->second)
        if (e.block == block)
            return e.values;
    return nullptr;
}

void BlockCache::store(SheetId sheet, const Rect& block, std::shared_ptr<const ValueArray> values) {
    if (cells_ + block.cellCount() > kMostCachedCells)
        clear();
    if (block.cellCount() > kMostCachedCells)
        return;
    cells_ += block.cellCount();
    blocks_[sheet].push_back({block, std::move(values)});
}

void BlockCache::invalidate(SheetId sheet, const Rect& changed) {
    const auto it = blocks_.find(sheet);
    if (it == blocks_.end())
        return;
    std::erase_if(it->second, [&](const Entry& e) {
        if (!e.block.intersects(changed))
            return false;
        cells_ -= e.block.cellCount();
        return true;
    });
}

void BlockCache::invalidateSheet(SheetId sheet) {
    if (const auto it = blocks_.find(sheet); it != blocks_.end()) {
        for (const Entry& e : it->second)
            cells_ -= e.block.cellCount();
        blocks_.erase(it);
    }
}

void BlockCache::clear() {
    blocks_.clear();
    cells_ = 0;
}

} // namespace xl::formula
