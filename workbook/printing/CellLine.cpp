/*
 * Keeps running totals of cell sizes, so that a span is one subtraction: sizes 10, 20 and 15 give
 * the totals 0, 10, 30 and 45. Both constructors leave the filling to measureFrom, which reads the
 * stored list or, where a size function was given, calls it for each cell. The lines built from a
 * sheet capture it by reference, so they must not outlive it.
 */
#include "workbook/printing/CellLine.h"

#include "workbook/printing/PrintedPage.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <utility>

namespace printing {

CellLine::CellLine(int first, int last, Size size)
    : first_(first)
    , size_(std::move(size))
    , ends_(std::size_t(std::max(0, last - first + 1)) + 1, 0) {
    measureFrom(first);
}

CellLine::CellLine(int first, std::vector<double> sizes)
    : first_(first)
    , sizes_(std::move(sizes))
    , ends_(sizes_.size() + 1, 0) {
    measureFrom(first);
}

// The totals up to `from` must already be right, since each builds on the one before; a `from`
// below first_ starts at first_.
void CellLine::measureFrom(int from) {
    const std::size_t end = ends_.size() - 1;
    if (!size_) {
        for (std::size_t i = std::size_t(std::max(from - first_, 0)); i < end; ++i)
            ends_[i + 1] = ends_[i] + sizes_[i];
        return;
    }
    for (int cell = std::max(from, first_); cell <= last(); ++cell) {
        const std::size_t i = std::size_t(cell - first_);
        ends_[i + 1] = ends_[i] + size_(cell);
    }
}

CellLine cellsOfSizes(int first, std::vector<double> sizes) {
    return CellLine(first, std::move(sizes));
}

CellLine printedRows(const xl::Worksheet& sheet, int first, int last) {
    return CellLine(first, last, [&sheet](int row) { return printedRowHeight(sheet, row); });
}

CellLine printedColumns(const xl::Worksheet& sheet, int first, int last) {
    return CellLine(first, last,
                    [&sheet](int column) { return printedColumnWidth(sheet, column); });
}

CellLine measuredColumns(const xl::Worksheet& sheet, int first, int last) {
    return CellLine(first, last, [&sheet](int column) {
        return sheet.columnHidden(column) ? 0 : sheet.columnWidthPoints(column);
    });
}

} // namespace printing
