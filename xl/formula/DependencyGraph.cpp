#include "xl/formula/DependencyGraph.h"

#include <algorithm>
#include <functional>

namespace xl::formula {

void DependencyGraph::place(CellsByColumn& index, const CellKey& cell, bool present) {
    if (present) {
        index[cell.sheet][cell.column].insert(cell.row);
        return;
    }
    const auto sheet = index.find(cell.sheet);
    if (sheet == index.end())
        return;
    const auto column = sheet->second.find(cell.column);
    if (column == sheet->second.end())
        return;
    column->second.erase(cell.row);
    if (column->second.empty())
        sheet->second.erase(column);
    if (sheet->second.empty())
        index.erase(sheet);
}

std::vector<CellKey> DependencyGraph::cellsIn(const CellsByColumn& index, SheetId sheet,
                                              const Rect& rect) {
    std::vector<CellKey> found;
    const auto it = index.find(sheet);
    if (it == index.end())
        return found;
    const auto& columns = it->second;
    for (auto c = columns.lower_bound(rect.left); c != columns.end() && c->first <= rect.right; ++c)
        for (auto r = c->second.lower_bound(rect.top); r != c->second.end() && *r <= rect.bottom;
             ++r)
            found.emplace_back(sheet, CellPos{*r, c->first});
    return found;
}

void DependencyGraph::link(const CellKey& cell, Entry& entry) {
    Dependencies d = collectDependencies(*entry.formula, cell.sheet, cell.pos(), names_);
    for (const Area& area : d.areas) {
        if (area.rect.isSingleCell()) {
            const CellKey read(area.sheet, area.rect.topLeft());
            if (std::find(entry.cells.begin(), entry.cells.end(), read) != entry.cells.end())
                continue;
            entry.cells.push_back(read);
        } else {
            if (std::find(entry.blocks.begin(), entry.blocks.end(), area) != entry.blocks.end())
                continue;
            entry.blocks.push_back(area);
        }
        addReader(area, cell);
    }
    for (const Area& area : d.pickedAreas) {
        if (std::find(entry.pickedFrom.begin(), entry.pickedFrom.end(), area) !=
            entry.pickedFrom.end())
            continue;
        entry.pickedFrom.push_back(area);
        addReader(area, cell);
    }
    entry.names = std::move(d.names);
    for (const QString& name : entry.names)
        nameReaders_[name].insert(cell);
    entry.isVolatile = d.isVolatile;
    if (entry.isVolatile)
        volatile_.insert(cell);
    if (d.spansSheets)
        spanning_.insert(cell);
}

void DependencyGraph::addReader(const Area& area, const CellKey& reader) {
    if (area.rect.isSingleCell())
        cellReaders_[CellKey(area.sheet, area.rect.topLeft())].insert(reader);
    else
        blockReaders_.add(area, reader);
}

namespace {

// Removes one reader of a key, and the key once nobody reads it.
template <typename Map>
void eraseReader(Map& readers, const typename Map::key_type& key, const CellKey& reader) {
    const auto it = readers.find(key);
    if (it == readers.end())
        return;
    it->second.erase(reader);
    if (it->second.empty())
        readers.erase(it);
}

} // namespace

void DependencyGraph::removeReader(const Area& area, const CellKey& reader) {
    if (area.rect.isSingleCell())
        eraseReader(cellReaders_, CellKey(area.sheet, area.rect.topLeft()), reader);
    else
        blockReaders_.remove(area, reader);
}

void DependencyGraph::unlink(const CellKey& cell, const Entry& entry) {
    for (const CellKey& read : entry.cells)
        eraseReader(cellReaders_, read, cell);
    for (const Area& area : entry.blocks)
        blockReaders_.remove(area, cell);
    for (const Area& area : entry.pickedFrom)
        removeReader(area, cell);
    for (const QString& name : entry.names)
        eraseReader(nameReaders_, name, cell);
    volatile_.erase(cell);
    spanning_.erase(cell);
}

void DependencyGraph::setFormula(const CellKey& cell, FormulaPtr formula) {
    auto [it, inserted] = formulas_.try_emplace(cell);
    if (!inserted)
        unlink(cell, it->second);
    it->second = Entry{};
    it->second.formula = std::move(formula);
    link(cell, it->second);
    place(formulaCells_, cell, true);
    // Dirty, and its dependents too even when it was dirty already.
    setDirty(cell, true);
    std::vector<CellKey> seeds;
    addDependentsOf(cell, seeds);
    seeds.insert(seeds.end(), volatile_.begin(), volatile_.end());
    markDirty(std::move(seeds));
}

void DependencyGraph::removeFormula(const CellKey& cell) {
    const auto it = formulas_.find(cell);
    if (it == formulas_.end())
        return;
    unlink(cell, it->second);
    formulas_.erase(it);
    place(formulaCells_, cell, false);
    setDirty(cell, false);
    cellChanged(cell);
}

void DependencyGraph::cellChanged(const CellKey& cell) {
    if (hasFormula(cell)) {
        removeFormula(cell);
        return;
    }
    std::vector<CellKey> seeds(volatile_.begin(), volatile_.end());
    addDependentsOf(cell, seeds);
    markDirty(std::move(seeds));
}

void DependencyGraph::rangeChanged(SheetId sheet, const Rect& rect) {
    for (const CellKey& cell : cellsIn(formulaCells_, sheet, rect)) {
        unlink(cell, formulas_.at(cell));
        formulas_.erase(cell);
        place(formulaCells_, cell, false);
        setDirty(cell, false);
    }
    std::vector<CellKey> seeds(volatile_.begin(), volatile_.end());
    addDependentsOf(sheet, rect, seeds);
    markDirty(std::move(seeds));
}

void DependencyGraph::nameChanged(QStringView name) {
    const auto it = nameReaders_.find(nameKey(name));
    if (it == nameReaders_.end())
        return;
    relink(std::vector<CellKey>(it->second.begin(), it->second.end()));
}

void DependencyGraph::sheetOrderChanged() {
    if (!spanning_.empty())
        relink(std::vector<CellKey>(spanning_.begin(), spanning_.end()));
}

void DependencyGraph::relink(const std::vector<CellKey>& cells) {
    for (const CellKey& cell : cells) {
        Entry& entry = formulas_.at(cell);
        unlink(cell, entry);
        FormulaPtr formula = std::move(entry.formula);
        entry = Entry{};
        entry.formula = std::move(formula);
        link(cell, entry);
        setDirty(cell, false); // so that its dependents are marked again below
    }
    markDirty(cells);
}

void DependencyGraph::sheetRemoved(SheetId sheet) {
    std::vector<CellKey> readers;
    blockReaders_.forEachReaderOfSheet(sheet, [&](const CellKey& c) { readers.push_back(c); });
    for (const auto& [read, cells] : cellReaders_)
        if (read.sheet == sheet)
            readers.insert(readers.end(), cells.begin(), cells.end());
    for (const CellKey& cell : cellsIn(formulaCells_, sheet, Rect{1, 1, kMaxRows, kMaxColumns})) {
        unlink(cell, formulas_.at(cell));
        formulas_.erase(cell);
        place(formulaCells_, cell, false);
        setDirty(cell, false);
    }
    std::erase_if(readers, [&](const CellKey& c) { return c.sheet == sheet; });
    markDirty(std::move(readers));
    sheetOrderChanged(); // a span that held the sheet now holds fewer
}

void DependencyGraph::clear() {
    formulas_.clear();
    cellReaders_.clear();
    blockReaders_.clear();
    nameReaders_.clear();
    volatile_.clear();
    spanning_.clear();
    dirty_.clear();
    formulaCells_.clear();
    dirtyByColumn_.clear();
}

void DependencyGraph::markVolatileDirty() {
    markDirty(std::vector<CellKey>(volatile_.begin(), volatile_.end()));
}

void DependencyGraph::setDirty(const CellKey& cell, bool dirty) {
    if (dirty ? dirty_.insert(cell).second : dirty_.erase(cell) > 0)
        place(dirtyByColumn_, cell, dirty);
}

void DependencyGraph::markClean(const CellKey& cell) {
    setDirty(cell, false);
}

void DependencyGraph::addDependentsOf(const CellKey& cell, std::vector<CellKey>& out) const {
    if (const auto it = cellReaders_.find(cell); it != cellReaders_.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
    blockReaders_.forEachReader(cell.sheet, Rect::cell(cell.pos()),
                                [&](const CellKey& reader) { out.push_back(reader); });
}

void DependencyGraph::addDependentsOf(SheetId sheet, const Rect& rect,
                                      std::vector<CellKey>& out) const {
    // Single-cell readers: look up each cell of a small block, or scan them all for a large one.
    if (rect.cellCount() <= qint64(cellReaders_.size())) {
        for (int r = rect.top; r <= rect.bottom; ++r)
            for (int c = rect.left; c <= rect.right; ++c)
                if (const auto it = cellReaders_.find(CellKey(sheet, {r, c}));
                    it != cellReaders_.end())
                    out.insert(out.end(), it->second.begin(), it->second.end());
    } else {
        for (const auto& [read, readers] : cellReaders_)
            if (read.sheet == sheet && rect.contains(read.row, read.column))
                out.insert(out.end(), readers.begin(), readers.end());
    }
    blockReaders_.forEachReader(sheet, rect, [&](const CellKey& reader) { out.push_back(reader); });
}

// Stops at cells already dirty: their dependents are dirty already, since a cell only becomes
// clean by being evaluated, which needs everything it reads to be clean first.
void DependencyGraph::markDirty(std::vector<CellKey> cells) {
    while (!cells.empty()) {
        const CellKey cell = cells.back();
        cells.pop_back();
        if (dirty_.contains(cell) || !formulas_.contains(cell))
            continue;
        setDirty(cell, true);
        addDependentsOf(cell, cells);
    }
}

std::vector<CellKey> DependencyGraph::dirtyCells() const {
    return {dirty_.begin(), dirty_.end()};
}

std::vector<CellKey> DependencyGraph::dirtyCellsIn(SheetId sheet, const Rect& rect) const {
    return cellsIn(dirtyByColumn_, sheet, rect);
}

std::vector<CellKey> DependencyGraph::directDependents(const CellKey& cell) const {
    std::vector<CellKey> out;
    addDependentsOf(cell, out);
    std::sort(out.begin(), out.end(), [](const CellKey& a, const CellKey& b) {
        return std::tie(a.sheet, a.row, a.column) < std::tie(b.sheet, b.row, b.column);
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<CellKey> DependencyGraph::dirtyPrecedents(const CellKey& cell) const {
    std::vector<CellKey> out;
    const auto it = formulas_.find(cell);
    if (it == formulas_.end())
        return out;
    for (const CellKey& read : it->second.cells)
        if (dirty_.contains(read))
            out.push_back(read);
    for (const Area& block : it->second.blocks) {
        const auto inside = dirtyCellsIn(block.sheet, block.rect);
        out.insert(out.end(), inside.begin(), inside.end());
    }
    return out;
}

// Tarjan's strongly connected components, without recursion so that long chains of formulas
// cannot exhaust the stack. Components come out with the cells they read before them.
std::vector<DependencyGraph::Step> DependencyGraph::evaluationOrder(const CellKey& cell) const {
    return evaluationOrder(std::vector<CellKey>{cell});
}

std::vector<DependencyGraph::Step>
DependencyGraph::evaluationOrder(const std::vector<CellKey>& cells) const {
    std::vector<Step> order;
    struct Visit {
        int index;
        int lowLink;
        bool onStack;
    };
    struct Frame {
        CellKey cell;
        std::vector<CellKey> next;
        std::size_t position = 0;
    };
    std::unordered_map<CellKey, Visit, CellKeyHash> visits;
    std::vector<CellKey> stack;
    std::vector<Frame> frames;
    std::unordered_set<CellKey, CellKeyHash> selfReaders;
    int counter = 0;
    const auto enter = [&](const CellKey& cell) {
        visits[cell] = {counter, counter, true};
        ++counter;
        stack.push_back(cell);
        frames.push_back({cell, dirtyPrecedents(cell)});
    };
    for (const CellKey& start : cells) {
        if (!isDirty(start) || visits.contains(start))
            continue;
        enter(start);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.position < frame.next.size()) {
                const CellKey next = frame.next[frame.position++];
                if (next == frame.cell)
                    selfReaders.insert(next);
                const auto seen = visits.find(next);
                if (seen == visits.end()) {
                    enter(next);
                } else if (seen->second.onStack) {
                    Visit& v = visits[frame.cell];
                    v.lowLink = std::min(v.lowLink, seen->second.index);
                }
                continue;
            }
            const CellKey cell = frame.cell;
            frames.pop_back();
            const Visit v = visits[cell];
            if (v.lowLink == v.index) {
                // The component is the top of the stack down to `cell`.
                const auto first = std::find(stack.rbegin(), stack.rend(), cell).base() - 1;
                const bool circular = stack.end() - first > 1 || selfReaders.contains(cell);
                for (auto it = first; it != stack.end(); ++it) {
                    visits[*it].onStack = false;
                    order.push_back({*it, circular});
                }
                stack.erase(first, stack.end());
            }
            if (!frames.empty()) {
                Visit& parent = visits[frames.back().cell];
                parent.lowLink = std::min(parent.lowLink, v.lowLink);
            }
        }
    }
    return order;
}

} // namespace xl::formula
