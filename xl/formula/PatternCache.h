#pragma once

// The dependency patterns of compiled records (see Dependencies.h), kept so that the many cells
// sharing a record are linked from one pattern. Patterns lie in a few flat tables, so that
// dropping thousands of them frees a handful of blocks rather than scattering small ones over
// the heap for the next large allocations to sort out.
//
//   PatternCache::View p = cache.get(record, hostSheet, names, nameIds, keep);
//                                                  // collected when new
//   cache.clear();                                 // after the names or the tab order changed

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

    // The pattern of `formula` on `sheet`; when it is not kept, it is collected, and kept if
    // `keep` (else the view lasts until the next call). The names it reads are numbered in
    // `nameIds`, which must be the same for every call until clear().
    View get(const FormulaPtr& formula, SheetId sheet, const NameResolver& names, NameIds& nameIds,
             bool keep);
    bool empty() const { return kept_.empty(); }
    void clear();

private:
    struct Slot {
        const Formula* formula = nullptr; // nullptr: free
        SheetId sheet = 0;
        std::uint32_t pattern = 0; // index into kept_
    };
    struct Kept {
        FormulaPtr formula; // keeps the record, and so its address, alive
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
    void grow();

    std::vector<Slot> slots_; // open addressing, linear probing; a power of two long
    std::vector<Kept> kept_;
    std::vector<SheetAreaRef> areas_;
    std::vector<std::uint32_t> names_;
    DependencyPattern scratch_;
    std::vector<std::uint32_t> scratchNames_;
    // The names' definitions, looked up once for all the patterns kept (they read the same few).
    RememberedNames definitions_;
};

} // namespace xl::formula
