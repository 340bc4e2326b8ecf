#include "xl/model/CellsCheckpoint.h"

#include "xl/model/Names.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <utility>

namespace xl {

namespace {

bool sameProps(const RowProps& a, const RowProps& b) {
    return a.height == b.height && a.format == b.format && a.customFormat == b.customFormat &&
           a.hidden == b.hidden && a.customHeight == b.customHeight && a.collapsed == b.collapsed &&
           a.shown == b.shown && a.outlineLevel == b.outlineLevel;
}

bool holdsContent(const Cell& c) {
    return c.formula != 0 || !c.value.isEmpty();
}

} // namespace

CellsCheckpoint::CellsCheckpoint(Workbook& book, const std::vector<Worksheet*>& sheets)
    : book_(book) {
    // Every value current first, so that a result kept at the end is one nothing has to
    // compute again.
    book.calculation().calculator().recalculateAll();
    for (Worksheet* sheet : sheets)
        copies_.push_back(copyOf(*sheet));
    for (const std::shared_ptr<Worksheet>& sheet : book.sheets())
        if (std::find(sheets.begin(), sheets.end(), sheet.get()) == sheets.end())
            others_.emplace_back(sheet.get(), sheet->storedCells().revision());
    sheetCount_ = book.sheets().size();
    names_ = namesOf(book);
}

CellsCheckpoint::SheetCopy CellsCheckpoint::copyOf(Worksheet& sheet) {
    SheetCopy copy{&sheet, sheet.storedCells().revision(), {}, {}, {}};
    const CellStore& store = sheet.storedCells();
    // Sized first, so that the copy takes no more memory than it holds.
    std::size_t rows = 0;
    std::size_t cells = 0;
    std::size_t values = 1;
    for (int r = store.nextRow(1); r != 0; r = r < kMaxRows ? store.nextRow(r + 1) : 0) {
        const Row& row = *store.row(r);
        ++rows;
        cells += row.cells.size();
        for (const Cell& cell : row.cells)
            values += cell.value.isEmpty() ? 0 : 1;
    }
    copy.rows.reserve(rows);
    copy.cells.reserve(cells);
    copy.values.reserve(values);
    copy.values.emplace_back();
    for (int r = store.nextRow(1); r != 0; r = r < kMaxRows ? store.nextRow(r + 1) : 0) {
        const Row& row = *store.row(r);
        for (const Cell& cell : row.cells) {
            std::uint32_t value = 0;
            if (!cell.value.isEmpty()) {
                value = std::uint32_t(copy.values.size());
                copy.values.push_back(cell.value);
            }
            copy.cells.push_back({cell.format, cell.formula, value, cell.column, cell.flags});
        }
        copy.rows.push_back({r, row.props, std::uint32_t(copy.cells.size())});
    }
    return copy;
}

std::vector<CellsCheckpoint::NameKey> CellsCheckpoint::namesOf(const Workbook& book) {
    std::vector<NameKey> keys;
    for (const std::unique_ptr<Name>& name : book.names().all())
        keys.emplace_back(name->scope(), name->localName(), name->definition(), name->visible());
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool CellsCheckpoint::compareAndRestore(SheetCopy& copy, std::vector<CellPos>& changed) {
    Worksheet& sheet = *copy.sheet;
    const CellStore& store = sheet.storedCells();
    formula::Calculator& calculator = sheet.parent().calculation().calculator();
    const formula::SheetId id = formulaSheetId(sheet);
    // The formula cells whose result is out of date take the result they had, which their
    // computing stores again only where it differs.
    std::vector<std::pair<CellPos, const Value*>> results;
    bool same = true;
    static const Row kNoRow;
    std::size_t index = 0;
    std::uint32_t cellsBegin = 0;
    int r = store.nextRow(1);
    while (r != 0 || index < copy.rows.size()) {
        // The rows of either in order, each once.
        const int before = index < copy.rows.size() ? copy.rows[index].row : 0;
        const int row = r == 0 ? before : before == 0 ? r : std::min(r, before);
        const Row& now = row == r ? *store.row(row) : kNoRow;
        // A row without a record is one with an empty record (which no file holds).
        const bool wasRecorded = row == before;
        const std::uint32_t cellsEnd = wasRecorded ? copy.rows[index].cellsEnd : cellsBegin;
        same = same && sameProps(now.props, wasRecorded ? copy.rows[index].props : kNoRow.props);
        auto a = now.cells.begin();
        const CellCopy* b = copy.cells.data() + cellsBegin;
        const CellCopy* const wasEnd = copy.cells.data() + cellsEnd;
        while (a != now.cells.end() || b != wasEnd) {
            const int column = b == wasEnd            ? a->column
                               : a == now.cells.end() ? b->column
                                                      : std::min<int>(a->column, b->column);
            const Cell* n = a != now.cells.end() && a->column == column ? &*a++ : nullptr;
            const CellCopy* w = b != wasEnd && b->column == column ? b++ : nullptr;
            const CellPos pos{row, column};
            if (!n || !w) {
                same = false;
                if ((n && holdsContent(*n)) || (w && (w->formula != 0 || w->value != 0)))
                    changed.push_back(pos);
                continue;
            }
            const Value& wasValue = copy.values[w->value];
            if (n->format != w->format)
                same = false;
            if (n->formula != w->formula || n->flags != w->flags || // the flags: phonetic text
                (n->formula == 0 && !sameStoredValue(n->value, wasValue))) {
                same = false;
                changed.push_back(pos);
            } else if (n->formula != 0 && !sameStoredValue(n->value, wasValue)) {
                if (calculator.isDirty(id, pos)) {
                    results.emplace_back(pos, &wasValue);
                } else { // computed since, to another result
                    same = false;
                    changed.push_back(pos);
                }
            }
        }
        cellsBegin = cellsEnd;
        if (row == before)
            ++index;
        if (row == r)
            r = r < kMaxRows ? store.nextRow(r + 1) : 0;
    }
    if (!results.empty()) {
        CellStore& cells = sheet.cellStore();
        for (const auto& [pos, value] : results)
            cells.find(pos.row, pos.column)->value = *value;
        if (const std::optional<Rect> extent = store.extent())
            calculator.valuesRestored(id, *extent);
    }
    if (same)
        sheet.cellStore().keepRevision(copy.revision);
    return same;
}

CellsCheckpoint::Outcome CellsCheckpoint::settle() {
    Outcome outcome;
    std::vector<std::pair<Worksheet*, std::vector<CellPos>>> changed;
    for (SheetCopy& copy : copies_) {
        std::vector<CellPos> cells;
        if (compareAndRestore(copy, cells))
            ++outcome.unchanged;
        outcome.changedValues += int(cells.size());
        changed.emplace_back(copy.sheet, std::move(cells));
    }
    copies_.clear();
    const auto& sheets = book_.sheets();
    // The sheets outside the checkpoint hold what they held (none added nor deleted).
    const bool othersKept =
        sheets.size() == sheetCount_ &&
        std::all_of(others_.begin(), others_.end(), [&](const auto& kept) {
            return std::any_of(sheets.begin(), sheets.end(), [&](const auto& s) {
                return s.get() == kept.first && s->storedCells().revision() == kept.second;
            });
        });
    const bool onlyTheseCells = othersKept && namesOf(book_) == names_;
    outcome.nothingChanged = onlyTheseCells && outcome.unchanged == int(changed.size());
    if (!onlyTheseCells)
        return outcome; // the writes' own marks stand
    // Nothing changed but the cells listed: every stored result is what it was and current,
    // but where it reads one of those (volatile formulas and what reads them stay due).
    formula::Calculator& calculator = book_.calculation().calculator();
    calculator.keepStoredValues();
    for (const auto& [sheet, cells] : changed)
        for (const CellPos& cell : cells)
            calculator.valueChanged(formulaSheetId(*sheet), cell);
    return outcome;
}

} // namespace xl
