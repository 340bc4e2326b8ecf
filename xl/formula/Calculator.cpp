#include "xl/formula/Calculator.h"

#include "xl/formula/Evaluator.h"

#include <algorithm>

namespace xl::formula {

namespace {
// Shorter lines are searched directly; caching them would cost more than it saves.
constexpr qint64 kMinCachedLine = 32;
} // namespace

Calculator::Calculator(EvaluationContext& stored, FormulaStore& formulas)
    : stored_(stored)
    , formulas_(formulas)
    , graph_(stored) {}

void Calculator::formulaSet(SheetId sheet, CellPos cell, FormulaPtr formula) {
    graph_.setFormula({sheet, cell}, std::move(formula));
    lookups_.invalidate(sheet, cell);
}

void Calculator::cellChanged(SheetId sheet, CellPos cell) {
    graph_.cellChanged({sheet, cell});
    lookups_.invalidate(sheet, cell);
}

void Calculator::rangeChanged(SheetId sheet, const Rect& rect) {
    graph_.rangeChanged(sheet, rect);
    lookups_.invalidate(sheet, rect);
}

void Calculator::blockRewritten(SheetId sheet, const Rect& rect,
                                const std::vector<DependencyGraph::PlacedFormula>& formulas) {
    graph_.blockRewritten(sheet, rect, formulas);
    lookups_.invalidate(sheet, rect);
}

void Calculator::nameChanged(QStringView name) {
    graph_.nameChanged(name);
}

void Calculator::sheetRemoved(SheetId sheet) {
    graph_.sheetRemoved(sheet);
    lookups_.invalidateSheet(sheet);
}

void Calculator::reset() {
    graph_.clear();
    lookups_.clear();
    evaluating_.clear();
    evaluationStack_.clear();
    inCircle_.clear();
}

Value Calculator::value(SheetId sheet, CellPos cell) {
    const CellKey key(sheet, cell);
    if (evaluating_.contains(key)) {
        // Read while being computed: a circle the graph could not see in advance.
        closeCircle(key);
        return 0.0;
    }
    if (graph_.isDirty(key))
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
    for (const DependencyGraph::Step& step : graph_.evaluationOrder(cells)) {
        if (!graph_.isDirty(step.cell))
            continue;
        if (evaluating_.contains(step.cell)) {
            // What is being computed needs a cell that is being computed.
            closeCircle(step.cell);
        } else if (step.circular) {
            noteCircular(step.cell);
            store(step.cell, 0.0);
            graph_.markClean(step.cell);
        } else {
            evaluate(step.cell);
        }
    }
}

void Calculator::bringUpToDate(SheetId sheet, const Rect& rect) {
    const std::vector<CellKey> cells = graph_.dirtyCellsIn(sheet, rect);
    if (!cells.empty())
        bringUpToDate(cells);
}

void Calculator::evaluate(const CellKey& cell) {
    const FormulaPtr formula = formulas_.formulaAt(cell.sheet, cell.pos());
    // A formula the engine cannot compute keeps the value the file stored: a kept text always,
    // an unknown function while it has one (written anew, it is #NAME? as in the application).
    if (!formula || !formula->keptText().isEmpty() ||
        (formula->callsUnknownFunction() && !stored_.cellValue(cell.sheet, cell.pos()).isEmpty())) {
        graph_.markClean(cell);
        return;
    }
    evaluating_.insert(cell);
    evaluationStack_.push_back(cell);
    bool readKeptName = false;
    Value result = evaluateFormula(*formula, cell.sheet, cell.pos(), *this, &readKeptName);
    evaluationStack_.pop_back();
    evaluating_.erase(cell);
    if (inCircle_.erase(cell) > 0)
        result = 0.0;
    graph_.markClean(cell);
    // A name kept as text cannot be computed: the formula keeps the value the file stored.
    if (readKeptName && !stored_.cellValue(cell.sheet, cell.pos()).isEmpty())
        return;
    store(cell, result);
}

void Calculator::store(const CellKey& cell, const Value& v) {
    if (stored_.cellValue(cell.sheet, cell.pos()) != v)
        lookups_.invalidate(cell.sheet, cell.pos());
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

std::shared_ptr<const LookupVector> Calculator::lookupVector(SheetId sheet, const Rect& line) {
    bringUpToDate(sheet, line);
    if (line.cellCount() < kMinCachedLine)
        return LookupVector::read(stored_, sheet, line);
    if (auto cached = lookups_.find(sheet, line))
        return cached;
    auto vector = LookupVector::read(stored_, sheet, line);
    lookups_.store(sheet, line, vector);
    return vector;
}

} // namespace xl::formula
