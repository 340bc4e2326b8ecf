#pragma once

// Which formulas read which blocks of cells, indexed so that a changed cell finds the blocks
// that contain it without looking at every block. Each distinct block is stored once, in a grid
// of buckets at one of several scales (the finest at which it spans at most a few buckets);
// a changed cell looks only at the bucket it falls in at each scale. Readers are the dependency
// graph's formula ids; each block carries a stamp the graph uses to skip blocks whose readers it
// knows to be dirty already (see DependencyGraph::markDirty).

#include "xl/formula/CellKey.h"
#include "xl/formula/CellMap.h"
#include "xl/formula/Operand.h"
#include "xl/formula/ReaderList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace xl::formula {

class RangeIndex {
public:
    // Adding a reader that may be clean sets the block's stamp back to 0; one known to be dirty
    // keeps it (the stamp says that every reader is dirty).
    void add(const Area& area, std::uint32_t reader, bool readerIsDirty);
    void remove(const Area& area, std::uint32_t reader);
    void clear();

    // Calls `visit` once for each block that intersects `changed`, with its readers and its stamp.
    using BlockVisitor = std::function<void(const ReaderList& readers, std::uint64_t& stamp)>;
    void forEachBlock(SheetId sheet, const Rect& changed, const BlockVisitor& visit);
    // Calls `visit` once for each reader of a block that intersects `changed` (a reader of two
    // such blocks may be visited twice).
    void forEachReader(SheetId sheet, const Rect& changed,
                       const std::function<void(std::uint32_t)>& visit) const;
    // Readers of any block on the sheet.
    void forEachReaderOfSheet(SheetId sheet, const std::function<void(std::uint32_t)>& visit) const;

    std::size_t blockCount() const { return ids_.size(); }

private:
    struct AreaBits {
        std::uint64_t operator()(const Area& a) const;
    };
    struct Block {
        Area area;
        int level = 0;
        int sheetSlot = 0; // its place in bySheet_
        ReaderList readers;
        std::uint64_t stamp = 0;
    };
    using BucketKey = std::uint64_t;
    // The scales of the grid, fine to coarse (RangeIndex.cpp).
    static constexpr int kLevels = 6;
    // A sheet's blocks, in no order, and how many lie at each scale: a changed cell looks only
    // at the scales that hold any.
    struct SheetBlocks {
        std::vector<int> ids;
        std::array<int, kLevels> atLevel{};
    };

    static int levelFor(const Rect& r);
    static Rect bucketSpan(int level, const Rect& r);
    static BucketKey bucketKey(SheetId sheet, int level, int bucketRow, int bucketColumn);
    template <typename F> static void forEachBucket(SheetId sheet, int level, const Rect& r, F f);
    template <typename F> void forEachBlockId(SheetId sheet, const Rect& changed, F f) const;

    std::vector<Block> blocks_;
    std::vector<int> freeBlocks_;
    FlatMap<Area, int, AreaBits> ids_;
    std::unordered_map<BucketKey, std::vector<int>> buckets_;
    std::unordered_map<SheetId, SheetBlocks> bySheet_;
    // The block added to last: a filled column's formulas add to the same block one after another.
    int lastAdded_ = -1;
};

} // namespace xl::formula
