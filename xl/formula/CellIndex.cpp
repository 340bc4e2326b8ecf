#include "xl/formula/CellIndex.h"

namespace xl::formula {

namespace {

// The first page of the column numbered `number` or after.
template <typename Column> auto pageFrom(Column& column, int number) {
    return std::lower_bound(column.begin(), column.end(), number,
                            [](const auto& page, int n) { return page.number < n; });
}

} // namespace

void CellIndex::insert(const CellKey& cell) {
    Columns& columns = sheets_[cell.sheet];
    if (std::size_t(cell.column) >= columns.size())
        columns.resize(std::size_t(cell.column) + 1);
    const int row = cell.row - 1, number = row / kPageRows;
    Column& column = columns[std::size_t(cell.column)];
    auto page =
        column.empty() || column.back().number < number ? column.end() : pageFrom(column, number);
    if (page == column.end() || page->number != number)
        page = column.insert(page, Page{number, {}});
    page->rows.set(std::size_t(row % kPageRows));
}

void CellIndex::erase(const CellKey& cell) {
    const auto sheet = sheets_.find(cell.sheet);
    if (sheet == sheets_.end())
        return;
    Columns& columns = sheet->second;
    if (std::size_t(cell.column) >= columns.size())
        return;
    Column& column = columns[std::size_t(cell.column)];
    const int row = cell.row - 1, number = row / kPageRows;
    const auto page = pageFrom(column, number);
    if (page == column.end() || page->number != number)
        return;
    page->rows.reset(std::size_t(row % kPageRows));
    if (page->rows.none())
        column.erase(page);
    // The vector ends with a column in use, or the sheet goes.
    while (!columns.empty() && columns.back().empty())
        columns.pop_back();
    if (columns.empty())
        sheets_.erase(sheet);
}

std::vector<CellKey> CellIndex::cellsIn(SheetId sheet, const Rect& rect) const {
    std::vector<CellKey> found;
    const auto it = sheets_.find(sheet);
    if (it == sheets_.end())
        return found;
    const int top = rect.top - 1, bottom = rect.bottom - 1;
    const Columns& columns = it->second;
    const int last = std::min(rect.right, int(columns.size()) - 1);
    for (int c = rect.left; c <= last; ++c) {
        const Column& pages = columns[std::size_t(c)];
        for (auto p = pageFrom(pages, top / kPageRows);
             p != pages.end() && p->number <= bottom / kPageRows; ++p) {
            const int base = p->number * kPageRows;
            const std::size_t from = std::size_t(std::max(top, base) - base);
            const std::size_t to = std::size_t(std::min(bottom, base + kPageRows - 1) - base);
            // The set rows word by word, not row by row: most pages hold few.
            for (std::size_t r = from == 0 ? p->rows._Find_first() : p->rows._Find_next(from - 1);
                 r <= to; r = p->rows._Find_next(r))
                found.emplace_back(sheet, CellPos{base + int(r) + 1, c});
        }
    }
    return found;
}

} // namespace xl::formula
