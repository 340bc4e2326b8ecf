#pragma once

// References in their compiled, host-independent form. A relative row or column is kept as an
// offset from the formula's own cell, an absolute one as its index, so that every cell whose
// formula reads the same in R1C1 notation can share one compiled record.
//
//   AreaRef::fromArea(area, host, sheet)   an area as written (A1 or R1C1), parsed at host
//   AreaRef::at(host)                      back to the written form at a host cell
//   AreaRef::rect(host)                    the cells it covers when evaluated at host
//
// Offsets are stored modulo the sheet size in the range (-size/2, size/2], so that a relative
// reference that wraps past an edge ("R[-1]C" in row 1) compares equal however it was written.

#include "xl/core/CellAddress.h"
#include "xl/formula/SheetDirectory.h"

#include <cstddef>

namespace xl::formula {

// One row or column part of a reference.
struct RefIndex {
    int value = 0; // the 1-based index when absolute, the offset from the host when relative
    bool absolute = false;

    static RefIndex absoluteIndex(int index) { return {index, true}; }
    // Inline where the offset is canonical already (nearly always): the opening's waiting
    // formulas make one for each relative part they read.
    static RefIndex relativeOffset(int offset, int limit) {
        if (offset > -limit / 2 && offset <= limit / 2)
            return {offset, false};
        return canonicalOffset(offset, limit);
    }
    // The index this part designates for a host at hostIndex (relative parts wrap at limit).
    // Inline: linking a sheet's formulas resolves four parts of each of their areas.
    int resolve(int hostIndex, int limit) const {
        if (absolute)
            return value;
        const int index = hostIndex + value;
        return index >= 1 && index <= limit ? index : wrapIndex(index, limit); // most lie inside
    }
    friend bool operator==(const RefIndex&, const RefIndex&) = default;

private:
    static RefIndex canonicalOffset(int offset, int limit);
};

// A compiled area: a cell, a block, whole columns or whole rows, on a given sheet, or on every
// sheet from `sheet` to `lastSheet` in tab order ("Sheet1:Sheet3!A1").
// For whole columns the row parts are unused (zero), for whole rows the column parts.
struct AreaRef {
    SheetId sheet = kThisSheet;
    // The last sheet of a reference across sheets; kThisSheet for a reference to one sheet.
    SheetId lastSheet = kThisSheet;
    AreaReference::Kind kind = AreaReference::Kind::Cells;
    RefIndex firstRow;
    RefIndex firstColumn;
    RefIndex lastRow;
    RefIndex lastColumn;
    // A block written with both its ends ("A1:B2", "A1:A1"); the application keeps showing both
    // ends of one that covers (or shrinks to) one cell.
    bool twoEnded = false;

    static AreaRef fromArea(const AreaReference& area, CellPos host, SheetId sheet = kThisSheet);
    AreaReference at(CellPos host) const;
    // The same as at(host).rect(), resolved straight into the rectangle (the dependency graph
    // links every formula's areas through it, the evaluator reads every reference by it: inline).
    Rect rect(CellPos host) const {
        Rect r{1, 1, kMaxRows, kMaxColumns};
        if (kind != AreaReference::Kind::WholeColumns) {
            const int first = firstRow.resolve(host.row, kMaxRows);
            const int last = lastRow.resolve(host.row, kMaxRows);
            r.top = first < last ? first : last;
            r.bottom = first < last ? last : first;
        }
        if (kind != AreaReference::Kind::WholeRows) {
            const int first = firstColumn.resolve(host.column, kMaxColumns);
            const int last = lastColumn.resolve(host.column, kMaxColumns);
            r.left = first < last ? first : last;
            r.right = first < last ? last : first;
        }
        return r;
    }
    // True when no part is relative, so the area is the same at every host.
    bool isAbsolute() const;
    bool spansSheets() const { return lastSheet != kThisSheet; }

    friend bool operator==(const AreaRef&, const AreaRef&) = default;
};

std::size_t hashValue(const AreaRef& area);

} // namespace xl::formula
