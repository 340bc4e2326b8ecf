// The seating chart's placement rules on the worked cases: where each print block stands, which
// template it copies, what its name covers, the seat lines' formulas and the drawing's cell.

#include "features/printsheets/ChartBlocks.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

using seatblocks::BlockGeometry;
using seatblocks::GridPlace;

struct ChartCase {
    const char* what;
    int design;
    int seats;
    bool readingRow;
    int gridRow, gridColumn;
    bool shifted;
    int linkType, linkCount;
    bool oneGridColumn;
    // Expected: each part's origin and name; template; name area rows; drawing cell.
    std::vector<std::pair<xl::CellPos, const char16_t*>> parts;
    xl::Rect source;
    int areaBottom;
    xl::CellPos drawing;
};

ChartTable planOf(const ChartCase& c) {
    ChartInputs in{BlockGeometry(c.design, c.seats, c.readingRow),
                   c.oneGridColumn,
                   u"3.席次入力"_s,
                   {},
                   {},
                   {},
                   {},
                   false};
    PrintTable table{7, {c.gridRow, c.gridColumn, c.shifted}, c.linkType, c.linkCount};
    return chartTable(in, table);
}

class ChartBlockCases : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartBlockCases, PlaceTheBlockItsTemplateItsNameAndItsDrawing) {
    const ChartCase& c = GetParam();
    const ChartTable t = planOf(c);
    ASSERT_EQ(t.parts.size(), c.parts.size()) << c.what;
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
        EXPECT_EQ(t.parts[i].origin, c.parts[i].first) << c.what << " part " << i + 1;
        EXPECT_EQ(t.parts[i].name, QString::fromUtf16(c.parts[i].second)) << c.what;
        EXPECT_EQ(t.parts[i].source, c.source) << c.what;
        EXPECT_EQ(t.parts[i].area.top, c.parts[i].first.row) << c.what;
        EXPECT_EQ(t.parts[i].area.bottom, c.areaBottom) << c.what;
        EXPECT_EQ(t.parts[i].area.columnCount(), c.source.columnCount()) << c.what;
    }
    EXPECT_EQ(t.drawingCell, c.drawing) << c.what;
}

// AD = 30, BB = 54, BG = 59, CE = 83.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, ChartBlockCases,
    ::testing::Values(
        ChartCase{"design 1, 10 seats, grid row 1 column 1",
                  1,
                  10,
                  false,
                  1,
                  1,
                  false,
                  1,
                  1,
                  false,
                  {{{19, 3}, u"PrintTblArea7"}},
                  {1750, 30, 1766, 54},
                  35,
                  {26, 13}},
        ChartCase{"the same at grid row 2, column 3, shifted: T 38, C 68, drawing column BZ",
                  1,
                  10,
                  false,
                  2,
                  3,
                  true,
                  1,
                  1,
                  false,
                  {{{38, 68}, u"PrintTblArea7"}},
                  {1750, 30, 1766, 54},
                  54,
                  {46, 78}},
        ChartCase{"design 11, reading row, 10 seats: 34 rows a grid row, template BG1750:CE1776",
                  11,
                  10,
                  true,
                  2,
                  1,
                  false,
                  1,
                  1,
                  false,
                  {{{53, 3}, u"PrintTblArea7"}},
                  {1750, 59, 1776, 83},
                  79,
                  {64, 13}},
        ChartCase{"vertical link of 3 tables of 8, design 2: one template AD1750:BB1787",
                  2,
                  8,
                  false,
                  1,
                  1,
                  false,
                  3,
                  3,
                  false,
                  {{{19, 3}, u"PrintTblArea7"}},
                  {1750, 30, 1787, 54},
                  56,
                  {25, 13}},
        ChartCase{"horizontal link of 2 tables of 10 at grid column 2: drawing at row 38, AY",
                  1,
                  10,
                  false,
                  1,
                  2,
                  false,
                  2,
                  2,
                  false,
                  {{{19, 29}, u"PrintTblArea7.1"}, {{19, 55}, u"PrintTblArea7.2"}},
                  {1750, 30, 1766, 54},
                  35,
                  {38, 51}},
        ChartCase{"one grid column: the block starts in column Z whatever the shift",
                  1,
                  10,
                  false,
                  1,
                  1,
                  true,
                  1,
                  1,
                  true,
                  {{{19, 26}, u"PrintTblArea7"}},
                  {1750, 30, 1766, 54},
                  35,
                  {26, 36}},
        ChartCase{"link type 0 is a single table",
                  1,
                  10,
                  false,
                  1,
                  1,
                  false,
                  0,
                  0,
                  false,
                  {{{19, 3}, u"PrintTblArea7"}},
                  {1750, 30, 1766, 54},
                  35,
                  {26, 13}},
        ChartCase{"link type 4 builds nothing",
                  1,
                  10,
                  false,
                  1,
                  1,
                  false,
                  4,
                  2,
                  false,
                  {},
                  {},
                  0,
                  {1, 1}},
        // The designs whose drawing row was not set: inside the block, between its seat lines.
        ChartCase{"design 0: 22 columns a grid column, the 21-column three-row template",
                  0,
                  10,
                  false,
                  1,
                  2,
                  false,
                  1,
                  1,
                  false,
                  {{{19, 25}, u"PrintTblArea7"}},
                  {1750, 30, 1766, 50},
                  35,
                  {26, 35}},
        ChartCase{"design 4: the three-row template below a five-row seat-input block",
                  4,
                  10,
                  false,
                  2,
                  1,
                  false,
                  1,
                  1,
                  false,
                  {{{48, 3}, u"PrintTblArea7"}},
                  {1750, 30, 1766, 54},
                  64,
                  {56, 13}},
        ChartCase{"design 14: the five-row template",
                  14,
                  10,
                  false,
                  1,
                  1,
                  false,
                  1,
                  1,
                  false,
                  {{{19, 3}, u"PrintTblArea7"}},
                  {1750, 59, 1776, 83},
                  45,
                  {30, 13}}));

