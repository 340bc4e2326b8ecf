// The sides form of the chart's print blocks: each side's seats stacked on the lattice, every
// line over the rows its own text needs, every formula still reading its seat-input cell.

#include "features/printsheets/ChartLattice.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

using seatblocks::BlockGeometry;

// The cell a relative R1C1 reference written in `at` reads.
xl::CellPos readCell(const QString& reference, xl::CellPos at) {
    static const QRegularExpression end(u"R(?:\\[(-?\\d+)\\])?C(?:\\[(-?\\d+)\\])?$"_s);
    const QRegularExpressionMatch m = end.match(reference);
    return {at.row + m.captured(1).toInt(), at.column + m.captured(2).toInt()};
}

struct SidesCase {
    const char* what;
    int design, seats;
    bool readingRow;
    int linkType, linkCount;
};

class SidesForm : public ::testing::TestWithParam<SidesCase> {};

// Each line takes a depth of its own (the left seats' names deeper than the right's), so that the
// sides' stacks differ: the lines keep their columns and their seat-input cells, each side's
// lines follow one another in the template's order with a lattice row between seats, and the
// block is as deep as its deeper side.
TEST_P(SidesForm, EachSideStacksItsSeatsAndEveryLineReadsItsSeat) {
    const SidesCase& c = GetParam();
    const ChartInputs in{BlockGeometry(c.design, c.seats, c.readingRow),
                         false,
                         u"3.席次入力"_s,
                         {},
                         {},
                         {},
                         {},
                         false};
    const ChartTable plan = chartTable(in, {4, {1, 1, false}, c.linkType, c.linkCount});
    ASSERT_FALSE(plan.parts.empty()) << c.what;
    std::vector<std::vector<int>> depths;
    for (const ChartPart& part : plan.parts) {
        std::vector<int> d;
        for (std::size_t i = 0; i < part.lines.size(); ++i)
            d.push_back(i % 4 == 1 ? 18 + int(i % 3) * 18 : i % 2 == 0 ? 1 + int(i % 7) : 18);
        depths.push_back(std::move(d));
    }
    const ChartTable sides = sidesTable(plan, in.seatSheet, {depths, {}});
    ASSERT_EQ(sides.parts.size(), plan.parts.size()) << c.what;
    for (std::size_t k = 0; k < plan.parts.size(); ++k) {
        const ChartPart& before = plan.parts[k];
        const ChartPart& after = sides.parts[k];
        EXPECT_EQ(after.origin, before.origin) << c.what;
        EXPECT_EQ(after.heading, before.heading) << c.what;
        ASSERT_EQ(after.lines.size(), before.lines.size()) << c.what;
        int next[2] = {before.origin.row + kLatticeHeadRows, before.origin.row + kLatticeHeadRows};
        for (std::size_t i = 0; i < after.lines.size(); ++i) {
            const SeatLine& a = after.lines[i];
            const SeatLine& b = before.lines[i];
            EXPECT_EQ(readCell(a.formulaR1C1, a.cell), readCell(b.formulaR1C1, b.cell))
                << c.what << " line " << i << ' ' << a.formulaR1C1.toStdString();
            EXPECT_EQ(a.cell.column, b.cell.column) << c.what;
            EXPECT_EQ(a.lastColumn, b.lastColumn) << c.what;
            EXPECT_EQ(a.font, b.font) << c.what;
            const int side = int(i / 2 % 2);
            EXPECT_EQ(a.cell.row, next[side]) << c.what << " line " << i;
            const int depth = depths[k][i];
            EXPECT_EQ(std::max(a.cell.row, a.lastRow), a.cell.row + depth - 1) << c.what;
            next[side] += depth + (i % 2 == 1 ? kLatticeSeatGap : 0);
        }
        EXPECT_EQ(after.area.bottom, std::max(next[0], next[1]) - kLatticeSeatGap - 1) << c.what;
        EXPECT_EQ(after.area.top, before.area.top) << c.what;
        EXPECT_EQ(after.area.right, before.area.right) << c.what;
    }
    const ChartPart& first = sides.parts.front();
    EXPECT_EQ(sides.drawingCell.column, plan.drawingCell.column) << c.what;
    EXPECT_GT(sides.drawingCell.row, first.origin.row) << c.what;
    EXPECT_EQ(sides.markArea.bottom, first.area.bottom) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SidesForm,
    ::testing::Values(SidesCase{"three rows a pair, 10 seats", 1, 10, false, 1, 1},
                      SidesCase{"five rows a pair with the reading row, 12 seats", 11, 12, true, 1,
                                1},
                      SidesCase{"design 0, 8 seats", 0, 8, false, 1, 1},
                      SidesCase{"three tables of 8 linked down", 2, 8, false, 3, 3},
                      SidesCase{"two tables of 10 linked across", 1, 10, false, 2, 2}));

