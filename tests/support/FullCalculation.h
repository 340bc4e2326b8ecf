#pragma once

// The check that a workbook's formula values as read are what computing every formula anew
// gives, for files whose stored values the reader keeps.

#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

inline QString describe(const xl::Value& v) {
    switch (v.type()) {
    case xl::Value::Type::Empty:
        return QStringLiteral("(empty)");
    case xl::Value::Type::Number:
        return QString::number(v.number(), 'g', 17);
    case xl::Value::Type::Text:
        return u'"' + v.text() + u'"';
    case xl::Value::Type::Boolean:
        return v.boolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case xl::Value::Type::Error:
        return QStringLiteral("error %1").arg(int(v.error()));
    }
    return {};
}

// The formula cells whose current value differs from the one a full calculation gives
// ("Sheet!R1C1: value ≠ computed"), and the number of formula cells compared. The workbook is
// left fully computed.
struct FullCalculationCheck {
    QStringList differences;
    std::size_t formulaCells = 0;
};

inline FullCalculationCheck compareWithFullCalculation(xl::Workbook& book) {
    struct Read {
        xl::Worksheet* sheet;
        int row, column;
        xl::Value value;
    };
    std::vector<Read> reads;
    xl::WorkbookCalculation& calc = book.calculation();
    for (const auto& sheet : book.sheets()) {
        const xl::CellStore& cells = sheet->cellStore();
        for (int r = cells.nextRow(1); r != 0; r = r < xl::kMaxRows ? cells.nextRow(r + 1) : 0)
            for (const xl::Cell& c : cells.row(r)->cells)
                if (c.formula)
                    reads.push_back({sheet.get(), r, c.column, {}});
    }
    for (Read& read : reads)
        read.value = calc.value(*read.sheet, read.row, read.column);
    calc.calculator().recalculateFull();
    FullCalculationCheck check;
    check.formulaCells = reads.size();
    for (const Read& read : reads) {
        const xl::Value computed = calc.value(*read.sheet, read.row, read.column);
        if (computed != read.value)
            check.differences << QStringLiteral("%1!R%2C%3: %4 ≠ %5")
                                     .arg(read.sheet->name())
                                     .arg(read.row)
                                     .arg(read.column)
                                     .arg(describe(read.value), describe(computed));
    }
    return check;
}

} // namespace testsupport
