#include "workbook/tables/TableNames.h"

#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

namespace tables {

namespace {

constexpr int kNameColumn = 18; // R
constexpr int kFirstNameRow = 4;

} // namespace

xl::Value tableNameValue(const xl::Worksheet& venue, int table) {
    if (table < 1)
        return {};
    if (table <= kListedTables)
        return venue.cellValue(kFirstNameRow + table - 1, kNameColumn);
    const xl::Name* name = venue.parent().names().find(kTableNamesName.toString());
    if (!name)
        return {};
    try {
        const xl::Range names = name->refersToRange();
        if (table > names.rowCount() || names.columnCount() < 2)
            return {};
        return names.worksheet().cellValue(names.row() + table - 1, names.column() + 1);
    } catch (const xl::Error&) {
        return {}; // a name that refers to no cells
    }
}

QString tableNameText(const xl::Worksheet& venue, int table) {
    return textOf(tableNameValue(venue, table));
}

} // namespace tables
