// The arrangement over three grid pages: boxes, rows and columns within their page and the room
// rules at each page's edges; the columns of the joined layout by page-gap type; the page sheets
// made beside "3.席次入力".

#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/PageColumns.h"
#include "workbook/tables/PageSheets.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tables;
namespace store = tables::store;

namespace {

constexpr GridShape kThreePages{9, 15, 630, 3};

// Cell = (page − 1) × 135 + (row − 1) × 9 + column on each page, and the room rules there: a
// link of 3 across fits from column 7, not from 8; a link of 3 down fits from row 13, not 14.
TEST(ThreePageGrid, CellsRowsColumnsAndRoomOnEveryPage) {
    ArrangementGrid grid(kThreePages);
    EXPECT_EQ(kThreePages.boxCount(), 405);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const int first = (page - 1) * 135;
        struct Case {
            int row, column;
        };
        for (const Case c : {Case{1, 1}, Case{1, 9}, Case{2, 1}, Case{15, 9}, Case{8, 5}}) {
            const int box = first + (c.row - 1) * 9 + c.column;
            EXPECT_EQ(grid.page(box), page) << box;
            EXPECT_EQ(grid.row(box), c.row) << box;
            EXPECT_EQ(grid.column(box), c.column) << box;
        }
        EXPECT_EQ(grid.fits(first + 7, LinkType::Across, 3), Fit::Fits);
        EXPECT_EQ(grid.fits(first + 8, LinkType::Across, 3), Fit::NoRoomRight);
        EXPECT_EQ(grid.fits(first + 12 * 9 + 1, LinkType::Down, 3), Fit::Fits);
        EXPECT_EQ(grid.fits(first + 13 * 9 + 1, LinkType::Down, 3), Fit::NoRoomBelow);
    }
    // A one-page grid is unchanged: its boxes beyond the page are not folded back.
    ArrangementGrid single(GridShape{});
    EXPECT_EQ(single.page(135), 1);
    EXPECT_EQ(single.row(135), 15);
}

TEST(ThreePageGrid, TablesOnOnePageDoNotBlockTheNextPagesEdge) {
    ArrangementGrid grid(kThreePages);
    grid.append(136, LinkType::Single, 1); // page 2, row 1, column 1
    // Column 9 of page 1 is followed by column 1 of page 2 in the numbering, not on the page.
    EXPECT_EQ(grid.fits(9, LinkType::Across, 2), Fit::NoRoomRight);
    EXPECT_EQ(grid.fits(135 - 8, LinkType::Down, 2), Fit::NoRoomBelow);
    EXPECT_EQ(grid.fits(137, LinkType::Across, 2), Fit::Fits);
    EXPECT_EQ(grid.fits(135, LinkType::Across, 2), Fit::NoRoomRight);
}

// The example of a table in grid column 3 of page 3, with page 1 using 7 columns and page 2
// using 5; and the other pages of each type.
TEST(JoinedColumns, EachGapTypePlacesEachPage) {
    const PageWidths widths{7, 5};
    struct Case {
        int gap, page, column, joined;
    };
    for (const Case c : {Case{1, 3, 3, 15}, Case{2, 3, 3, 17}, Case{3, 3, 3, 21}, Case{1, 1, 4, 4},
                         Case{2, 1, 4, 4}, Case{3, 1, 4, 4}, Case{1, 2, 2, 9}, Case{2, 2, 2, 10},
                         Case{3, 2, 2, 11}}) {
        EXPECT_EQ(joinedColumn(c.gap, c.page, c.column, widths), c.joined)
            << c.gap << " " << c.page;
    }
    // Nothing on page 1, packed: page 2 starts at column 1.
    EXPECT_EQ(joinedColumn(1, 2, 1, {0, 4}), 1);
    // A type or page outside the rule has no joined column.
    EXPECT_EQ(joinedColumn(0, 2, 1, widths), std::nullopt);
    EXPECT_EQ(joinedColumn(4, 2, 1, widths), std::nullopt);
    EXPECT_EQ(joinedColumn(1, 0, 1, widths), std::nullopt);
    EXPECT_EQ(joinedColumn(1, 4, 1, widths), std::nullopt);
}

class StoredPagesTest : public testing::Test {
protected:
    void table(int number, int page, int column) {
        sheet.cells(TableStore::rowOf(number), store::kGridCol).setValue(column);
        sheet.cells(TableStore::rowOf(number), store::kPage).setValue(page);
    }
    xl::Application app;
    std::shared_ptr<xl::Worksheet> handle = app.addWorkbook()->sheet(1);
    xl::Worksheet& sheet = *handle;
    TableStore store{handle};
};

