// The serving table's rules on the worked cases: block placement, templates, and the guarded
// lookups of every seat cell.

#include "features/printsheets/ServingBlocks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

using seatblocks::BlockGeometry;

// Goes through UTF-8, so Japanese formulas and labels compare with the plain narrow literals
// below, and a failing check prints readable text.
std::string servingText(const QString& s) {
    return s.toStdString();
}

// Leaves the last field of the options at its default, which builds the cells' formulas; the test
// of blocks without formulas passes false there itself. A PrintTable reads as table number, then
// grid row, grid column and shift, then link type and number of linked tables.
ServingTable plan(int design, int seats, bool readingRow, bool names, PrintTable table) {
    return servingTable({BlockGeometry(design, seats, readingRow), names}, table);
}

// Row and column are those of the printed sheet, not of a part, so one call searches every linked
// part and returns the first match. A cell without a formula gives "(none)", which no formula can
// equal, as a formula starts with "=".
std::string formulaAt(const ServingTable& t, int row, int column) {
    for (const ServingPart& p : t.parts)
        for (const CellFormula& c : p.cells)
            if (c.cell == xl::CellPos{row, column})
                return servingText(c.formulaR1C1);
    return "(none)";
}

// A block is five columns wide with one free column after it, so grid column 3 starts at 2 + 2 × 6
// = 14, and the shift of three makes 17. Its height is one heading row plus one row a pair, or two
// with names: 10 seats take 6 rows (10 to 15) or 11 (10 to 20). One free row follows, so grid row
// 2 starts at 17 or 22.
TEST(ServingPlacement, BlocksFollowTheGridWithOrWithoutNames) {
    struct Case {
        const char* what;
        int seats;
        bool names;
        PrintTable table;
        std::vector<xl::CellPos> origins;
        // The template's cells as top, left, bottom, right. Its height must equal the block's: 8
        // to 13 is six rows, as is 10 to 15. Templates without names start at row 8, those with
        // names at row 51. Tables stacked by link type 3 share one taller template: 2 × 4 pairs
        // with names need 1 + 16 = 17 rows, 51 to 67.
        xl::Rect source;
        int lastRow;
    };
    const std::vector<Case> cases{
        {"10 seats, no names, row 1 column 1",
         10,
         false,
         {1, {1, 1, false}, 1, 1},
         {{10, 2}},
         {8, 247, 13, 251},
         15},
        {"a table in grid row 2 without names starts at row 17",
         10,
         false,
         {1, {2, 1, false}, 1, 1},
         {{17, 2}},
         {8, 247, 13, 251},
         22},
        {"with names", 10, true, {1, {1, 1, false}, 1, 1}, {{10, 2}}, {51, 247, 61, 251}, 20},
        {"with names in grid row 2",
         10,
         true,
         {1, {2, 1, false}, 1, 1},
         {{22, 2}},
         {51, 247, 61, 251},
         32},
        {"8 seats, grid row 2, column 3, shifted",
         8,
         false,
         {1, {2, 3, true}, 1, 1},
         {{16, 17}},
         {8, 247, 12, 251},
         20},
        {"three tables across at column 2, names",
         10,
         true,
         {4, {1, 2, false}, 2, 3},
         {{10, 8}, {10, 14}, {10, 20}},
         {51, 247, 61, 251},
         20},
        {"two tables stacked, 8 seats, names",
         8,
         true,
         {1, {1, 1, false}, 3, 2},
         {{10, 2}},
         {51, 247, 67, 251},
         26},
        {"two tables stacked, 8 seats, no names",
         8,
         false,
         {1, {1, 1, false}, 3, 2},
         {{10, 2}},
         {8, 247, 16, 251},
         18},
    };
    for (const Case& c : cases) {
        const ServingTable t = plan(1, c.seats, false, c.names, c.table);
        // Stops the test at a wrong count, since the loop below would otherwise index past the
        // parts.
        ASSERT_EQ(t.parts.size(), c.origins.size()) << c.what;
        for (std::size_t i = 0; i < c.origins.size(); ++i) {
            EXPECT_EQ(t.parts[i].origin, c.origins[i]) << c.what;
            EXPECT_EQ(t.parts[i].source, c.source) << c.what;
            EXPECT_EQ(t.parts[i].lastRow, c.lastRow) << c.what;
        }
    }
}

