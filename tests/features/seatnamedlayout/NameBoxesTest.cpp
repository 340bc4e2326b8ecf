// The boxes' rules without a workbook: the upper line's cut, the texts with their name runs, the
// font sizes and the worked places of the tables and the head table.

#include "features/seatnamedlayout/NameBoxes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace seatnamedlayout {
namespace {

TEST(NameBoxes, TheUpperLineIsCutBeforeTheFirstFullWidthBracket) {
    const struct {
        QString text;
        QString upper;
    } cases[] = {
        {u"会社員（営業部）"_s, u"会社員"_s},   {u"（営業部）"_s, u""_s},
        {u"課長(総務)"_s, u"課長(総務)"_s}, // a half-width bracket does not cut
        {u"部長（営業）（本社）"_s, u"部長"_s}, {u""_s, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upperLineOf(c.text), c.upper) << c.text.toStdString();
}

TEST(NameBoxes, EverySeatTakesThreeLinesAndItsNameRunStartsAfterTheFirstLineFeed) {
    const BoxText box = tableBoxText({SeatLine{false, u"部長"_s, u"佐藤"_s}, SeatLine{},
                                      SeatLine{false, u""_s, u"鈴木　六子"_s}});
    EXPECT_EQ(box.text, u"部長\n佐藤\n\n\n\n\n\n鈴木　六子\n\n"_s);
    // Occupied: from the name's first character over the name; free: its second and third
    // line feed; an empty upper line puts the name right after the seat's first line feed.
    const std::vector<NameRun> runs{{4, 2}, {9, 2}, {12, 5}};
    EXPECT_EQ(box.runs, runs);
    EXPECT_EQ(box.text.mid(box.runs[2].start - 1, box.runs[2].length), u"鈴木　六子"_s);
    EXPECT_EQ(tableBoxText({}).text, QString());
}

TEST(NameBoxes, APrincipalsBoxEndsInTwoLineFeedsAfterTheName) {
    const BoxText box = principalBoxText(u""_s, u"新郎　太郎"_s);
    EXPECT_EQ(box.text, u"\n新郎　太郎\n\n"_s);
    EXPECT_EQ(box.runs, std::vector<NameRun>({{2, 5}}));
}

TEST(NameBoxes, FontSizesAreWholePointsWithHalvesToEven) {
    EXPECT_EQ(fontPoints(u"10.5"_s), 10);
    EXPECT_EQ(fontPoints(u"11.5"_s), 12);
    EXPECT_EQ(fontPoints(u" 18 "_s), 18);
    EXPECT_EQ(fontPoints(u"大"_s), std::nullopt);
    EXPECT_EQ(fontPoints(u""_s), std::nullopt);
}

TEST(NameBoxes, TablePlacesFollowTheWorkedPlaces) {
    using P = xl::CellPos;
    const struct {
        TableOnSheet table;
        Offsets offsets;
        TablePlaces places;
    } cases[] = {
        // C20, eight seats, three rows a pair: the group at M18, the boxes at F20 and S20.
        {{{20, 3}, 1, 1, 3, 8}, {}, {P{18, 13}, P{20, 6}, P{20, 19}}},
        // Ten seats: row 17.5 and 18.5 both go to the even 18.
        {{{20, 3}, 1, 1, 3, 10}, {}, {P{18, 13}, P{20, 6}, P{20, 19}}},
        {{{21, 3}, 1, 1, 3, 10}, {}, {P{18, 13}, P{21, 6}, P{21, 19}}},
        // Five rows a pair, and six with the reading row.
        {{{20, 3}, 1, 1, 5, 8}, {}, {P{22, 13}, P{20, 6}, P{20, 19}}},
        {{{20, 3}, 1, 1, 6, 8}, {}, {P{24, 13}, P{20, 6}, P{20, 19}}},
        // The left boxes two columns left, the right three right.
        {{{20, 3}, 1, 1, 3, 8}, {-2, 3, 0, 0}, {P{18, 13}, P{20, 4}, P{20, 22}}},
        // Grid column 4 with one column between grid columns: three further right.
        {{{20, 3}, 1, 4, 3, 8}, {0, 0, 1, 0}, {P{18, 16}, P{20, 9}, P{20, 22}}},
        // Grid row 2 one row up; grid row 3 with two rows more comes four lower.
        {{{20, 3}, 2, 1, 3, 8}, {0, 0, 0, -1}, {P{17, 13}, P{19, 6}, P{19, 19}}},
        {{{20, 3}, 3, 1, 3, 8}, {0, 0, 0, 2}, {P{22, 13}, P{24, 6}, P{24, 19}}},
        // No seats: the group on the block's first row.
        {{{20, 3}, 1, 1, 3, 0}, {}, {P{20, 13}, P{20, 6}, P{20, 19}}},
    };
    for (const auto& c : cases) {
        const TablePlaces p = tablePlaces(c.table, c.offsets);
        EXPECT_EQ(p, c.places) << c.table.block.row << ' ' << c.table.seats << ' '
                               << c.table.pairRows << " group R" << p.group.row << 'C'
                               << p.group.column << " left R" << p.left.row << 'C' << p.left.column
                               << " right R" << p.right.row << 'C' << p.right.column;
    }
}

TEST(NameBoxes, TheHeadTablesBoxesStandAroundItsBlock) {
    const HeadTablePlaces p = headTablePlaces({6, 18}); // R6: X11, W6, AE6, T9, AH9
    EXPECT_EQ(p.group, (xl::CellPos{11, 24}));
    EXPECT_EQ(p.groom, (xl::CellPos{6, 23}));
    EXPECT_EQ(p.bride, (xl::CellPos{6, 31}));
    EXPECT_EQ(p.goBetween, (xl::CellPos{9, 20}));
    EXPECT_EQ(p.goBetweenWife, (xl::CellPos{9, 34}));
}

// A seat takes its upper line, its name and an empty line (a free seat one line and two of the
// name font), at 1.4 times the fonts' sizes, and the box an empty line and its margins more.
TEST(NameBoxes, ABoxTakesThreeLinesASeatAtTheApplicationsLineHeight) {
    EXPECT_NEAR(tableBoxHeight({12, 18}, 4), 1.4 * (4 * 48 + 12) + 7.2, 1e-9);
    EXPECT_NEAR(tableBoxHeight({18, 12}, 1), 1.4 * (48 + 18) + 7.2, 1e-9);
}

// A deviation: docs/decisions.md, "The seat-named layout's boxes fit their blocks and the sheet
// prints its own pages".
TEST(NameBoxes, FontsTooLargeForTheBlockAreMadeSmallerInProportionUntilTheBoxFits) {
    const struct {
        BoxFonts chosen;
        int seats;
        double height;
        BoxFonts fitted;
    } cases[] = {
        {{12, 18}, 4, 300, {12, 18}}, // it fits
        {{12, 18}, 4, 202, {8, 12}},  // four seats in the 15 rows of a one-row design's block
        {{12, 18}, 4, 20, {1, 1}},    // never under a point
        {{12, 18}, 0, 10, {12, 18}},  // no seat: nothing to fit
    };
    for (const auto& c : cases) {
        const BoxFonts fitted = fittedBoxFonts(c.chosen, c.seats, c.height);
        EXPECT_EQ(fitted, c.fitted) << c.height << ": " << fitted.upper << '/' << fitted.name;
        if (c.seats > 0 && fitted.upper > 1) {
            EXPECT_LE(tableBoxHeight(fitted, c.seats), c.height);
        }
    }
}

} // namespace
} // namespace seatnamedlayout
