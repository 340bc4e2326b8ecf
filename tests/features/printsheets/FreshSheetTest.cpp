// A print sheet starts as an emptied copy of the seat-input sheet. The copy takes no cell and is
// cleared in strips of columns from the right; the sheet it leaves must be the one a single clear
// of the whole area leaves on a whole copy: the same cells, formulas, formats, merged areas, rows
// and columns.

#include "features/printsheets/PrintBook.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/SeatSheetCopy.h"
#include "xl/model/Application.h"
#include "xl/model/CellStore.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

namespace n = binding::names;

// Every cell record of a sheet: row, column, value, R1C1 formula and format.
using CellRecord = std::tuple<int, int, QString, QString, std::uint32_t>;

std::vector<CellRecord> records(const xl::Worksheet& sheet) {
    std::vector<CellRecord> all;
    sheet.cellStore().forEach(
        xl::Rect{1, 1, xl::kMaxRows, xl::kMaxColumns}, [&](int row, const xl::Cell& cell) {
            all.emplace_back(row, cell.column, cell.value.toString(),
                             sheet.formulaText(row, cell.column, true), cell.format);
        });
    return all;
}

// Every row record of a sheet: row, height, hidden, own format; and every column's width.
using RowRecord = std::tuple<int, double, bool, bool, std::uint32_t>;

std::vector<RowRecord> rowRecords(const xl::Worksheet& sheet) {
    std::vector<RowRecord> all;
    const xl::CellStore& store = sheet.cellStore();
    for (int r = store.nextRow(1); r != 0; r = r < xl::kMaxRows ? store.nextRow(r + 1) : 0) {
        const xl::RowProps& p = store.row(r)->props;
        all.emplace_back(r, sheet.rowHeight(r), p.hidden, p.customFormat, p.format);
    }
    return all;
}

std::vector<double> columnWidths(const xl::Worksheet& sheet) {
    std::vector<double> widths;
    for (int c = 1; c <= 120; ++c)
        widths.push_back(sheet.columnWidth(c));
    return widths;
}

class FreshSheetTest : public ::testing::Test {
protected:
    FreshSheetTest() {
        book.edited = app.addWorkbook();
        seats = book.edited->sheet(1);
        seats->setName(n::kSekiji.toString());
        book.edited->addSheet(nullptr, seats.get(), n::kSekifuda.toString());
        // Blocks of values, formulas and formats over 100 columns, so that the clear takes
        // several strips, with merged areas inside a strip, across the edge between two strips
        // and at the area's right end.
        for (int row = 1; row <= 40; row += 3) {
            for (int column = 1; column <= 100; column += 2) {
                seats->cells(row, column).setValue(double(row * 1000 + column));
                seats->cells(row + 1, column).setFormulaR1C1(u"=R[-1]C*2"_s);
            }
            xl::Range band = seats->range(seats->cells(row, 5), seats->cells(row + 1, 90));
            band.font().setBold(row % 2 == 1);
            band.borders(xl::BorderIndex::EdgeBottom).setLineStyle(xl::LineStyle::Continuous);
        }
        for (QStringView merged : {u"B2:D3", u"AE5:AH6", u"BK10:BM12", u"CU20:CV21"})
            seats->range(merged).merge();
        seats->range(u"CV45").setValue(u"beyond the options' extent"_s);
        book.seatInputPassword = u"fresh"_s;
        options.lastRow = 30;
        options.lastColumn = 50;
    }

    // The sheet as one clear of the whole area leaves it.
    std::shared_ptr<xl::Worksheet> clearedInOneGo() {
        auto copy = seatblocks::copySeatInputSheet(*seats, book.sheet(n::kSekifuda),
                                                   book.seatInputPassword);
        const xl::Rect used = copy->usedRange().rect();
        const int right = std::max(options.lastColumn, used.right);
        xl::Range area(copy, xl::Rect{1, 1, std::max(options.lastRow, used.bottom), right});
        area.clear();
        // Unlocked through the area's whole columns (docs/decisions.md, "The print sheets unlock
        // their area through whole columns").
        xl::Range columns(copy, xl::Rect{1, 1, xl::kMaxRows, right});
        columns.setLocked(false);
        columns.setFormulaHidden(false);
        return copy;
    }

    xl::Application app;
    PrintBook book;
    std::shared_ptr<xl::Worksheet> seats;
    BuildOptions options;
};

TEST_F(FreshSheetTest, TheEmptiedCopyIsTheSheetOneClearLeaves) {
    // Rows and columns of sizes and formats of their own, within the cells and beyond them.
    seats->rows(u"7:7"_s).setRowHeight(31.5);
    seats->rows(u"10:11"_s).setHidden(true);
    seats->rows(u"13:13"_s).font().setItalic(true);
    seats->rows(u"60:60"_s).setRowHeight(20.25);
    seats->columns(u"C:C"_s).setColumnWidth(4.5);
    seats->columns(u"DA:DA"_s).setHidden(true);
    const std::shared_ptr<xl::Worksheet> expected = clearedInOneGo();
    FreshSheet fresh(book, n::kHaizen.toString(), options);
    EXPECT_EQ(records(fresh.sheet()), records(*expected));
    EXPECT_EQ(rowRecords(fresh.sheet()), rowRecords(*expected));
    EXPECT_EQ(columnWidths(fresh.sheet()), columnWidths(*expected));
    EXPECT_EQ(fresh.sheet().columnHidden(105), expected->columnHidden(105));
    EXPECT_EQ(fresh.sheet().merges(), expected->merges());
    EXPECT_TRUE(fresh.sheet().merges().empty());
    // The seat-input sheet keeps everything.
    EXPECT_EQ(seats->range(u"CV45").value().toString(), u"beyond the options' extent"_s);
    EXPECT_EQ(seats->merges().size(), 4u);
}

// A large grid's extent (the dialog's clear corner grows with the tables and the grid rows): the
// emptied sheet keeps no record for its empty cells, and every cell of the extent can be typed
// into under the sheet's protection, its formula shown (docs/decisions.md, "The print sheets unlock
// their area through whole columns").
TEST_F(FreshSheetTest, ALargeExtentIsUnlockedWithoutARecordACell) {
    options.lastRow = 31905;
    options.lastColumn = 664;
    FreshSheet fresh(book, n::kHaizen.toString(), options);
    EXPECT_TRUE(records(fresh.sheet()).empty());
    for (const auto& [row, column] : {std::pair{1, 1}, {40, 100}, {31905, 664}}) {
        const xl::Range cell = fresh.sheet().cells(row, column);
        EXPECT_FALSE(cell.locked()) << row << ", " << column;
        EXPECT_FALSE(cell.formulaHidden()) << row << ", " << column;
    }
}

} // namespace
} // namespace printsheets