// Pair p stands on sheet row 10 + p and reads block row 1 + 3p: pair 1 on row 11 reads 4, pair 4
// on row 14 reads 13. INDEX counts rows and columns within the table's named area, so these
// numbers don't change with the block's place on the sheet.
TEST(ServingFormulas, OneRowDesignReadsEveryThirdBlockRow) {
    // Table 7 of 8 seats at B10, names not shown.
    const ServingTable t = plan(1, 8, false, false, {7, {1, 1, false}, 1, 1});
    EXPECT_EQ(formulaAt(t, 10, 4), "=IF(ISERROR(INDEX(TblArea7,1,11)),\"\",INDEX(TblArea7,1,11))");
    // The one formula here that carries no ISERROR guard: it joins two cells of the block, the
    // second in brackets.
    EXPECT_EQ(formulaAt(t, 12, 4), "=INDEX(TblArea7,1,6) & \" ( \" & INDEX(TblArea7,2,6) & \" )\"");
    EXPECT_EQ(formulaAt(t, 11, 2), "=IF(ISERROR(INDEX(TblArea7,4,2)),\"\",INDEX(TblArea7,4,2))");
    EXPECT_EQ(formulaAt(t, 11, 3), "=IF(ISERROR(INDEX(TblArea7,4,3)),\"\",INDEX(TblArea7,4,3))");
    EXPECT_EQ(formulaAt(t, 11, 5), "=IF(ISERROR(INDEX(TblArea7,4,23)),\"\",INDEX(TblArea7,4,23))");
    EXPECT_EQ(formulaAt(t, 11, 6), "=IF(ISERROR(INDEX(TblArea7,4,24)),\"\",INDEX(TblArea7,4,24))");
    EXPECT_EQ(formulaAt(t, 14, 6),
              "=IF(ISERROR(INDEX(TblArea7,13,24)),\"\",INDEX(TblArea7,13,24))");
    EXPECT_EQ(formulaAt(t, 11, 4), "(none)"); // the middle column holds no seat
}

// With names a pair takes two sheet rows, so pair 4 has its dishes on row 17 and its names on row
// 18. Both read the same block row, 13; a name differs by its column, 4 on the left and 15 on the
// right.
TEST(ServingFormulas, NamesTakeTheRowBelowTheirPair) {
    const ServingTable t = plan(1, 8, false, true, {7, {1, 1, false}, 1, 1});
    EXPECT_EQ(formulaAt(t, 12, 2), "=IF(ISERROR(INDEX(TblArea7,4,4)),\"\",INDEX(TblArea7,4,4))");
    EXPECT_EQ(formulaAt(t, 12, 5), "=IF(ISERROR(INDEX(TblArea7,4,15)),\"\",INDEX(TblArea7,4,15))");
    EXPECT_EQ(formulaAt(t, 18, 2), "=IF(ISERROR(INDEX(TblArea7,13,4)),\"\",INDEX(TblArea7,13,4))");
    EXPECT_EQ(formulaAt(t, 18, 5),
              "=IF(ISERROR(INDEX(TblArea7,13,15)),\"\",INDEX(TblArea7,13,15))");
    EXPECT_EQ(formulaAt(t, 17, 2), "=IF(ISERROR(INDEX(TblArea7,13,2)),\"\",INDEX(TblArea7,13,2))");
}

TEST(ServingFormulas, TwoRowDesignReadsItsPairPitchAndTheReadingRow) {
    const ServingTable plain = plan(11, 10, false, true, {1, {1, 1, false}, 1, 1});
    // Pair 2: dishes from block row 9, names from row 10.
    EXPECT_EQ(formulaAt(plain, 13, 2),
              "=IF(ISERROR(INDEX(TblArea1,9,2)),\"\",INDEX(TblArea1,9,2))");
    EXPECT_EQ(formulaAt(plain, 14, 2),
              "=IF(ISERROR(INDEX(TblArea1,10,4)),\"\",INDEX(TblArea1,10,4))");
    // The reading row moves pair 2's dishes down by one block row, 9 to 10, but its names by two,
    // 10 to 12. The sheet rows stay 13 and 14, as the printed block doesn't grow.
    const ServingTable reading = plan(11, 10, true, true, {1, {1, 1, false}, 1, 1});
    EXPECT_EQ(formulaAt(reading, 13, 2),
              "=IF(ISERROR(INDEX(TblArea1,10,2)),\"\",INDEX(TblArea1,10,2))");
    EXPECT_EQ(formulaAt(reading, 14, 2),
              "=IF(ISERROR(INDEX(TblArea1,12,4)),\"\",INDEX(TblArea1,12,4))");
}

