#pragma once

// On-demand recalculation for a workbook: keeps the dependency graph and the lookup indexes,
// and evaluates dirty formulas when their values are read, so that a value read right after a
// write is current under any calculation mode.
//
// The model provides the stored cells (an EvaluationContext whose cellValue gives constants and
// the last stored result of formula cells, without evaluating) and a FormulaStore, and reports
// every change:
//
//   Calculator calc(storedCells, formulaStore);
//   calc.formulaSet(sheet, cell, record);    // after storing a formula in a cell
//   calc.cellChanged(sheet, cell);           // after storing a constant, or clearing a cell
//   calc.rangeChanged(sheet, rect);          // after clearing or pasting values into a block
//   calc.blockRewritten(sheet, rect, fs);    // after rewriting a whole block (a sort), fs its
//                                            // formulas now
//   calc.nameChanged(name);                  // after adding, changing or deleting a name
//   calc.namesChanged(names);                // after deleting several names at once
//   calc.localNamesChanged(sheet, names);    // the same for names of one sheet's own
//   calc.sheetRemoved(sheet);                // after deleting a sheet
//   calc.sheetOrderChanged();                // after adding or moving a sheet
//   calc.reset(); + formulaSet(...) for all  // after inserting or deleting rows, columns, cells
//   Value v = calc.value(sheet, cell);       // the current value, evaluating what it needs
//   calc.recalculateAll();                   // before saving
//   calc.keepStoredValues();                 // after reading a file whose values are current
//   calc.recalculateFull();                  // every formula computed anew
//
// Formulas that read one another in a circle get the value 0 and are listed in
// circularCells(), as the application warns of them and shows 0. The dependency graph finds
// most circles before evaluating; a formula that picks cells from a range (INDEX) reads them
// only as it picks them, and a picked cell found still being evaluated closes a circle then.
// Under iterative calculation (a workbook's setting) the formulas of a circle are computed pass
// after pass from their last values instead, as the application computes them: up to the
// maximum number of passes, or until no value changes by the maximum change or more; a cell
// read while it is being computed gives its last value.
// The Calculator is itself the EvaluationContext the evaluator runs against.

#include "xl/formula/BlockCache.h"
#include "xl/formula/CellKey.h"
#include "xl/formula/DependencyGraph.h"
#include "xl/formula/EvaluationContext.h"
#include "xl/formula/LookupVector.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace xl::formula {

// The formula cells as the model stores them.
class FormulaStore {
public:
    virtual ~FormulaStore() = default;
    // The compiled formula of a cell; nullptr for a constant or empty cell.
    virtual FormulaPtr formulaAt(SheetId sheet, CellPos cell) const = 0;
    // Keeps a formula's newly computed value; cellValue of the stored context returns it.
    virtual void storeResult(SheetId sheet, CellPos cell, const Value& value) = 0;
};

// Iterative calculation: whether circles are computed in passes, how many at most, and the
// change below which they stop.
struct Iteration {
    bool enabled = false;
    int maxIterations = 100;
    double maxChange = 0.001;
    friend bool operator==(const Iteration&, const Iteration&) = default;
};

class Calculator final : public EvaluationContext {
public:
    Calculator(EvaluationContext& stored, FormulaStore& formulas);

    const Iteration& iteration() const { return iteration_; }
    void setIteration(const Iteration& iteration) { iteration_ = iteration; }

    void formulaSet(SheetId sheet, CellPos cell, FormulaPtr formula);
    void cellChanged(SheetId sheet, CellPos cell);
    void rangeChanged(SheetId sheet, const Rect& rect);
    // See DependencyGraph::keepClearedFormulas.
    void keepClearedFormulas(bool keep) { graph_.keepClearedFormulas(keep); }
    // The cells of `rect` hold again values they held before (a command that wrote them anew
    // put back what it found): the lookups over them read them afresh.
    void valuesRestored(SheetId sheet, const Rect& rect);
    // The value of a cell differs from the one its readers were computed from (a formula it
    // holds stays linked): they are dirty.
    void valueChanged(SheetId sheet, CellPos cell);
    void blockRewritten(SheetId sheet, const Rect& rect,
                        const std::vector<DependencyGraph::PlacedFormula>& formulas);
    void nameChanged(QStringView name);
    void namesChanged(const std::vector<QString>& names);
    void localNamesChanged(SheetId scope, const std::vector<QString>& names);
    void sheetRemoved(SheetId sheet);
    void sheetOrderChanged();
    void reset();

    Value value(SheetId sheet, CellPos cell);
    void recalculateAll();
    // Marks NOW and TODAY formulas dirty (a requested full recalculation).
    void markVolatileDirty() { graph_.markVolatileDirty(); }
    // After reading a file that stored every formula's current value (one this engine wrote,
    // which computes all formulas before writing): a formula that came with a value keeps it
    // instead of being computed again. A formula without a stored value, one kept as text, a
    // volatile one and every formula that reads one of these, directly or through others, stay
    // dirty.
    void keepStoredValues();
    // Computes every formula anew, whatever is stored (a full calculation).
    void recalculateFull();
    // Every formula dirty, none computed: before formulas are linked as a file's are, which
    // keepStoredValues then makes clean where their values are current.
    void markAllDirty() { graph_.markAllDirty(); }

    bool isDirty(SheetId sheet, CellPos cell) const { return graph_.isDirty({sheet, cell}); }
    std::size_t dirtyCount() const { return graph_.dirtyCount(); }
    // Cells found reading themselves through a circle since the last clearCircularCells().
    const std::vector<CellKey>& circularCells() const { return circular_; }
    void clearCircularCells() { circular_.clear(); }

