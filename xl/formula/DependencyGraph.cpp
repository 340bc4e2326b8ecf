#include "xl/formula/DependencyGraph.h"

#include <algorithm>
#include <functional>
#include <span>

namespace xl::formula {

namespace {
constexpr std::uint32_t kNoId = ReaderList::kNone;

template <typename T> void appendUnique(std::vector<T>& list, std::size_t from, const T& value) {
    if (std::find(list.begin() + std::ptrdiff_t(from), list.end(), value) == list.end())
        list.push_back(value);
}
} // namespace

std::uint32_t DependencyGraph::idOf(const CellKey& cell) const {
    const std::uint32_t* id = ids_.find(cell);
    return id ? *id : kNoId;
}

bool DependencyGraph::isDirty(const CellKey& cell) const {
    const std::uint32_t id = idOf(cell);
    return id != kNoId && entries_[id].dirty;
}

std::uint32_t DependencyGraph::entryOf(const CellKey& cell, bool& added) {
    const auto [slot, isNew] = ids_.tryEmplace(cell);
    added = isNew;
    if (!isNew)
        return *slot;
    std::uint32_t id;
    if (freeIds_.empty()) {
        id = std::uint32_t(entries_.size());
        entries_.emplace_back();
    } else {
        id = freeIds_.back();
        freeIds_.pop_back();
    }
    *slot = id;
    Entry& entry = entries_[id];
    entry.cell = cell;
    entry.live = true;
    formulaCells_.insert(cell);
    return id;
}

PatternCache::View DependencyGraph::patternOf(const FormulaPtr& formula, SheetId sheet) {
    return patterns_.get(formula, sheet, names_, nameIds_);
}

void DependencyGraph::link(std::uint32_t id) {
    Entry& entry = entries_[id];
    const PatternCache::View d = patternOf(entry.formula, entry.cell.sheet);
    const CellPos host = entry.cell.pos();
    std::vector<Area>& reads = linking_;
    reads.clear();
    const Formula& record = *entry.formula;
    for (std::size_t i = 0; i < d.areas.size(); ++i)
        if (const auto rect = rectAt(d.areas, i, host, record))
            appendUnique(reads, 0, Area{d.areas[i].sheet, *rect});
    entry.pickedStart = std::uint32_t(reads.size());
    for (std::size_t i = 0; i < d.pickedAreas.size(); ++i)
        if (const auto rect = rectAt(d.pickedAreas, i, host, record))
            appendUnique(reads, entry.pickedStart, Area{d.pickedAreas[i].sheet, *rect});
    reads_.assign(id, reads);
    for (const Area& area : reads)
        addReader(area, id);
    readNames_.assign(id, d.names);
    if (nameReaders_.size() < nameIds_.size())
        nameReaders_.resize(nameIds_.size());
    for (const std::uint32_t name : d.names)
        nameReaders_[name].insert(id);
    entry.isVolatile = d.isVolatile;
    if (entry.isVolatile)
        volatile_.insert(id);
    entry.spansSheets = d.spansSheets;
    if (entry.spansSheets)
        spanning_.insert(id);
}

void DependencyGraph::addReader(const Area& area, std::uint32_t reader) {
    if (area.rect.isSingleCell())
        cellReaders_.tryEmplace(CellKey(area.sheet, area.rect.topLeft())).first->insert(reader);
    else
        blockReaders_.add(area, reader, entries_[reader].dirty);
}

void DependencyGraph::removeReader(const Area& area, std::uint32_t reader) {
    if (!area.rect.isSingleCell()) {
        blockReaders_.remove(area, reader);
        return;
    }
    const CellKey read(area.sheet, area.rect.topLeft());
    if (ReaderList* readers = cellReaders_.find(read)) {
        readers->erase(reader);
        if (readers->empty())
            cellReaders_.erase(read);
    }
}

void DependencyGraph::unlink(std::uint32_t id) {
    Entry& entry = entries_[id];
    // An area both read and picked from was added twice and is removed once for each.
    for (const Area& area : reads_[id])
        removeReader(area, id);
    for (const std::uint32_t name : readNames_[id]) {
        ReaderList& readers = nameReaders_[name];
        readers.erase(id);
        if (readers.empty())
            readers = ReaderList{}; // gives back the room of a name many formulas read
    }
    if (entry.isVolatile)
        volatile_.erase(id);
    if (entry.spansSheets)
        spanning_.erase(id);
    reads_.clear(id);
    readNames_.clear(id);
    entry.isVolatile = entry.spansSheets = false;
}

// Unlinks and drops a formula; its id is free for the next.
void DependencyGraph::forget(std::uint32_t id) {
    unlink(id);
    Entry& entry = entries_[id];
    entry.live = false; // before it is clean: no formula left to read what it reads
    setDirty(id, false);
    ids_.erase(entry.cell);
    formulaCells_.erase(entry.cell);
    entry.formula.reset();
    ++cleanings_; // a block may now be read by another formula under this id
    freeIds_.push_back(id);
}

void DependencyGraph::setFormula(const CellKey& cell, FormulaPtr formula) {
    if (!cleared_.empty() && takeBackCleared(cell, formula))
        return;
    bool added = false;
    const std::uint32_t id = entryOf(cell, added);
    if (!added)
        unlink(id);
    entries_[id].formula = std::move(formula);
    // Dirty before it is linked, so that the blocks it reads keep their stamps; and its
    // dependents dirty too even when it was dirty already.
    setDirty(id, true);
    link(id);
    // While every formula is dirty (as while a workbook is read, one formula after another)
    // there is none to mark. Blocks then keep their stamps, which only means a later change
    // walks their readers once more.
    if (dirtyCount_ == ids_.size())
        return;
    markReadersOfCell(cell);
}

void DependencyGraph::removeFormula(const CellKey& cell) {
    const std::uint32_t id = idOf(cell);
    if (id == kNoId)
        return;
    forget(id);
    cellChanged(cell);
}

void DependencyGraph::cellChanged(const CellKey& cell) {
    if (hasFormula(cell)) {
        removeFormula(cell);
        return;
    }
    markReadersOfCell(cell);
}

void DependencyGraph::valueChanged(const CellKey& cell) {
    std::vector<std::uint32_t>& seeds = seeds_;
    seeds.clear();
    addDependentsOf(cell, seeds);
    markDirtyIn(seeds);
}

void DependencyGraph::rangeChanged(SheetId sheet, const Rect& rect) {
    const std::vector<CellKey> cleared = formulaCells_.cellsIn(sheet, rect);
    if (keepingCleared_)
        cleared_.reserve(cleared_.size() + cleared.size());
    const bool keptBefore = !cleared_.empty();
    for (const CellKey& cell : cleared)
        if (keepingCleared_)
            keepCleared(idOf(cell));
        else
            forget(idOf(cell));
    std::vector<std::uint32_t> seeds;
    addVolatile(seeds);
    addDependentsOf(sheet, rect, seeds);
    markDirty(std::move(seeds));
    if (!cleared_.empty() && (!keptBefore || keptReadersDirtyAt_ != liveCleanings_))
        keptReadersDirtyAt_ = keptBefore ? std::nullopt : std::optional(liveCleanings_);
}

void DependencyGraph::keepClearedFormulas(bool keep) {
    keepingCleared_ = keep;
    if (!keep)
        dropAllCleared();
}

void DependencyGraph::keepCleared(std::uint32_t id) {
    Entry& entry = entries_[id];
    if (entry.isVolatile || entry.spansSheets) {
        forget(id);
        return;
    }
    entry.live = false; // before it is clean: kept, it reads nothing until it is taken back
    setDirty(id, false);
    ids_.erase(entry.cell);
    formulaCells_.erase(entry.cell);
    // One kept in the cell before (a block rewritten over it since) is dropped for this one.
    const auto [slot, isNew] = cleared_.tryEmplace(entry.cell);
    if (!isNew)
        dropCleared(*slot);
    *slot = id;
}

bool DependencyGraph::takeBackCleared(const CellKey& cell, const FormulaPtr& formula) {
    const std::uint32_t* kept = cleared_.find(cell);
    if (!kept)
        return false;
    const std::uint32_t id = *kept;
    cleared_.erase(cell);
    if (entries_[id].formula != formula) {
        dropCleared(id);
        return false;
    }
    // As setFormula does for a new entry, without linking: what the record reads at this cell
    // is what it read when it was removed.
    *ids_.tryEmplace(cell).first = id;
    formulaCells_.insert(cell);
    entries_[id].live = true;
    setDirty(id, true);
    // What reads the cell was marked when the formula was kept, and nothing computed since.
    if (dirtyCount_ != ids_.size() && keptReadersDirtyAt_ != liveCleanings_)
        markReadersOfCell(cell);
    return true;
}

void DependencyGraph::dropCleared(std::uint32_t id) {
    unlink(id);
    entries_[id].formula.reset();
    ++cleanings_; // a block may now be read by another formula under this id
    freeIds_.push_back(id);
}

void DependencyGraph::dropClearedAmong(std::vector<std::uint32_t>& ids) {
    if (cleared_.empty())
        return;
    // A kept formula that reads a changed name is dropped: linked again were it set again.
    std::erase_if(ids, [&](std::uint32_t id) {
        if (entries_[id].live)
            return false;
        cleared_.erase(entries_[id].cell);
        dropCleared(id);
        return true;
    });
}

void DependencyGraph::dropAllCleared() {
    std::vector<std::uint32_t> ids;
    ids.reserve(cleared_.size());
    cleared_.forEach([&](const CellKey&, std::uint32_t id) { ids.push_back(id); });
    cleared_.clear();
    std::sort(ids.begin(), ids.end());
    for (const std::uint32_t id : ids)
        dropCleared(id);
}

void DependencyGraph::blockRewritten(SheetId sheet, const Rect& rect,
                                     const std::vector<PlacedFormula>& formulas) {
    const std::vector<CellKey> before = formulaCells_.cellsIn(sheet, rect);
    std::vector<std::uint32_t> placed;
    placed.reserve(formulas.size());
    for (const PlacedFormula& f : formulas) {
        const CellKey cell(sheet, f.cell);
        bool added = false;
        const std::uint32_t id = entryOf(cell, added);
        const bool keepsLinks = !added && entries_[id].formula == f.formula;
        if (!added && !keepsLinks)
            unlink(id);
        // Dirty (before linking, as in setFormula); what reads it is found below, through the
        // block.
        setDirty(id, true);
        if (!keepsLinks) {
            entries_[id].formula = f.formula;
            link(id);
        }
        placed.push_back(id);
    }
    std::vector<bool> isPlaced(entries_.size());
    for (std::uint32_t id : placed)
        isPlaced[id] = true;
    for (const CellKey& cell : before)
        if (const std::uint32_t id = idOf(cell); !isPlaced[id])
            forget(id);
    std::vector<std::uint32_t> seeds;
    addVolatile(seeds);
    addDependentsOf(sheet, rect, seeds);
    markDirty(std::move(seeds));
}

void DependencyGraph::nameChanged(QStringView name) {
    patterns_.nameChanged(name);
    const std::uint32_t number = nameIds_.find(nameKey(name));
    if (number >= nameReaders_.size())
        return;
    std::vector<std::uint32_t> ids;
    nameReaders_[number].forEach([&](std::uint32_t id) { ids.push_back(id); });
    dropClearedAmong(ids);
    if (!ids.empty())
        relink(ids);
}

// A formula that reads several of the names is linked once, to what they all are now, instead
// of once for each name.
void DependencyGraph::namesChanged(const std::vector<QString>& names) {
    for (const QString& name : names)
        patterns_.nameChanged(name);
    std::vector<std::uint32_t> ids;
    for (const QString& name : names)
        if (const std::uint32_t number = nameIds_.find(nameKey(name)); number < nameReaders_.size())
            nameReaders_[number].forEach([&](std::uint32_t id) { ids.push_back(id); });
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    dropClearedAmong(ids);
    if (!ids.empty())
        relink(ids);
}

void DependencyGraph::localNamesChanged(SheetId scope, const std::vector<QString>& names) {
    for (const QString& name : names)
        patterns_.nameChanged(name);
    std::vector<std::uint32_t> ids;
    for (const QString& name : names)
        if (const std::uint32_t number = nameIds_.find(nameKey(name)); number < nameReaders_.size())
            nameReaders_[number].forEach([&](std::uint32_t id) {
                if (mayReadLocalName(id, scope))
                    ids.push_back(id);
            });
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    dropClearedAmong(ids);
    if (!ids.empty())
        relink(ids);
}

bool DependencyGraph::mayReadLocalName(std::uint32_t id, SheetId scope) const {
    const Entry& entry = entries_[id];
    if (entry.cell.sheet == scope || readNames_[id].size() != 1 || !entry.formula)
        return true;
    const Formula& f = *entry.formula;
    for (int i = 0; i < f.nodeCount(); ++i)
        if (f.node(i).kind == NodeKind::Name && f.node(i).sheet != kThisSheet)
            return true;
    return false;
}

void DependencyGraph::sheetOrderChanged() {
    patterns_.clear();
    if (!spanning_.empty())
        relink(std::vector<std::uint32_t>(spanning_.begin(), spanning_.end()));
}

void DependencyGraph::relink(const std::vector<std::uint32_t>& ids) {
    for (std::uint32_t id : ids) {
        unlink(id);
        link(id);
        setDirty(id, false); // so that its dependents are marked again below
    }
    markDirty(ids);
}

void DependencyGraph::sheetRemoved(SheetId sheet) {
    dropAllCleared(); // their links may name the sheet
    patterns_.clear();
    std::vector<std::uint32_t> readers;
    blockReaders_.forEachReaderOfSheet(sheet, [&](std::uint32_t id) { readers.push_back(id); });
    cellReaders_.forEach([&](const CellKey& read, const ReaderList& list) {
        if (read.sheet == sheet)
            list.forEach([&](std::uint32_t id) { readers.push_back(id); });
    });
    // Readers on the sheet itself are dropped with it.
    std::erase_if(readers, [&](std::uint32_t id) { return entries_[id].cell.sheet == sheet; });
    for (const CellKey& cell : formulaCells_.cellsIn(sheet, Rect{1, 1, kMaxRows, kMaxColumns}))
        forget(idOf(cell));
    markDirty(std::move(readers));
    sheetOrderChanged(); // a span that held the sheet now holds fewer
}

void DependencyGraph::clear() {
    entries_.clear();
    reads_.clear();
    readNames_.clear();
    freeIds_.clear();
    ids_.clear();
    cellReaders_.clear();
    blockReaders_.clear();
    nameReaders_.clear();
    nameIds_.clear();
    patterns_.clear();
    volatile_.clear();
    spanning_.clear();
    dirtyCount_ = 0;
    ++cleanings_;
    formulaCells_.clear();
    dirtyByColumn_.clear();
    cleared_.clear();
}

void DependencyGraph::markVolatileDirty() {
    std::vector<std::uint32_t> seeds;
    addVolatile(seeds);
    markDirty(std::move(seeds));
}

void DependencyGraph::keepCurrent(const CurrentValue& current) {
    // Every dirty formula becomes clean below: none is left in the index of dirty cells, which
    // so is emptied at once rather than cell by cell.
    dirtyByColumn_.clear();
    std::vector<std::uint32_t> stale;
    for (std::uint32_t id = 0; id < entries_.size(); ++id) {
        const Entry& entry = entries_[id];
        if (!entry.live || !entry.dirty)
            continue;
        if (entry.isVolatile || !current(entry.cell, *entry.formula))
            stale.push_back(id);
        setDirty(id, false);
    }
    // Marking again from the stale ones makes everything that reads them dirty; every block's
    // stamp is out of date, since formulas became clean above.
    markDirty(std::move(stale));
}

void DependencyGraph::markAllDirty() {
    for (std::uint32_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].live)
            setDirty(id, true);
}

