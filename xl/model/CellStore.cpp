#include "xl/model/CellStore.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace xl {

namespace {
int pageIndex(int row) {
    return CellStore::pageIndexOf(row);
}
int slot(int row) {
    return CellStore::slotOf(row);
}
int firstRowOf(int page) {
    return page * CellStore::kPageRows + 1;
}
} // namespace

CellStore::CellStore() = default;
CellStore::~CellStore() = default;
CellStore::CellStore(CellStore&&) noexcept = default;
CellStore& CellStore::operator=(CellStore&&) noexcept = default;

void CellStore::markUnused(int r) {
    auto& slotPage = pages_[static_cast<std::size_t>(pageIndex(r))];
    Page& p = *slotPage;
    const int s = slot(r);
    std::uint64_t& word = p.used[static_cast<std::size_t>(s / 64)];
    const std::uint64_t bit = std::uint64_t(1) << (s % 64);
    if (word & bit) {
        word &= ~bit;
        if (--p.usedCount == 0)
            slotPage.reset();
    }
}

CellStore::Page& CellStore::addPage(std::size_t index) {
    if (index >= pages_.size())
        pages_.resize(index + 1);
    auto& slotPage = pages_[index];
    if (!slotPage)
        slotPage = std::make_unique<Page>();
    return *slotPage;
}

Row& CellStore::ensureRow(int r) {
    mark_.touch();
    // Called for every cell a sheet's reading stores: the page is mostly there already.
    const auto index = static_cast<std::size_t>(pageIndex(r));
    Page* p = index < pages_.size() ? pages_[index].get() : nullptr;
    if (!p) [[unlikely]]
        p = &addPage(index);
    const int s = slot(r);
    std::uint64_t& word = p->used[static_cast<std::size_t>(s / 64)];
    const std::uint64_t bit = std::uint64_t(1) << (s % 64);
    if (!(word & bit)) {
        word |= bit;
        ++p->usedCount;
    }
    return p->rows[static_cast<std::size_t>(s)];
}

void CellStore::compactRow(int r) {
    mark_.touch();
    Row* rw = row(r);
    if (rw && rw->isEmpty()) {
        rw->cells.shrink_to_fit();
        shrinkFrom(r, 0);
        markUnused(r);
    }
}

Cell& CellStore::ensure(int r, int column) {
    return ensure(ensureRow(r), r, column);
}

Cell& CellStore::ensure(Row& rw, int r, int column) {
    mark_.touch();
    if (rw.cells.empty() || rw.cells.back().column < column) {
        // Appending, as a row is read and filled: no search and no move of later cells, and
        // mostly inside the extent already.
        if (!extentValid_ || !extent_ || !extent_->contains(r, column))
            grow(r, column);
        Cell& c = rw.cells.emplace_back();
        c.column = static_cast<std::uint16_t>(column);
        return c;
    }
    auto it = lowerBound(rw, column);
    if (it != rw.cells.end() && it->column == column)
        return *it;
    grow(r, column);
    Cell c;
    c.column = static_cast<std::uint16_t>(column);
    return *rw.cells.insert(it, std::move(c));
}

void CellStore::erase(int r, int column) {
    mark_.touch();
    Row* rw = row(r);
    if (!rw)
        return;
    auto it = lowerBound(*rw, column);
    if (it == rw->cells.end() || it->column != column)
        return;
    rw->cells.erase(it);
    shrinkFrom(r, column);
    if (rw->isEmpty())
        markUnused(r);
}

std::vector<Cell> CellStore::takeCells(int r, int left, int right) {
    mark_.touch();
    Row* rw = row(r);
    if (!rw)
        return {};
    const auto first = lowerBound(*rw, left);
    const auto last = lowerBound(*rw, right + 1);
    if (first == last)
        return {};
    std::vector<Cell> taken(std::make_move_iterator(first), std::make_move_iterator(last));
    rw->cells.erase(first, last);
    shrinkFrom(r, taken.front().column);
    shrinkFrom(r, taken.back().column);
    if (rw->isEmpty())
        markUnused(r);
    return taken;
}

void CellStore::putCells(int r, std::vector<Cell> cells) {
    mark_.touch();
    if (cells.empty())
        return;
    Row& rw = ensureRow(r);
    grow(r, cells.front().column);
    grow(r, cells.back().column);
    if (rw.cells.empty()) {
        rw.cells = std::move(cells);
        return;
    }
    rw.cells.insert(lowerBound(rw, cells.front().column), std::make_move_iterator(cells.begin()),
                    std::make_move_iterator(cells.end()));
}

