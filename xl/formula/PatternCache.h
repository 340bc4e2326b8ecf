#pragma once

// The dependency patterns of compiled records (see Dependencies.h), kept so that the many cells
// sharing a record are linked from one pattern. Patterns lie in a few flat tables, so that
// dropping thousands of them frees a handful of blocks rather than scattering small ones over
// the heap for the next large allocations to sort out. Records that read alike (they differ only
// in their literals, readsAlike) share one pattern: a sheet's per-table formulas are such.
//
//   PatternCache::View p = cache.get(record, hostSheet, names, nameIds);
//                                                  // collected when new
//   cache.nameChanged(name);                       // after a name's definition changed
//   cache.clear();                                 // after the tab order changed

#include "xl/formula/Dependencies.h"
#include "xl/formula/NameIds.h"
#include "xl/formula/RememberedNames.h"

#include <cstdint>
#include <span>
#include <vector>

namespace xl::formula {

class PatternCache {
public:
    struct View {
        std::span<const SheetAreaRef> areas;
        std::span<const SheetAreaRef> pickedAreas;
        std::span<const std::uint32_t> names; // numbered by the NameIds passed to get()
        bool isVolatile = false;
        bool spansSheets = false;
    };

    // The pattern of `formula` on `sheet`, collected and kept when neither it nor a record reading
    // alike was. The names it reads are numbered in `nameIds`, which must be the same for every
    // call until clear().
    View get(const FormulaPtr& formula, SheetId sheet, const NameResolver& names, NameIds& nameIds);
    bool empty() const { return kept_.empty(); }
    void clear();
    // Clears the patterns if one of them may read the definition of `name`: a pattern reads only
    // names its collecting asked for (those its record reads and those their definitions read),
    // so a name none asked for (a print area, a block's new name) leaves them as they are.
    void nameChanged(QStringView name);

private:
    struct Slot {
        const Formula* formula = nullptr; // nullptr: free
        SheetId sheet = 0;
        std::uint32_t pattern = 0; // index into kept_
    };
    // A pattern by what its record reads (readingHash), to find it for a record that reads alike.
    struct AlikeSlot {
        std::uint64_t hash = 0;
        std::uint32_t pattern = 0; // index into kept_ plus one; 0: free
    };
    struct Kept {
        FormulaPtr formula; // keeps the record, and so its address, alive
        SheetId sheet = 0;
        std::uint32_t areasBegin = 0;
        std::uint32_t areaCount = 0;
        std::uint32_t pickedCount = 0; // after the areas
        std::uint32_t namesBegin = 0;
        std::uint32_t nameCount = 0;
        bool isVolatile = false;
        bool spansSheets = false;
    };

    View scratchView(NameIds& nameIds);
    View viewOf(const Kept& k) const;
    std::size_t home(const Formula* formula, SheetId sheet) const;
    Slot* slotFor(const Formula* formula, SheetId sheet);
    AlikeSlot* alikeSlotFor(std::uint64_t hash, const Formula& formula, SheetId sheet);
    void grow();
    View collectAndKeep(const FormulaPtr& formula, SheetId sheet, NameIds& nameIds);

    std::vector<Slot> slots_;      // open addressing, linear probing; a power of two long
    std::vector<AlikeSlot> alike_; // as slots_, as long
    std::vector<Kept> kept_;
    // The records found through alike_, kept alive so that their addresses in slots_ stay theirs.
    std::vector<FormulaPtr> sharers_;
    std::vector<SheetAreaRef> areas_;
    std::vector<std::uint32_t> names_;
    DependencyPattern scratch_;
    std::vector<std::uint32_t> scratchNames_;
    // The names' definitions, looked up once for all the patterns kept (they read the same few).
    RememberedNames definitions_;
};

} // namespace xl::formula
