#include "TwoWorkbooks.h"
#include "workbook/binding/SheetNames.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

using GuestImport = imports::testing::TwoWorkbooks;

TEST_F(GuestImport, TheGuestsLandBelowTheLastNameBoundToTheEditedFile) {
    const int first = importGuests(sheets(), form, {5, 7}, stamp());
    EXPECT_EQ(first, 13);
    xl::Worksheet& to = list(*edited);
    EXPECT_TRUE(to.cells(9, 3).value().isEmpty()) << "gaps are not filled";
    for (int i = 0; i < 3; ++i) {
        const int row = 13 + i;
        EXPECT_EQ(to.cells(row, 3).value(), xl::Value((QStringList{u"甲"_s, u"乙"_s, u"丙"_s})[i]));
        // The sheet reference binds to the edited file's sheet 1; the foreign one is an error.
        EXPECT_EQ(to.cells(row, 4).value(), xl::Value(u"編"_s));
        EXPECT_TRUE(to.cells(row, 5).value().isError());
        EXPECT_FALSE(to.cells(row, 5).formula().contains(u"["_s)) << "never a link";
        EXPECT_EQ(to.cells(row, 45).value(), xl::Value(double(40 + i)));
        EXPECT_TRUE(to.cells(row, 46).value().isEmpty()) << "beyond the end column";
        EXPECT_EQ(to.cells(row, form.columns.tableName()).formulaR1C1(),
                  u"=IF(RC[1]<>\"\",INDEX(ﾃｰﾌﾞﾙ名2,RC[1],2),\"\")"_s);
    }
    EXPECT_TRUE(to.cells(16, 3).value().isEmpty());
    // The principals' rows: empty cells completed, filled ones kept.
    EXPECT_EQ(to.cells(4, 4).value(), xl::Value(u"様"_s));
    EXPECT_EQ(to.cells(5, 4).value(), xl::Value(u"殿"_s));
    // One history line naming the source and the Nos.
    const xl::Value history(u"元.xlsx の 5～7 番の招待者リストを取込みました。"_s);
    int lines = 0;
    for (int row = 1; row <= 100; ++row) // the history starts at row 30
        lines += sheet1(*edited).cells(row, 4).value() == history ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(GuestImport, ASecondImportAppendsBelowTheFirstAndOneGuestIsOneRow) {
    importGuests(sheets(), form, {5, 7}, stamp());
    EXPECT_EQ(importGuests(sheets(), form, {6, 6}, stamp()), 16);
    EXPECT_EQ(list(*edited).cells(16, 3).value(), xl::Value(u"乙"_s));
    EXPECT_TRUE(list(*edited).cells(17, 3).value().isEmpty());
}

TEST_F(GuestImport, WithoutTheTableNameColumnNoTableNameFormulaIsWritten) {
    form.columns = guestcheck::shiftedToVariant(guestcheck::standardGuestColumns(), u"51", false);
    form.tableNameColumn = false;
    importGuests(sheets(), form, {5, 5}, stamp());
    EXPECT_FALSE(list(*edited).cells(13, form.columns.table() - 1).hasFormula());
}

TEST_F(GuestImport, AnUnknownVariantIsRefusedBeforeAnythingIsWritten) {
    form.fieldConfigCode = u"52"_s;
    EXPECT_THROW(importGuests(sheets(), form, {5, 7}, stamp()), xl::Error);
    EXPECT_TRUE(list(*edited).cells(13, 3).value().isEmpty());
    EXPECT_TRUE(list(*edited).cells(4, 4).value().isEmpty());
}

} // namespace