std::string chartText(const QString& s) {
    return s.toStdString();
}

TEST(ChartSeatLines, OneRowDesignReadsTheTitleAndNameLinesOfTheSameRow) {
    const ChartTable t = planOf({"", 1, 10, false, 1, 1, false, 1, 1, false, {}, {}, 0, {}});
    const std::vector<SeatLine>& lines = t.parts.front().lines;
    ASSERT_EQ(lines.size(), 20U);
    // Pair 1: rows 21 and 22, columns D and R; the left seat's lines merged up to the drawing's
    // column M (D:L), the right seat's to the block's edge (R:AA).
    EXPECT_EQ(lines[0],
              (SeatLine{{21, 4}, u"='3.席次入力'!RC[2]"_s, LineFont::TitleAndReading, 12}));
    EXPECT_EQ(lines[1], (SeatLine{{22, 4}, u"='3.席次入力'!RC[2]"_s, LineFont::Name, 12}));
    EXPECT_EQ(lines[2],
              (SeatLine{{21, 18}, u"='3.席次入力'!RC[-1]"_s, LineFont::TitleAndReading, 27}));
    EXPECT_EQ(lines[3], (SeatLine{{22, 18}, u"='3.席次入力'!RC[-1]"_s, LineFont::Name, 27}));
    // Pair 5: rows 33 and 34.
    EXPECT_EQ(lines[16].cell, (xl::CellPos{33, 4}));
    EXPECT_EQ(lines[19].cell, (xl::CellPos{34, 18}));
}

// The copy mark keeps to the drawing's columns (five, three in design 0), between the seat lines,
// over the seat lines' rows; a table linked across, whose drawing stands below its parts, to its
// first part's (a mark kept to that drawing printed its words under 6 points: decisions.md, "A
// table linked across takes its copy mark between its first part's seat lines").
TEST(ChartCopyMark, ItsColumnsLieBetweenTheSeatLines) {
    for (const ChartCase& c :
         {ChartCase{"design 1", 1, 10, false, 1, 1, false, 1, 1, false, {}, {}, 0, {}},
          // Design 0's right seats stand three columns further left on the seat-input sheet;
          // their lines stand right of the drawing all the same, which keeps three columns of
          // the narrower block (the checks below).
          ChartCase{"design 0", 0, 10, false, 1, 1, false, 1, 1, false, {}, {}, 0, {}},
          ChartCase{"design 11, reading row, shifted",
                    11,
                    10,
                    true,
                    2,
                    3,
                    true,
                    1,
                    1,
                    false,
                    {},
                    {},
                    0,
                    {}},
          ChartCase{"design 2, stacked", 2, 8, false, 1, 1, false, 3, 3, false, {}, {}, 0, {}}}) {
        const ChartTable t = planOf(c);
        const xl::Rect& mark = t.markArea;
        const xl::Rect& block = t.parts.front().area;
        EXPECT_EQ(mark.left, t.drawingCell.column) << c.what;
        EXPECT_EQ(mark.columnCount(), c.design == 0 ? 3 : 5) << c.what;
        EXPECT_EQ(mark.top, block.top + 2) << c.what;
        EXPECT_EQ(mark.bottom, block.bottom) << c.what;
        for (const SeatLine& line : t.parts.front().lines) {
            const xl::Rect span{line.cell.row, line.cell.column, line.cell.row, line.lastColumn};
            EXPECT_FALSE(span.intersects(mark)) << c.what;
        }
    }
    for (const ChartCase& c :
         {ChartCase{"across", 1, 10, false, 1, 2, false, 2, 2, false, {}, {}, 0, {}},
          ChartCase{
              "design 12, three across", 12, 12, false, 1, 2, false, 2, 3, false, {}, {}, 0, {}}}) {
        const ChartTable across = planOf(c);
        ASSERT_GT(across.parts.size(), 1U) << c.what;
        const xl::Rect& mark = across.markArea;
        const ChartPart& first = across.parts.front();
        EXPECT_EQ(mark.top, first.area.top + 2) << c.what;
        EXPECT_EQ(mark.bottom, first.area.bottom) << c.what;
        EXPECT_EQ(mark.columnCount(), 5) << c.what;
        EXPECT_TRUE(first.area.contains(mark)) << c.what;
        EXPECT_LT(mark.bottom, across.drawingCell.row) << c.what << ": the drawing lies below";
        for (const ChartPart& part : across.parts)
            for (const SeatLine& line : part.lines) {
                const xl::Rect span{line.cell.row, line.cell.column, line.cell.row,
                                    line.lastColumn};
                EXPECT_FALSE(span.intersects(mark)) << c.what;
            }
    }
}

