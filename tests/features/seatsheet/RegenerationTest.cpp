// A generation after a larger one: whatever the larger arrangement put on the sheets, its fixed
// blocks further right, its head table, its names and its summary columns, is gone; only the
// head table's heading rows of "7.集計表" stay, as the original generation leaves them.

#include "EventFixture.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace seatsheet::testing {
namespace {

class RegenerationTest : public EventFixture {
protected:
    RegenerationTest() {
        // The first and last columns of the normal gift summary's template, 21 columns wide.
        kanri->unprotect(kPassword.toString());
        kanri->range(u"CL81").setValue(u"引左"_s);
        kanri->range(u"DF81").setValue(u"引右"_s);
        xl::ProtectOptions protect;
        protect.password = kPassword.toString();
        kanri->protect(protect);
    }
    xl::Worksheet& seats() { return *sheets.seatInput; }
};

TEST_F(RegenerationTest, ASmallerArrangementLeavesNoFixedBlockNameOrSummaryColumnOfTheLarger) {
    SheetSettings wide;
    wide.headTable = true;
    std::vector<ArrangedTable> five;
    for (int column = 1; column <= 5; ++column)
        five.push_back({column, {1, column, false}, {}});
    const SheetPlan large = generate(five, wide);
    const int oldGift = large.fixed.giftSummary;
    const int oldHead = large.fixed.headTable;
    ASSERT_EQ(oldGift, 111);
    ASSERT_EQ(oldHead, 56);
    ASSERT_EQ(seats().cells(17, oldGift).value().toString(), u"引左"_s);
    ASSERT_EQ(seats().cells(17, oldGift + 20).value().toString(), u"引右"_s)
        << "the normal gift summary is 21 columns wide";
    ASSERT_TRUE(event->names().find(u"高砂"_s));
    ASSERT_FALSE(seats().cells(6, oldHead).formula().isEmpty());
    ASSERT_FALSE(sheets.summary->range(u"V8").formula().isEmpty());

    const SheetPlan small = generate({{1, {1, 1, false}, {}}}, SheetSettings{});
    ASSERT_EQ(small.fixed.giftSummary, 52);
    EXPECT_EQ(seats().cells(17, 52).value().toString(), u"引左"_s);
    EXPECT_EQ(seats().cells(17, 72).value().toString(), u"引右"_s);
    for (int column : {oldHead, oldHead + 22, oldGift, oldGift + 19, oldGift + 20})
        for (int row = 6; row <= 17; ++row)
            ASSERT_TRUE(seats().cells(row, column).value().isEmpty())
                << "R" << row << "C" << column;
    EXPECT_FALSE(event->names().find(u"高砂"_s)) << "no head table drawn this time";
    for (int table = 2; table <= 5; ++table)
        EXPECT_FALSE(event->names().find(blockName(table, 1))) << table;
    for (QStringView cell : {u"V16", u"V31", u"Y7", u"AA8"})
        EXPECT_TRUE(sheets.summary->range(cell).formula().isEmpty())
            << cell.toString().toStdString();
    // The head table's heading rows stay while no head table is drawn.
    EXPECT_EQ(sheets.summary->range(u"V7").value().toString(), u"高砂"_s);
    EXPECT_FALSE(sheets.summary->range(u"V8").formula().isEmpty());
}

// The same arrangement generated again, as a planner runs the generation once more: the formulas
// written again as they were keep their links from the run before, and must still follow an edit
// of the guest list made after it, on the seat sheet and on the place cards alike.
TEST_F(RegenerationTest, TheSameArrangementGeneratedAgainFollowsALaterEditOfTheGuestList) {
    addGuests({{1, u"山田太郎"_s, u"友人"_s, {}, {}, {}, {}},
               {2, u"佐藤花子"_s, u"同僚"_s, {}, {}, {}, {}}});
    storeGuest(1, 1, 1.0);
    storeGuest(1, 2, 2.0);
    const std::vector<ArrangedTable> one{{1, {1, 1, false}, {}}};
    generate(one, SheetSettings{});
    generate(one, SheetSettings{});
    const auto showing = [&](QStringView text) {
        std::vector<std::pair<xl::Worksheet*, xl::CellPos>> found;
        for (xl::Worksheet* sheet : {&seats(), sheets.placeCards.get()}) {
            const xl::Rect used = sheet->usedRange().rect();
            for (int row = used.top; row <= used.bottom; ++row)
                for (int column = used.left; column <= used.right; ++column)
                    if (sheet->cellValue(row, column).toString().contains(text))
                        found.push_back({sheet, {row, column}});
        }
        return found;
    };
    const auto before = showing(u"山田太郎");
    ASSERT_GE(before.size(), 2u) << "the seat and its place card";
    ASSERT_FALSE(showing(u"佐藤花子").empty());

    guestList->cells(4, 2).setLiteral(u"川田次郎"_s);
    EXPECT_EQ(showing(u"川田次郎"), before);
    EXPECT_TRUE(showing(u"山田太郎").empty());
}

} // namespace
} // namespace seatsheet::testing
