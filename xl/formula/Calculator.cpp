#include "xl/formula/Calculator.h"

#include "xl/formula/Evaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace xl::formula {

namespace {
// Shorter blocks are read directly; caching them would cost more than it saves.
constexpr qint64 kMinCachedLine = 32;
} // namespace

Calculator::Calculator(EvaluationContext& stored, FormulaStore& formulas)
    : stored_(stored)
    , formulas_(formulas)
    , graph_(stored) {}

void Calculator::formulaSet(SheetId sheet, CellPos cell, FormulaPtr formula) {
    graph_.setFormula({sheet, cell}, std::move(formula));
    blocks_.invalidate(sheet, cell);
}

void Calculator::cellChanged(SheetId sheet, CellPos cell) {
    graph_.cellChanged({sheet, cell});
    blocks_.invalidate(sheet, cell);
}

void Calculator::rangeChanged(SheetId sheet, const Rect& rect) {
    graph_.rangeChanged(sheet, rect);
    blocks_.invalidate(sheet, rect);
}

void Calculator::valuesRestored(SheetId sheet, const Rect& rect) {
    blocks_.invalidate(sheet, rect);
}

void Calculator::valueChanged(SheetId sheet, CellPos cell) {
    graph_.valueChanged({sheet, cell});
    blocks_.invalidate(sheet, cell);
}

void Calculator::blockRewritten(SheetId sheet, const Rect& rect,
                                const std::vector<DependencyGraph::PlacedFormula>& formulas) {
    graph_.blockRewritten(sheet, rect, formulas);
    blocks_.invalidate(sheet, rect);
}

void Calculator::nameChanged(QStringView name) {
    forgetDefinitions();
    graph_.nameChanged(name);
}

void Calculator::namesChanged(const std::vector<QString>& names) {
    forgetDefinitions();
    graph_.namesChanged(names);
}

void Calculator::localNamesChanged(SheetId scope, const std::vector<QString>& names) {
    forgetDefinitions();
    graph_.localNamesChanged(scope, names);
}

void Calculator::sheetOrderChanged() {
    forgetDefinitions();
    graph_.sheetOrderChanged();
}

void Calculator::forgetDefinitions() {
    definitions_.clear();
    recordNames_.fill({});
}

FormulaPtr Calculator::recordName(const QString& name, SheetId qualifier, SheetId hostSheet) const {
    // A text without storage of its own (a literal's) is not kept by a share of it.
    if (!name.data_ptr().isMutable())
        return definedName(name, qualifier, hostSheet);
    RecordName& slot =
        recordNames_[(reinterpret_cast<std::uintptr_t>(name.constData()) >> 4) % kRecordNames];
    if (slot.name.constData() == name.constData() && slot.name.size() == name.size() &&
        slot.qualifier == qualifier && slot.hostSheet == hostSheet)
        return slot.found;
    FormulaPtr found = definedName(name, qualifier, hostSheet);
    slot = {name, qualifier, hostSheet, found};
    return found;
}

FormulaPtr Calculator::definedName(QStringView name, SheetId qualifier, SheetId hostSheet) const {
    const auto it = definitions_.find(NameUseView{name, qualifier, hostSheet});
    if (it != definitions_.end())
        return it->second;
    FormulaPtr found = stored_.definedName(name, qualifier, hostSheet);
    definitions_.emplace(NameUse{name.toString(), qualifier, hostSheet}, found);
    return found;
}

void Calculator::sheetRemoved(SheetId sheet) {
    forgetDefinitions();
    graph_.sheetRemoved(sheet);
    blocks_.invalidateSheet(sheet);
}

void Calculator::reset() {
    forgetDefinitions();
    graph_.clear();
    blocks_.clear();
    deepEvaluations_.clear();
    evaluationStack_.clear();
    inCircle_.clear();
    arrays_.clear();
}

Value Calculator::value(SheetId sheet, CellPos cell) {
    const CellKey key(sheet, cell);
    // A cell being computed stays dirty until its value is stored (but in the passes of
    // iterative calculation, which read its last value as a clean cell's): a clean cell is
    // read as it stands, without asking whether it is being computed.
    if (!graph_.isDirty(key))
        return stored_.cellValue(sheet, cell);
    if (beingEvaluated(key)) {
        // Read while being computed: a circle the graph could not see in advance. Iterative
        // calculation takes the cell's last value.
        if (iteration_.enabled)
            return stored_.cellValue(sheet, cell);
        closeCircle(key);
        return 0.0;
    }
    // A formula that reads nothing dirty (the most common while a sheet is read cell by cell) is
    // its order alone: computed without the order's lists.
    if (graph_.readsNothingDirty(key))
        evaluate(key);
    else
        bringUpToDate(std::vector<CellKey>{key});
    return stored_.cellValue(sheet, cell);
}