// Both seats' lines are wide enough for a long name: the right seat's at most a column narrower
// than the left seat's nine. Design 0's block is four columns narrower than the others; with the
// drawing's five columns its right seats kept six and broke their long names inside the name
// (decisions.md, "Design 0's right seats' lines are as wide as the left seats' and shrink like
// them").
TEST(ChartSeatLines, EachSideHasTheColumnsOfALongName) {
    struct WidthCase {
        const char* what;
        int design;
        int rightFirst, rightLast; // from the block's first column
        const char* rightFormula;  // the right seat's name line of pair 1
    };
    for (const WidthCase& c : {WidthCase{"design 0", 0, 13, 20, "='3.席次入力'!RC[-1]"},
                               WidthCase{"design 1", 1, 15, 24, "='3.席次入力'!RC[-1]"},
                               WidthCase{"design 14", 14, 15, 24, "='3.席次入力'!RC[-1]"}}) {
        const ChartTable t =
            planOf({"", c.design, 10, false, 1, 1, false, 1, 1, false, {}, {}, 0, {}});
        const ChartPart& part = t.parts.front();
        const int first = part.origin.column;
        const std::vector<SeatLine>& lines = part.lines;
        ASSERT_EQ(lines.size(), 20U) << c.what;
        const SeatLine& left = lines[1];
        const SeatLine& right = lines[3];
        ASSERT_EQ(left.font, LineFont::Name) << c.what;
        ASSERT_EQ(right.font, LineFont::Name) << c.what;
        EXPECT_EQ(left.cell.column - first, 1) << c.what;
        EXPECT_EQ(left.lastColumn - first, 9) << c.what;
        EXPECT_EQ(right.cell.column - first, c.rightFirst) << c.what;
        EXPECT_EQ(right.lastColumn - first, c.rightLast) << c.what;
        EXPECT_EQ(right.lastColumn, part.area.right) << c.what;
        EXPECT_GE(right.lastColumn - right.cell.column, left.lastColumn - left.cell.column - 1)
            << c.what;
        EXPECT_EQ(chartText(right.formulaR1C1), c.rightFormula) << c.what;
    }
}

