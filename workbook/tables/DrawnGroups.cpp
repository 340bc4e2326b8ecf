#include "workbook/tables/DrawnGroups.h"

#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;
namespace store = tables::store;

namespace tables {

QString drawnGroupName(int drawingNumber) {
    return u"Smb"_s + QString::number(drawingNumber);
}

int drawingNumberOfTable(int table, bool headTableDrawn) {
    return headTableDrawn ? table + 1 : table;
}

bool headTableSwitch(xl::Worksheet& tableAttributes, bool banquetMode) {
    const xl::Value flag = tableAttributes.cells(2, store::kHeadTableDrawn).value();
    if (flag.isEmpty() || (flag.isText() && flag.text().trimmed().isEmpty()))
        return !banquetMode;
    try {
        return integerOf(flag) != 0;
    } catch (const xl::Error&) {
        return !banquetMode; // a switch that holds no number is taken as never set
    }
}

int drawnTableCount(xl::Worksheet& tableAttributes) {
    try {
        return std::max(0, integerOf(tableAttributes.cells(2, store::kDrawingFirstColumn).value()));
    } catch (const xl::Error&) {
        return 0;
    }
}

bool isHeadTableMode(QStringView mode) {
    return mode == u"Takasago" || mode == u"CTakasago";
}

bool headTableDrawnFirst(xl::Worksheet& tableAttributes, bool banquetMode) {
    const QString mode =
        textOf(tableAttributes.cells(TableStore::rowOf(1), store::kDrawingLastColumn).value())
            .trimmed();
    if (drawnTableCount(tableAttributes) > 0 && !mode.isEmpty())
        return isHeadTableMode(mode);
    return headTableSwitch(tableAttributes, banquetMode);
}

void removeDrawnTables(xl::drawing::Shapes& layout, const TableStore& store, int groupCopies,
                       int tablesDrawn) {
    for (int g = 1; g <= groupCopies; ++g)
        if (auto shape = layout.find(QStringLiteral("GrpCopy%1").arg(g)))
            shape->remove();
    for (int n = 1; n <= tablesDrawn; ++n)
        if (auto shape = layout.find(QStringLiteral("Smb") + textOf(store.cell(n + 5, 1))))
            shape->remove();
}

} // namespace tables