void Calculator::recalculateAll() {
    bringUpToDate(graph_.dirtyCells());
}

void Calculator::keepStoredValues() {
    graph_.keepCurrent([this](const CellKey& cell, const Formula& formula) {
        return formula.keptText().isEmpty() && !stored_.cellValue(cell.sheet, cell.pos()).isEmpty();
    });
}

void Calculator::recalculateFull() {
    graph_.markAllDirty();
    recalculateAll();
}

void Calculator::bringUpToDate(const std::vector<CellKey>& cells) {
    const std::vector<DependencyGraph::Step> order = graph_.evaluationOrder(cells);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DependencyGraph::Step& step = order[i];
        if (!graph_.isDirty(step.cell))
            continue;
        if (beingEvaluated(step.cell)) {
            // What is being computed needs a cell that is being computed.
            if (!iteration_.enabled)
                closeCircle(step.cell);
        } else if (step.circular && iteration_.enabled) {
            // The circle's cells come one after another (circles that follow each other are
            // computed together, which gives each the same values).
            std::vector<CellKey> circle;
            for (; i < order.size() && order[i].circular; ++i)
                if (graph_.isDirty(order[i].cell) && !beingEvaluated(order[i].cell))
                    circle.push_back(order[i].cell);
            --i;
            iterate(circle);
        } else if (step.circular) {
            noteCircular(step.cell);
            // What the engine cannot compute keeps the file's value in a circle too.
            if (const FormulaPtr f = formulas_.formulaAt(step.cell.sheet, step.cell.pos());
                !f || !keepsStoredValue(*f, step.cell))
                store(step.cell, 0.0);
            graph_.markClean(step.cell);
        } else {
            evaluate(step.cell);
        }
    }
}

void Calculator::iterate(const std::vector<CellKey>& circle) {
    // Clean from the start: within a pass, each reads the others' latest values.
    for (const CellKey& cell : circle)
        graph_.markClean(cell);
    for (int pass = 0; pass < iteration_.maxIterations; ++pass) {
        double largestChange = 0;
        for (const CellKey& cell : circle) {
            const Value before = stored_.cellValue(cell.sheet, cell.pos());
            evaluate(cell);
            const Value after = stored_.cellValue(cell.sheet, cell.pos());
            const double change = before.isNumber() && after.isNumber()
                                      ? std::fabs(after.number() - before.number())
                                  : before == after ? 0.0
                                                    : HUGE_VAL;
            largestChange = std::max(largestChange, change);
        }
        if (largestChange < iteration_.maxChange)
            break;
    }
}

void Calculator::bringUpToDate(SheetId sheet, const Rect& rect) {
    const std::vector<CellKey> cells = graph_.dirtyCellsIn(sheet, rect);
    if (!cells.empty())
        bringUpToDate(cells);
}

namespace {

// Whether `master` holds an array formula whose block covers `cell`.
bool coversCell(const Formula* master, CellPos masterPos, CellPos cell) {
    if (!master || !master->arrayPart() || master->arrayPart()->member)
        return false;
    const int row = cell.row - masterPos.row;
    const int column = cell.column - masterPos.column;
    return row >= 0 && column >= 0 && row < master->arrayPart()->rows &&
           column < master->arrayPart()->columns;
}

} // namespace

bool Calculator::keepsStoredValue(const Formula& formula, const CellKey& cell) {
    return !formula.keptText().isEmpty() ||
           (formula.callsUnknownFunction() && !stored_.cellValue(cell.sheet, cell.pos()).isEmpty());
}

