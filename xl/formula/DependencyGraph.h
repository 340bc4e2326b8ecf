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
//   blockRewritten(block, f) a block's cells were all rewritten at once (a sort moved them)
//   nameChanged(name)        a name was defined, redefined or deleted
//   namesChanged(names)      several were at once: each formula reading any is linked once
//   localNamesChanged(s, ns) names of sheet s's own were: the formulas they may name anew linked
//   sheetRemoved(sheet)      its formulas are forgotten, the formulas that read it dirty
//   sheetOrderChanged()      a sheet was added or moved: references across sheets cover others
//   clear()                  after structural edits: forget all, then register every formula
//   keepCurrent(current)     after reading a file whose values are current: formulas clean
//   evaluationOrder(cell)    the dirty formulas a cell needs, in the order to evaluate them
//
// Formulas that call NOW or TODAY become dirty on every change.
//
// The formulas depending on a dirty formula are dirty too (a formula becomes clean only by
// being evaluated, after what it reads), so marking stops at a formula already dirty; and a
// block whose readers were all marked since the last formula became clean is not walked again,
// so that writing many cells of a list that thousands of look-ups read costs one walk.
//
// An area a formula only picks cells from (INDEX's range, see Dependencies.h) makes it dirty
// when it changes but is not among what it reads for the evaluation order: the cells it picks
// are brought up to date as they are read, and it is no circle for the formula to lie inside.

#include "xl/formula/CellIndex.h"
#include "xl/formula/CellKey.h"
#include "xl/formula/CellMap.h"
#include "xl/formula/Dependencies.h"
#include "xl/formula/FlatLists.h"
#include "xl/formula/NameIds.h"
#include "xl/formula/PatternCache.h"
#include "xl/formula/RangeIndex.h"
#include "xl/formula/ReaderList.h"

