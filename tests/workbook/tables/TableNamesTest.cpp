#include "workbook/tables/TableNames.h"

#include "support/VenueTableNames.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tables::tableNameText;
using tables::tableNameValue;

namespace {

// A venue sheet as the installed master has it: the planner's names in column R for the tables of
// the list, the payee terms further down that column, the names of every table in BA:BB.
class TableNamesTest : public testing::Test {
protected:
    TableNamesTest() {
        venue.setName(u"6.式場・料理他"_s);
        for (int t = 1; t <= 135; ++t)
            venue.cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
        testsupport::layMasterTableNames(venue);
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::Worksheet& venue = *book->sheet(1);
};

TEST_F(TableNamesTest, EveryTableTakesTheNameTheGuestListShows) {
    // Beyond the planner's list (the original read column R at row t + 3 for every table, so that
    // the tables from 252 on took the payee terms for their names).
    const std::pair<int, QString> cases[] = {
        {1, u"卓1"_s},   {135, u"卓135"_s}, {136, u"136"_s},  {252, u"252"_s}, {254, u"254"_s},
        {283, u"283"_s}, {625, u"625"_s},   {626, QString()}, {0, QString()},
    };
    for (const auto& [table, name] : cases)
        EXPECT_EQ(tableNameText(venue, table), name) << table;
}

TEST_F(TableNamesTest, AListedNameKeepsItsValueAndAnEmptyOneStaysEmpty) {
    venue.range(u"R6").setValue(7);
    venue.range(u"R7").clearContents();
    EXPECT_EQ(tableNameValue(venue, 3), xl::Value(7));
    EXPECT_TRUE(tableNameValue(venue, 4).isEmpty()) << "the guest list's =RC18 would show 0";
}

TEST_F(TableNamesTest, ATableBeyondTheNamesRowsHasNoName) {
    // Before the format upgrade the name covered the planner's list only.
    book->names().add(u"ﾃｰﾌﾞﾙ名2"_s, u"='6.式場・料理他'!$Q$4:$R$138"_s);
    EXPECT_EQ(tableNameText(venue, 135), u"卓135"_s);
    EXPECT_EQ(tableNameText(venue, 136), QString());

    book->names().add(u"ﾃｰﾌﾞﾙ名2"_s, u"=#REF!"_s);
    EXPECT_EQ(tableNameText(venue, 252), QString());

    book->names().remove(book->names().item(u"ﾃｰﾌﾞﾙ名2"_s));
    EXPECT_EQ(tableNameText(venue, 252), QString());
    EXPECT_EQ(tableNameText(venue, 1), u"卓1"_s);
}

} // namespace