void Calculator::evaluate(const CellKey& cell) {
    FormulaPtr formula = formulas_.formulaAt(cell.sheet, cell.pos());
    // A cell of an array formula is computed by its master's formula.
    std::optional<CellPos> master;
    if (formula && formula->arrayPart()) {
        master = arrayMasterOf(*formula, cell.pos());
        if (master && *master != cell.pos())
            formula = formulas_.formulaAt(cell.sheet, *master);
        if (!master || !coversCell(formula.get(), *master, cell.pos())) {
            graph_.markClean(cell); // a member whose master is gone
            store(cell, ErrorValue::Ref);
            return;
        }
    }
    // A formula the engine cannot compute keeps the value the file stored.
    if (!formula || keepsStoredValue(*formula, cell)) {
        graph_.markClean(cell);
        return;
    }
    startEvaluation(cell);
    bool readKeptName = false;
    Value result = master ? arrayValue(cell, *master, *formula, readKeptName)
                          : evaluateFormula(*formula, cell.sheet, cell.pos(), *this, &readKeptName);
    endEvaluation(cell);
    if (inCircle_.erase(cell) > 0)
        result = 0.0;
    graph_.markClean(cell);
    // A name kept as text cannot be computed: the formula keeps the value the file stored.
    if (readKeptName && !stored_.cellValue(cell.sheet, cell.pos()).isEmpty())
        return;
    store(cell, result);
}

bool Calculator::beingEvaluated(const CellKey& cell) const {
    const std::size_t shallow = std::min(evaluationStack_.size(), kShallowEvaluations);
    return std::find(evaluationStack_.begin(), evaluationStack_.begin() + std::ptrdiff_t(shallow),
                     cell) != evaluationStack_.begin() + std::ptrdiff_t(shallow) ||
           (evaluationStack_.size() > kShallowEvaluations && deepEvaluations_.contains(cell));
}

void Calculator::startEvaluation(const CellKey& cell) {
    if (evaluationStack_.size() >= kShallowEvaluations)
        deepEvaluations_.insert(cell);
    evaluationStack_.push_back(cell);
}

void Calculator::endEvaluation(const CellKey& cell) {
    evaluationStack_.pop_back();
    if (evaluationStack_.size() >= kShallowEvaluations)
        deepEvaluations_.erase(cell);
}

Value Calculator::arrayValue(const CellKey& cell, CellPos master, const Formula& formula,
                             bool& readKeptName) {
    const CellKey masterKey(cell.sheet, master);
    auto it = arrays_.find(masterKey);
    if (cell.pos() == master || it == arrays_.end() || graph_.isDirty(masterKey)) {
        ArrayValues computed;
        computed.values =
            evaluateArrayFormula(formula, cell.sheet, master, *this, &computed.readKeptName);
        it = arrays_.insert_or_assign(masterKey, std::move(computed)).first;
    }
    readKeptName = it->second.readKeptName;
    return arrayElement(it->second.values, cell.row - master.row, cell.column - master.column);
}

void Calculator::store(const CellKey& cell, const Value& v) {
    if (stored_.cellValue(cell.sheet, cell.pos()) != v) {
        blocks_.invalidate(cell.sheet, cell.pos());
    }
    formulas_.storeResult(cell.sheet, cell.pos(), v);
}

void Calculator::closeCircle(const CellKey& cell) {
    const auto from = std::find(evaluationStack_.begin(), evaluationStack_.end(), cell);
    for (auto it = from; it != evaluationStack_.end(); ++it) {
        noteCircular(*it);
        inCircle_.insert(*it);
    }
}

void Calculator::noteCircular(const CellKey& cell) {
    if (std::find(circular_.begin(), circular_.end(), cell) == circular_.end())
        circular_.push_back(cell);
}

void Calculator::forEachValue(SheetId sheet, const Rect& rect, const CellVisitor& visit) {
    bringUpToDate(sheet, rect);
    stored_.forEachValue(sheet, rect, visit);
}

template <typename T, typename Read>
T Calculator::computedBlock(SheetId sheet, const Rect& block, Read&& read) {
    bringUpToDate(sheet, block);
    if (block.cellCount() < kMinCachedLine)
        return read();
    return blocks_.fetch<T>(sheet, block, std::forward<Read>(read));
}

std::shared_ptr<const LookupVector> Calculator::lookupVector(SheetId sheet, const Rect& line) {
    return computedBlock<BlockCache::Lookup>(
        sheet, line, [&] { return LookupVector::read(stored_, sheet, line); });
}

std::shared_ptr<const ValueArray> Calculator::blockValues(SheetId sheet, const Rect& block) {
    return computedBlock<BlockCache::Values>(sheet, block,
                                             [&] { return stored_.blockValues(sheet, block); });
}

} // namespace xl::formula