// The narrow drawing strip (a chart that no page holds otherwise) gives its two columns to the
// seat lines, one each: the left seat's line takes columns 1 to 10 of the block, the drawing and
// its copy mark 11 to 13, the right seat's 14 to the block's edge, every line reading the cell
// it read beside the strip of five and none reaching into the strip. Design 0's strip is three
// columns already and stays as it is.
TEST(ChartSeatLines, TheNarrowDrawingStripGivesEachSeatLineAColumn) {
    for (const int design : {1, 12, 0}) {
        const BlockGeometry geometry(design, 10, false);
        const PrintTable table{4, {1, 2, false}, 1, 1};
        const ChartTable wide =
            chartTable({geometry, false, u"3.席次入力"_s, {}, {}, {}, {}, false}, table);
        const ChartTable narrow =
            chartTable({geometry, false, u"3.席次入力"_s, {}, {}, {}, {}, true}, table);
        if (design == 0) {
            EXPECT_EQ(narrow.parts.front().lines, wide.parts.front().lines);
            EXPECT_EQ(narrow.markArea, wide.markArea);
            EXPECT_EQ(narrow.drawingCell, wide.drawingCell);
            continue;
        }
        const ChartPart& part = narrow.parts.front();
        const int first = part.origin.column;
        const xl::Rect& strip = narrow.markArea;
        EXPECT_EQ(strip.left - first, 11) << design;
        EXPECT_EQ(strip.columnCount(), 3) << design;
        EXPECT_EQ(narrow.drawingCell, (xl::CellPos{wide.drawingCell.row, first + 11})) << design;
        const std::vector<SeatLine>& lines = part.lines;
        ASSERT_EQ(lines.size(), wide.parts.front().lines.size()) << design;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SeatLine& line = lines[i];
            const SeatLine& before = wide.parts.front().lines[i];
            const bool left = i % 4 < 2;
            EXPECT_EQ(line.cell.column - first, left ? 1 : 14) << design << " line " << i;
            EXPECT_EQ(line.lastColumn - first, left ? 10 : 24) << design << " line " << i;
            EXPECT_EQ(line.cell.row, before.cell.row) << design << " line " << i;
            EXPECT_EQ(line.font, before.font) << design << " line " << i;
            EXPECT_FALSE((xl::Rect{line.cell.row, line.cell.column, line.cell.row, line.lastColumn}
                              .intersects(strip)))
                << design << " line " << i;
        }
        // The right seat's lines stand a column further left and read the same cell.
        EXPECT_EQ(chartText(wide.parts.front().lines[3].formulaR1C1), "='3.席次入力'!RC[-1]");
        EXPECT_EQ(chartText(lines[3].formulaR1C1), "='3.席次入力'!RC");
        EXPECT_EQ(lines[1].formulaR1C1, wide.parts.front().lines[1].formulaR1C1);
    }
}

TEST(ChartSeatLines, TwoRowDesignWithTheReadingRowCarriesEachPairsRowOffset) {
    const ChartTable t = planOf({"", 11, 10, true, 1, 1, false, 1, 1, false, {}, {}, 0, {}});
    const std::vector<SeatLine>& lines = t.parts.front().lines;
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(lines[0].cell, (xl::CellPos{21, 4}));
    EXPECT_EQ(chartText(lines[0].formulaR1C1), "='3.席次入力'!R[0]C[2]");
    EXPECT_EQ(lines[1].cell, (xl::CellPos{23, 4}));
    EXPECT_EQ(chartText(lines[1].formulaR1C1), "='3.席次入力'!R[1]C[2]");
    EXPECT_EQ(chartText(lines[2].formulaR1C1), "='3.席次入力'!R[0]C[-1]");
    // The fifth pair: rows T + 22 and T + 24, offsets 4 and 5.
    EXPECT_EQ(lines[16].cell, (xl::CellPos{41, 4}));
    EXPECT_EQ(chartText(lines[16].formulaR1C1), "='3.席次入力'!R[4]C[2]");
    EXPECT_EQ(chartText(lines[17].formulaR1C1), "='3.席次入力'!R[5]C[2]");
}

TEST(ChartSeatLines, TwoRowDesignWithoutTheReadingRowReadsItsOwnRows) {
    const ChartTable t = planOf({"", 12, 8, false, 1, 1, false, 1, 1, false, {}, {}, 0, {}});
    const std::vector<SeatLine>& lines = t.parts.front().lines;
    ASSERT_EQ(lines.size(), 16U);
    EXPECT_EQ(lines[4].cell, (xl::CellPos{26, 4}));
    EXPECT_EQ(chartText(lines[4].formulaR1C1), "='3.席次入力'!RC[2]");
    EXPECT_EQ(lines[5].cell, (xl::CellPos{28, 4}));
}

TEST(ChartSeatLines, VerticalLinkWritesEveryPairOfItsTallBlock) {
    const ChartTable t = planOf({"", 2, 8, false, 1, 1, false, 3, 3, false, {}, {}, 0, {}});
    EXPECT_EQ(t.parts.front().lines.size(), 12U * 4);
    EXPECT_EQ(t.parts.front().lines.back().cell, (xl::CellPos{19 + 36, 18}));
}

