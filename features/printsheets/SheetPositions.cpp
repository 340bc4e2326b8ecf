#include "features/printsheets/SheetPositions.h"

#include "xl/model/CellStore.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

namespace printsheets {

SheetPositions::SheetPositions(const xl::Worksheet& sheet)
    : standardColumn_(xl::columnWidthPixels(sheet.standardWidth()) * xl::kPointsPerPixel)
    , standardRow_(sheet.rowsHiddenByDefault() ? 0.0 : sheet.standardHeight()) {
    double x = 0;
    columnLefts_.push_back(x);
    for (int c = 1; c <= sheet.columnPropsCount(); ++c) {
        x += sheet.columnWidthPoints(c);
        columnLefts_.push_back(x);
    }
    const xl::CellStore& store = sheet.cellStore();
    double y = 0;
    for (int r = store.nextRow(1); r != 0; r = r < xl::kMaxRows ? store.nextRow(r + 1) : 0) {
        recordRows_.push_back(r);
        recordTops_.push_back(y);
        y += sheet.rowHeight(r);
    }
    recordTops_.push_back(y);
}

double SheetPositions::columnLeft(int column) const {
    const int explicitColumns = std::min(column - 1, int(columnLefts_.size()) - 1);
    return columnLefts_[std::size_t(explicitColumns)] +
           standardColumn_ * (column - 1 - explicitColumns);
}

double SheetPositions::rowTop(int row) const {
    const auto above = std::lower_bound(recordRows_.begin(), recordRows_.end(), row);
    const std::size_t counted = std::size_t(above - recordRows_.begin());
    return recordTops_[counted] + standardRow_ * (row - 1 - int(counted));
}

double SheetPositions::left(const xl::Rect& area) const {
    return columnLeft(area.left);
}

double SheetPositions::top(const xl::Rect& area) const {
    return rowTop(area.top);
}

double SheetPositions::width(const xl::Rect& area) const {
    return columnLeft(area.right + 1) - columnLeft(area.left);
}

double SheetPositions::height(const xl::Rect& area) const {
    return rowTop(area.bottom + 1) - rowTop(area.top);
}

} // namespace printsheets
