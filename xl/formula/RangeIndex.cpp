#include "xl/formula/RangeIndex.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace xl::formula {

namespace {

struct Scale {
    int rows;
    int columns;
};
// Bucket sizes from fine to coarse; the last holds a whole sheet in one bucket. The finest two
// keep a column of a table's seats and a table's block of a few hundred cells apart from their
// neighbours, hundreds of which would share a coarser bucket.
constexpr std::array<Scale, 6> kScales{
    {{16, 4}, {64, 16}, {128, 32}, {1024, 256}, {16384, 4096}, {kMaxRows, kMaxColumns}}};
// A block goes to the finest scale at which it touches at most this many buckets.
constexpr qint64 kMaxBucketsPerBlock = 4;
// A change bigger than this many cells is matched against every block of the sheet instead.
constexpr qint64 kLargeChange = 4096;

} // namespace

std::uint64_t RangeIndex::AreaBits::operator()(const Area& a) const {
    const auto pair = [](int high, int low) {
        return (std::uint64_t(std::uint32_t(high)) << 32) | std::uint32_t(low);
    };
    return pair(a.rect.top, a.rect.left) ^
           (pair(a.rect.bottom, a.rect.right) * 0xFF51AFD7ED558CCDull) ^
           (std::uint64_t(std::uint32_t(a.sheet)) * 0xC2B2AE3D27D4EB4Full);
}

Rect RangeIndex::bucketSpan(int level, const Rect& r) {
    const Scale s = kScales[std::size_t(level)];
    return {(r.top - 1) / s.rows, (r.left - 1) / s.columns, (r.bottom - 1) / s.rows,
            (r.right - 1) / s.columns};
}

int RangeIndex::levelFor(const Rect& r) {
    static_assert(kScales.size() == std::size_t(kLevels));
    for (int level = 0; level + 1 < int(kScales.size()); ++level)
        if (bucketSpan(level, r).cellCount() <= kMaxBucketsPerBlock)
            return level;
    return int(kScales.size()) - 1;
}

RangeIndex::BucketKey RangeIndex::bucketKey(SheetId sheet, int level, int bucketRow,
                                            int bucketColumn) {
    return (BucketKey(std::uint32_t(sheet)) << 40) ^ (BucketKey(level) << 36) ^
           (BucketKey(bucketRow) << 16) ^ BucketKey(bucketColumn);
}

template <typename F> void RangeIndex::forEachBucket(SheetId sheet, int level, const Rect& r, F f) {
    const Rect span = bucketSpan(level, r);
    for (int br = span.top; br <= span.bottom; ++br)
        for (int bc = span.left; bc <= span.right; ++bc)
            f(bucketKey(sheet, level, br, bc));
}

void RangeIndex::add(const Area& area, std::uint32_t reader, bool readerIsDirty) {
    // The block added to last, found without hashing (a block in use has readers, a free one
    // none).
    if (lastAdded_ >= 0) {
        Block& last = blocks_[std::size_t(lastAdded_)];
        if (last.area == area && !last.readers.empty()) {
            last.readers.insert(reader);
            if (!readerIsDirty)
                last.stamp = 0;
            return;
        }
    }
    auto [slot, inserted] = ids_.tryEmplace(area);
    if (inserted) {
        int id;
        if (freeBlocks_.empty()) {
            id = int(blocks_.size());
            blocks_.emplace_back();
        } else {
            id = freeBlocks_.back();
            freeBlocks_.pop_back();
        }
        *slot = id;
        Block& b = blocks_[std::size_t(id)];
        b.area = area;
        b.level = levelFor(area.rect);
        forEachBucket(area.sheet, b.level, area.rect,
                      [&](BucketKey k) { buckets_[k].push_back(id); });
        SheetBlocks& onSheet = bySheet_[area.sheet];
        b.sheetSlot = int(onSheet.ids.size());
        onSheet.ids.push_back(id);
        ++onSheet.atLevel[std::size_t(b.level)];
    }
    lastAdded_ = *slot;
    Block& b = blocks_[std::size_t(*slot)];
    b.readers.insert(reader);
    if (!readerIsDirty)
        b.stamp = 0;
}

void RangeIndex::remove(const Area& area, std::uint32_t reader) {
    const int* found = ids_.find(area);
    if (!found)
        return;
    const int id = *found;
    Block& b = blocks_[std::size_t(id)];
    b.readers.erase(reader);
    if (!b.readers.empty())
        return;
    forEachBucket(area.sheet, b.level, area.rect, [&](BucketKey k) {
        auto bucket = buckets_.find(k);
        auto& ids = bucket->second;
        ids.erase(std::find(ids.begin(), ids.end(), id));
        if (ids.empty())
            buckets_.erase(bucket);
    });
    if (auto sheet = bySheet_.find(area.sheet); sheet != bySheet_.end()) {
        // The sheet's last block takes the place of this one.
        SheetBlocks& onSheet = sheet->second;
        const int moved = onSheet.ids.back();
        onSheet.ids[std::size_t(b.sheetSlot)] = moved;
        blocks_[std::size_t(moved)].sheetSlot = b.sheetSlot;
        onSheet.ids.pop_back();
        --onSheet.atLevel[std::size_t(b.level)];
        if (onSheet.ids.empty())
            bySheet_.erase(sheet);
    }
    ids_.erase(area);
    b = Block{};
    freeBlocks_.push_back(id);
}

void RangeIndex::clear() {
    blocks_.clear();
    freeBlocks_.clear();
    ids_.clear();
    buckets_.clear();
    bySheet_.clear();
    lastAdded_ = -1;
}

template <typename F>
void RangeIndex::forEachBlockId(SheetId sheet, const Rect& changed, F f) const {
    const auto visitBlock = [&](int id) {
        if (blocks_[std::size_t(id)].area.rect.intersects(changed))
            f(id);
    };
    const auto onSheet = bySheet_.find(sheet);
    if (onSheet == bySheet_.end())
        return;
    if (changed.cellCount() > kLargeChange) {
        for (int id : onSheet->second.ids)
            visitBlock(id);
        return;
    }
    // A block lies in several buckets; a change spanning buckets could meet it more than once.
    std::unordered_set<int> seen;
    const bool multiBucket = !changed.isSingleCell();
    for (int level = 0; level < int(kScales.size()); ++level) {
        if (onSheet->second.atLevel[std::size_t(level)] == 0)
            continue;
        forEachBucket(sheet, level, changed, [&](BucketKey k) {
            const auto it = buckets_.find(k);
            if (it == buckets_.end())
                return;
            for (int id : it->second)
                if (!multiBucket || seen.insert(id).second)
                    visitBlock(id);
        });
    }
}

void RangeIndex::forEachBlock(SheetId sheet, const Rect& changed, const BlockVisitor& visit) {
    forEachBlockId(sheet, changed, [&](int id) {
        Block& b = blocks_[std::size_t(id)];
        visit(b.readers, b.stamp);
    });
}

void RangeIndex::forEachReader(SheetId sheet, const Rect& changed,
                               const std::function<void(std::uint32_t)>& visit) const {
    forEachBlockId(sheet, changed,
                   [&](int id) { blocks_[std::size_t(id)].readers.forEach(visit); });
}

void RangeIndex::forEachReaderOfSheet(SheetId sheet,
                                      const std::function<void(std::uint32_t)>& visit) const {
    if (const auto it = bySheet_.find(sheet); it != bySheet_.end())
        for (int id : it->second.ids)
            blocks_[std::size_t(id)].readers.forEach(visit);
}

} // namespace xl::formula