TEST(ChartHeaderColumns, TitleAndHeadTableFollowTheGridColumnsAndTheShift) {
    struct Case {
        int r3, o3;
        std::vector<ShiftProbe> tables;
        int title, head;
    };
    const std::vector<Case> cases{
        {1, 0, {}, 17, 27}, {2, 0, {}, 17, 27},          {2, 0, {{2, true}}, 17, 30},
        {3, 0, {}, 20, 30}, {3, 0, {{3, true}}, 33, 43}, {3, 0, {{2, true}, {3, false}}, 20, 30},
        {0, 3, {}, 20, 30}, // R3 0 takes O3
    };
    for (const Case& c : cases) {
        const ChartHeader h = chartHeader(c.r3, c.o3, c.tables);
        EXPECT_EQ(h.titleColumn, c.title) << c.r3 << "/" << c.o3;
        EXPECT_EQ(h.headColumn, c.head) << c.r3 << "/" << c.o3;
    }
}

TEST(ChartNames, AreaReferenceIsR1C1WithTheQuotedSheet) {
    EXPECT_EQ(chartText(areaReference(u"3.1席次表(印刷用)"_s, {19, 3, 45, 27})),
              "='3.1席次表(印刷用)'!R19C3:R45C27");
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(26.5), 26);
    EXPECT_EQ(roundHalfEven(29.5), 30);
    EXPECT_EQ(roundHalfEven(37.5), 38);
    EXPECT_EQ(roundHalfEven(2.5), 2);
}

} // namespace
} // namespace printsheets

namespace printsheets {
namespace {

TEST(ChartHeading, TheNameCellReadsTheSeatBlocksNameOnceATable) {
    const ChartTable single = planOf({"", 1, 10, false, 1, 1, false, 1, 1, false, {}, {}, 0, {}});
    EXPECT_EQ(single.parts.front().heading.cell, (xl::CellPos{19, 13}));
    EXPECT_EQ(single.parts.front().heading.formulaR1C1, u"='3.席次入力'!RC"_s);
    const ChartTable across = planOf({"", 1, 10, false, 1, 1, false, 2, 2, false, {}, {}, 0, {}});
    int headings = 0;
    for (const ChartPart& p : across.parts)
        headings += p.heading.formulaR1C1.isEmpty() ? 0 : 1;
    EXPECT_EQ(headings, 1);
}

} // namespace
} // namespace printsheets

