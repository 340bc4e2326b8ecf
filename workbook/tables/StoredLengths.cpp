#include "workbook/tables/StoredLengths.h"

#include "workbook/numbers/LengthUnits.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace tables::store {
namespace {

constexpr int kWidth = kHeadTableSeats + 3; // CY
constexpr int kDepth = kHeadTableSeats + 4; // CZ
constexpr int kHeadRow = 5;
// The rows of the tables of the largest grid (table t in row t + 5).
constexpr int kLastTableRow = 5 + 630;

void convert(xl::Worksheet& sheet, int row, int column, int from, int to) {
    const xl::Value value = sheet.cellValue(row, column);
    if (!value.isNumber() || value.number() == 0)
        return;
    const float converted =
        numbers::roundToUnitPrecision(numbers::convertLength(float(value.number()), from, to), to);
    sheet.cells(row, column).setValue(double(converted));
}

} // namespace

void bringStoredLengthsToUnit(xl::Worksheet& store, int unitIndex) {
    const QString unit = numbers::unitName(unitIndex);
    if (unit.isEmpty())
        return;
    const xl::Value marked = store.cellValue(kLengthUnitRow, kLengthUnitColumn);
    const std::optional<int> from =
        marked.isText() ? numbers::unitIndexOf(marked.text()) : std::nullopt;
    if (from && *from != unitIndex) {
        for (int column = kHeadTableSeats; column <= kDepth; ++column)
            convert(store, kLengthUnitRow, column, *from, unitIndex);
        for (int row = kHeadRow; row <= kLastTableRow; ++row)
            for (int column : {kWidth, kDepth})
                convert(store, row, column, *from, unitIndex);
    }
    if (!from || *from != unitIndex) {
        store.cells(1, kLengthUnitColumn).setLiteral(u"長さ単位"_s);
        store.cells(kLengthUnitRow, kLengthUnitColumn).setLiteral(unit);
    }
}

} // namespace tables::store