// Design 0 reads its own block's cells, not the two-row designs' (decisions.md: "Design 0's
// serving table reads design 0's own cells").
TEST(ServingFormulas, DesignZeroReadsItsOwnPairRowsAndColumns) {
    const ServingTable t = plan(0, 8, false, true, {1, {1, 1, false}, 1, 1});
    // Pair 2: its second row is block row 7; dishes in columns 2 and 19, gifts in 3 and 20,
    // names in 4 and 13.
    EXPECT_EQ(formulaAt(t, 13, 2), "=IF(ISERROR(INDEX(TblArea1,7,2)),\"\",INDEX(TblArea1,7,2))");
    EXPECT_EQ(formulaAt(t, 13, 3), "=IF(ISERROR(INDEX(TblArea1,7,3)),\"\",INDEX(TblArea1,7,3))");
    EXPECT_EQ(formulaAt(t, 13, 5), "=IF(ISERROR(INDEX(TblArea1,7,20)),\"\",INDEX(TblArea1,7,20))");
    EXPECT_EQ(formulaAt(t, 13, 6), "=IF(ISERROR(INDEX(TblArea1,7,19)),\"\",INDEX(TblArea1,7,19))");
    EXPECT_EQ(formulaAt(t, 14, 2), "=IF(ISERROR(INDEX(TblArea1,7,4)),\"\",INDEX(TblArea1,7,4))");
    EXPECT_EQ(formulaAt(t, 14, 5), "=IF(ISERROR(INDEX(TblArea1,7,13)),\"\",INDEX(TblArea1,7,13))");
    EXPECT_EQ(formulaAt(t, 10, 4), "=IF(ISERROR(INDEX(TblArea1,1,10)),\"\",INDEX(TblArea1,1,10))");
}

// Three tables of five pairs run on as one part reading a single area: pair 15 stands on row 10 +
// 15 = 25 and reads block row 1 + 3 × 15 = 46.
TEST(ServingFormulas, VerticalLinkReadsFifteenPairsOfOneBlock) {
    const ServingTable t = plan(1, 10, false, false, {3, {1, 1, false}, 3, 3});
    ASSERT_EQ(t.parts.size(), 1U);
    EXPECT_EQ(formulaAt(t, 25, 2), "=IF(ISERROR(INDEX(TblArea3,46,2)),\"\",INDEX(TblArea3,46,2))");
}

TEST(ServingFormulas, PartsAcrossReadTheirOwnBlocksAndTheGroupHeadingComesFromTheSummary) {
    const ServingTable t = plan(1, 8, false, false, {12, {1, 1, false}, 2, 3});
    ASSERT_EQ(t.parts.size(), 3U);
    // Part 3: TblArea12.3, four pairs, no heading of its own.
    const ServingPart& third = t.parts[2];
    // Four pairs of four cells each. A heading in this part would raise the count, and the first
    // cell checked below is already pair 1's.
    EXPECT_EQ(third.cells.size(), 16U);
    EXPECT_EQ(servingText(third.cells.front().formulaR1C1),
              "=IF(ISERROR(INDEX(TblArea12.3,4,2)),\"\",INDEX(TblArea12.3,4,2))");
    EXPECT_EQ(formulaAt(t, 10, 4), "='7.集計表'!R2C34");
    EXPECT_EQ(formulaAt(t, 12, 4), "='7.集計表'!R8C34&\" ( \"&'7.集計表'!R9C34&\" )\"");
    // One frame encloses the whole group, gaps included: the parts start at columns 2, 8 and 14,
    // and the last ends at 18.
    EXPECT_EQ(t.frame, (xl::Rect{10, 2, 14, 18}));
}