void DependencyGraph::addVolatile(std::vector<std::uint32_t>& out) const {
    out.insert(out.end(), volatile_.begin(), volatile_.end());
}

void DependencyGraph::setDirty(std::uint32_t id, bool dirty) {
    Entry& entry = entries_[id];
    if (entry.dirty == dirty)
        return;
    entry.dirty = dirty;
    if (dirty) {
        ++dirtyCount_;
        dirtyByColumn_.insert(entry.cell);
    } else {
        --dirtyCount_;
        ++cleanings_;
        if (entry.live)
            ++liveCleanings_;
        dirtyByColumn_.erase(entry.cell);
    }
}

void DependencyGraph::markClean(const CellKey& cell) {
    if (const std::uint32_t id = idOf(cell); id != kNoId)
        setDirty(id, false);
}

void DependencyGraph::addDependentsOf(const CellKey& cell, std::vector<std::uint32_t>& out) {
    const auto add = [&](std::uint32_t id) {
        out.push_back(id);
    };
    if (const ReaderList* readers = cellReaders_.find(cell))
        readers->forEach(add);
    blockReaders_.forEachBlock(cell.sheet, Rect::cell(cell.pos()),
                               [&](const ReaderList& readers, std::uint64_t& stamp) {
                                   if (stamp == cleanings_)
                                       return;
                                   // markDirty, which called for these, makes them all dirty.
                                   stamp = cleanings_;
                                   readers.forEach(add);
                               });
}

