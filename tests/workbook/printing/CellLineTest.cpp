#include "workbook/printing/CellLine.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace printing {
namespace {

TEST(CellLine, MeasuresAnyRunOfCellsFromItsFirst) {
    const std::vector<double> sizes{1, 2, 4, 8, 16};
    const CellLine line(3, 7, [&](int cell) { return sizes[std::size_t(cell - 3)]; });
    EXPECT_EQ(line.first(), 3);
    EXPECT_EQ(line.last(), 7);
    EXPECT_EQ(line.span(3, 7), 31);
    EXPECT_EQ(line.span(4, 5), 6);
    EXPECT_EQ(line.span(7, 7), 16);
    EXPECT_EQ(line.span(5, 4), 0);
}

// Measured again from a cell, the cells before keep their sums and those from it take their new
// sizes.
TEST(CellLine, MeasuredAgainFromACellTakesTheNewSizesFromThere) {
    std::vector<double> sizes{10, 10, 10, 10};
    const CellLine::Size size = [&](int cell) {
        return sizes[std::size_t(cell - 1)];
    };
    CellLine line(1, 4, size);
    sizes = {99, 99, 0, 5};
    line.measureFrom(3);
    EXPECT_EQ(line.span(1, 2), 20);
    EXPECT_EQ(line.span(3, 4), 5);
    EXPECT_EQ(line.span(1, 4), 25);
}

// A line of given sizes sums them as a line measured through a size for each cell does, bit for
// bit (sizes that round), so that a page plan parts the same cells either way; an empty one
// measures nothing.
TEST(CellLine, ALineOfGivenSizesMeasuresAsOneMeasuredCellByCell) {
    const std::vector<double> sizes{0.1, 13.7, 0.3, 1e-3, 21.05, 0, 7.77};
    const CellLine given = cellsOfSizes(4, sizes);
    const CellLine measured(4, 10, [&](int cell) { return sizes[std::size_t(cell - 4)]; });
    EXPECT_EQ(given.first(), 4);
    EXPECT_EQ(given.last(), 10);
    for (int from = 4; from <= 10; ++from)
        for (int to = from; to <= 10; ++to)
            EXPECT_EQ(given.span(from, to), measured.span(from, to)) << from << "–" << to;
    const CellLine empty = cellsOfSizes(1, {});
    EXPECT_EQ(empty.last(), 0);
    EXPECT_EQ(empty.span(1, 0), 0);
}

TEST(CellLine, ASheetsHiddenRowsAndColumnsPrintNothing) {
    xl::Application app;
    std::shared_ptr<xl::Worksheet> sheet = app.addWorkbook()->sheet(1);
    sheet->rows(u"1:3"_s).setRowHeight(20);
    sheet->rows(u"2:2"_s).setHidden(true);
    EXPECT_EQ(printedRows(*sheet, 1, 3).span(1, 3), 40);
    sheet->columns(u"B:B"_s).setHidden(true);
    const CellLine columns = printedColumns(*sheet, 1, 3);
    EXPECT_EQ(columns.span(2, 2), 0);
    EXPECT_DOUBLE_EQ(columns.span(1, 3), 2 * 1.2 * sheet->columnWidthPoints(1));
    // As the engine measures them: the widths the sheet gives, without the printed widening.
    const CellLine measured = measuredColumns(*sheet, 1, 3);
    EXPECT_EQ(measured.span(2, 2), 0);
    EXPECT_DOUBLE_EQ(measured.span(1, 3), 2 * sheet->columnWidthPoints(1));
}

} // namespace
} // namespace printing
