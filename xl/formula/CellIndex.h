#pragma once

// A set of cells kept by sheet, column and row, for the dependency graph's questions by block
// (the formula cells, or the dirty ones, inside a rectangle). A sheet's columns are a vector by
// column number (up to the last one used), a column's rows bits in pages of 256 rows, so that
// marking a cell costs no allocation once its page exists. A column's pages lie in one vector by
// page number: cells arrive mostly row after row, so pages are mostly appended, and finding one
// walks no tree of nodes scattered over the heap.

#include "xl/formula/CellKey.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>
#include <vector>

namespace xl::formula {

class CellIndex {
public:
    void insert(const CellKey& cell);
    void erase(const CellKey& cell);
    void clear() { sheets_.clear(); }

    // The cells inside `rect` on `sheet`, column by column, each column's rows ascending.
    std::vector<CellKey> cellsIn(SheetId sheet, const Rect& rect) const;
    // Every cell, sheet by sheet in no particular order; the cost grows with the columns and
    // pages in use, not with the rows.
    template <typename Visit> void forEach(Visit&& visit) const {
        for (const auto& [sheet, columns] : sheets_)
            for (std::size_t c = 0; c < columns.size(); ++c)
                for (const Page& page : columns[c])
                    for (std::size_t r = page.rows._Find_first(); r < kPageRows;
                         r = page.rows._Find_next(r))
                        visit(
                            CellKey{sheet, CellPos{page.number * kPageRows + int(r) + 1, int(c)}});
    }

private:
    static constexpr int kPageRows = 256;
    struct Page {
        int number; // rows counted from 0, kPageRows a page
        std::bitset<kPageRows> rows;
    };
    using Column = std::vector<Page>;    // by page number ascending
    using Columns = std::vector<Column>; // by column number
    std::unordered_map<SheetId, Columns> sheets_;
};

} // namespace xl::formula
