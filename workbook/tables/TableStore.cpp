#include "workbook/tables/TableStore.h"

#include "xl/core/Error.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;
namespace store = tables::store;

namespace tables::store {
QString SeatColumns::countFormula() {
    return u"=COUNT(RC[%1]:RC[%2],RC[%3]:RC[%4])"_s.arg(kFirstBandColumn - kSeatedCount)
        .arg(kFirstBandColumn + kFirstBandSeats - 1 - kSeatedCount)
        .arg(kSecondBandColumn - kSeatedCount)
        .arg(kSecondBandLastColumn - kSeatedCount);
}
} // namespace tables::store

namespace tables {

int integerOf(const xl::Value& value) {
    double number = 0;
    if (value.isEmpty())
        return 0;
    if (value.isNumber()) {
        number = value.number();
    } else if (value.isBoolean()) {
        number = value.boolean() ? -1 : 0;
    } else if (value.isText()) {
        bool ok = false;
        number = value.text().trimmed().toDouble(&ok);
        if (!ok)
            xl::fail(xl::ErrorNumber::TypeMismatch, u"Type mismatch"_s);
    } else {
        xl::fail(xl::ErrorNumber::TypeMismatch, u"Type mismatch"_s);
    }
    if (!(std::abs(number) < 2147483647.0))
        xl::fail(6, u"Overflow"_s);
    return int(std::nearbyint(number));
}

QString textOf(const xl::Value& value) {
    if (value.isEmpty())
        return {};
    if (value.isText())
        return value.text();
    return value.toString();
}

TableStore::TableStore(std::shared_ptr<xl::Worksheet> sheet, StoreShape shape)
    : sheet_(std::move(sheet))
    , shape_(shape) {}

xl::Value TableStore::cell(int row, int column) const {
    return sheet_->cellValue(row + readOffset_, column);
}

void TableStore::setCell(int row, int column, const xl::Value& value) {
    sheet_->cells(row, column).setValue(value);
}

void TableStore::setText(int row, int column, const QString& text) {
    sheet_->cells(row, column).setLiteral(text);
}

void TableStore::clearContents(int top, int left, int bottom, int right) {
    sheet_->range(sheet_->cells(top, left), sheet_->cells(bottom, right)).clearContents();
}

StoredTable TableStore::table(int number) const {
    const int row = rowOf(number);
    StoredTable t;
    t.number = integerOf(cell(row, store::kNumber));
    t.name = textOf(cell(row, store::kName));
    t.grid.box = integerOf(cell(row, store::kBox));
    t.gridRow = integerOf(cell(row, store::kGridRow));
    t.gridColumn = integerOf(cell(row, store::kGridCol));
    t.storedLinkType = integerOf(cell(row, store::kLinkType));
    const int count = integerOf(cell(row, store::kLinkCount));
    if (t.storedLinkType == int(LinkType::Across) || t.storedLinkType == int(LinkType::Down)) {
        t.grid.link = LinkType(t.storedLinkType);
        t.grid.count = count;
    }
    return t;
}

std::vector<bool> TableStore::rowFlags(int rows) const {
    std::vector<bool> flags;
    for (int r = 1; r <= rows; ++r)
        flags.push_back(textOf(cell(2, shape_.rowFlagsColumn + r - 1)) == u"1");
    return flags;
}

void TableStore::writeRowFlags(const ArrangementGrid& grid) {
    for (int r = 1; r <= grid.shape().rows; ++r)
        setText(2, shape_.rowFlagsColumn + r - 1, grid.rowShifted(r) ? u"1"_s : u"0"_s);
}

xl::Value TableStore::seat(int table, int seat) const {
    return cell(rowOf(table), store::SeatColumns::column(seat));
}

void TableStore::setSeat(int table, int seat, const xl::Value& guest) {
    if (seat < 1 || seat > store::SeatColumns::kMaxSeats)
        xl::fail(xl::ErrorNumber::SubscriptOutOfRange, u"No such seat"_s);
    setCell(rowOf(table), store::SeatColumns::column(seat), guest);
}

int TableStore::seatedCount(int table) const {
    const xl::Value count = cell(rowOf(table), store::kSeatedCount);
    return count.isNumber() ? int(count.number()) : 0;
}

void TableStore::writeSeatedCountFormula(int table) {
    sheet_->cells(rowOf(table), store::kSeatedCount)
        .setFormulaR1C1(store::SeatColumns::countFormula());
}

std::vector<TableStore::Band> TableStore::movableBands() {
    return {{store::kMovableFirstColumn, store::kLastColumn},
            {store::SeatColumns::kSecondBandColumn, store::SeatColumns::kSecondBandLastColumn}};
}

void TableStore::moveRows(int fromRow, int toRow, int rows) {
    if (rows <= 0)
        return;
    for (const Band& band : movableBands()) {
        const xl::ValueGrid values = sheet_
                                         ->range(sheet_->cells(fromRow, band.first),
                                                 sheet_->cells(fromRow + rows - 1, band.last))
                                         .values();
        sheet_->cells(toRow, band.first).setStoredValues(values);
    }
    for (int row = toRow; row < toRow + rows; ++row)
        writeSeatedCountFormula(row - 5);
}

void TableStore::clearMovable(int row) {
    for (const Band& band : movableBands())
        clearContents(row, band.first, row, band.last);
}

void TableStore::openRowFor(int number, int last) {
    moveRows(rowOf(number), rowOf(number + 1), last - number + 1);
    clearMovable(rowOf(number));
}

void TableStore::closeRowOf(int number, int last) {
    moveRows(rowOf(number + 1), rowOf(number), last - number);
    clearMovable(rowOf(last));
}

void TableStore::takeBackup() {
    const int lastRow = shape_.lastTableRow();
    std::vector<std::pair<Band, xl::ValueGrid>> blocks;
    for (const Band& band :
         {Band{store::kNumber, store::kLastColumn},
          Band{store::SeatColumns::kSecondBandColumn, store::SeatColumns::kSecondBandLastColumn}})
        blocks.emplace_back(
            band, sheet_->range(sheet_->cells(1, band.first), sheet_->cells(lastRow, band.last))
                      .values());
    for (const auto& [band, values] : blocks)
        sheet_->cells(1 + shape_.backupOffset, band.first).setStoredValues(values);
}

void TableStore::restoreBackup() {
    const int lastRow = shape_.lastTableRow();
    const int top = 1 + shape_.backupOffset;
    std::vector<std::pair<Band, xl::ValueGrid>> blocks;
    for (const Band& band :
         {Band{store::kNumber, store::kLastColumn},
          Band{store::SeatColumns::kSecondBandColumn, store::SeatColumns::kSecondBandLastColumn}})
        blocks.emplace_back(band, sheet_
                                      ->range(sheet_->cells(top, band.first),
                                              sheet_->cells(top + lastRow - 1, band.last))
                                      .values());
    for (const auto& [band, values] : blocks)
        sheet_->cells(1, band.first).setStoredValues(values);
}

TableStore TableStore::backupView() const {
    TableStore view(sheet_, shape_);
    view.readOffset_ = shape_.backupOffset;
    return view;
}

void TableStore::clearTableRows() {
    const int lastRow = shape_.clearedLastRow();
    clearContents(rowOf(1), store::kDrawingFirstColumn, lastRow, store::kLastColumn);
    clearContents(rowOf(1), store::SeatColumns::kSecondBandColumn, lastRow,
                  store::SeatColumns::kSecondBandLastColumn);
}

void TableStore::clearForLayout(int lastRow, int lastColumn) {
    constexpr int kSideAndRankLast = store::kLayoutVariant + 1; // DF
    sheet_->range(u"A2:F2").clear();
    const int first = rowOf(1);
    clearContents(first, store::kDrawingFirstColumn, lastRow, store::kSpare);
    clearContents(first, store::SeatColumns::kFirstBandColumn + store::SeatColumns::kFirstBandSeats,
                  lastRow, store::kLayoutVariant - 1);
    // Beyond DF to the last column, leaving out the second seat band.
    for (const auto& [from, to] :
         {std::pair{kSideAndRankLast + 1, store::SeatColumns::kSecondBandColumn - 1},
          std::pair{store::SeatColumns::kSecondBandLastColumn + 1, lastColumn}})
        if (from <= std::min(to, lastColumn))
            clearContents(first, from, lastRow, std::min(to, lastColumn));
}

void TableStore::clearDrawingRecords() {
    sheet_->range(u"A2:F2").clear();
    clearContents(rowOf(1), store::kDrawingFirstColumn, shape_.clearedLastRow(),
                  store::kDrawingLastColumn);
}

} // namespace tables
