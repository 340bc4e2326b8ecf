/*
 * Checks which cells importLayout() carries from one workbook's table and chair stores to
 * another's, which it leaves behind, and what sheet 1 takes over. The constructor plants a marker
 * cell for each rule, run() performs the import with a fixed name and time, and the tests read the
 * markers back. A second run has to give the same cells while the history gains a line.
 */
#include "features/imports/LayoutImport.h"

#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;
namespace n = binding::names;

namespace {

// Two workbooks with sheet 1 and the table and chair stores.
class LayoutImport : public ::testing::Test {
protected:
    LayoutImport() {
        for (auto* book : {&source, &edited}) {
            *book = app.addWorkbook();
            (*book)->sheet(1)->setName(n::kKihonWedding.toString());
            (*book)->addSheet(nullptr, (*book)->sheet(1).get(), n::kTblZokusei.toString());
            (*book)->addSheet(nullptr, (*book)->sheet(2).get(), n::kIsuZokusei.toString());
        }
        source->setFile(u"/events/元.xlsx"_s, false);
        xl::Worksheet& tables = *source->sheet(2);
        tables.range(u"K6").setStoredValue(xl::Value(3.0));
        // With 3 in K6 this gives 6, so the tests can check the formula's text and, separately,
        // its value in the edited book.
        tables.range(u"L6").setFormula(u"=K6*2"_s);
        tables.range(u"U6").setStoredValue(xl::Value(17.0)); // a seated guest ID
        tables.range(u"EB1").setStoredValue(xl::Value(1.0)); // beyond the copied block
        // A value this far down shows that the chair store is copied at least to row 12000.
        source->sheet(3)->range(u"Z12000").setStoredValue(xl::Value(5.0));
        source->sheet(1)->range(u"I18").setStoredValue(xl::Value(12.0));
        source->sheet(1)->range(u"I19").setStoredValue(xl::Value(8.0));
        // CT499 is empty in the source, so the import has to clear it. EB1 differs between the
        // books, 1 against 2, so finding 2 afterwards shows that the cell was not written.
        edited->sheet(2)->range(u"CT499").setStoredValue(xl::Value(44.0));
        edited->sheet(2)->range(u"EB1").setStoredValue(xl::Value(2.0));
        edited->sheet(2)->range(u"K6").setNumberFormat(u"0.0"_s);
        edited->sheet(1)->range(u"I18").setStoredValue(xl::Value(7.0)); // edited by the user
    }
    void run() {
        // Source sheets come first, then the edited ones in the same order. The fixed time keeps
        // the runs independent of the clock.
        importLayout({*source->sheet(1), *source->sheet(2), *source->sheet(3), *edited->sheet(1),
                      *edited->sheet(2), *edited->sheet(3)},
                     source->name(), u"担当"_s, QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    }
    // Counts exact matches in column D down to row 100. The text contains the source's file name,
    // so the setFile() call in the constructor and this string have to agree.
    int historyLines() {
        int lines = 0;
        for (int row = 1; row <= 100; ++row) // the history starts at row 30
            lines += edited->sheet(1)->cells(row, 4).value() ==
                             xl::Value(u"元.xlsx の レイアウト情報を取込みました。"_s)
                         ? 1
                         : 0;
        return lines;
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> source, edited;
};

TEST_F(LayoutImport, TheStoresArriveAsFormulasWithoutSeatedGuestsAndSheet1TakesTheSeatsOnly) {
    run();
    xl::Worksheet& tables = *edited->sheet(2);
    EXPECT_EQ(tables.range(u"K6").value(), xl::Value(3.0));
    EXPECT_EQ(tables.range(u"L6").formula(), u"=K6*2"_s);
    EXPECT_EQ(tables.range(u"K6").numberFormat(), u"0.0"_s) << "the edited formats stay";
    // The source has 17 here, in the same row as K6, which did arrive: the guest ID is left out
    // cell by cell, not with its row.
    EXPECT_TRUE(tables.range(u"U6").value().isEmpty());
    EXPECT_TRUE(tables.range(u"CT499").value().isEmpty());
    EXPECT_EQ(tables.range(u"EB1").value(), xl::Value(2.0));
    EXPECT_EQ(edited->sheet(3)->range(u"Z12000").value(), xl::Value(5.0));
    EXPECT_EQ(edited->sheet(1)->range(u"I18").value(), xl::Value(7.0))
        << "the edited table count stays: only the seats per table come along";
    EXPECT_EQ(edited->sheet(1)->range(u"I19").value(), xl::Value(8.0));
    EXPECT_EQ(historyLines(), 1);
    EXPECT_EQ(source->sheet(2)->range(u"U6").value(), xl::Value(17.0)) << "the source is only read";
}

TEST_F(LayoutImport, ASecondImportGivesTheSameSheetsAndASecondHistoryLine) {
    run();
    run();
    // The formula is worked out from the edited book's own K6: 3 * 2 = 6.
    EXPECT_EQ(edited->sheet(2)->range(u"L6").value(), xl::Value(6.0));
    EXPECT_EQ(historyLines(), 2);
}

} // namespace
