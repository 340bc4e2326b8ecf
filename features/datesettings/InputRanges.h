#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>

// The input cells of an event workbook: the cells the planner types into, unlocked in a new
// workbook, which the write lock closes and its release opens again. Both take their cells from
// here, so that a lock followed by a release leaves every cell as a new workbook has it.
namespace datesettings {

// Sheet 1's input cells, the history rows apart ("1.ご婚礼情報", or "1.基本情報" with the
// banquet's name).
QStringList firstSheetInputRanges(bool banquetMode);

// The guest list's input cells in a list of optional-field variant `variantCode` ("0", "1",
// "20", "21", "30", "31", "50", "51"), with or without the table-name column: the principals'
// rows 4 to 7 and the guests' rows 8 to 1003, each field's column moved by the variant's one
// column rule. Nothing for a code outside the eight.
std::optional<QStringList> guestListInputRanges(QStringView variantCode, bool tableNameColumn,
                                                bool banquetMode);

// The rows of sheet 1's change history: every history row, for the lock, and the rows that hold
// no line yet when the last line stands in `lastLineRow` (the header row when there is none),
// for the release.
QStringList historyRanges(int lastLineRow);
QStringList unwrittenHistoryRanges(int lastLineRow);

} // namespace datesettings
