#include "GuestListFixture.h"

#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace guestlist::testing {

GuestBook::GuestBook() {
    book = app.addWorkbook();
    auto sheet = [&](const QString& name) {
        std::shared_ptr<xl::Worksheet> s =
            book->addSheet(nullptr, book->sheet(book->sheetCount()).get());
        s->setName(name);
        return s;
    };
    basicInfo = book->sheet(1);
    basicInfo->setName(u"1.ご婚礼情報"_s);
    guests = sheet(u"2.招待者一覧"_s);
    pages = {sheet(u"3.席次入力"_s), sheet(u"3.席次入力(P2)"_s), sheet(u"3.席次入力(P3)"_s)};
    venue = sheet(u"6.式場・料理他"_s);
    summary = sheet(u"7.集計表"_s);
    tableAttributes = sheet(u"8.ﾃｰﾌﾞﾙ属性"_s);
    guests->cells(3, columns.id()).setValue(u"No."_s);
    guests->cells(3, columns.name()).setValue(u"お名前"_s);
}

void GuestBook::addGuests(int count) {
    for (int g = 1; g <= count; ++g) {
        const int row = rowOf(g);
        guests->cells(row, columns.id()).setValue(g);
        guests->cells(row, columns.name()).setValue(u"客%1"_s.arg(g));
        guests->cells(row, columns.attendance()).setValue(u"○"_s);
        guests->cells(row, 50).setFormulaR1C1(u"=LEN(RC%1)"_s.arg(columns.name()));
    }
    const xl::Range attendance = guests->cells(4, columns.attendance()).resize(count, 1);
    attendance.validation().add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                                xl::ConditionOperator::Between, u"○,×"_s);
    guests->cells(4, 1).resize(count, 1).interior().setColor(0xCCFFCC);
    summary->range(u"D7").setValue(count);
}

void GuestBook::setLayout(int tables, int seats, int rowsPerName, bool extraRow) {
    tableAttributes->range(u"K2").setValue(tables);
    tableAttributes->range(u"L2").setValue(seats);
    tableAttributes->range(u"N2").setValue(rowsPerName);
    tableAttributes->range(u"DE2").setValue(extraRow ? 1 : 0);
}

void GuestBook::addTable(int table, QStringView origin, int linkType, int linkCount, int page) {
    const int row = table + 5;
    tableAttributes->cells(row, 11).setValue(table);
    tableAttributes->cells(row, 16).setValue(linkType);
    tableAttributes->cells(row, 17).setValue(linkCount);
    tableAttributes->cells(row, 90).setValue(page);
    const xl::Range block = pages[std::size_t(page - 1)]->range(origin).resize(20, 25);
    book->names().add(u"TblArea%1"_s.arg(table),
                      u"='%1'!%2"_s.arg(block.worksheet().name(), block.address()));
}

void GuestBook::seatGuest(int guest, const xl::Value& table, const xl::Value& seat) {
    guests->cells(rowOf(guest), columns.table()).setValue(table);
    guests->cells(rowOf(guest), columns.seat()).setValue(seat);
}

xl::Value GuestBook::at(int page, QStringView address) const {
    return pages[std::size_t(page - 1)]->range(address).value();
}

GuestRowsBook BookTarget::bind() {
    return {book_.book.get(), book_.guests.get(), withHistory_ ? book_.basicInfo.get() : nullptr,
            u"担当者"_s, QDateTime(QDate(2026, 12, 17), QTime(10, 0))};
}

} // namespace guestlist::testing
