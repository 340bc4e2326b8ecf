#include "xl/io/SharedFormulaRuns.h"

#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

namespace xl::io {

namespace {

std::uint64_t cellKey(int row, int column) {
    return std::uint64_t(row) << 16 | std::uint64_t(column);
}

// Whether every cell of rows `top` … `bottom` reads the record as its own text moved down from
// the top cell: a relative row that would pass the sheet's edge at some cell wraps in the engine
// but not in other readers, and a reference without a sheet prints as #REF!, which no move
// changes back.
bool sharesAlike(const formula::Formula& f, const WorkbookCalculation& calc, int top, int bottom) {
    if (!f.keptText().isEmpty() || f.arrayPart())
        return false; // kept texts and array formulas are written one by one
    const auto sheetPrints = [&](formula::SheetId sheet) {
        return sheet == formula::kThisSheet || calc.sheetName(sheet).has_value();
    };
    const auto rowStays = [&](const formula::RefIndex& index) {
        return index.absolute || (top + index.value >= 1 && bottom + index.value <= kMaxRows);
    };
    for (int i = 0; i < f.nodeCount(); ++i) {
        const formula::Node& n = f.node(i);
        switch (n.kind) {
        case formula::NodeKind::ReferenceError:
            return false;
        case formula::NodeKind::Name:
            if (!sheetPrints(n.sheet))
                return false;
            break;
        case formula::NodeKind::Reference: {
            const formula::AreaRef& area = f.area(n);
            if (area.spansSheets() || !sheetPrints(area.sheet))
                return false;
            if (area.kind != AreaReference::Kind::WholeColumns &&
                !(rowStays(area.firstRow) && rowStays(area.lastRow)))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

} // namespace

SharedFormulaRuns::SharedFormulaRuns(const Worksheet& sheet) {
    WorkbookCalculation& calc = sheet.parent().calculation();
    // The run going on in each column, closed by a row where its formula does not continue.
    struct Open {
        std::uint32_t formula = 0;
        int top = 0;
        int bottom = 0;
    };
    std::unordered_map<int, Open> open;
    const auto close = [&](int column, const Open& run) {
        if (run.bottom == run.top ||
            !sharesAlike(*calc.formulas().at(run.formula), calc, run.top, run.bottom))
            return;
        const auto index = static_cast<std::uint32_t>(runs_.size());
        runs_.push_back({run.top, run.bottom, -1});
        for (int r = run.top; r <= run.bottom; ++r)
            runOfCell_.emplace(cellKey(r, column), index);
    };
    const CellStore& cells = sheet.cellStore();
    for (int r = cells.nextRow(1); r != 0; r = r < kMaxRows ? cells.nextRow(r + 1) : 0) {
        for (const Cell& cell : cells.row(r)->cells) {
            if (!cell.formula)
                continue;
            Open& run = open[cell.column];
            if (run.formula == cell.formula && run.bottom == r - 1) {
                run.bottom = r;
                continue;
            }
            if (run.formula)
                close(cell.column, run);
            run = {cell.formula, r, r};
        }
    }
    for (const auto& [column, run] : open)
        close(column, run);
}

SharedFormulaRuns::Run* SharedFormulaRuns::at(int row, int column) {
    const auto it = runOfCell_.find(cellKey(row, column));
    return it == runOfCell_.end() ? nullptr : &runs_[it->second];
}

} // namespace xl::io
