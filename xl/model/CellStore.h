#pragma once

#include "xl/core/CellAddress.h"
#include "xl/core/ChangeMark.h"
#include "xl/core/Value.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace xl {

// One cell: its value (for a formula cell the last computed result), its format, its formula
// record and flags. Cells of a row are kept sorted by column.
struct Cell {
    Value value;
    std::uint32_t format = 0;  // index into the workbook's cell formats
    std::uint32_t formula = 0; // 0: a constant; otherwise the id of a formula record of the sheet
    std::uint16_t column = 0;
    std::uint8_t flags = 0;

    static constexpr std::uint8_t HasPhonetic = 1;
    // A formula of an opened file not yet compiled: `formula` is 0 and `value` the stored
    // value until the workbook's formulas are linked (WorkbookCalculation::keepPending).
    static constexpr std::uint8_t PendingFormula = 2;

    // A record that holds nothing the file would keep can be dropped.
    bool isBlank() const { return value.isEmpty() && format == 0 && formula == 0 && flags == 0; }
};

struct RowProps {
    float height = -1; // points; negative: the sheet's default height
    std::uint32_t format = 0;
    bool customFormat = false;
    bool hidden = false;
    bool customHeight = false; // the height was set, not fitted to the row's fonts
    bool collapsed = false;    // the outline group that follows is collapsed
    // Shown in a sheet whose rows are hidden by default (Worksheet::rowsHiddenByDefault).
    bool shown = false;
    std::uint8_t outlineLevel = 0; // 0 … 7

    bool isDefault() const {
        return height < 0 && !customFormat && !hidden && !collapsed && !shown && !outlineLevel;
    }
};

struct Row {
    std::vector<Cell> cells;
    RowProps props;

    const Cell* find(int column) const;
    Cell* find(int column);
    bool isEmpty() const { return cells.empty() && props.isDefault(); }
};

// The cells of a sheet, kept sparse: a directory of pages of rows, each row its cells in column
// order. Walking rows in order and finding a cell are both cheap; empty pages cost nothing.
class CellStore {
public:
    static constexpr int kPageBits = 10;
    static constexpr int kPageRows = 1 << kPageBits;

    CellStore();
    ~CellStore();
    CellStore(CellStore&&) noexcept;
    CellStore& operator=(CellStore&&) noexcept;

    const Cell* find(int row, int column) const;
    Cell* find(int row, int column);
    Cell& ensure(int row, int column);
    // The same in the record of `row` that ensureRow gave (a sheet's reading, row by row).
    Cell& ensure(Row& record, int row, int column);
    void erase(int row, int column);
    // Takes the cells of a row from column `left` to `right` out of the store, in column order.
    std::vector<Cell> takeCells(int row, int left, int right);
    // Puts cells in column order into a row that holds none of their columns nor any between.
    void putCells(int row, std::vector<Cell> cells);
    // Puts the rows from `top` into the order `order` (order[i]: the row, counted from `top`,
    // whose cells row top + i takes), each row's cells moving as one record, where every cell of
    // those rows lies in the columns `left` … `right` (a sort of whole rows). False, and nothing
    // moved, where a cell of them lies outside.
    bool permuteRows(int top, const std::vector<int>& order, int left, int right);
    // Drops the blank records inside `rect`, each row's in one pass.
    void eraseBlanks(const Rect& rect);

    const Row* row(int row) const;
    Row* row(int row);
    Row& ensureRow(int row);
    // Drops a row's record when it holds nothing any more.
    void compactRow(int row);

    // The first row at or after `from` (up to `to`) that has a record, or 0.
    int nextRow(int from, int to = kMaxRows) const;
    // The last row at or before `from` (down to `to`) that has a record, or 0.
    int previousRow(int from, int to = 1) const;

    // Calls f(row, cell) for every cell record inside `rect`, row by row, in column order.
    template <typename F> void forEach(const Rect& rect, F&& f) const {
        for (int r = nextRow(rect.top, rect.bottom); r != 0;
             r = r < rect.bottom ? nextRow(r + 1, rect.bottom) : 0) {
            const Row& rw = *row(r);
            auto it = lowerBound(rw, rect.left);
            for (; it != rw.cells.end() && it->column <= rect.right; ++it)
                f(r, *it);
        }
    }
    template <typename F> void forEachMutable(const Rect& rect, F&& f) {
        mark_.touch();
        for (int r = nextRow(rect.top, rect.bottom); r != 0;
             r = r < rect.bottom ? nextRow(r + 1, rect.bottom) : 0) {
            Row& rw = *row(r);
            auto it = lowerBound(rw, rect.left);
            for (; it != rw.cells.end() && it->column <= rect.right; ++it)
                f(r, *it);
        }
    }