void DependencyGraph::addDependentsOf(SheetId sheet, const Rect& rect,
                                      std::vector<std::uint32_t>& out) {
    const auto add = [&](std::uint32_t id) {
        out.push_back(id);
    };
    // Single-cell readers: look up each cell of a small block, or scan them all for a large one.
    if (rect.cellCount() <= qint64(cellReaders_.size())) {
        for (int r = rect.top; r <= rect.bottom; ++r)
            for (int c = rect.left; c <= rect.right; ++c)
                if (const ReaderList* readers = cellReaders_.find(CellKey(sheet, {r, c})))
                    readers->forEach(add);
    } else {
        cellReaders_.forEach([&](const CellKey& read, const ReaderList& readers) {
            if (read.sheet == sheet && rect.contains(read.row, read.column))
                readers.forEach(add);
        });
    }
    blockReaders_.forEachReader(sheet, rect, add);
}

// Stops at formulas already dirty: their dependents are dirty already, since a formula only
// becomes clean by being evaluated, which needs everything it reads to be clean first.
void DependencyGraph::markReadersOfCell(const CellKey& cell) {
    std::vector<std::uint32_t>& seeds = seeds_;
    seeds.clear();
    addDependentsOf(cell, seeds);
    // A dirty volatile formula has its dependents dirty already (markDirty passes it over).
    for (const std::uint32_t id : volatile_)
        if (!entries_[id].dirty)
            seeds.push_back(id);
    markDirtyIn(seeds);
}