#include <cstdint>
#include <functional>
#include <optional>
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
    bool hasFormula(const CellKey& cell) const { return ids_.contains(cell); }
    std::size_t formulaCount() const { return ids_.size(); }

    // The cell now holds a constant or nothing (a formula it had is removed).
    void cellChanged(const CellKey& cell);
    // The same for every cell of a block (cleared, or pasted as values).
    void rangeChanged(SheetId sheet, const Rect& rect);
    // While kept, a formula that rangeChanged removes keeps what it reads linked, out of use:
    // the same record set into its cell again takes the links back instead of being linked anew
    // (a sheet cleared and then written again with mostly the same formulas). Formulas that
    // read across sheets or are volatile are removed as ever, and a kept one that reads a name
    // when the name changes. Ending the keeping removes the links of every formula not set
    // again.
    void keepClearedFormulas(bool keep);
    // The value of `cell` differs from the one its readers were computed from; a formula it
    // holds stays as it is.
    void valueChanged(const CellKey& cell);
    // Every cell of a block was rewritten at once, and `formulas` (each inside the block) are
    // its formulas now: as rangeChanged followed by setFormula for each, but a cell that holds
    // the same record as before keeps its links (what it reads depends only on the record and
    // the cell), and the readers of the block are gathered once, not once per formula.
    struct PlacedFormula {
        CellPos cell;
        FormulaPtr formula;
    };
    void blockRewritten(SheetId sheet, const Rect& rect,
                        const std::vector<PlacedFormula>& formulas);
    void nameChanged(QStringView name);
    void namesChanged(const std::vector<QString>& names);
    // Names that `scope` holds of its own were defined, redefined or deleted: they name anew only
    // for the formulas on that sheet and those that name a sheet or another name with them (see
    // mayReadLocalName); a formula elsewhere reading one of them alone reads the workbook's name.
    void localNamesChanged(SheetId scope, const std::vector<QString>& names);
    void sheetRemoved(SheetId sheet);
    void sheetOrderChanged();
    void clear();
    // Marks the formulas that call NOW or TODAY (and their dependents) dirty.
    void markVolatileDirty();
    // Makes each dirty formula clean for which `current` holds (its stored value is what it
    // computes), unless it is volatile or reads, directly or through others, a dirty formula
    // that stays dirty: those keep being dirty, so that every formula depending on a dirty one
    // is dirty as ever.
    using CurrentValue = std::function<bool(const CellKey& cell, const Formula& formula)>;
    void keepCurrent(const CurrentValue& current);
    // Marks every formula dirty, to be computed anew.
    void markAllDirty();

    bool isDirty(const CellKey& cell) const;
    void markClean(const CellKey& cell);
    std::size_t dirtyCount() const { return dirtyCount_; }
    std::vector<CellKey> dirtyCells() const;
    // The dirty formula cells inside a block.
    std::vector<CellKey> dirtyCellsIn(SheetId sheet, const Rect& rect) const;
    // Whether the formula at `cell` reads no dirty cell (and so not itself while dirty): a dirty
    // one is then its evaluation order alone.
    bool readsNothingDirty(const CellKey& cell) const;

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
    // Formulas are known inside by a dense id, an index into entries_ (ids of removed formulas
    // are reused): readers are lists of ids, and dirtiness a flag of the entry. What a formula
    // reads is kept by id too, in reads_ and readNames_.
    struct Entry {
        CellKey cell;
        // reads_[id] holds single cells and blocks, then from `pickedStart` on the areas it only
        // picks cells from (INDEX's range).
        std::uint32_t pickedStart = 0;
        FormulaPtr formula;
        bool live = false;
        bool dirty = false;
        bool isVolatile = false;
        bool spansSheets = false;
    };

    // What a record reads on a sheet, collected once for all the cells that share the record.
    // The patterns depend on the names and the tab order, and are forgotten when either changes.
    // They are kept also once formulas are computed: a command that writes a sheet of formulas
    // into a calculated workbook links many cells sharing records too (PatternCache bounds them).
    PatternCache::View patternOf(const FormulaPtr& formula, SheetId sheet);

    std::uint32_t idOf(const CellKey& cell) const;
    // The id of the cell's formula, a new entry when it has none (`added`), in one lookup.
    std::uint32_t entryOf(const CellKey& cell, bool& added);
    void link(std::uint32_t id);
    // Whether a name of `scope`'s own may be what the formula `id`, which reads a name of that
    // name, reads by it: it stands on that sheet, reads other names (whose definitions are read
    // at its sheet), or names a sheet with a name.
    bool mayReadLocalName(std::uint32_t id, SheetId scope) const;
    // Links the formulas again to what they read now, and marks them and their dependents dirty.
    void relink(const std::vector<std::uint32_t>& ids);
    void unlink(std::uint32_t id);
    void forget(std::uint32_t id);
    // A removed formula kept linked (keepClearedFormulas), and the end of one.
    void keepCleared(std::uint32_t id);
    bool takeBackCleared(const CellKey& cell, const FormulaPtr& formula);
    void dropCleared(std::uint32_t id);
    // Drops the kept formulas among `ids` (readers of a changed name) and takes them out.
    void dropClearedAmong(std::vector<std::uint32_t>& ids);
    void dropAllCleared();
    void addReader(const Area& area, std::uint32_t reader);
    void removeReader(const Area& area, std::uint32_t reader);
    // Marks the formulas and everything that depends on them dirty.
    void markDirty(std::vector<std::uint32_t> ids);
    // The same, emptying `ids` (a buffer kept for its room).
    void markDirtyIn(std::vector<std::uint32_t>& ids);
    // The formulas reading the cell and the volatile ones not dirty yet, marked dirty with all
    // that depends on them: what a write to one cell makes due.
    void markReadersOfCell(const CellKey& cell);
    // Adds the formulas reading the cell or block, to be marked dirty: a block whose readers were
    // all marked since the last formula became clean is passed over.
    void addDependentsOf(const CellKey& cell, std::vector<std::uint32_t>& out);
    void addDependentsOf(SheetId sheet, const Rect& rect, std::vector<std::uint32_t>& out);
    void addVolatile(std::vector<std::uint32_t>& out) const;
    void setDirty(std::uint32_t id, bool dirty);
    std::vector<CellKey> cellsOf(const std::vector<std::uint32_t>& ids) const;

    const NameResolver& names_;
    std::vector<Entry> entries_;
    FlatLists<Area> reads_;              // by formula id
    FlatLists<std::uint32_t> readNames_; // by formula id, numbered by nameIds_
    std::vector<Area> linking_;          // what link() gathers, kept for its room
    std::vector<std::uint32_t> seeds_;   // what a write to one cell marks, kept for its room
    std::vector<std::uint32_t> freeIds_;
    CellMap<std::uint32_t> ids_;
    CellMap<ReaderList> cellReaders_;
    RangeIndex blockReaders_;
    NameIds nameIds_;
    std::vector<ReaderList> nameReaders_; // by name number
    PatternCache patterns_;
    std::unordered_set<std::uint32_t> volatile_;
    std::unordered_set<std::uint32_t> spanning_; // formulas reading across sheets
    std::size_t dirtyCount_ = 0;
    // Counts the times a formula became clean (or was removed): a block stamped with the current
    // count has had all its readers marked dirty since, and none can be clean.
    std::uint64_t cleanings_ = 1;
    // Formula cells and dirty cells again, by sheet, column and row, for queries by block.
    CellIndex formulaCells_;
    CellIndex dirtyByColumn_;
    // The removed formulas kept linked, by cell: out of ids_ and formulaCells_, not live, not
    // dirty, their ids still in the reader lists (which pass over entries not live).
    bool keepingCleared_ = false;
    CellMap<std::uint32_t> cleared_;
    // Counts the times a live formula became clean (computed, or taken as current): while it
    // stands at `keptReadersDirtyAt_`, everything that reads a cell of a kept formula is dirty
    // since the change that kept it marked it so, and a formula taken back need not mark its
    // readers again. Empty where formulas were kept at different counts.
    std::uint64_t liveCleanings_ = 0;
    std::optional<std::uint64_t> keptReadersDirtyAt_;
};

} // namespace xl::formula