namespace printsheets {
namespace {

// Tables a grid row of 8 seats takes rows 19 to 45; the next grid row's from 63.
GridSpan spanAt(int column, int gridRow, int across = 1) {
    const int top = 19 + (gridRow - 1) * 22;
    return {column, column + across - 1, top, top + 26};
}

TEST(ClosedUpGrid, NeighboursInOtherRowsStandHalfAPitchApartAndTablesInOneRowAWholePitch) {
    struct Case {
        const char* what;
        std::vector<GridSpan> tables;
        std::vector<int> shifts;
    };
    const Case cases[] = {
        {"rows half a block apart on every column",
         {spanAt(1, 1), spanAt(3, 1), spanAt(5, 1), spanAt(2, 3), spanAt(4, 3)},
         {0, 13, 26, 39, 52}},
        {"tables side by side in one row", {spanAt(1, 1), spanAt(2, 1), spanAt(3, 1)}, {0, 0, 0}},
        {"an empty grid column between", {spanAt(1, 1), spanAt(3, 1)}, {0, 13, 26}},
        {"a table linked across keeps its parts a pitch apart",
         {spanAt(1, 1, 2), spanAt(3, 3)},
         {0, 0, 13}},
        {"rows that overlap are neighbours", {spanAt(1, 1), GridSpan{2, 2, 40, 70}}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(closedUpShifts(c.tables, 26), c.shifts) << c.what;
}

// The row and column offsets of an R1C1 reference's end: R[r]C[c], R and C meaning 0.
std::pair<int, int> offsets(const QString& reference) {
    static const QRegularExpression end(u"R(?:\\[(-?\\d+)\\])?C(?:\\[(-?\\d+)\\])?$"_s);
    const QRegularExpressionMatch m = end.match(reference);
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// A block moved up and left of its seat-input block reads the same cells: every seat line and the
// name one offset further down and right by as much.
TEST(ClosedUpGrid, AMovedBlockReadsTheCellsOfItsSeatInputBlock) {
    const BlockGeometry geometry(1, 8, false);
    const PrintTable table{3, {2, 3, false}, 1, 1};
    const ChartTable at =
        chartTable({geometry, false, u"3.席次入力"_s, {}, {}, {}, {}, false}, table);
    const ChartTable moved =
        chartTable({geometry, false, u"3.席次入力"_s, {}, {0, 13, 26}, {0, 11}, {}, false}, table);
    ASSERT_EQ(moved.parts.size(), 1U);
    EXPECT_EQ(moved.parts[0].origin,
              (xl::CellPos{at.parts[0].origin.row - 11, at.parts[0].origin.column - 26}));
    EXPECT_EQ(moved.drawingCell,
              (xl::CellPos{at.drawingCell.row - 11, at.drawingCell.column - 26}));
    EXPECT_EQ(moved.parts[0].heading.formulaR1C1, u"='3.席次入力'!R[11]C[26]"_s);
    ASSERT_EQ(moved.parts[0].lines.size(), at.parts[0].lines.size());
    for (std::size_t i = 0; i < at.parts[0].lines.size(); ++i) {
        const SeatLine& a = at.parts[0].lines[i];
        const SeatLine& m = moved.parts[0].lines[i];
        EXPECT_EQ(m.cell, (xl::CellPos{a.cell.row - 11, a.cell.column - 26}));
        EXPECT_EQ(m.lastColumn, a.lastColumn - 26);
        const auto [row, column] = offsets(a.formulaR1C1);
        EXPECT_EQ(offsets(m.formulaR1C1), std::make_pair(row + 11, column + 26))
            << m.formulaR1C1.toStdString();
    }
}

PrintTable tableAt(int number, int row, int column, int linkType = 1, int linkCount = 1) {
    return {number, {row, column, false}, linkType, linkCount};
}

using Places = std::map<int, GridPlace>;

// Tables scattered over the grid's rows and columns, one a row over many rows, or linked across
// and down, print side by side in their reading order with no grid cell left empty but where a
// wide or tall table leaves no room.
TEST(PackedGrid, TablesTakeTheFirstFreePlaceAfterTheOneBeforeInReadingOrder) {
    struct Case {
        const char* what;
        std::vector<PrintTable> tables;
        int columns;
        Places places;
    };
    const Case cases[] = {
        {"scattered over far rows and columns",
         {tableAt(1, 13, 7), tableAt(2, 8, 5), tableAt(3, 11, 5)},
         3,
         {{2, {1, 1}}, {3, {1, 2}}, {1, {1, 3}}}},
        {"one a row over many rows",
         {tableAt(1, 1, 1), tableAt(2, 4, 1), tableAt(3, 7, 1), tableAt(4, 10, 1),
          tableAt(5, 13, 1)},
         2,
         {{1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {4, {2, 2}}, {5, {3, 1}}}},
        {"a table linked across four starts the next row",
         {tableAt(1, 1, 1), tableAt(2, 2, 1, 2, 4), tableAt(3, 3, 1)},
         4,
         {{1, {1, 1}}, {2, {2, 1}}, {3, {3, 1}}}},
        {"a table linked down keeps its column free below it",
         {tableAt(1, 1, 1, 3, 2), tableAt(2, 1, 2), tableAt(3, 2, 1), tableAt(4, 2, 2)},
         2,
         {{1, {1, 1}}, {2, {1, 2}}, {3, {2, 2}}, {4, {3, 1}}}},
        {"a table wider than the columns takes a row of its own",
         {tableAt(1, 1, 1), tableAt(2, 2, 1, 2, 3)},
         2,
         {{1, {1, 1}}, {2, {2, 1}}}},
        {"a table that builds nothing takes no place",
         {tableAt(1, 1, 1), tableAt(2, 1, 2, 7), tableAt(3, 1, 3)},
         2,
         {{1, {1, 1}}, {3, {1, 2}}}},
    };
    for (const Case& c : cases) {
        const Places places = packedPlaces(c.tables, c.columns);
        ASSERT_EQ(places.size(), c.places.size()) << c.what;
        for (const auto& [number, place] : c.places) {
            EXPECT_EQ(places.at(number).row, place.row) << c.what << ", table " << number;
            EXPECT_EQ(places.at(number).column, place.column) << c.what << ", table " << number;
        }
    }
}

// A table linked across that finds no room beside a table linked down starts a row further down,
// leaving a hole: the tables after it keep their order, or, filling the holes, take the first
// free place from the grid's top.
TEST(PackedGrid, FillingTheHolesATableTakesTheFirstFreePlaceFromTheTop) {
    const std::vector<PrintTable> tables{tableAt(1, 1, 1), tableAt(2, 1, 2, 3, 2),
                                         tableAt(3, 2, 1, 2, 2), tableAt(4, 3, 1)};
    for (const bool fills : {false, true}) {
        SCOPED_TRACE(fills ? "filling the holes" : "in reading order");
        const Places places = packedPlaces(tables, 2, fills);
        const Places expected{{1, {1, 1}}, {2, {1, 2}}, {3, {3, 1}}, {4, {fills ? 2 : 4, 1}}};
        ASSERT_EQ(places.size(), expected.size());
        for (const auto& [number, place] : expected) {
            EXPECT_EQ(places.at(number).row, place.row) << "table " << number;
            EXPECT_EQ(places.at(number).column, place.column) << "table " << number;
        }
    }
}

// The packed grid fills its holes only where a page then holds it at the readable scale that holds
// the grid in reading order at none (or only a later one): the same four tables of 100 × 100
// cells take 200 × 400 in reading order on two columns and 200 × 300 filling the hole; on three
// columns 300 × 300 either way.
TEST(PackedGrid, TheGridFillsItsHolesOnlyWhereAnEarlierPageThenHoldsIt) {
    const std::vector<PrintTable> tables{tableAt(1, 1, 1), tableAt(2, 1, 2, 3, 2),
                                         tableAt(3, 2, 1, 2, 2), tableAt(4, 3, 1)};
    struct Case {
        const char* what;
        double pageHeight;
        PackedGrid grid;
    };
    const Case cases[] = {
        {"a page only the grid filling its hole fits", 300, {2, true}},
        {"a page the grid in reading order fits", 400, {2, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PackingRoom room{100, 100, 0, 0, 200, c.pageHeight, {}, 1.0, {}, {}};
        const PackedGrid grid = packedGrid(tables, room);
        EXPECT_EQ(grid.columns, c.grid.columns);
        EXPECT_EQ(grid.fillsHoles, c.grid.fillsHoles);
        EXPECT_EQ(grid.page, 0U) << "the planner's page holds it";
    }
    // The grid tells the first of the room's pages that holds it at the readable scale, or their
    // count where none does (the grid then widens its columns, "A chart that no page holds widens
    // its columns"): 200 × 300 at least, which a page of 150 × 150 does not hold.
    const PackingRoom larger{100, 100, 0, 0, 200, 200, {{150, 150}, {400, 400}}, 1.0, {}, {}};
    EXPECT_EQ(packedGrid(tables, larger).page, 2U);
    const PackingRoom none{100, 100, 0, 0, 200, 200, {{150, 150}}, 1.0, {}, {}};
    EXPECT_EQ(packedGrid(tables, none).page, 2U);
    // Without a table linked down there is no hole to fill.
    const std::vector<PrintTable> single{tableAt(1, 1, 1), tableAt(2, 1, 2)};
    EXPECT_FALSE(packedGrid(single, {100, 100, 0, 0, 200, 100, {}, 1.0, {}, {}}).fillsHoles);
}

// The columns follow the page's proportions: tables of wide blocks stand fewer a row on an upright
// page than on one lying on its side, and the widest table sets the fewest columns.
TEST(PackedGrid, TheColumnsAreThoseThatPrintTheGridLargest) {
    std::vector<PrintTable> nine;
    for (int t = 1; t <= 9; ++t)
        nine.push_back(tableAt(t, 2 * t - 1, 1 + t % 2));
    const PackingRoom landscape{100, 50, 0, 0, 400, 300, {}, 0, {}, {}};
    EXPECT_EQ(packedColumns(nine, landscape), 3); // 3 × 3: 300 × 150 at 1.33
    const PackingRoom portrait{100, 50, 0, 0, 300, 400, {}, 0, {}, {}};
    EXPECT_EQ(packedColumns(nine, portrait), 2); // 2 × 5: 200 × 250 at 1.5
    // The head blocks above the grid leave its rows less height: 5 × 2, 500 × 350 at 0.8.
    const PackingRoom underAHead{100, 50, 0, 250, 400, 300, {}, 0, {}, {}};
    EXPECT_EQ(packedColumns(nine, underAHead), 5);
    const std::vector<PrintTable> linked{tableAt(1, 1, 1, 2, 4), tableAt(2, 2, 1)};
    EXPECT_EQ(packedColumns(linked, portrait), 4);
}

// Tables of tall blocks on a page lying on its side: the grid that prints largest there (all eight
// side by side, at 0.35) fits no page at the readable scale, while four a row fit the largest
// paper turned upright (400 × 600 at 0.667). The grid is chosen for the first page that holds it
// readably, the larger papers and the papers turned counted as the chart takes them.
TEST(PackedGrid, TheColumnsAreThoseOfTheFirstPageThatHoldsTheGridReadably) {
    std::vector<PrintTable> eight;
    for (int t = 1; t <= 8; ++t)
        eight.push_back(tableAt(t, 1, t));
    // A4 lying, then A3 lying, A4 upright and A3 upright, in points as the proportions go.
    const std::vector<PageRoom> others{{400, 282}, {200, 282}, {282, 400}};
    const PackingRoom ownPageOnly{100, 300, 0, 0, 282, 200, others, 0, {}, {}};
    EXPECT_EQ(packedColumns(eight, ownPageOnly), 8);
    const PackingRoom readable{100, 300, 0, 0, 282, 200, others, 0.6, {}, {}};
    EXPECT_EQ(packedColumns(eight, readable), 4);
    // Where the larger lying page holds them readably, it comes first: eight a row at 0.5.
    const PackingRoom smaller{100, 300, 0, 0, 282, 200, others, 0.5, {}, {}};
    EXPECT_EQ(packedColumns(eight, smaller), 8);
}

// A grid that no page holds at the readable scale prints on several pages of the planner's paper:
// the grid that takes the fewest of them is taken, not the one that prints largest. Three tables
// of 100 × 150 on a page of 100 × 125 at 100 %: two columns (200 × 300, at 0.42 on one page) take
// six pages either way up, one column (100 × 450, at 0.28) four.
TEST(PackedGrid, AGridThatNoPageHoldsTakesTheFewestPages) {
    const std::vector<PrintTable> three{tableAt(1, 1, 1), tableAt(2, 1, 2), tableAt(3, 1, 3)};
    const PackingRoom room{100, 150, 0, 0, 100, 125, {}, 1.0, {}, {}};
    EXPECT_EQ(packedColumns(three, room), 1);
}

// A table linked down pairs its seat lines on rows where the single tables beside it hold other
// lines, and those rows grow to the larger of their texts: one cell's height does not tell such a
// grid's. Six tables, the first linked down over three, each grid row beside it twice as high as
// a cell: as cells of one height, three columns print largest (3 × 3 cells at 1.0); measured as
// the blocks stand, four do (rows 1 and 2 beside the linked table, 400 × 500 at 0.6), where three
// (300 × 600) print at 0.5.
TEST(PackedGrid, TheColumnsAreChosenForTheGridsHeightAsItsBlocksStand) {
    std::vector<PrintTable> six{tableAt(1, 1, 1, 3, 3)};
    for (int t = 2; t <= 6; ++t)
        six.push_back(tableAt(t, 4, t));
    const PackingRoom room{100, 100, 0, 0, 300, 300, {}, 0, {}, {}};
    ASSERT_EQ(packedColumns(six, room), 3);
    const auto asTheyStand = [](const std::map<int, GridPlace>& places, int, bool) {
        const GridPlace linked = places.at(1);
        int rows = linked.row + 2;
        for (const auto& [number, place] : places)
            rows = std::max(rows, place.row);
        double height = 0;
        for (int r = 1; r <= rows; ++r) {
            const bool beside = r >= linked.row && r <= linked.row + 2 &&
                                std::any_of(places.begin(), places.end(), [&](const auto& p) {
                                    return p.first != 1 && p.second.row == r;
                                });
            height += beside ? 200 : 100;
        }
        return height;
    };
    EXPECT_EQ(packedColumns(six, room, asTheyStand), 4);
}

// A packed table's print block stands at its printed place while its seat lines read its own
// seat-input block.
TEST(PackedGrid, APackedBlockReadsTheCellsOfItsSeatInputBlock) {
    const BlockGeometry geometry(1, 8, false);
    const PrintTable table{3, {4, 5, false}, 1, 1};
    const ChartTable at =
        chartTable({geometry, false, u"3.席次入力"_s, {}, {}, {}, {}, false}, table);
    const ChartTable moved = chartTable(
        {geometry, false, u"3.席次入力"_s, {}, {}, {}, {{3, GridPlace{1, 2, false}}}, false},
        table);
    ASSERT_EQ(moved.parts.size(), 1U);
    // Grid row 1 at row 19, grid column 2 at column 3 + 26; the seat-input block at row 19 + 3
    // grid rows of 16 and column 3 + 4 × 26.
    EXPECT_EQ(moved.parts[0].origin, (xl::CellPos{19, 29}));
    EXPECT_EQ(at.parts[0].origin, (xl::CellPos{67, 107}));
    EXPECT_EQ(moved.parts[0].heading.formulaR1C1, u"='3.席次入力'!R[48]C[78]"_s);
    for (std::size_t i = 0; i < at.parts[0].lines.size(); ++i) {
        const auto [row, column] = offsets(at.parts[0].lines[i].formulaR1C1);
        EXPECT_EQ(offsets(moved.parts[0].lines[i].formulaR1C1),
                  std::make_pair(row + 48, column + 78));
    }
}

} // namespace
} // namespace printsheets