    const DependencyGraph& graph() const { return graph_; }
    const BlockCache& blockCache() const { return blocks_; }

    // EvaluationContext: current values.
    bool hasSheet(SheetId sheet) const override { return stored_.hasSheet(sheet); }
    Value cellValue(SheetId sheet, CellPos cell) override { return value(sheet, cell); }
    void forEachValue(SheetId sheet, const Rect& rect, const CellVisitor& visit) override;
    std::optional<Rect> usedArea(SheetId sheet) override { return stored_.usedArea(sheet); }
    FormulaPtr definedName(QStringView name, SheetId qualifier, SheetId hostSheet) const override;
    FormulaPtr recordName(const QString& name, SheetId qualifier, SheetId hostSheet) const override;
    std::vector<SheetId> sheetsFromTo(SheetId first, SheetId last) const override {
        return stored_.sheetsFromTo(first, last);
    }
    std::optional<QString> phonetic(SheetId sheet, CellPos cell) override {
        return stored_.phonetic(sheet, cell);
    }
    QDateTime now() override { return stored_.now(); }
    bool date1904() const override { return stored_.date1904(); }
    std::shared_ptr<const LookupVector> lookupVector(SheetId sheet, const Rect& line) override;
    std::shared_ptr<const ValueArray> blockValues(SheetId sheet, const Rect& block) override;

private:
    void bringUpToDate(const std::vector<CellKey>& cells);
    void bringUpToDate(SheetId sheet, const Rect& rect);
    // A block a formula reads whole, current, as `read` gives it: kept in blocks_ unless small.
    template <typename T, typename Read>
    T computedBlock(SheetId sheet, const Rect& block, Read&& read);
    void evaluate(const CellKey& cell);
    // Whether `formula` at `cell` keeps the value the file stored: a kept text always, one that
    // calls a function the engine does not implement while it has one (written anew, it is
    // #NAME? as in the application).
    bool keepsStoredValue(const Formula& formula, const CellKey& cell);
    // The value of a cell of an array formula whose master is `master` (see ArrayPart).
    Value arrayValue(const CellKey& cell, CellPos master, const Formula& formula,
                     bool& readKeptName);
    // Computes the formulas of circles in passes (iterative calculation).
    void iterate(const std::vector<CellKey>& circle);
    void store(const CellKey& cell, const Value& v);
    // `cell`, being evaluated, is read by what its evaluation reads: it and every evaluation
    // begun since are in a circle, and get 0.
    void closeCircle(const CellKey& cell);
    void noteCircular(const CellKey& cell);

    // A name as a formula writes it, where it is looked up from.
    struct NameUse {
        QString name;
        SheetId qualifier = kThisSheet;
        SheetId hostSheet = 0;
    };
    struct NameUseView {
        QStringView name;
        SheetId qualifier = kThisSheet;
        SheetId hostSheet = 0;
    };
    struct NameUseHash {
        using is_transparent = void;
        std::size_t operator()(const NameUseView& u) const {
            return qHash(u.name, std::size_t(u.qualifier) * 0x9E3779B97F4A7C15ull ^
                                     std::size_t(u.hostSheet));
        }
        std::size_t operator()(const NameUse& u) const {
            return (*this)(NameUseView{u.name, u.qualifier, u.hostSheet});
        }
    };
    struct NameUseEqual {
        using is_transparent = void;
        static NameUseView view(const NameUse& u) { return {u.name, u.qualifier, u.hostSheet}; }
        static NameUseView view(const NameUseView& u) { return u; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            const NameUseView x = view(a), y = view(b);
            return x.qualifier == y.qualifier && x.hostSheet == y.hostSheet && x.name == y.name;
        }
    };

    // Forgets the definitions found (a name or the sheets changed).
    void forgetDefinitions();

    EvaluationContext& stored_;
    FormulaStore& formulas_;
    // The definitions found for the names formulas use (nullptr for none), looked up once until
    // a name or the sheets change: every evaluation of a formula looks its names up.
    mutable std::unordered_map<NameUse, FormulaPtr, NameUseHash, NameUseEqual> definitions_;
    // The last definitions found for the names of compiled records, by where the record keeps
    // the name's text: one record serves many cells, and its text is known by its address
    // without being hashed. Each keeps a share of the text, so that no other text can come to
    // lie at that address while it is remembered.
    struct RecordName {
        QString name;
        SheetId qualifier = kThisSheet;
        SheetId hostSheet = 0;
        FormulaPtr found;
    };
    static constexpr std::size_t kRecordNames = 16;
    mutable std::array<RecordName, kRecordNames> recordNames_;
    DependencyGraph graph_;
    BlockCache blocks_;
    // The cells being computed, innermost last; those below the first kShallowEvaluations are
    // also in `deepEvaluations_`, so that a long chain of computations is searched by its hash
    // while the usual few are searched in place.
    static constexpr std::size_t kShallowEvaluations = 8;
    std::vector<CellKey> evaluationStack_;
    std::unordered_set<CellKey, CellKeyHash> deepEvaluations_;
    bool beingEvaluated(const CellKey& cell) const;
    void startEvaluation(const CellKey& cell);
    void endEvaluation(const CellKey& cell);
    std::unordered_set<CellKey, CellKeyHash> inCircle_;
    std::vector<CellKey> circular_;
    Iteration iteration_;
    // The values of array formulas by master, computed with the master and taken by its members
    // while the master is current.
    struct ArrayValues {
        ValueArray values;
        bool readKeptName = false;
    };
    std::unordered_map<CellKey, ArrayValues, CellKeyHash> arrays_;
};

} // namespace xl::formula