TEST_F(StoredPagesTest, TheDrawingReadsJoinedColumnsWithoutWritingThem) {
    table(1, 1, 7);
    table(2, 2, 2);
    table(3, 3, 3);
    sheet.range(u"R3").setValue(7);
    sheet.range(u"CM3").setValue(5);
    sheet.range(u"CL3").setValue(3);
    sheet.range(u"CL2").setValue(2);
    const PageJoin join = PageJoin::of(store);
    EXPECT_EQ(join.columnOf(store, 1), 7);
    EXPECT_EQ(join.columnOf(store, 2), 10);
    EXPECT_EQ(join.columnOf(store, 3), 17);
    EXPECT_EQ(sheet.range(u"O8").value().number(), 3) << "O keeps the column within the page";
    EXPECT_TRUE(sheet.range(u"S8").value().isEmpty());

    // One page in use (CL3 1 or empty): every table keeps its own column.
    sheet.range(u"CL3").setValue(1);
    EXPECT_EQ(PageJoin::of(store).columnOf(store, 3), 3);
    sheet.range(u"CL3").clearContents();
    EXPECT_EQ(highestPage(store), 1);
}

class PageSheetsTest : public testing::Test {
protected:
    PageSheetsTest() {
        seat->setName(u"3.席次入力"_s);
        book->addSheet(nullptr, seat.get(), u"4.席札"_s);
        seat->columns(u"A:IV").setColumnWidth(2.5);
        seat->range(u"A1").setLiteral(u"見出し"_s);
        seat->range(u"C5").setValue(11);
        seat->range(u"GA9").setValue(12);
        seat->range(u"GB9").setLiteral(u"右"_s);
        // Block names of page-1 tables, the head table and a link part, as sheet-level names of
        // "3.席次入力" and as workbook names.
        for (const QString& name : {u"高砂"_s, u"TblArea1"_s, u"TblArea2.3"_s})
            book->names().add(u"'3.席次入力'!"_s + name, u"='3.席次入力'!$C$5"_s);
        book->names().add(u"TblArea1"_s, u"='3.席次入力'!$C$5"_s);
    }
    QStringList sheetNames() const {
        QStringList names;
        for (const auto& s : book->sheets())
            names << s->name();
        return names;
    }
    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    std::shared_ptr<xl::Worksheet> seat = book->sheet(1);
};

TEST_F(PageSheetsTest, PagesOneAndThreeMakeBothSheetsWithoutTheSeatSheetsNames) {
    const std::vector<MadePageSheet> made = makePageSheets(*book, *seat, 3, u"pw"_s);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].page, 2);
    EXPECT_EQ(made[1].page, 3);
    EXPECT_EQ(sheetNames(), (QStringList{u"3.席次入力"_s, u"3.席次入力(P2)"_s, u"3.席次入力(P3)"_s,
                                         u"4.席札"_s}));
    for (const MadePageSheet& page : made) {
        xl::Worksheet& s = *page.sheet;
        EXPECT_EQ(s.name(), pageSheetName(page.page));
        EXPECT_TRUE(s.range(u"C5").value().isEmpty()) << "C:GA cleared";
        EXPECT_TRUE(s.range(u"GA9").value().isEmpty());
        EXPECT_EQ(s.range(u"GB9").value().text(), u"右"_s) << "columns from GB kept";
        EXPECT_EQ(s.range(u"A1").value().text(), u"見出し"_s);
        EXPECT_DOUBLE_EQ(s.range(u"D1").columnWidth(), 2.5);
        EXPECT_TRUE(s.protectContents());
        EXPECT_TRUE(s.protectionMode());
        for (const auto& name : book->names().all())
            EXPECT_NE(name->scope(), page.sheet.get()) << name->name().toStdString();
    }
    EXPECT_EQ(app.activeSheet(), seat);
    // The seat-input sheet keeps its own names and cells.
    EXPECT_NE(book->names().find(u"TblArea1"_s, seat.get()), nullptr);
    EXPECT_EQ(seat->range(u"C5").value().number(), 11);
}

TEST_F(PageSheetsTest, OnlyTheMissingSheetIsMadeAfterTheSheetOfThePageBefore) {
    EXPECT_TRUE(makePageSheets(*book, *seat, 1, u"pw"_s).empty());
    EXPECT_EQ(sheetNames().size(), 2);
    ASSERT_EQ(makePageSheets(*book, *seat, 2, u"pw"_s).size(), 1u);
    const std::vector<MadePageSheet> made = makePageSheets(*book, *seat, 3, u"pw"_s);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].page, 3);
    EXPECT_EQ(sheetNames(), (QStringList{u"3.席次入力"_s, u"3.席次入力(P2)"_s, u"3.席次入力(P3)"_s,
                                         u"4.席札"_s}));
    EXPECT_TRUE(makePageSheets(*book, *seat, 3, u"pw"_s).empty()) << "never made twice";
    const auto present = presentPageSheets(*book);
    ASSERT_EQ(present.size(), 2u);
    EXPECT_EQ(present[1]->name(), u"3.席次入力(P3)"_s);
}

} // namespace
