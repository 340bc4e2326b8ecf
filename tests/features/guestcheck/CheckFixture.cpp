#include "CheckFixture.h"

#include "workbook/tables/TableStore.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace guestcheck::testing {

CheckBook::CheckBook() {
    book = app.addWorkbook();
    auto sheet = [&](const QString& name) {
        std::shared_ptr<xl::Worksheet> s =
            book->addSheet(nullptr, book->sheet(book->sheetCount()).get());
        s->setName(name);
        return s;
    };
    sheets.basicInfo = book->sheet(1);
    sheets.basicInfo->setName(u"1.ご婚礼情報"_s);
    sheets.guests = sheet(u"2.招待者一覧"_s);
    sheets.pages = {sheet(u"3.席次入力"_s), sheet(u"3.席次入力(P2)"_s), sheet(u"3.席次入力(P3)"_s)};
    sheets.venue = sheet(u"6.式場・料理他"_s);
    sheets.summary = sheet(u"7.集計表"_s);
    sheets.tableAttributes = sheet(u"8.ﾃｰﾌﾞﾙ属性"_s);
    sheets.guests->cells(3, columns.id()).setValue(u"No."_s);
    sheets.guests->cells(3, columns.name()).setValue(u"お名前"_s);
}

void CheckBook::addGuests(int count) {
    for (int g = 1; g <= count; ++g) {
        setGuestField(g, columns.id(), g);
        setGuestField(g, columns.name(), u"客%1"_s.arg(g));
        setGuestField(g, columns.attendance(), u"○"_s);
        setGuestField(g, columns.side(), u"新郎側"_s);
        setGuestField(g, columns.ceremony(), u"○"_s);
    }
    sheets.summary->range(u"D7").setValue(count);
}

xl::Value CheckBook::guestField(int guest, int column) const {
    return sheets.guests->cellValue(rowOf(guest), column);
}

void CheckBook::setGuestField(int guest, int column, const xl::Value& value) {
    sheets.guests->cells(rowOf(guest), column).setValue(value);
}

void CheckBook::setLayout(int tables, int seats, std::optional<int> rowsPerName, bool readingRow) {
    xl::Worksheet& store = *sheets.tableAttributes;
    store.range(u"K2").setValue(tables);
    store.range(u"L2").setValue(seats);
    if (rowsPerName)
        store.range(u"N2").setValue(*rowsPerName);
    store.range(u"DE2").setValue(readingRow ? 1 : 0);
}

void CheckBook::addTable(int table, QStringView origin, int linkType, int linkCount, int page) {
    xl::Worksheet& store = *sheets.tableAttributes;
    const int row = tables::TableStore::rowOf(table);
    store.cells(row, 11).setValue(table);
    store.cells(row, 16).setValue(linkType);
    store.cells(row, 17).setValue(linkCount);
    store.cells(row, 90).setValue(page);
    const int blockPage = page >= 1 && page <= 3 ? page : 1;
    book->names().add(u"TblArea%1"_s.arg(table),
                      u"='%1'!%2"_s.arg(sheets.pages[std::size_t(blockPage - 1)]->name(), origin));
}

xl::Value CheckBook::at(xl::Worksheet& sheet, QStringView address) const {
    return sheet.range(address).value();
}

void CheckBook::type(int pageNumber, QStringView address, const xl::Value& value) {
    page(pageNumber).range(address).setValue(value);
}

int CheckBook::colourAt(int pageNumber, QStringView address) const {
    return page(pageNumber).range(address).interior().colorIndex();
}

xl::Value CheckBook::stored(int table, int seat) const {
    return tables::TableStore(sheets.tableAttributes).seat(table, seat);
}

} // namespace guestcheck::testing