    // The smallest rectangle holding every cell record (values and formatted cells).
    std::optional<Rect> extent() const;
    std::size_t cellCount() const;
    void clear();

    // A number that changes with every edit of the cells and rows (see ChangeMark): each
    // member that gives a cell or row to write, or writes one, counts as an edit.
    std::uint64_t revision() const { return mark_.revision(); }
    // Takes back the number of `revision()` after edits that change nothing a saved part holds
    // (pending formulas linked into their cells).
    void keepRevision(std::uint64_t revision) { mark_.keep(revision); }

    static std::vector<Cell>::const_iterator lowerBound(const Row& row, int column);
    static std::vector<Cell>::iterator lowerBound(Row& row, int column);

    static constexpr int pageIndexOf(int row) { return (row - 1) >> kPageBits; }
    static constexpr int slotOf(int row) { return (row - 1) & (kPageRows - 1); }

private:
    // Where `column` is or would go among a row's cells. A row whose cells run without a gap from
    // its first (a block of formatted cells, as a sheet's unlocked area is) holds it at its
    // distance from the first: that place is tried before the binary search, which in a row of
    // hundreds of cells reads another part of memory at each step.
    template <typename Cells> static auto lowerBoundIn(Cells& cells, int column) {
        if (!cells.empty()) {
            const std::ptrdiff_t offset = column - int(cells.front().column);
            if (offset >= 0 && offset < std::ptrdiff_t(cells.size()) &&
                cells[std::size_t(offset)].column == column)
                return cells.begin() + offset;
        }
        return std::lower_bound(cells.begin(), cells.end(), column,
                                [](const Cell& c, int col) { return c.column < col; });
    }

    struct Page {
        std::array<Row, kPageRows> rows;
        std::array<std::uint64_t, kPageRows / 64> used{}; // a bit per row that has a record
        int usedCount = 0;
    };
    Page* page(int row) const;
    Page& addPage(std::size_t index);
    void markUnused(int row);
    void grow(int row, int column);
    void shrinkFrom(int row, int column);

    // Grown up to the last page used: an empty sheet costs next to nothing, also by the thousand.
    std::vector<std::unique_ptr<Page>> pages_;
    mutable std::optional<Rect> extent_; // valid while extentValid_
    mutable bool extentValid_ = true;
    ChangeMark mark_;
};

// Finding a cell is most of what reading and writing cells cost: defined here, so that every
// caller has it inline.

inline std::vector<Cell>::const_iterator CellStore::lowerBound(const Row& row, int column) {
    return lowerBoundIn(row.cells, column);
}

inline std::vector<Cell>::iterator CellStore::lowerBound(Row& row, int column) {
    return lowerBoundIn(row.cells, column);
}

inline const Cell* Row::find(int column) const {
    auto it = CellStore::lowerBound(*this, column);
    return it != cells.end() && it->column == column ? &*it : nullptr;
}

inline Cell* Row::find(int column) {
    auto it = CellStore::lowerBound(*this, column);
    return it != cells.end() && it->column == column ? &*it : nullptr;
}

inline CellStore::Page* CellStore::page(int row) const {
    if (row < 1 || row > kMaxRows)
        return nullptr;
    const auto index = static_cast<std::size_t>(pageIndexOf(row));
    return index < pages_.size() ? pages_[index].get() : nullptr;
}

inline const Row* CellStore::row(int r) const {
    const Page* p = page(r);
    return p ? &p->rows[static_cast<std::size_t>(slotOf(r))] : nullptr;
}

inline Row* CellStore::row(int r) {
    mark_.touch();
    Page* p = page(r);
    return p ? &p->rows[static_cast<std::size_t>(slotOf(r))] : nullptr;
}

inline const Cell* CellStore::find(int r, int column) const {
    const Row* rw = row(r);
    return rw ? rw->find(column) : nullptr;
}

inline Cell* CellStore::find(int r, int column) {
    mark_.touch();
    Row* rw = row(r);
    return rw ? rw->find(column) : nullptr;
}

} // namespace xl
