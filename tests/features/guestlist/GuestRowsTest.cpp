// The rows window's procedures: rows added as empty guests with the last row's formulas,
// formats and validation, numbered on; rows cleared from the end; the thirteen names and the
// history after each; refusals that change nothing.

#include "GuestListFixture.h"
#include "features/guestlist/GuestListTexts.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Validation.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace guestlist {
namespace {

class GuestRowsTest : public ::testing::Test {
protected:
    GuestRowsTest() { book.addGuests(1000); }

    QString nameEnd(const QString& name) {
        const QString refersTo = book.book->names().find(name)->refersToR1C1();
        return refersTo.mid(refersTo.lastIndexOf(u":R"_s) + 2).section(u'C', 0, 0);
    }
    QString lastHistory() {
        const int row = book.basicInfo->cells(60000, 2).end(xl::Direction::Up).row();
        return book.basicInfo->cells(row, 4).value().toString();
    }

    testing::GuestBook book;
    testing::BookTarget target{book};
    testing::RecordingRowsView view;
    ui::testing::ScriptedPrompt prompt;
    GuestRows rows{target, book.columns, view, prompt};
};

TEST_F(GuestRowsTest, addingCopiesTheLastRowsFormulasFormatsAndValidationButNoEntries) {
    ASSERT_TRUE(rows.load());
    EXPECT_EQ(rows.lastRow(), 1003);
    EXPECT_EQ(view.lastNumberText, u"1000"_s);
    prompt.answer(ui::Answer::Ok);
    ASSERT_TRUE(rows.add(u"5"_s));

    xl::Worksheet& guests = *book.guests;
    for (int i = 1; i <= 5; ++i) {
        const int row = 1003 + i;
        EXPECT_EQ(guests.cells(row, 1).value(), xl::Value(1000 + i));
        EXPECT_TRUE(guests.cells(row, book.columns.name()).value().isEmpty()) << row;
        EXPECT_TRUE(guests.cells(row, book.columns.attendance()).value().isEmpty()) << row;
        EXPECT_EQ(guests.cells(row, 50).formulaR1C1(), u"=LEN(RC%1)"_s.arg(book.columns.name()))
            << row;
        EXPECT_EQ(guests.cells(row, book.columns.attendance()).validation().formula1(), u"○,×"_s);
        EXPECT_EQ(guests.cells(row, 1).interior().color(), 0xCCFFCC);
    }
    EXPECT_TRUE(guests.cells(1009, 1).value().isEmpty());
    EXPECT_EQ(rows.lastRow(), 1008);
    EXPECT_EQ(view.lastNumberText, u"1005"_s);
    for (const QString& name : {u"招待者ﾘｽﾄ"_s, u"招待者ID"_s, u"一覧引出物"_s, u"部屋"_s})
        EXPECT_EQ(nameEnd(name), u"1008"_s) << name.toStdString();
    EXPECT_EQ(lastHistory(),
              u"「2.招待者一覧」ｼｰﾄ　に　5　行追加しました。最終行は　1005　行になりました。"_s);
    EXPECT_EQ(book.app.activeCell().address(), u"$A$1008"_s);
    EXPECT_EQ(view.enabledChanges, (QList<bool>{false, true}));
    EXPECT_EQ(target.releases, 2);
}

TEST_F(GuestRowsTest, deletingClearsTheLastRowsAndMovesTheNamesUp) {
    ASSERT_TRUE(rows.load());
    prompt.answer(ui::Answer::Ok);
    ASSERT_TRUE(rows.remove(u"5"_s));
    EXPECT_TRUE(book.guests->cells(999, 1).value().isEmpty());
    EXPECT_TRUE(book.guests->cells(1003, book.columns.name()).value().isEmpty());
    EXPECT_FALSE(book.guests->cells(1003, 50).hasFormula());
    EXPECT_EQ(book.guests->cells(998, 1).value(), xl::Value(995));
    EXPECT_EQ(rows.lastRow(), 998);
    EXPECT_EQ(view.lastNumberText, u"995"_s);
    for (const QString& name : {u"招待者ﾘｽﾄ"_s, u"お名前"_s, u"郵送手渡"_s, u"宿泊"_s})
        EXPECT_EQ(nameEnd(name), u"998"_s) << name.toStdString();
    EXPECT_EQ(lastHistory(),
              u"「2.招待者一覧」ｼｰﾄ　から　5　行削除しました。最終行は　995　行になりました。"_s);

    // Adding the rows back restores the list's length.
    prompt.answer(ui::Answer::Ok);
    ASSERT_TRUE(rows.add(u"5"_s));
    EXPECT_EQ(rows.lastRow(), 1003);
    EXPECT_EQ(nameEnd(u"招待者ﾘｽﾄ"_s), u"1003"_s);
}

TEST_F(GuestRowsTest, aRefusedOrCancelledCountChangesNothing) {
    ASSERT_TRUE(rows.load());
    const int historyRow = book.basicInfo->cells(60000, 2).end(xl::Direction::Up).row();
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    ASSERT_FALSE(rows.add(u"-1"_s)); // refused as not positive
    ASSERT_FALSE(rows.add(u"0"_s));  // passes the check, adds nothing and asks nothing
    ASSERT_FALSE(rows.remove(u"0"_s));
    ASSERT_FALSE(rows.add(u"abc"_s));
    ASSERT_FALSE(rows.remove(u"951"_s));
    prompt.answer(ui::Answer::Cancel);
    ASSERT_FALSE(rows.add(u"3"_s));
    EXPECT_EQ(prompt.messageTexts().mid(0, 3),
              (QStringList{texts::kAddCountNegative.toString(), texts::kCountNotANumber.toString(),
                           texts::kDeleteCountTooLarge.toString()}));
    EXPECT_EQ(view.marks, (QStringList{u"1:magenta"_s, u"1:yellow"_s, u"2:yellow"_s, u"1:magenta"_s,
                                       u"2:magenta"_s, u"1:yellow"_s}));
    EXPECT_TRUE(book.guests->cells(1004, 1).value().isEmpty());
    EXPECT_EQ(book.basicInfo->cells(60000, 2).end(xl::Direction::Up).row(), historyRow);
    EXPECT_EQ(book.book->names().find(u"招待者ﾘｽﾄ"_s), nullptr);
}

TEST_F(GuestRowsTest, theMastersListTakesNoHistoryLine) {
    testing::BookTarget master{book, false};
    GuestRows masterRows{master, book.columns, view, prompt};
    ASSERT_TRUE(masterRows.load());
    prompt.answer(ui::Answer::Ok);
    ASSERT_TRUE(masterRows.add(u"2"_s));
    EXPECT_EQ(book.guests->cells(1005, 1).value(), xl::Value(1002));
    EXPECT_TRUE(book.basicInfo->cells(60000, 2).end(xl::Direction::Up).value().isEmpty());
    EXPECT_EQ(nameEnd(u"一覧料理"_s), u"1005"_s);
}

TEST_F(GuestRowsTest, aTargetThatCannotBeBoundReportsTheClosedFileAndClosesTheWindow) {
    struct Closed : GuestRowsTarget {
        GuestRowsBook bind() override { throw xl::Error(91, u"closed"_s); }
        void release() override {}
    } closed;
    GuestRows closedRows{closed, book.columns, view, prompt};
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(closedRows.load());
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(prompt.messageTexts().front().startsWith(texts::kFileClosed));
}

} // namespace
} // namespace guestlist