// Seats on one line: each title in its line's first columns beside its name, both over the name's
// rows, every formula still reading its seat's cell; the seats of the left side of the first pair
// keep their title above their name, so that the two kinds stack on one side.
TEST_P(SidesForm, ASeatOnOneLineSetsItsTitleBesideItsNameOnTheNamesRows) {
    const SidesCase& c = GetParam();
    const ChartInputs in{BlockGeometry(c.design, c.seats, c.readingRow),
                         false,
                         u"3.席次入力"_s,
                         {},
                         {},
                         {},
                         {},
                         false};
    const ChartTable plan = chartTable(in, {4, {1, 1, false}, c.linkType, c.linkCount});
    ASSERT_FALSE(plan.parts.empty()) << c.what;
    SidesDepths depths;
    for (const ChartPart& part : plan.parts) {
        std::vector<int> d;
        std::vector<int> besides;
        for (std::size_t i = 0; i < part.lines.size(); ++i)
            d.push_back(i % 2 == 0 ? 14 : 19 + int(i % 3));
        for (std::size_t seat = 0; seat < part.lines.size() / 2; ++seat)
            besides.push_back(seat == 0 ? 0 : 1 + int(seat % 2));
        depths.depths.push_back(std::move(d));
        depths.titleColumns.push_back(std::move(besides));
    }
    const ChartTable sides = sidesTable(plan, in.seatSheet, depths);
    for (std::size_t k = 0; k < plan.parts.size(); ++k) {
        const ChartPart& before = plan.parts[k];
        const ChartPart& after = sides.parts[k];
        ASSERT_EQ(after.lines.size(), before.lines.size()) << c.what;
        int next[2] = {before.origin.row + kLatticeHeadRows, before.origin.row + kLatticeHeadRows};
        for (std::size_t i = 0; i + 1 < after.lines.size(); i += 2) {
            const SeatLine& title = after.lines[i];
            const SeatLine& name = after.lines[i + 1];
            for (std::size_t j : {i, i + 1})
                EXPECT_EQ(readCell(after.lines[j].formulaR1C1, after.lines[j].cell),
                          readCell(before.lines[j].formulaR1C1, before.lines[j].cell))
                    << c.what << " line " << j;
            const int side = int(i / 2 % 2);
            const int columns = depths.titleColumns[k][i / 2];
            const int nameRows = depths.depths[k][i + 1];
            const int last = std::max(before.lines[i].cell.column, before.lines[i].lastColumn);
            EXPECT_EQ(title.cell.row, next[side]) << c.what << " seat " << i / 2;
            EXPECT_EQ(title.cell.column, before.lines[i].cell.column) << c.what;
            if (columns == 0) {
                EXPECT_EQ(name.cell.row, title.cell.row + depths.depths[k][i]) << c.what;
                EXPECT_EQ(name.cell.column, before.lines[i + 1].cell.column) << c.what;
                next[side] = name.cell.row + nameRows + kLatticeSeatGap;
                continue;
            }
            EXPECT_EQ(name.cell.row, title.cell.row) << c.what << " seat " << i / 2;
            EXPECT_EQ(std::max(title.cell.column, title.lastColumn),
                      title.cell.column + columns - 1)
                << c.what;
            EXPECT_EQ(name.cell.column, title.cell.column + columns) << c.what;
            EXPECT_EQ(std::max(name.cell.column, name.lastColumn), last) << c.what;
            EXPECT_EQ(std::max(title.cell.row, title.lastRow), title.cell.row + nameRows - 1)
                << c.what;
            EXPECT_EQ(std::max(name.cell.row, name.lastRow), name.cell.row + nameRows - 1)
                << c.what;
            next[side] += nameRows + kLatticeSeatGap;
        }
        EXPECT_EQ(after.area.bottom, std::max(next[0], next[1]) - kLatticeSeatGap - 1) << c.what;
    }
}

