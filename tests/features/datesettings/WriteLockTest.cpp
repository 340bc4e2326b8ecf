// The write lock and its release on the installed demo wedding, whose seat-input sheet and
// layout the build made: the input areas closed, the user's edits refused, and every input cell
// of a new workbook open again after the release.
#include "features/datesettings/WriteLock.h"

#include "EventFixture.h"
#include "features/datesettings/DateSettings.h"
#include "features/datesettings/DateSettingsTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "workbook/guests/GuestColumns.h"
#include "workbook/guests/GuestListRows.h"
#include "xl/core/Error.h"
#include "xl/model/Constants.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace datesettings_testing {
namespace {

namespace texts = datesettings::texts;

// The locked flag of every cell of some areas of the bound sheets.
struct LockSnapshot {
    struct Area {
        Sheet sheet;
        xl::Rect rect;
    };
    std::vector<Area> areas;
    std::vector<std::vector<bool>> locked;
};

class WriteLockTest : public InstalledBookTest {
protected:
    WriteLockTest() { openEvent(); }

    datesettings::DateSettings& settings(const QString& variant = u"51"_s) {
        datesettings::DateSettingsCollaborators c;
        c.appendHistory = [this](const QString& message) {
            appendHistory(message);
        };
        c.readingRowChanged = [](bool) {
        };
        c.release = [] {
        };
        // The installed wedding: "51" with the table-name column, its rank in AP.
        c.lock = {false, variant, true, columns().entry[28]};
        settings_ = std::make_unique<datesettings::DateSettings>(datesettings::Target::EditedFile,
                                                                 *bound, c);
        return *settings_;
    }

    static guests::GuestColumns columns() {
        return guests::shiftedToVariant(guests::standardGuestColumns(), u"51", true);
    }

