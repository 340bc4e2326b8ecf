#include "features/datesettings/WriteLock.h"
#include "workbook/binding/BoundBook.h"
#include "xl/core/Value.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

using binding::Sheet;

// A seat-input sheet with its page sheet and the table store, the blocks named by the test.
class SeatCellsTest : public ::testing::Test {
protected:
    SeatCellsTest() {
        book = app.addWorkbook();
        auto seats = book->sheet(1);
        seats->setName(u"3.席次入力"_s);
        auto store = book->addSheet(nullptr, seats.get(), u"8.ﾃｰﾌﾞﾙ属性"_s);
        auto page2 = book->addSheet(nullptr, store.get(), u"3.席次入力(P2)"_s);
        bound.book = book;
        bound.setHandle(Sheet::Sekiji, seats);
        bound.setHandle(Sheet::TblZokusei, store);
        bound.setHandle(Sheet::SekijiP2, page2);
    }

    xl::Worksheet& store() { return bound.sheet(Sheet::TblZokusei); }

    // The arrangement: `tables` tables of `seats` seats, built with design `design`.
    void arrange(int tables, int seats, int design, bool readingRow = false) {
        store().range(u"K2"_s).setValue(xl::Value(double(tables)));
        store().range(u"L2"_s).setValue(xl::Value(double(seats)));
        store().range(u"DD2"_s).setValue(xl::Value(double(design)));
        store().range(u"DE2"_s).setValue(xl::Value(readingRow ? 1.0 : 0.0));
    }
    void block(int table, const QString& origin, int linkType = 0, int linkCount = 0,
               int page = 0) {
        book->names().add(u"TblArea%1"_s.arg(table), u"='3.席次入力'!"_s + origin);
        const int row = table + 5;
        if (linkType)
            store().cells(row, 16).setValue(xl::Value(double(linkType)));
        if (linkCount)
            store().cells(row, 17).setValue(xl::Value(double(linkCount)));
        if (page)
            store().cells(row, 90).setValue(xl::Value(double(page)));
    }
    QStringList cellsOn(Sheet sheet) {
        QStringList addresses;
        for (const PageSeatCells& page : seatInputCells(bound))
            if (page.sheet == sheet)
                for (const xl::CellPos& cell : page.cells)
                    addresses
                        << bound.sheet(sheet).cells(cell.row, cell.column).address(false, false);
        return addresses;
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    binding::BoundBook bound;
};

TEST_F(SeatCellsTest, ATableOfTenSeatsInEachDesign) {
    const struct {
        int design;
        bool readingRow;
        QStringList cells;
    } cases[] = {
        // One name line: three rows a pair, the right seats 22 columns on.
        {1,
         false,
         {u"D7"_s, u"D10"_s, u"D13"_s, u"D16"_s, u"D19"_s, u"Y7"_s, u"Y10"_s, u"Y13"_s, u"Y16"_s,
          u"Y19"_s}},
        // The oldest design: the right seats 18 columns on.
        {0,
         false,
         {u"D7"_s, u"D10"_s, u"D13"_s, u"D16"_s, u"D19"_s, u"U7"_s, u"U10"_s, u"U13"_s, u"U16"_s,
          u"U19"_s}},
        // Two lines: five rows a pair, six with the reading row.
        {11,
         false,
         {u"D7"_s, u"D12"_s, u"D17"_s, u"D22"_s, u"D27"_s, u"Y7"_s, u"Y12"_s, u"Y17"_s, u"Y22"_s,
          u"Y27"_s}},
        {11,
         true,
         {u"D7"_s, u"D13"_s, u"D19"_s, u"D25"_s, u"D31"_s, u"Y7"_s, u"Y13"_s, u"Y19"_s, u"Y25"_s,
          u"Y31"_s}},
    };
    block(1, u"$C$5:$AA$30"_s);
    for (const auto& c : cases) {
        arrange(1, 10, c.design, c.readingRow);
        QStringList cells = cellsOn(Sheet::Sekiji);
        QStringList expected = c.cells;
        cells.sort();
        expected.sort();
        EXPECT_EQ(cells, expected) << "design " << c.design << " reading row " << c.readingRow;
    }
}

TEST_F(SeatCellsTest, LinkedTablesAcrossAndDownAndTablesOnAnotherPage) {
    arrange(3, 8, 1);
    block(1, u"$C$5:$AA$20"_s, 2, 2);    // two tables side by side
    block(2, u"$C$30:$AA$60"_s, 3, 2);   // two tables stacked
    block(3, u"$C$5:$AA$20"_s, 1, 1, 2); // on the second page
    QStringList first = cellsOn(Sheet::Sekiji);
    first.sort();
    QStringList expected{u"D7"_s,  u"D10"_s,  u"D13"_s,  u"D16"_s,  u"Y7"_s,   u"Y10"_s,
                         u"Y13"_s, u"Y16"_s,  u"AD7"_s,  u"AD10"_s, u"AD13"_s, u"AD16"_s,
                         u"AY7"_s, u"AY10"_s, u"AY13"_s, u"AY16"_s};
    // Table 2: sixteen seats in one block, eight pairs down from row 32.
    for (int pair = 0; pair < 8; ++pair)
        expected << u"D%1"_s.arg(32 + 3 * pair) << u"Y%1"_s.arg(32 + 3 * pair);
    expected.sort();
    EXPECT_EQ(first, expected);
    QStringList second = cellsOn(Sheet::SekijiP2);
    second.sort();
    EXPECT_EQ(second, (QStringList{u"D10"_s, u"D13"_s, u"D16"_s, u"D7"_s, u"Y10"_s, u"Y13"_s,
                                   u"Y16"_s, u"Y7"_s}));
}

TEST_F(SeatCellsTest, TablesWithoutABlockOrPageHaveNoSeatCells) {
    arrange(3, 8, 11);
    block(2, u"$C$5:$AA$20"_s, 1, 1, 3); // its page sheet is missing
    EXPECT_TRUE(cellsOn(Sheet::Sekiji).isEmpty());
    store().range(u"K2"_s).setValue(xl::Value());
    EXPECT_TRUE(cellsOn(Sheet::Sekiji).isEmpty());
}

} // namespace
} // namespace datesettings
