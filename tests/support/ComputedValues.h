#pragma once

// The values two readers computed for the formulas of one workbook, cell by cell: the engine's
// against those of LibreOffice's recalculation of the file the engine wrote.

#include "xl/model/CellStore.h"
#include "xl/model/Worksheet.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

// Blanks and empty texts alike, numbers within 1e-9, everything else equal.
inline bool sameComputedValue(const xl::Value& a, const xl::Value& b) {
    const auto blank = [](const xl::Value& v) {
        return v.isEmpty() || (v.isText() && v.text().isEmpty());
    };
    if (blank(a) || blank(b))
        return blank(a) && blank(b);
    if (a.isNumber() && b.isNumber())
        return std::abs(a.number() - b.number()) < 1e-9;
    return a == b;
}

// Every formula cell of `ours` within `area` against the same cell of `theirs`: a difference fails
// the test with `where`, the cell and both values. Returns the cells compared.
inline int expectSameFormulaValues(const xl::Worksheet& ours, const xl::Worksheet& theirs,
                                   const xl::Rect& area, const std::string& where) {
    int compared = 0;
    ours.cellStore().forEach(area, [&](int row, const xl::Cell& cell) {
        if (cell.formula == 0)
            return;
        const xl::Cell* theirCell = theirs.cellStore().find(row, cell.column);
        const xl::Value theirValue = theirCell ? theirCell->value : xl::Value();
        ++compared;
        EXPECT_TRUE(sameComputedValue(cell.value, theirValue))
            << where << ' ' << ours.name().toStdString() << " R" << row << 'C' << cell.column
            << ": engine " << cell.value.toString().toStdString() << ", LibreOffice "
            << theirValue.toString().toStdString();
    });
    return compared;
}

} // namespace testsupport
