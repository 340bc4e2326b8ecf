#pragma once

#include "features/imports/GuestImport.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

namespace imports::testing {

using namespace Qt::StringLiterals;

// Two seating-plan workbooks of the installed guest-list variant ("51" with the table-name
// column) in one engine: the source with three guests (Nos. 5 to 7) whose cells refer to its
// sheet 1 and to a sheet the edited file lacks, and the edited file with names down to row 12.
class TwoWorkbooks : public ::testing::Test {
public: // the dialog tests hand the workbooks to their doubles
    TwoWorkbooks() {
        for (auto* book : {&source, &edited}) {
            *book = app.addWorkbook();
            (*book)->sheet(1)->setName(binding::names::kKihonWedding.toString());
            (*book)->addSheet(nullptr, (*book)->sheet(1).get(),
                              binding::names::kSyoutai.toString());
        }
        source->setFile(u"/events/元.xlsx"_s, false);
        edited->setFile(u"/events/編集.xlsx"_s, false);
        source->addSheet(nullptr, source->sheet(2).get(), u"外部"_s);
        source->sheet(u"外部"_s)->cells(1, 1).setStoredValue(xl::Value(1.0));
        sheet1(*source).range(u"D6").setLiteral(u"源"_s);
        sheet1(*edited).range(u"D6").setLiteral(u"編"_s);

        xl::Worksheet& from = list(*source);
        const char16_t* names[] = {u"甲", u"乙", u"丙"};
        for (int i = 0; i < 3; ++i) {
            from.cells(8 + i, 3).setLiteral(QString::fromUtf16(names[i]));
            from.cells(8 + i, 4).setFormula(u"='1.ご婚礼情報'!$D$6"_s);
            from.cells(8 + i, 5).setFormula(u"='外部'!$A$1"_s);
            from.cells(8 + i, 45).setStoredValue(xl::Value(double(40 + i)));
            from.cells(8 + i, 46).setStoredValue(xl::Value(99.0)); // beyond the end column
        }
        from.cells(4, 4).setLiteral(u"様"_s);
        from.cells(5, 4).setLiteral(u"様"_s);
        xl::Worksheet& to = list(*edited);
        to.cells(5, 4).setLiteral(u"殿"_s);
        for (int row = 4; row <= 20; ++row) // guest Nos. 1 to 17
            to.cells(row, 1).setStoredValue(xl::Value(double(row - 3)));
        to.cells(8, 3).setLiteral(u"既存1"_s);
        to.cells(12, 3).setLiteral(u"既存2"_s); // rows 9 to 11 are a gap, left as it is

        form.columns = guests::shiftedToVariant(guests::standardGuestColumns(), u"51", true);
        form.fieldConfigCode = u"51"_s;
        form.tableNameColumn = true;
    }
    static xl::Worksheet& sheet1(xl::Workbook& book) { return *book.sheet(1); }
    static xl::Worksheet& list(xl::Workbook& book) { return *book.sheet(2); }
    GuestImportSheets sheets() { return {list(*source), list(*edited), sheet1(*edited)}; }
    GuestImportStamp stamp() const {
        return {source->name(), u"担当"_s, QDateTime(QDate(2026, 6, 1), QTime(10, 0))};
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> source, edited;
    GuestListForm form;
};

} // namespace imports::testing
