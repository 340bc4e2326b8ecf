#include "xl/formula/Reference.h"

#include <algorithm>
#include <functional>

namespace xl::formula {

RefIndex RefIndex::canonicalOffset(int offset, int limit) {
    int canonical = offset % limit;
    if (canonical < 0)
        canonical += limit;
    if (canonical > limit / 2)
        canonical -= limit;
    return {canonical, false};
}

namespace {

RefIndex rowPart(const CellReference& r, CellPos host) {
    return r.rowAbsolute ? RefIndex::absoluteIndex(r.row)
                         : RefIndex::relativeOffset(r.row - host.row, kMaxRows);
}

RefIndex columnPart(const CellReference& r, CellPos host) {
    return r.columnAbsolute ? RefIndex::absoluteIndex(r.column)
                            : RefIndex::relativeOffset(r.column - host.column, kMaxColumns);
}

} // namespace

AreaRef AreaRef::fromArea(const AreaReference& area, CellPos host, SheetId sheet) {
    AreaRef ref;
    ref.sheet = sheet;
    ref.kind = area.kind;
    if (area.kind != AreaReference::Kind::WholeColumns) {
        ref.firstRow = rowPart(area.first, host);
        ref.lastRow = rowPart(area.last, host);
    }
    if (area.kind != AreaReference::Kind::WholeRows) {
        ref.firstColumn = columnPart(area.first, host);
        ref.lastColumn = columnPart(area.last, host);
    }
    return ref;
}

AreaReference AreaRef::at(CellPos host) const {
    AreaReference area;
    area.kind = kind;
    if (kind != AreaReference::Kind::WholeColumns) {
        area.first.row = firstRow.resolve(host.row, kMaxRows);
        area.first.rowAbsolute = firstRow.absolute;
        area.last.row = lastRow.resolve(host.row, kMaxRows);
        area.last.rowAbsolute = lastRow.absolute;
    }
    if (kind != AreaReference::Kind::WholeRows) {
        area.first.column = firstColumn.resolve(host.column, kMaxColumns);
        area.first.columnAbsolute = firstColumn.absolute;
        area.last.column = lastColumn.resolve(host.column, kMaxColumns);
        area.last.columnAbsolute = lastColumn.absolute;
    }
    return area;
}

bool AreaRef::isAbsolute() const {
    switch (kind) {
    case AreaReference::Kind::WholeColumns:
        return firstColumn.absolute && lastColumn.absolute;
    case AreaReference::Kind::WholeRows:
        return firstRow.absolute && lastRow.absolute;
    case AreaReference::Kind::Cells:
        break;
    }
    return firstRow.absolute && lastRow.absolute && firstColumn.absolute && lastColumn.absolute;
}

std::size_t hashValue(const AreaRef& area) {
    std::size_t h = std::hash<int>()(area.sheet) ^ (static_cast<std::size_t>(area.kind) << 3) ^
                    (std::hash<int>()(area.lastSheet) << 7);
    for (const RefIndex& part : {area.firstRow, area.firstColumn, area.lastRow, area.lastColumn})
        h = h * 1000003u ^ (std::hash<int>()(part.value) << 1 ^ std::size_t(part.absolute));
    return h * 2 + std::size_t(area.twoEnded);
}

} // namespace xl::formula
