#include "features/simulation/GroupRows.h"

#include "features/simulation/SimulationTexts.h"

namespace simulation {

bool isWholeGroup(QStringView groupName) {
    return groupName.contains(u"家族") || groupName.contains(u"親戚");
}

GroupRows groupRows(const QStringList& groupCells, const QStringList& priorityCells) {
    GroupRows result;
    for (const QString& name : groupCells)
        if (!name.isEmpty() && result.groupNames.size() < kMaxGroups)
            result.groupNames.append(name);

    int group = 0;           // the group opened last; 0 before the first marker
    int entries = 0;         // entries of that group
    bool justOpened = false; // a marker opened a row that its first entry shares
    QString groupName;
    auto openRow = [&](const QString& shown) -> bool {
        if (int(result.rows.size()) >= kGridRows) {
            result.failure = texts::kTooManyRows;
            return false;
        }
        result.rows.push_back({shown, groupName, {}, isWholeGroup(groupName)});
        return true;
    };
    for (const QString& text : priorityCells) {
        if (!text.contains(u'.'))
            continue;
        if (text.contains(u'【')) {
            ++group;
            groupName =
                group <= result.groupNames.size() ? result.groupNames[group - 1] : QString();
            entries = 0;
            justOpened = true;
            if (!openRow(groupName))
                return result;
            continue;
        }
        if (!justOpened && !openRow({}))
            return result;
        justOpened = false;
        if (++entries > kMaxEntriesPerGroup) {
            result.failure = texts::kTooManyEntries;
            return result;
        }
        result.rows.back().priority = text;
    }
    // Groups whose marker never came get one row each, without an entry.
    for (int g = group + 1; g <= result.groupNames.size(); ++g) {
        groupName = result.groupNames[g - 1];
        if (!openRow(groupName))
            return result;
    }
    return result;
}

std::optional<int> countingRow(const std::vector<GridRow>& rows, QStringView group,
                               QStringView priority) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GridRow& row = rows[i];
        if (row.group != group)
            continue;
        if (row.wholeGroup || (!row.priority.isEmpty() && row.priority == priority))
            return int(i);
    }
    return std::nullopt;
}

} // namespace simulation