bool CellStore::permuteRows(int top, const std::vector<int>& order, int left, int right) {
    const int count = static_cast<int>(order.size());
    if (count == 0)
        return true;
    const int bottom = top + count - 1;
    for (int r = nextRow(top, bottom); r != 0; r = r < bottom ? nextRow(r + 1, bottom) : 0)
        if (const Row& rw = *std::as_const(*this).row(r);
            !rw.cells.empty() && (rw.cells.front().column < left || rw.cells.back().column > right))
            return false;
    mark_.touch();
    std::vector<std::vector<Cell>> taken(static_cast<std::size_t>(count));
    for (int r = nextRow(top, bottom); r != 0; r = r < bottom ? nextRow(r + 1, bottom) : 0)
        taken[static_cast<std::size_t>(r - top)].swap(row(r)->cells);
    for (int i = 0; i < count; ++i) {
        std::vector<Cell>& cells =
            taken[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        const int r = top + i;
        if (!cells.empty())
            ensureRow(r).cells.swap(cells);
        else if (const Row* rw = row(r); rw && rw->isEmpty())
            markUnused(r);
    }
    // The same cells in the same columns: only the first or last row holding any can move.
    if (extentValid_ && extent_ &&
        ((extent_->top >= top && extent_->top <= bottom) ||
         (extent_->bottom >= top && extent_->bottom <= bottom)))
        extentValid_ = false;
    return true;
}

void CellStore::eraseBlanks(const Rect& rect) {
    mark_.touch();
    for (int r = nextRow(rect.top, rect.bottom); r != 0;
         r = r < rect.bottom ? nextRow(r + 1, rect.bottom) : 0) {
        Row& rw = *row(r);
        const auto first = lowerBound(rw, rect.left);
        const auto last = lowerBound(rw, rect.right + 1);
        const auto firstBlank =
            std::find_if(first, last, [](const Cell& c) { return c.isBlank(); });
        if (firstBlank == last)
            continue;
        int lastBlank = firstBlank->column;
        for (auto it = firstBlank; it != last; ++it)
            if (it->isBlank())
                lastBlank = it->column;
        shrinkFrom(r, firstBlank->column);
        shrinkFrom(r, lastBlank);
        const auto kept =
            std::remove_if(firstBlank, last, [](const Cell& c) { return c.isBlank(); });
        rw.cells.erase(kept, last);
        if (rw.isEmpty())
            markUnused(r);
    }
}

void CellStore::grow(int r, int column) {
    if (!extentValid_ || (extent_ && extent_->contains(r, column)))
        return;
    const Rect cell = Rect::cell(r, column);
    extent_ = extent_ ? extent_->united(cell) : cell;
}

void CellStore::shrinkFrom(int r, int column) {
    // Removing something on the edge of the extent may shrink it: recompute lazily.
    if (extentValid_ && extent_ &&
        (r == extent_->top || r == extent_->bottom || column == extent_->left ||
         column == extent_->right))
        extentValid_ = false;
}

int CellStore::nextRow(int from, int to) const {
    from = std::max(from, 1);
    to = std::min(to, kMaxRows);
    while (from <= to) {
        const int pi = pageIndex(from);
        if (static_cast<std::size_t>(pi) >= pages_.size())
            return 0;
        const Page* p = pages_[static_cast<std::size_t>(pi)].get();
        if (p) {
            for (int s = slot(from); s < kPageRows;) {
                const std::uint64_t word = p->used[static_cast<std::size_t>(s / 64)] >> (s % 64);
                if (word) {
                    const int found = firstRowOf(pi) + s + std::countr_zero(word);
                    return found <= to ? found : 0;
                }
                s = (s / 64 + 1) * 64;
            }
        }
        from = firstRowOf(pi + 1);
    }
    return 0;
}

int CellStore::previousRow(int from, int to) const {
    from = std::min({from, kMaxRows, firstRowOf(static_cast<int>(pages_.size())) - 1});
    to = std::max(to, 1);
    while (from >= to) {
        const int pi = pageIndex(from);
        const Page* p = pages_[static_cast<std::size_t>(pi)].get();
        if (p) {
            for (int s = slot(from); s >= 0;) {
                const int shift = 63 - s % 64;
                const std::uint64_t word = p->used[static_cast<std::size_t>(s / 64)] << shift;
                if (word) {
                    const int found = firstRowOf(pi) + s - std::countl_zero(word);
                    return found >= to ? found : 0;
                }
                s = (s / 64) * 64 - 1;
            }
        }
        from = firstRowOf(pi) - 1;
    }
    return 0;
}

std::optional<Rect> CellStore::extent() const {
    if (extentValid_)
        return extent_;
    std::optional<Rect> e;
    for (int r = nextRow(1); r != 0; r = r < kMaxRows ? nextRow(r + 1) : 0) {
        const Row& rw = *row(r);
        if (!rw.cells.empty()) {
            const Rect span{r, rw.cells.front().column, r, rw.cells.back().column};
            e = e ? e->united(span) : span;
        }
    }
    extent_ = e;
    extentValid_ = true;
    return e;
}

std::size_t CellStore::cellCount() const {
    std::size_t n = 0;
    for (int r = nextRow(1); r != 0; r = r < kMaxRows ? nextRow(r + 1) : 0)
        n += row(r)->cells.size();
    return n;
}

void CellStore::clear() {
    mark_.touch();
    for (auto& p : pages_)
        p.reset();
    extent_.reset();
    extentValid_ = true;
}

} // namespace xl
