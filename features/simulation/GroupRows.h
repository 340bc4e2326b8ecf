#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

// The rows of the simulation wizard's grid, laid out from the event's group names and priority
// list on "6.式場・料理他", and the one rule that says in which row a guest is counted.
namespace simulation {

inline constexpr int kGridRows = 25;
inline constexpr int kMaxGroups = 10;
inline constexpr int kMaxEntriesPerGroup = 10;
// The priority entry of the guests of honour, who sit at the table of seat order 1.
inline constexpr QStringView kGuestsOfHonour = u"1.主賓";

// A family or relatives group counts all its guests in its first row, whatever their priority.
bool isWholeGroup(QStringView groupName);

struct GridRow {
    QString shownGroup; // the group name on the row that opens a group, else empty
    QString group;      // the group the row belongs to (empty before the first marker)
    QString priority;   // the row's priority entry, empty for a group without entries
    bool wholeGroup = false;
    bool guestsOfHonour() const { return priority == kGuestsOfHonour; }
};

struct GroupRows {
    QStringList groupNames;
    std::vector<GridRow> rows; // at most kGridRows
    // The refusal of a list beyond the grid's limits; the rows read so far stay.
    std::optional<QStringView> failure;
};

// groupCells: E257:E266 (up to 10 names, empty cells skipped); priorityCells: H257:H296. An entry
// counts only with a "." in it; one with "【" is a group marker and opens the next group.
GroupRows groupRows(const QStringList& groupCells, const QStringList& priorityCells);

// The grid row (0-based) in which a guest of `group` and `priority` is counted: the first row of
// the guest's group whose priority matches, or the first row of a family or relatives group.
// Counting and seat orders both go through here, so that a guest always receives the seat order
// of the row that counted it, whatever order the texts sort in.
std::optional<int> countingRow(const std::vector<GridRow>& rows, QStringView group,
                               QStringView priority);

} // namespace simulation
