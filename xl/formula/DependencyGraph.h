#pragma once

// Which formula cells read which cells, for incremental recalculation. Each formula cell is
// registered with its compiled record; the graph keeps what it reads (single cells, blocks and
// the names it uses, resolved to what they refer to) and answers which formulas a change
// reaches. A change marks every formula that depends on it, directly or through others, dirty;
// the model evaluates dirty formulas when they are read (see Calculator) and marks them clean.
//
//   setFormula(cell, f)      a cell got a formula: it and its dependents become dirty
//   removeFormula(cell)      it lost it (now a constant or empty): its dependents become dirty
//   cellChanged(cell)        a constant changed: its dependents become dirty
//   nameChanged(name)        a name was defined, redefined or deleted
//   sheetRemoved(sheet)      its formulas are forgotten, the formulas that read it dirty
//   sheetOrderChanged()      a sheet was added or moved: references across sheets cover others
//   clear()                  after structural edits: forget all, then register every formula
//   evaluationOrder(cell)    the dirty formulas a cell needs, in the order to evaluate them
//
// Formulas that call NOW or TODAY become dirty on every change.
//
// An area a formula only picks cells from (INDEX's range, see Dependencies.h) makes it dirty
// when it changes but is not among what it reads for the evaluation order: the cells it picks
// are brought up to date as they are read, and it is no circle for the formula to lie inside.

#include "xl/formula/CellKey.h"
#include "xl/formula/Dependencies.h"
#include "xl/formula/RangeIndex.h"

#include <map>
#include <memory_resource>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace xl::formula {

class DependencyGraph {
public:
    explicit DependencyGraph(const NameResolver& names)
        : names_(names) {}

    void setFormula(const CellKey& cell, FormulaPtr formula);
    void removeFormula(const CellKey& cell);
    bool hasFormula(const CellKey& cell) const { return formulas_.contains(cell); }
    std::size_t formulaCount() const { return formulas_.size(); }

    // The cell now holds a constant or nothing (a formula it had is removed).
    void cellChanged(const CellKey& cell);
    // The same for every cell of a block (cleared, or pasted as values).
    void rangeChanged(SheetId sheet, const Rect& rect);
    void nameChanged(QStringView name);
    void sheetRemoved(SheetId sheet);
    void sheetOrderChanged();
    void clear();
    // Marks the formulas that call NOW or TODAY (and their dependents) dirty.
    void markVolatileDirty();

    bool isDirty(const CellKey& cell) const { return dirty_.contains(cell); }
    void markClean(const CellKey& cell);
    std::size_t dirtyCount() const { return dirty_.size(); }
    std::vector<CellKey> dirtyCells() const;
    // The dirty formula cells inside a block.
    std::vector<CellKey> dirtyCellsIn(SheetId sheet, const Rect& rect) const;

    // One step of an evaluation order: a formula to evaluate, or one that is part of a circle
    // of formulas reading one another (itself included), which has no value to compute.
    struct Step {
        CellKey cell;
        bool circular = false;
    };
    // The dirty formulas that `cell` reads, directly or through others, each after the ones it
    // reads, ending with `cell`; empty when `cell` is not dirty.
    std::vector<Step> evaluationOrder(const CellKey& cell) const;
    // The same for several cells at once (all dirty formulas, before saving).
    std::vector<Step> evaluationOrder(const std::vector<CellKey>& cells) const;

    // The formulas that read the cell directly (through a reference or a name).
    std::vector<CellKey> directDependents(const CellKey& cell) const;

private:
    struct Entry {
        FormulaPtr formula;
        std::vector<CellKey> cells;   // single cells it reads
        std::vector<Area> blocks;     // larger blocks it reads
        std::vector<Area> pickedFrom; // areas it only picks cells from (INDEX's range)
        std::vector<QString> names;
        bool isVolatile = false;
    };

    void link(const CellKey& cell, Entry& entry);
    // Links the formulas again to what they read now, and marks them and their dependents dirty.
    void relink(const std::vector<CellKey>& cells);
    void unlink(const CellKey& cell, const Entry& entry);
    void addReader(const Area& area, const CellKey& reader);
    void removeReader(const Area& area, const CellKey& reader);
    // Marks the cells and everything that depends on them dirty.
    void markDirty(std::vector<CellKey> cells);
    void addDependentsOf(const CellKey& cell, std::vector<CellKey>& out) const;
    void addDependentsOf(SheetId sheet, const Rect& rect, std::vector<CellKey>& out) const;
    void setDirty(const CellKey& cell, bool dirty);
    std::vector<CellKey> dirtyPrecedents(const CellKey& cell) const;

    const NameResolver& names_;
    // The graph's records are many small nodes made and dropped together: a pool of its own
    // serves them without the general heap's per-node bookkeeping, and frees them at once.
    std::pmr::unsynchronized_pool_resource pool_;
    using CellSet = std::pmr::unordered_set<CellKey, CellKeyHash>;
    std::pmr::unordered_map<CellKey, Entry, CellKeyHash> formulas_{&pool_};
    std::pmr::unordered_map<CellKey, CellSet, CellKeyHash> cellReaders_{&pool_};
    RangeIndex blockReaders_;
    std::pmr::unordered_map<QString, CellSet> nameReaders_{&pool_};
    CellSet volatile_{&pool_};
    CellSet spanning_{&pool_}; // formulas reading across sheets
    CellSet dirty_{&pool_};
    // Formula cells and dirty cells again, by sheet, column and row, for queries by block.
    using CellsByColumn = std::pmr::unordered_map<SheetId, std::pmr::map<int, std::pmr::set<int>>>;
    static void place(CellsByColumn& index, const CellKey& cell, bool present);
    static std::vector<CellKey> cellsIn(const CellsByColumn& index, SheetId sheet,
                                        const Rect& rect);
    CellsByColumn formulaCells_{&pool_};
    CellsByColumn dirtyByColumn_{&pool_};
};

} // namespace xl::formula
