#include "xl/formula/CellIndex.h"

namespace xl::formula {

void CellIndex::insert(const CellKey& cell) {
    const int row = cell.row - 1;
    sheets_[cell.sheet][cell.column][row / kPageRows].set(std::size_t(row % kPageRows));
}

void CellIndex::erase(const CellKey& cell) {
    const auto sheet = sheets_.find(cell.sheet);
    if (sheet == sheets_.end())
        return;
    const auto column = sheet->second.find(cell.column);
    if (column == sheet->second.end())
        return;
    const int row = cell.row - 1;
    const auto page = column->second.find(row / kPageRows);
    if (page == column->second.end())
        return;
    page->second.reset(std::size_t(row % kPageRows));
    if (page->second.none())
        column->second.erase(page);
    if (column->second.empty())
        sheet->second.erase(column);
    if (sheet->second.empty())
        sheets_.erase(sheet);
}

std::vector<CellKey> CellIndex::cellsIn(SheetId sheet, const Rect& rect) const {
    std::vector<CellKey> found;
    const auto it = sheets_.find(sheet);
    if (it == sheets_.end())
        return found;
    const int top = rect.top - 1, bottom = rect.bottom - 1;
    const auto& columns = it->second;
    for (auto c = columns.lower_bound(rect.left); c != columns.end() && c->first <= rect.right;
         ++c) {
        const Column& pages = c->second;
        for (auto p = pages.lower_bound(top / kPageRows);
             p != pages.end() && p->first <= bottom / kPageRows; ++p) {
            const int base = p->first * kPageRows;
            const int from = std::max(top, base) - base;
            const int to = std::min(bottom, base + kPageRows - 1) - base;
            for (int r = from; r <= to; ++r)
                if (p->second.test(std::size_t(r)))
                    found.emplace_back(sheet, CellPos{base + r + 1, c->first});
        }
    }
    return found;
}

} // namespace xl::formula
