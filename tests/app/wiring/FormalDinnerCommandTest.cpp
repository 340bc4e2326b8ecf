// The formal-dinner window's 「席次入力シート」 with the real generator over a bound event: the
// guests typed into the sheet survive a change of design and a layout drawing.

#include "app/wiring/FormalDinnerCommand.h"

#include "features/tableplan/ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using app::wiring::formalDinnerSeatSheet;
using app::wiring::SeatSheetSettings;
using seatblocks::readRecordedGeometry;
using seatblocks::TableLink;
using ui::Answer;

namespace seatsheet {
namespace {

class FormalDinnerCommandTest : public tableplan_testing::ArrangementTest {
protected:
    // Builds and loads the window under test. Tests set I19 before calling it, so the event is
    // complete when load() runs. The reference stays valid until the next call, which replaces
    // `formal_`.
    tableplan::FormalDinner& window() {
        tableplan::FormalDinnerCollaborators c = tableplan_testing::formalCollaborators(drawing);
        c.appendHistory = [this](const QString& line) {
            history << line;
        };
        c.buildSeatSheet =
            formalDinnerSeatSheet(bindings, tableplan_testing::testPasswords(), shared, [this] {
                SeatSheetSettings settings;
                // Reads `design` when the settings are asked for, not when the window is built, so
                // a test changes the design between generations by assigning the member.
                settings.designCode = design;
                return settings;
            });
        formal_ = std::make_unique<tableplan::FormalDinner>(bindings, shared, c);
        EXPECT_TRUE(formal_->load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        return *formal_;
    }

    // The guest-number cell of a seat, read by the geometry the sheet recorded.
    xl::CellPos seatCell(int table, int seat) {
        // The geometry is read afresh on each call, since another design may place the same seat
        // in another cell. The block's origin comes from the table's defined name: table 2 is
        // found through TblArea2.
        const auto geometry = readRecordedGeometry(store());
        EXPECT_TRUE(geometry);
        const xl::Range block = edited->names().find(u"TblArea%1"_s.arg(table))->refersToRange();
        return geometry->guestNumberCell({block.row(), block.column()},
                                         geometry->placeOf(seat, TableLink{}));
    }

    int design = 1;
    std::unique_ptr<tableplan::FormalDinner> formal_;
};

TEST_F(FormalDinnerCommandTest, GuestsSurviveADesignChangeAndALayoutDrawing) {
    sheet(binding::names::kKihonWedding).range(u"I19").setValue(6);
    tableplan::FormalDinner& f = window();
    for (int cell : {1, 11, 3})
        f.clickCell(cell);
    prompt.answer(Answer::Ok);
    f.generateSeatSheet();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.back(), u"正餐型レイアウトを描画しました。・ﾃｰﾌﾞﾙ数:3　椅子の数:6"_s);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    for (int table = 1; table <= 3; ++table)
        for (int seat = 1; seat <= 6; ++seat) {
            const xl::CellPos cell = seatCell(table, seat);
            // Gives each seat its own number, from 11 to 36: table 2, seat 4 gets 24. Two
            // exchanged guests are noticed as well as a lost one.
            seats.cells(cell.row, cell.column).setValue(double(table * 10 + seat));
        }
    const auto expectEverySeat = [&](const char* after) {
        for (int table = 1; table <= 3; ++table)
            for (int seat = 1; seat <= 6; ++seat) {
                // Looked up again by table and seat, so the check follows the guest to the new
                // cell and does not depend on the old address.
                const xl::CellPos cell = seatCell(table, seat);
                EXPECT_EQ(seats.cells(cell.row, cell.column).value(), xl::Value(table * 10 + seat))
                    << after << ": table " << table << " seat " << seat;
            }
    };
    for (int next : {0, 11}) {
        design = next;
        prompt.answer(Answer::Ok);
        f.generateSeatSheet();
        expectEverySeat(next == 0 ? "design 0" : "design 11");
    }
    prompt.answer(Answer::Ok); // the end
    f.tableLayout();
    // The generations so far are designs 1, 0 and 11; with the layout drawing that makes four
    // lines.
    EXPECT_EQ(history.size(), 4) << "three generations and the layout";
    // The end of the drawing is told (a mend: the original said nothing after a long drawing).
    EXPECT_EQ(prompt.records().back().text, tableplan::texts::kLayoutDone.toString());
    // Generates again after the layout, then returns to the first design, so the guests must also
    // survive the way back.
    design = 4;
    prompt.answer(Answer::Ok);
    f.generateSeatSheet();
    expectEverySeat("the layout and design 4");
    design = 1;
    prompt.answer(Answer::Ok);
    f.generateSeatSheet();
    expectEverySeat("design 1 again");
    // Searches the messages of the whole run, so trouble reported in an earlier generation fails
    // the test even if the guests came through.
    EXPECT_TRUE(prompt.messageTexts().filter(u"異常"_s).isEmpty())
        << prompt.messageTexts().join(u"|"_s).toStdString();
}

// Each table's block is announced in C3 of "3.席次入力" while the sheet is built, shown at once.
TEST_F(FormalDinnerCommandTest, EachTableIsAnnouncedInTheTitleCellWhileItIsDrawn) {
    sheet(binding::names::kKihonWedding).range(u"I19").setValue(6);
    tableplan::FormalDinner& f = window();
    for (int cell : {1, 11, 3})
        f.clickCell(cell);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    QStringList shown;
    const int listener = edited->application().addChangeListener([&] {
        const QString text = seats.range(u"C3").formulaR1C1();
        // The listener may be called many times while one text stands in C3. Recording a text on
        // its first appearance leaves one entry per table, in drawing order.
        if (text.startsWith(u"　テーブル描画中！"_s) && !shown.contains(text))
            shown << text;
    });
    prompt.answer(Answer::Ok);
    f.generateSeatSheet();
    // Removed before the test ends because the listener holds references to locals of this
    // function.
    edited->application().removeChangeListener(listener);
    EXPECT_EQ(shown, (QStringList{u"　テーブル描画中！　→　1"_s, u"　テーブル描画中！　→　2"_s,
                                  u"　テーブル描画中！　→　3"_s}));
}

} // namespace
} // namespace seatsheet
