// The change-history dialog on the installed demo wedding with a history of 1,200 lines, which
// runs on below the seat area.
#include "features/datesettings/HistoryBlock.h"

#include "EventFixture.h"
#include "features/datesettings/DateSettingsTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace datesettings_testing {
namespace {

namespace texts = datesettings::texts;

struct RecordingHistoryView : datesettings::HistoryBlockView {
    void refresh() override { ++refreshes; }
    void fileClosed() override { closedFile = true; }
    void closeWindow() override { closed = true; }
    int refreshes = 0;
    bool closedFile = false;
    bool closed = false;
};

constexpr int kLines = 1200;
// 33 lines from row 30 to 62, the rest from row 5101 on.
constexpr int kLastLineRow = 5101 + (kLines - 33) - 1;

class HistoryBlockTest : public InstalledBookTest {
protected:
    HistoryBlockTest() {
        openEvent();
        for (qsizetype n = historyMessages().size(); n < kLines; ++n)
            appendHistory(u"履歴 %1"_s.arg(n + 1));
        dialog.setView(&view);
    }
    xl::Worksheet& first() { return sheet(Sheet::Kihon); }
    bool lineLocked(int row) { return first().range(u"B%1:J%1"_s.arg(row)).locked(); }

    datesettings::HistoryBlock dialog{bindings.edited};
    RecordingHistoryView view;
};

TEST_F(HistoryBlockTest, OpeningFindsTheLastOfTwelveHundredLines) {
    ASSERT_EQ(historyMessages().size(), kLines);
    ASSERT_TRUE(dialog.open());
    EXPECT_EQ(dialog.lastRow(), kLastLineRow);
    EXPECT_FALSE(first().cellValue(kLastLineRow, 2).isEmpty());
}

TEST_F(HistoryBlockTest, UnlockAndLockReachEveryLine) {
    ASSERT_TRUE(dialog.open());
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    dialog.unlock();
    for (int row : {30, 62, 5101, kLastLineRow})
        EXPECT_FALSE(lineLocked(row)) << row;
    EXPECT_EQ(prompt.messageTexts().back(), texts::kUnlocked);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    dialog.lock();
    for (int row : {30, 62, 5101, kLastLineRow})
        EXPECT_TRUE(lineLocked(row)) << row;
    EXPECT_EQ(prompt.messageTexts().back(), texts::kLocked);
    // The seat area between the two parts is no history.
    EXPECT_TRUE(first().cellValue(100, 2).isEmpty());
}

TEST_F(HistoryBlockTest, HideAndShowEveryHistoryRow) {
    ASSERT_TRUE(dialog.open());
    const double tall = first().rows(kLastLineRow).rowHeight();
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    dialog.hide();
    for (int row : {30, 62, 5101, kLastLineRow})
        EXPECT_TRUE(first().rows(row).hidden()) << row;
    EXPECT_FALSE(first().rows(63).hidden()); // the seat blocks stay
    EXPECT_EQ(prompt.messageTexts().back(), texts::kHidden);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    dialog.show();
    for (int row : {30, 62, 5101, kLastLineRow})
        EXPECT_FALSE(first().rows(row).hidden()) << row;
    EXPECT_EQ(first().rows(kLastLineRow).rowHeight(), tall);
    EXPECT_EQ(prompt.messageTexts().back(), texts::kShown);
}

TEST_F(HistoryBlockTest, ClearEmptiesAndUnlocksEveryLineAndTheNextLineStartsAtRow30) {
    ASSERT_TRUE(dialog.open());
    prompt.answer(ui::Answer::Cancel);
    dialog.clear();
    EXPECT_EQ(historyMessages().size(), kLines);
    prompt.answer(ui::Answer::Ok);
    dialog.clear();
    EXPECT_EQ(dialog.lastRow(), firstsheet::kFirstHistoryRow) << "TextCurrentNo shows 30";
    EXPECT_TRUE(historyMessages().isEmpty());
    for (int row : {30, 62, 5101, kLastLineRow}) {
        EXPECT_TRUE(first().cellValue(row, 4).isEmpty()) << row;
        EXPECT_FALSE(lineLocked(row)) << row;
    }
    // The unlock opens row 30, the row the dialog shows, and says so; the lock looks for the last
    // line again, finds none and says nothing.
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    dialog.unlock();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kUnlocked);
    const qsizetype shown = prompt.messageTexts().size();
    prompt.answer(ui::Answer::Ok);
    dialog.lock();
    EXPECT_EQ(prompt.pendingAnswers(), 0u);
    EXPECT_EQ(prompt.messageTexts().size(), shown + 1) << "the question only";
    EXPECT_EQ(dialog.lastRow(), firstsheet::kHistoryHeaderRow);
    appendHistory(u"次の履歴"_s);
    EXPECT_EQ(first().cellValue(30, 4).toString(), u"次の履歴");
}

} // namespace
} // namespace datesettings_testing