    std::vector<LockSnapshot::Area> areas() {
        std::vector<LockSnapshot::Area> a;
        const int lastHistory = firstsheet::lastLaidOutHistoryRow();
        a.push_back({Sheet::Kihon, {1, 1, 200, 26}});
        a.push_back({Sheet::Kihon, {firstsheet::historyContinuationRow(), 1, lastHistory, 10}});
        a.push_back({Sheet::Syoutai, {1, 1, 2000, 45}});
        const xl::Range used = sheet(Sheet::Sekiji).usedRange();
        a.push_back({Sheet::Sekiji,
                     {1, 1, used.row() + used.rowCount(), used.column() + used.columnCount()}});
        return a;
    }
    LockSnapshot snapshot() {
        LockSnapshot s;
        s.areas = areas();
        for (const LockSnapshot::Area& area : s.areas) {
            std::vector<bool> flags;
            xl::Worksheet& w = sheet(area.sheet);
            for (int row = area.rect.top; row <= area.rect.bottom; ++row)
                for (int column = area.rect.left; column <= area.rect.right; ++column)
                    flags.push_back(w.cells(row, column).locked());
            s.locked.push_back(std::move(flags));
        }
        return s;
    }
    // The cells whose flag differs, as "sheet!A1" texts, except in rows `skipRows` of sheet 1.
    QStringList differences(const LockSnapshot& a, const LockSnapshot& b,
                            const std::vector<int>& skipRows = {}) {
        QStringList cells;
        for (std::size_t i = 0; i < a.areas.size(); ++i) {
            const LockSnapshot::Area& area = a.areas[i];
            std::size_t k = 0;
            for (int row = area.rect.top; row <= area.rect.bottom; ++row)
                for (int column = area.rect.left; column <= area.rect.right; ++column, ++k) {
                    const bool skipped =
                        area.sheet == Sheet::Kihon &&
                        std::find(skipRows.begin(), skipRows.end(), row) != skipRows.end();
                    if (!skipped && a.locked[i][k] != b.locked[i][k])
                        cells << sheet(area.sheet).name() + u'!' +
                                     sheet(area.sheet).cells(row, column).address(false, false);
                }
        }
        return cells;
    }
    // The cells open in `a` and locked in `b`, except in rows `skipRows` of sheet 1.
    QStringList closedSince(const LockSnapshot& a, const LockSnapshot& b,
                            const std::vector<int>& skipRows) {
        QStringList cells;
        for (const QString& cell : differences(a, b, skipRows)) {
            const QString name = cell.section(u'!', 0, 0);
            for (const LockSnapshot::Area& area : a.areas)
                if (sheet(area.sheet).name() == name &&
                    sheet(area.sheet).range(cell.section(u'!', 1)).locked()) {
                    cells << cell;
                    break;
                }
        }
        return cells;
    }
    int unlockedIn(Sheet s, const QString& area) {
        int count = 0;
        const xl::Range range = sheet(s).range(area);
        for (int r = 1; r <= range.rowCount(); ++r)
            for (int c = 1; c <= range.columnCount(); ++c)
                count += range.cells(r, c).locked() ? 0 : 1;
        return count;
    }
    bool userCanWrite(Sheet s, int row, int column) {
        app->setActingAsUser(true);
        bool written = true;
        try {
            sheet(s).cells(row, column).setValue(xl::Value(u"x"_s));
        } catch (const xl::Error&) {
            written = false;
        }
        app->setActingAsUser(false);
        return written;
    }

private:
    std::unique_ptr<datesettings::DateSettings> settings_;
};

TEST_F(WriteLockTest, LockClosesTheInputAreasAndReleaseOpensEveryInputCellOfANewWorkbook) {
    const LockSnapshot before = snapshot();
    const int lastLine = binding::lastHistoryLineRow(sheet(Sheet::Kihon));
    const int lockLine = firstsheet::nextHistoryRow(lastLine);
    const int releaseLine = firstsheet::nextHistoryRow(lockLine);
    const std::vector<datesettings::PageSeatCells> seats = datesettings::seatInputCells(*bound);
    ASSERT_GT(seats[0].cells.size(), 60u); // eight tables of eight seats
    const xl::CellPos seat = seats[0].cells.front();
    ASSERT_TRUE(userCanWrite(Sheet::Syoutai, 9, 3) && userCanWrite(Sheet::Kihon, 6, 4));
    ASSERT_TRUE(userCanWrite(Sheet::Sekiji, seat.row, seat.column));
    ASSERT_FALSE(sheet(Sheet::Syoutai).range(u"AQ9"_s).locked()); // a memo: right of the rank

    prompt.answer(ui::Answer::Ok);
    settings().lockOn();
    EXPECT_EQ(unlockedIn(Sheet::Kihon, u"B1:J62"_s), 0);
    EXPECT_EQ(unlockedIn(Sheet::Kihon, u"B5101:J5244"_s), 0);
    EXPECT_EQ(unlockedIn(Sheet::Syoutai, u"C4:AP2000"_s), 0);
    // Right of the rank the lock leaves the cells as they were.
    EXPECT_FALSE(sheet(Sheet::Syoutai).range(u"AQ9"_s).locked());
    for (const xl::CellPos& cell : seats[0].cells)
        ASSERT_TRUE(sheet(Sheet::Sekiji).cells(cell.row, cell.column).locked());
    // The workbook window's edits are the user's: refused on every locked cell.
    EXPECT_FALSE(userCanWrite(Sheet::Syoutai, 9, 3));
    EXPECT_FALSE(userCanWrite(Sheet::Kihon, 6, 4));
    EXPECT_FALSE(userCanWrite(Sheet::Sekiji, seat.row, seat.column));
    xl::Worksheet& first = sheet(Sheet::Kihon);
    EXPECT_EQ(first.range(u"F2"_s).text(), texts::kNotice);
    EXPECT_TRUE(first.range(u"F2:H2"_s).mergeCells());
    EXPECT_EQ(first.range(u"F2"_s).interior().colorIndex(), 8);
    EXPECT_EQ(historyMessages().back(), texts::kHistoryLocked);

    prompt.answer(ui::Answer::Ok);
    settings().lockOff();
    const LockSnapshot after = snapshot();
    // Every cell that a new workbook leaves open is open again, but for the principals' child
    // marks: the release's table leaves them closed.
    const QString guests = sheet(Sheet::Syoutai).name();
    EXPECT_EQ(
        closedSince(before, after, {lockLine, releaseLine}),
        (QStringList{guests + u"!X4"_s, guests + u"!X5"_s, guests + u"!X6"_s, guests + u"!X7"_s}));
    // The release opens the cells of its table, the counts of sheet 1 and the principals' rows
    // to the rank included.
    for (const QString& cell : {u"D19"_s, u"E12"_s, u"F20"_s, u"I18"_s, u"I19"_s, u"D5"_s})
        EXPECT_FALSE(first.range(cell).locked()) << cell.toStdString();
    EXPECT_EQ(unlockedIn(Sheet::Syoutai, u"AI4:AP7"_s), 32);
    EXPECT_EQ(unlockedIn(Sheet::Syoutai, u"C8:AP2000"_s), 40 * 1993);
    EXPECT_TRUE(first.range(u"C12"_s).locked()); // a label stays locked
    EXPECT_TRUE(first.range(u"B%1"_s.arg(releaseLine)).locked());
    EXPECT_TRUE(first.range(u"F2"_s).text().isEmpty());
    EXPECT_EQ(first.range(u"F2"_s).interior().colorIndex(), xl::xlNone);
    EXPECT_TRUE(first.range(u"F2:H2"_s).mergeCells());
    EXPECT_EQ(historyMessages().back(), texts::kHistoryReleased);
    EXPECT_TRUE(userCanWrite(Sheet::Syoutai, 9, 3));
    EXPECT_TRUE(userCanWrite(Sheet::Sekiji, seat.row, seat.column));
}

// The rows command carries the list beyond row 2000: the lock closes the added rows too, and
// the release opens them (the original closed and opened rows up to 2000 only).
TEST_F(WriteLockTest, RowsAddedToTheGuestListAreLockedAndReleasedToo) {
    xl::Worksheet& guests = sheet(Sheet::Syoutai);
    const int lastRow = guests::lastNumberedRow(guests);
    const int newLast =
        guests::appendGuestRows(guests, columns(), lastRow, lastRow - 3, 2050 - lastRow);
    ASSERT_EQ(newLast, 2050);
    ASSERT_TRUE(userCanWrite(Sheet::Syoutai, 2050, 3));
    prompt.answer(ui::Answer::Ok);
    settings().lockOn();
    EXPECT_EQ(unlockedIn(Sheet::Syoutai, u"C1004:AP2050"_s), 0);
    EXPECT_FALSE(userCanWrite(Sheet::Syoutai, 2050, 3));
    prompt.answer(ui::Answer::Ok);
    settings().lockOff();
    EXPECT_EQ(unlockedIn(Sheet::Syoutai, u"C2001:AP2050"_s), 40 * 50);
    EXPECT_TRUE(userCanWrite(Sheet::Syoutai, 2050, 3));
}

TEST_F(WriteLockTest, LockingTwiceGivesTheSameCellsAndTwoHistoryLines) {
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    settings().lockOn();
    const LockSnapshot once = snapshot();
    const int second = firstsheet::nextHistoryRow(binding::lastHistoryLineRow(sheet(Sheet::Kihon)));
    settings().lockOn();
    EXPECT_EQ(differences(once, snapshot(), {second}), QStringList());
    const QStringList lines = historyMessages();
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{texts::kHistoryLocked.toString(), texts::kHistoryLocked.toString()}));
}

TEST_F(WriteLockTest, AnUnknownVariantLeavesTheGuestListAndSaysSo) {
    prompt.answer(ui::Answer::Ok);
    settings().lockOn();
    const LockSnapshot locked = snapshot();
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    settings(u"051"_s).lockOff();
    EXPECT_EQ(unlockedIn(Sheet::Syoutai, u"A1:AP2000"_s), 0);
    EXPECT_GT(unlockedIn(Sheet::Kihon, u"B1:J27"_s), 0);
    const QStringList messages = prompt.messageTexts();
    EXPECT_TRUE(messages.back().startsWith(texts::kUnknownVariant1))
        << messages.back().toStdString();
    EXPECT_EQ(historyMessages().back(), texts::kHistoryReleased);
    (void)locked;
}

TEST_F(WriteLockTest, CancelChangesNothing) {
    const LockSnapshot before = snapshot();
    const QStringList lines = historyMessages();
    prompt.answer(ui::Answer::Cancel);
    settings().lockOn();
    EXPECT_EQ(differences(before, snapshot()), QStringList());
    EXPECT_EQ(historyMessages(), lines);
}

} // namespace
} // namespace datesettings_testing