// Every line takes the lattice rows its text's height needs, one at least; a height within a few
// hundredths of whole rows takes no more.
// The lattice row is one the sheet keeps (a quarter point's multiple): rows of 2.8 stood 2.75 high.
TEST(SidesLattice, ALineTakesTheLatticeRowsItsTextNeeds) {
    EXPECT_EQ(std::ceil(kLatticeRow * 4), kLatticeRow * 4);
    EXPECT_EQ(latticeRows(0), 1);
    EXPECT_EQ(latticeRows(2 * kLatticeRow), 2);
    EXPECT_EQ(latticeRows(2 * kLatticeRow + 0.1), 2);
    EXPECT_EQ(latticeRows(2 * kLatticeRow + 0.5), 3);
    EXPECT_EQ(latticeRows(26 * 1.4), 14);
    EXPECT_EQ(latticeRows(36 * 1.4), 19);
}

// A grid row starts below the deepest block that ends on the row above it and one empty row: a
// table linked down over rows 1 to 3 holds grid row 4 down however short the rows beside it are.
TEST(LatticeGrid, EachGridRowStartsBelowTheBlocksThatEndAbove) {
    const std::vector<int> tops = latticeGridTops(
        {{1, 1, 40}, {1, 1, 90}, {1, 3, 400}, {2, 2, 30}, {3, 3, 20}, {4, 4, 10}}, 19);
    ASSERT_EQ(tops.size(), 4U);
    EXPECT_EQ(tops[0], 19);
    EXPECT_EQ(tops[1], 19 + 90 + 1);
    EXPECT_EQ(tops[2], tops[1] + 30 + 1);
    EXPECT_EQ(tops[3], 19 + 400 + 1);
}

// A sides chart whose rows run past what LibreOffice draws on a page is refused, though its page
// fitting holds it on one page: LibreOffice printed a 1,439-row sides chart's lowest tables
// without their names. Each seat a one-line title and a name, eight seats a side, from row 19.
TEST(LatticeGrid, AChartOfMoreRowsThanAPagePrintsIsRefused) {
    const int seat = latticeRows(26 * 1.4) + latticeRows(36 * 1.4) + kLatticeSeatGap;
    const int block = kLatticeHeadRows + 8 * seat - kLatticeSeatGap;
    struct Case {
        int gridRows;
        bool prints;
    };
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        std::vector<LatticeSpan> blocks;
        for (int r = 1; r <= c.gridRows; ++r)
            blocks.push_back({r, r, block});
        const std::vector<int> tops = latticeGridTops(blocks, 19);
        const xl::Rect area{3, 3, tops.back() + block - 1, 105};
        EXPECT_EQ(printsEveryRow(area), c.prints)
            << c.gridRows << " grid rows, " << area.rowCount() << " sheet rows";
    }
}

// A one-page sides chart refused for its rows is laid out again on the coarser lattice row that
// brings it within the rows LibreOffice prints, its seats' lines hardly higher: the four grid rows
// refused above print on it (gen-23-40's 1,439 rows came to 945 on 4.25-point rows).
TEST(LatticeGrid, TheCoarserLatticeBringsARefusedChartWithinThePrintedRows) {
    const auto span = [](double row) {
        const int seat = latticeRows(26 * 1.4, row) + latticeRows(36 * 1.4, row) + kLatticeSeatGap;
        const int block = kLatticeHeadRows + 8 * seat - kLatticeSeatGap;
        std::vector<LatticeSpan> blocks;
        for (int r = 1; r <= 4; ++r)
            blocks.push_back({r, r, block});
        const std::vector<int> tops = latticeGridTops(blocks, 19);
        return std::pair(xl::Rect{3, 3, tops.back() + block - 1, 105}, seat * row);
    };
    const auto [fine, fineSeat] = span(kLatticeRow);
    ASSERT_FALSE(printsEveryRow(fine)) << fine.rowCount();
    const double row = coarserLatticeRow(kLatticeRow, fine.rowCount());
    EXPECT_EQ(std::ceil(row * 4), row * 4) << row;
    const auto [coarse, coarseSeat] = span(row);
    EXPECT_TRUE(printsEveryRow(coarse)) << row << ": " << coarse.rowCount() << " rows";
    EXPECT_LT(coarseSeat, fineSeat * 1.03) << row;
    // A chart already within them, or just past, still takes a coarser row than the one it had.
    EXPECT_GT(coarserLatticeRow(4.25, 900), 4.25);
    EXPECT_EQ(coarserLatticeRow(2.75, 1439), 4.25);
}

} // namespace
} // namespace printsheets
