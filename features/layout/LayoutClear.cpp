/*
 * Collects the names of a page's batch groups and recorded tables, then deletes those shapes and
 * resets the records. The names depend on both records and counters, so they must be gathered
 * before either is cleared.
 */
#include "features/layout/LayoutClear.h"

#include "features/layout/LayoutPrint.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Worksheet.h"

namespace layout {

void clearLayout(const LayoutSheets& sheets, const Road& road, Counters& counters) {
    xl::drawing::Shapes& shapes = sheets.layout->shapes();
    LayoutRecords records(*sheets.tables, *sheets.chairs, road.block);
    QStringList names;
    for (int g = 1; g <= counters.batchGroups; ++g)
        names << road.batchName(g);
    // A table drawn without chairs stands ungrouped under its table name.
    for (const TableRecord& record : records.tables(counters.tables))
        names << (record.chairs == 0 ? road.tableName(record.number)
                                     : road.groupName(record.number));
    for (const QString& name : names) {
        // Names without a shape are skipped, so a layout partly deleted by hand still clears.
        if (auto shape = shapes.find(name))
            shape->remove();
    }
    records.clear(counters);
    counters.tables = 0;
    counters.chairs = 0;
    fitLayoutPrint(*sheets.layout);
}

} // namespace layout
