#include "features/tableplan/SaveArrangement.h"

#include "features/tableplan/ArrangementRules.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;
namespace store = tables::store;

namespace tableplan {

namespace {

// The rows the save empties before it writes: every table row of the grid, and at least the
// rows of the standard grid's store.
constexpr int kStandardClearedLastRow = 499;

QString rowLabel(RowLabelForm form, int row) {
    switch (form) {
    case RowLabelForm::NumberThenWord:
        return signedNumberText(row) + u"行"_s;
    case RowLabelForm::WordBlankNumber:
        return u"行 "_s + QString::number(row);
    case RowLabelForm::WordNumber:
        break;
    }
    return u"行"_s + QString::number(row);
}

void writeCaptions(tables::TableStore& store, const tables::ArrangementGrid& grid,
                   RowLabelForm labels) {
    const QStringView captions[] = {u"連結ﾀｲﾌﾟ", u"連結個数", u"連結込MAX", u"予備２", u"予備３"};
    for (int k = 0; k < 5; ++k)
        store.setText(4, tables::store::kLinkType + k, captions[k].toString());
    for (int r = 1; r <= grid.shape().rows; ++r)
        store.setText(1, store.shape().rowFlagsColumn + r - 1, rowLabel(labels, r));
    store.writeRowFlags(grid);
}

} // namespace

SaveResult saveArrangement(tables::TableStore& store, xl::Worksheet& firstSheet,
                           const tables::ArrangementGrid& grid, const SaveInputs& inputs,
                           const SaveForm& form) {
    const int count = grid.tableCount();
    const int lastRow = std::max(kStandardClearedLastRow, store.shape().lastTableRow());
    store.clearContents(tables::TableStore::rowOf(1), tables::store::kNumber, lastRow,
                        tables::store::kSpare);
    writeCaptions(store, grid, form.rowLabels);

    store.setCell(2, tables::store::kNumber, count);
    firstSheet.range(u"I18").setValue(count);
    store.setCell(2, tables::store::kName, inputs.seatsPerTable);
    store.setCell(2, tables::store::kBox, grid.chairTotal(inputs.seatsPerTable));
    store.setCell(2, tables::store::kGridRow, inputs.nameRowsPerSeat);

    for (int t = 1; t <= count; ++t) {
        const int row = tables::TableStore::rowOf(t);
        const tables::GridTable& table = grid.table(t);
        if (table.box == 0) {
            for (int column = tables::store::kNumber; column <= tables::store::kLinkCount; ++column)
                store.setText(row, column, {});
            continue;
        }
        const StoredPlace place = storedPlace(grid.shape(), table);
        store.setCell(row, tables::store::kNumber, t);
        store.setText(row, tables::store::kName,
                      inputs.tableName ? inputs.tableName(t) : QString());
        store.setCell(row, tables::store::kBox, table.box);
        store.setCell(row, tables::store::kGridRow, place.row);
        store.setCell(row, tables::store::kGridCol, place.column);
        store.setCell(row, tables::store::kLinkType, int(table.link));
        store.setCell(row, tables::store::kLinkCount, table.count);
        store.setCell(row, tables::store::kRightmost, place.rightmost);
    }

    const QString maximum = u"=MAX(R[3]C:R[%1]C)"_s.arg(count + 3);
    if (form.gridRowMaximum)
        store.sheet().cells(3, tables::store::kGridRow).setFormulaR1C1(maximum);
    for (int column : {tables::store::kGridCol, tables::store::kRightmost})
        store.sheet().cells(3, column).setFormulaR1C1(maximum);

    // The formula's value is computed as it is read, whatever the calculation mode.
    SaveResult result;
    result.rightmost = tables::integerOf(store.cell(3, tables::store::kRightmost));
    result.lastSeatColumn = lastSeatColumnLetters(result.rightmost);
    return result;
}

} // namespace tableplan
