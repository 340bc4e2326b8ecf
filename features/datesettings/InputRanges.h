#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>

namespace xl {
class Worksheet;
}

// The cells of an event workbook that the write lock closes and that its release opens. The two
// are not the same: the lock closes whole areas, the release opens the input cells of a fixed
// table, so that a lock followed by a release leaves labels and formulas inside those areas
// locked.
namespace datesettings {

// Sheet 1 as the lock closes it: B1 to J of the last row above the seat blocks, and the change
// history's continuation below them as far as it reaches (the last line in `lastLineRow`).
QStringList firstSheetLockRanges(int lastLineRow);

// Sheet 1's cells that the release opens: the management ID, the principals' names and their
// readings, the ceremony and reception block D12:F20 with the table and seat counts I18:I19, the
// person in charge, the remarks, the banquet's name in banquet mode, and the history rows that
// hold no line yet.
QStringList firstSheetReleaseRanges(bool banquetMode, int lastLineRow);

// The last guest row that the lock and the release reach: row 2000, or the list's last numbered
// row when the rows command has carried the list beyond it.
int lockedGuestRowsEnd(xl::Worksheet& guests);

// The guest list as the lock closes it: columns C to `lastColumn` (the guest-list map's entry
// 28, the rank) in the principals' rows 4 to 7 and the guests' rows 8 to `lastRow`.
QStringList guestListLockRanges(int lastColumn, int lastRow);

// The guest list's cells that the release opens for an optional-field variant `variantCode`
// ("0", "1", "20", "21", "30", "31", "50", "51", compared exactly), with or without the
// table-name column: seven ranges of the principals' rows 4 to 7, then the guests' rows 8 to
// `lastRow` from column C to the rank. Nothing for a code outside the eight.
std::optional<QStringList> guestListReleaseRanges(QStringView variantCode, bool tableNameColumn,
                                                  int lastRow);

// The rows of sheet 1's change history: every history row, and the rows that hold no line yet
// when the last line stands in `lastLineRow` (the header row when there is none).
QStringList historyRanges(int lastLineRow);
QStringList unwrittenHistoryRanges(int lastLineRow);

} // namespace datesettings