void DependencyGraph::markDirty(std::vector<std::uint32_t> ids) {
    markDirtyIn(ids);
}

void DependencyGraph::markDirtyIn(std::vector<std::uint32_t>& ids) {
    while (!ids.empty()) {
        const std::uint32_t id = ids.back();
        ids.pop_back();
        const Entry& entry = entries_[id];
        if (!entry.live || entry.dirty)
            continue;
        setDirty(id, true);
        addDependentsOf(entry.cell, ids);
    }
}

std::vector<CellKey> DependencyGraph::cellsOf(const std::vector<std::uint32_t>& ids) const {
    std::vector<CellKey> cells;
    cells.reserve(ids.size());
    for (std::uint32_t id : ids)
        cells.push_back(entries_[id].cell);
    return cells;
}

std::vector<CellKey> DependencyGraph::dirtyCells() const {
    std::vector<CellKey> cells;
    cells.reserve(dirtyCount_);
    if (dirtyCount_ * 16 < entries_.size()) {
        // Few dirty among many formulas (what an edit reaches): found through the index of dirty
        // cells rather than a walk over every entry, and given in the walk's order, by id.
        std::vector<std::uint32_t> ids;
        ids.reserve(dirtyCount_);
        dirtyByColumn_.forEach([&](const CellKey& cell) {
            if (const std::uint32_t id = idOf(cell); id != kNoId)
                ids.push_back(id);
        });
        std::sort(ids.begin(), ids.end());
        for (const std::uint32_t id : ids)
            if (entries_[id].live && entries_[id].dirty)
                cells.push_back(entries_[id].cell);
        return cells;
    }
    for (const Entry& entry : entries_)
        if (entry.live && entry.dirty)
            cells.push_back(entry.cell);
    return cells;
}

