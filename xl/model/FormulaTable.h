#pragma once

#include "xl/formula/Formula.h"

#include <cstdint>
#include <vector>

namespace xl {

// The compiled formulas of a workbook, each distinct one stored once: cells hold an id into
// this table, and every cell whose formula compiles to an equal record shares one (a column of
// ten thousand filled formulas is one entry). Ids start at 1; 0 means no formula.
class FormulaTable {
public:
    // The id of a record equal to `formula`, adding it when there is none.
    std::uint32_t intern(formula::Formula formula);
    const formula::FormulaPtr& at(std::uint32_t id) const { return entries_[id - 1]; }
    std::size_t size() const { return entries_.size(); }
    // Whether any record is part of an array formula (most workbooks have none).
    bool hasArrayFormulas() const { return hasArrayFormulas_; }

private:
    struct Slot {
        std::size_t hash = 0;
        std::uint32_t id = 0; // 0: free
    };
    void insert(std::size_t hash, std::uint32_t id);

    std::vector<formula::FormulaPtr> entries_;
    // The ids by a hash of their records, in open addressing (a load interns tens of thousands,
    // each looked up once): records are compared, never printed, to find one. Records whose
    // hashes are equal take the next free slots.
    std::vector<Slot> slots_;
    bool hasArrayFormulas_ = false;
};

} // namespace xl
