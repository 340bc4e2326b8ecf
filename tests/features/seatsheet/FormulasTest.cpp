#include "features/seatsheet/Formulas.h"

#include "features/seatsheet/FillerChoices.h"
#include "support/VenueTableNames.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace seatsheet::formulas {
namespace {

TEST(Formulas, CriteriaMatchSymbolsLiterally) {
    struct Case {
        QString symbol;
        QString criterion;
    };
    for (const Case& c :
         {Case{u"A"_s, u"\"=A\""_s}, Case{u"*"_s, u"\"=~*\""_s}, Case{u"?"_s, u"\"=~?\""_s},
          Case{u"~"_s, u"\"=~~\""_s}, Case{u"\""_s, u"\"=\"\"\""_s}, Case{u"<1"_s, u"\"=<1\""_s},
          Case{u"A*~?"_s, u"\"=A~*~~~?\""_s}})
        EXPECT_EQ(literalCriterion(c.symbol), c.criterion) << c.symbol.toStdString();
}

TEST(Formulas, RemaindersLeaveOutTheSumsThatWouldBeEmpty) {
    EXPECT_EQ(dishRemainder(u"TblArea3"_s, 6, 1),
              u"=INDEX(TblArea3,1,6)+INDEX(TblArea3,2,6)-SUM(RC[1]:RC[8])"_s);
    EXPECT_EQ(
        dishRemainder(u"TblArea3.2"_s, 3, 4),
        u"=INDEX(TblArea3.2,1,3)+INDEX(TblArea3.2,2,3)-SUM(RC[-3]:RC[-1])-SUM(RC[1]:RC[5])"_s);
    EXPECT_EQ(dishRemainder(u"TblArea12"_s, 6, 9),
              u"=INDEX(TblArea12,1,6)+INDEX(TblArea12,2,6)-SUM(RC[-8]:RC[-1])"_s);
    EXPECT_EQ(headTableRemainder(1, false), u"=INDEX(高砂,12,13)-SUM(R[1]C:R[8]C)"_s);
    EXPECT_EQ(headTableRemainder(3, false),
              u"=INDEX(高砂,12,13)-SUM(R[-2]C:R[-1]C)-SUM(R[1]C:R[6]C)"_s);
    EXPECT_EQ(headTableRemainder(9, false), u"=INDEX(高砂,12,13)-SUM(R[-8]C:R[-1]C)"_s);
    EXPECT_EQ(headTableRemainder(9, true),
              u"=INDEX(高砂,11,13)+INDEX(高砂,12,13)-SUM(R[-8]C:R[-1]C)"_s);
}

TEST(Formulas, ReferencesAndTotals) {
    EXPECT_EQ(relative(0, -2), u"RC[-2]"_s);
    EXPECT_EQ(relative(-1, 0), u"R[-1]C"_s);
    EXPECT_EQ(relative(0, 0), u"RC"_s);
    EXPECT_EQ(combinedTotal(9, {26, 54, 78}), u"=RC[-9]+RC[-26]+RC[-54]+RC[-78]"_s);
    EXPECT_EQ(sumAbove(8), u"=SUM(R[-8]C:R[-1]C)"_s);
    EXPECT_EQ(tableName(3), u"=IF(ISERROR(INDEX(ﾃｰﾌﾞﾙ名,4,2)),\"\",INDEX(ﾃｰﾌﾞﾙ名,4,2))"_s);
}

// The planner's list ﾃｰﾌﾞﾙ名 ends with table 135, so that the original's block of a higher table
// of the large grid showed no name; such a table takes the name the guest list shows (its number in
// the installed master) from ﾃｰﾌﾞﾙ名2.
TEST(Formulas, EveryTableOfTheLargeGridIsNamed) {
    xl::Application app;
    auto book = app.addWorkbook();
    xl::Worksheet& venue = *book->sheet(1);
    venue.setName(u"6.式場・料理他"_s);
    for (int t = 1; t <= 135; ++t)
        venue.cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
    testsupport::layMasterTableNames(venue);
    book->names().add(u"ﾃｰﾌﾞﾙ名"_s, u"='6.式場・料理他'!$Q$3:$R$138"_s);
    const std::pair<int, QString> cases[] = {{1, u"卓1"_s},   {135, u"卓135"_s}, {136, u"136"_s},
                                             {254, u"254"_s}, {625, u"625"_s},   {626, QString()}};
    int column = 1;
    for (const auto& [table, name] : cases) {
        xl::Range cell = venue.cells(1, 60 + column++);
        cell.setFormulaR1C1(tableName(table));
        EXPECT_EQ(cell.value(), xl::Value(name)) << "table " << table;
    }
}

TEST(Formulas, SeatLookupsOfTheTwoRowDesign) {
    const guests::GuestColumns columns = guests::fieldOrderColumns();
    EXPECT_EQ(nameLine(u"R[-2]C[-2]"_s, columns),
              u"=IF(R[-2]C[-2]<>\"\",VLOOKUP(R[-2]C[-2],招待者ﾘｽﾄ,2,FALSE) & \"  \" & "
              u"VLOOKUP(R[-2]C[-2],招待者ﾘｽﾄ,22,FALSE),\"\")"_s);
    EXPECT_EQ(childFlag(u"R[-1]C"_s), u"=IF(AND(ISTEXT(R[-1]C)=TRUE,LEN(R[-1]C)>0),1,\"0\")"_s);
    EXPECT_EQ(firstInitial(u"R[-2]C[-10]"_s, 4),
              u"=IF(R[-2]C[-10]<>\"\", left(VLOOKUP(R[-2]C[-10],招待者ﾘｽﾄ,5,FALSE),1) ,\"\")"_s);
    FillerChoices choices;
    EXPECT_EQ(choices.columnBeforeTable(), 8);
    choices.tableNameColumn = true;
    EXPECT_EQ(choices.columnBeforeTable(), 7);
}

} // namespace
} // namespace seatsheet::formulas