std::vector<CellKey> DependencyGraph::dirtyCellsIn(SheetId sheet, const Rect& rect) const {
    return dirtyByColumn_.cellsIn(sheet, rect);
}

std::vector<CellKey> DependencyGraph::directDependents(const CellKey& cell) const {
    std::vector<std::uint32_t> ids;
    const auto add = [&](std::uint32_t id) {
        ids.push_back(id);
    };
    if (const ReaderList* readers = cellReaders_.find(cell))
        readers->forEach(add);
    blockReaders_.forEachReader(cell.sheet, Rect::cell(cell.pos()), add);
    std::erase_if(ids, [&](std::uint32_t id) { return !entries_[id].live; }); // kept cleared
    std::vector<CellKey> out = cellsOf(ids);
    std::sort(out.begin(), out.end(), [](const CellKey& a, const CellKey& b) {
        return std::tie(a.sheet, a.row, a.column) < std::tie(b.sheet, b.row, b.column);
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Tarjan's strongly connected components, without recursion so that long chains of formulas
// cannot exhaust the stack. Components come out with the cells they read before them.
//
// A block that formulas read stands in the walk as a node of its own between them and the dirty
// formulas inside it, so that its cells are listed once however many formulas read it (thousands
// of lookups into one list would otherwise list the list's formulas once each). Block nodes take
// part in finding circles (a formula reading a block it lies in is circular) but are not steps.
std::vector<DependencyGraph::Step> DependencyGraph::evaluationOrder(const CellKey& cell) const {
    return evaluationOrder(std::vector<CellKey>{cell});
}

bool DependencyGraph::readsNothingDirty(const CellKey& cell) const {
    const std::uint32_t id = idOf(cell);
    if (id == kNoId)
        return true;
    for (const Area& area : reads_[id].first(entries_[id].pickedStart))
        if (area.rect.isSingleCell() ? isDirty(CellKey(area.sheet, area.rect.topLeft()))
                                     : !dirtyCellsIn(area.sheet, area.rect).empty())
            return false;
    return true;
}

std::vector<DependencyGraph::Step>
DependencyGraph::evaluationOrder(const std::vector<CellKey>& cells) const {
    std::vector<Step> order;
    // One value asked for, whose formula reads nothing dirty (the most common question while a
    // sheet is read cell by cell): the formula alone, without the walk's tables.
    if (cells.size() == 1 && isDirty(cells.front()) && readsNothingDirty(cells.front())) {
        order.push_back({cells.front(), false});
        return order;
    }
    struct Visit {
        int index;
        int lowLink;
        bool onStack;
    };
    // A node being walked: the nodes it reads are `pending[nextBegin, nextEnd)`, which frames
    // above it only append to and give back, so that one list serves the whole walk.
    struct Frame {
        CellKey node;
        Visit* visit;
        std::size_t nextBegin;
        std::size_t nextEnd;
        std::size_t position;
    };
    struct Stacked {
        CellKey node;
        Visit* visit;
    };
    // A block node is keyed by row 0, which no cell has, and its number in `blocks`.
    struct AreaHash {
        std::size_t operator()(const Area& a) const {
            return CellKeyHash()(CellKey(a.sheet, a.rect.topLeft())) ^
                   (std::size_t(unsigned(a.rect.bottom)) << 20) ^
                   std::size_t(unsigned(a.rect.right));
        }
    };
    std::vector<Area> blocks;
    std::unordered_map<Area, int, AreaHash> blockNumbers;
    const auto blockNode = [&](const Area& area) {
        const auto [it, added] = blockNumbers.try_emplace(area, int(blocks.size()));
        if (added)
            blocks.push_back(area);
        CellKey node;
        node.sheet = area.sheet;
        node.row = 0;
        node.column = it->second;
        return node;
    };
    const auto isBlock = [](const CellKey& node) {
        return node.row == 0;
    };
    std::vector<CellKey> pending;
    // Appends what a node reads that is dirty: a formula's dirty cells and its blocks, a block's
    // dirty formulas.
    const auto appendNext = [&](const CellKey& node) {
        if (isBlock(node)) {
            const Area& area = blocks[std::size_t(node.column)];
            const std::vector<CellKey> inside = dirtyCellsIn(area.sheet, area.rect);
            pending.insert(pending.end(), inside.begin(), inside.end());
            return;
        }
        const std::uint32_t id = idOf(node);
        if (id == kNoId)
            return;
        const auto readAreas = reads_[id].first(entries_[id].pickedStart);
        // The single cells first, then the blocks.
        for (const Area& area : readAreas)
            if (area.rect.isSingleCell() && isDirty(CellKey(area.sheet, area.rect.topLeft())))
                pending.emplace_back(area.sheet, area.rect.topLeft());
        for (const Area& area : readAreas)
            if (!area.rect.isSingleCell())
                pending.push_back(blockNode(area));
    };

    // Visit records stay where they are while others are added (the map's nodes do not move).
    std::unordered_map<CellKey, Visit, CellKeyHash> visits;
    std::vector<Stacked> stack;
    std::vector<Frame> frames;
    std::unordered_set<CellKey, CellKeyHash> selfReaders;
    int counter = 0;
    const auto enter = [&](const CellKey& node) {
        Visit* visit = &visits.try_emplace(node, Visit{counter, counter, true}).first->second;
        ++counter;
        stack.push_back({node, visit});
        const std::size_t begin = pending.size();
        appendNext(node);
        frames.push_back({node, visit, begin, pending.size(), begin});
    };
    for (const CellKey& start : cells) {
        if (!isDirty(start) || visits.contains(start))
            continue;
        enter(start);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.position < frame.nextEnd) {
                const CellKey following = pending[frame.position++];
                if (following == frame.node)
                    selfReaders.insert(following);
                const auto seen = visits.find(following);
                if (seen == visits.end()) {
                    enter(following); // `frame` may have moved
                } else if (seen->second.onStack) {
                    frame.visit->lowLink = std::min(frame.visit->lowLink, seen->second.index);
                }
                continue;
            }
            const CellKey node = frame.node;
            const Visit v = *frame.visit;
            pending.resize(frame.nextBegin);
            frames.pop_back();
            if (v.lowLink == v.index) {
                // The component is the top of the stack down to `node`.
                auto first = stack.end();
                do
                    --first;
                while (!(first->node == node));
                const bool circular = stack.end() - first > 1 || selfReaders.contains(node);
                for (auto it = first; it != stack.end(); ++it) {
                    it->visit->onStack = false;
                    if (!isBlock(it->node))
                        order.push_back({it->node, circular});
                }
                stack.erase(first, stack.end());
            }
            if (!frames.empty()) {
                Visit& parent = *frames.back().visit;
                parent.lowLink = std::min(parent.lowLink, v.lowLink);
            }
        }
    }
    return order;
}

} // namespace xl::formula
