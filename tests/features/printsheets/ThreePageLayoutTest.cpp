// The three-page layout's print sheets: the window's opening joins the grid pages in
// "8.ﾃｰﾌﾞﾙ属性" (every table's column kept in S and set to its column across the pages), its end
// puts the columns back, and the chart's fixed blocks stand over the joined width.

#include "features/printsheets/PrintSheets.h"
#include "features/printsheets/ThreePageChart.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

namespace n = binding::names;

// Three tables in grid column 3 of pages 1, 2 and 3, and a fourth whose page cell is empty; page
// 1 uses 7 grid columns and page 2 uses 5.
class ThreePageStore : public ::testing::Test {
protected:
    ThreePageStore() {
        book = app.addWorkbook();
        attributes = book->sheet(1);
        attributes->setName(n::kTblZokusei.toString());
        settings = book->addSheet(nullptr, attributes.get());
        settings->setName(n::kShikijo.toString());
        attributes->range(u"K2").setValue(4.0);
        attributes->range(u"L2").setValue(8.0);
        attributes->range(u"CL1").setValue(u"ﾚｲｱｳﾄﾀｲﾌﾟ"_s);
        attributes->range(u"CL3").setValue(3.0);
        attributes->range(u"R3").setValue(7.0);
        attributes->range(u"CM3").setValue(5.0);
        attributes->range(u"O3").setValue(4.0);
        const struct {
            double page;
            double column;
        } tables[] = {{1, 3}, {2, 3}, {3, 3}, {0, 4}};
        for (int t = 1; t <= 4; ++t) {
            const int row = t + 5;
            attributes->cells(row, 14).setValue(1.0); // N: grid row
            attributes->cells(row, 15).setValue(tables[t - 1].column);
            attributes->cells(row, 16).setValue(1.0);
            attributes->cells(row, 17).setValue(1.0);
            if (tables[t - 1].page != 0)
                attributes->cells(row, 90).setValue(tables[t - 1].page);
        }
    }

    // Columns O and S of the store's rows.
    std::vector<QString> columnsOS() const {
        std::vector<QString> values;
        for (int row = 1; row <= 12; ++row) {
            values.push_back(attributes->cells(row, 15).value().toString());
            values.push_back(attributes->cells(row, 19).value().toString());
        }
        return values;
    }

    std::vector<int> columnsO() const {
        std::vector<int> columns;
        for (int t = 1; t <= 4; ++t)
            columns.push_back(int(attributes->cells(t + 5, 15).value().number()));
        return columns;
    }