// A sheet weighed for its blocks' places alone plans them without formulas: the places, templates
// and frames are those of the blocks with formulas, for a single table, one with names and a
// table linked across alike.
TEST(ServingFormulas, BlocksPlannedWithoutFormulasStandWhereThoseWithFormulasStand) {
    for (const auto& [names, table] :
         std::vector<std::pair<bool, PrintTable>>{{false, {1, {2, 3, true}, 1, 1}},
                                                  {true, {4, {1, 2, false}, 1, 1}},
                                                  {false, {12, {1, 1, false}, 2, 3}}}) {
        const ServingTable full = plan(1, 8, false, names, table);
        const ServingTable places = servingTable({BlockGeometry(1, 8, false), names, false}, table);
        ASSERT_EQ(places.parts.size(), full.parts.size());
        EXPECT_EQ(places.frame, full.frame);
        for (std::size_t i = 0; i < full.parts.size(); ++i) {
            EXPECT_FALSE(full.parts[i].cells.empty());
            EXPECT_TRUE(places.parts[i].cells.empty());
            EXPECT_EQ(places.parts[i].part, full.parts[i].part);
            EXPECT_EQ(places.parts[i].origin, full.parts[i].origin);
            EXPECT_EQ(places.parts[i].source, full.parts[i].source);
            EXPECT_EQ(places.parts[i].lastRow, full.parts[i].lastRow);
        }
    }
}

// The count asks for two tables, so the empty result comes from the link type.
TEST(ServingFormulas, LinkTypeFourBuildsNothing) {
    EXPECT_TRUE(plan(1, 8, false, false, {1, {1, 1, false}, 4, 2}).parts.empty());
}

// The reception date (披露宴日) is taken when the first flag is set and the second is not; the other
// two combinations tried give the ceremony date (挙式日). The formula leaves the cell blank while the
// named date is empty.
TEST(ServingHeader, DateChoiceAndFormat) {
    EXPECT_EQ(servingText(servingDate(true, false).label), "披露宴日：");
    EXPECT_EQ(servingText(servingDate(true, false).formula), "=IF(披露宴日=\"\",\"\",披露宴日)");
    EXPECT_EQ(servingText(servingDate(true, true).label), "挙式日：");
    EXPECT_EQ(servingText(servingDate(false, false).formula), "=IF(挙式日=\"\",\"\",挙式日)");
    // The leading circled digit decides and whatever follows it is ignored, as ②x and ③平成 show. A
    // null or unknown setting falls back to the format of ④.
    const std::vector<std::pair<QString, std::string>> formats{
        {u"①"_s, "yyyy\"年\"mm\"月\"dd\"日\""},
        {u"②x"_s, "yyyy\"年\"m\"月\"d\"日\""},
        {u"③平成"_s, "ggge\"年\"mm\"月\"dd\"日\""},
        {u"④"_s, "ggge\"年\"m\"月\"d\"日\""},
        {u"⑤"_s, "ge\"年\"mm\"月\"dd\"日\""},
        {u"⑥"_s, "ge\"年\"m\"月\"d\"日\""},
        {u"⑦"_s, "yyyy/mm/dd"},
        {u"⑧"_s, "yyyy/m/d"},
        {QString(), "ggge\"年\"m\"月\"d\"日\""},
        {u"x"_s, "ggge\"年\"m\"月\"d\"日\""}};
    for (const auto& [setting, format] : formats)
        EXPECT_EQ(servingText(dateFormatFor(setting)), format) << servingText(setting);
}

// The sheet name needs its quotes within the formula, as it starts with a digit and contains a
// dot. The last argument becomes the column unchanged, while the flag and the line number settle
// the row.
TEST(ServingHeader, TotalsLinkTheSummaryLines) {
    EXPECT_EQ(servingText(summaryLink(false, 1, 20)), "='7.集計表'!R16C20");
    EXPECT_EQ(servingText(summaryLink(true, 10, 21)), "='7.集計表'!R40C21");
}

// Counted from column A, so the margin column is included: block 4 starts at 2 + 3 × 6 = 20 and
// ends at 24, in step with the origins of the placement cases.
TEST(ServingPlaces, ALineOfBlocksEndsAtTheLastColumnOfItsLastBlock) {
    EXPECT_EQ(servingColumnsThrough(1), 6);  // B:F
    EXPECT_EQ(servingColumnsThrough(4), 24); // up to X
}

} // namespace
} // namespace printsheets