    // The tables' columns after the opening's join by the page-gap type, each join from the
    // columns as the arrangement stored them.
    std::vector<int> joinedColumns(int gapType) {
        attributes->range(u"CL2").setValue(double(gapType));
        const double stored[] = {3, 3, 3, 4};
        for (int t = 1; t <= 4; ++t)
            attributes->cells(t + 5, 15).setValue(stored[t - 1]);
        joinPageColumns(*attributes);
        std::vector<int> columns;
        for (const PrintTable& t : readArrangement(*attributes, true).tables)
            columns.push_back(t.place.column);
        EXPECT_EQ(columns, columnsO());
        return columns;
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> attributes;
    std::shared_ptr<xl::Worksheet> settings;
};

TEST_F(ThreePageStore, TablesStandAtTheirColumnAcrossThePagesByTheGapType) {
    EXPECT_EQ(joinedColumns(1), (std::vector<int>{3, 10, 15, 4}));
    EXPECT_EQ(joinedColumns(2), (std::vector<int>{3, 11, 17, 4}));
    EXPECT_EQ(joinedColumns(3), (std::vector<int>{3, 12, 21, 4}));
    // An unknown gap type keeps every table in its page's own column.
    EXPECT_EQ(joinedColumns(7), (std::vector<int>{3, 3, 3, 4}));
    // S keeps each table's column as the arrangement stored it.
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(attributes->cells(t + 5, 19).value().number(), t == 4 ? 4.0 : 3.0);
}

TEST_F(ThreePageStore, OnePageInUseWritesNothing) {
    attributes->range(u"CL3").setValue(1.0);
    attributes->range(u"CL2").setValue(2.0);
    const std::vector<QString> before = columnsOS();
    EXPECT_EQ(joinPageColumns(*attributes), 1);
    EXPECT_EQ(columnsOS(), before);
    const Arrangement a = readArrangement(*attributes, true);
    EXPECT_EQ(a.highestPage, 1);
}

TEST_F(ThreePageStore, TheStandardSheetsReadThePageColumnsAsStored) {
    attributes->range(u"CL2").setValue(2.0);
    std::vector<int> columns;
    for (const PrintTable& t : readArrangement(*attributes).tables)
        columns.push_back(t.place.column);
    EXPECT_EQ(columns, (std::vector<int>{3, 3, 3, 4}));
}

// The opening joins the pages in the store: O across the pages, S the columns as stored; a failed
// build leaves them joined, and the end puts O back from S.
TEST_F(ThreePageStore, TheWindowJoinsThePagesInTheStoreAndItsEndPutsThemBack) {
    attributes->range(u"CL2").setValue(2.0);
    attributes->range(u"S6").setValue(9.0); // whatever an older version left there is replaced
    ui::testing::ScriptedPrompt prompt;
    PrintBook printBook;
    printBook.edited = book;
    printBook.layout = PrintLayout::threePages();
    PrintSheets sheets(printBook, prompt);
    sheets.load();
    EXPECT_EQ(columnsO(), (std::vector<int>{3, 11, 17, 4}));
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(attributes->cells(t + 5, 19).value().number(), t == 4 ? 4.0 : 3.0);
    // The three-page window has no copy guard: DG1 and DG2 stay as they were.
    EXPECT_TRUE(attributes->range(u"DG1").value().isEmpty());
    EXPECT_TRUE(attributes->range(u"DG2").value().isEmpty());
    EXPECT_FALSE(sheets.state().copyGuard);
    // The workbook has no seat-input sheet: the build fails and is reported.
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_FALSE(sheets.build(PrintSheet::Chart));
    EXPECT_EQ(prompt.messageTexts().size(), 3);
    EXPECT_EQ(columnsO(), (std::vector<int>{3, 11, 17, 4}));
    EXPECT_TRUE(sheets.end());
    EXPECT_EQ(columnsO(), (std::vector<int>{3, 3, 3, 4}));
}

// A mend (decisions.md: "The print window's failed end puts the arrangement's columns back").
TEST_F(ThreePageStore, AnEndWhoseFontsCannotBeStoredStillPutsTheColumnsBack) {
    attributes->range(u"CL2").setValue(2.0);
    ui::testing::ScriptedPrompt prompt;
    PrintBook printBook;
    printBook.edited = book;
    printBook.layout = PrintLayout::threePages();
    PrintSheets sheets(printBook, prompt);
    sheets.load();
    ASSERT_EQ(columnsO(), (std::vector<int>{3, 11, 17, 4}));
    xl::ProtectOptions foreign;
    foreign.password = u"other"_s;
    settings->protect(foreign);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_FALSE(sheets.end());
    EXPECT_FALSE(prompt.messageTexts().isEmpty()) << "the failed store is reported";
    EXPECT_EQ(columnsO(), (std::vector<int>{3, 3, 3, 4}));
}

TEST(JoinedChartHeader, TitleAndPrincipalsAreCentredOverTheJoinedWidth) {
    const struct {
        int columns;
        int shift;
        int title;
        int principals;
    } cases[] = {{9, 0, 35, 38}, {27, 5, 121, 124}, {2, 0, 8, 9}, {1, 0, 8, 9}, {3, 0, 8, 11}};
    for (const auto& c : cases) {
        const JoinedChartHeader h = joinedChartHeader(c.columns, c.shift);
        EXPECT_EQ(h.titleColumn, c.title) << c.columns;
        EXPECT_EQ(h.principalsColumn, c.principals) << c.columns;
    }
}

TEST(JoinedChartHeader, WidthIsTheHighestJoinedColumnAndItsShiftedRowMovesTheBlocks) {
    Arrangement a;
    a.rightmostColumn = 7;
    a.highestColumn = 17; // O3 over the joined columns
    a.highestPage = 3;
    PrintTable left;
    left.place = {1, 3, true};
    PrintTable right;
    right.place = {2, 17, true};
    a.tables = {left, right};
    JoinedChartHeader h = joinedChartHeader(a);
    EXPECT_EQ(h.layoutColumns, 17);
    EXPECT_EQ(h.shift, 5);
    a.tables[1].place.shifted = false;
    EXPECT_EQ(joinedChartHeader(a).shift, 0);
    // One page: R3, or O3 when R3 is 0.
    a.highestPage = 1;
    EXPECT_EQ(joinedChartHeader(a).layoutColumns, 7);
    a.rightmostColumn = 0;
    a.tables[1].place.column = 4;
    a.highestColumn = 4;
    EXPECT_EQ(joinedChartHeader(a).layoutColumns, 4);
}

} // namespace
} // namespace printsheets
