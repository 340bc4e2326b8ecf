/*
 * Default readers that build a fresh result from the concrete context on each call, so a context
 * may override them to reuse earlier results.
 */
#include "xl/formula/EvaluationContext.h"

#include "xl/formula/LookupVector.h"

namespace xl::formula {

std::shared_ptr<const LookupVector> EvaluationContext::lookupVector(SheetId sheet,
                                                                    const Rect& line) {
    return LookupVector::read(*this, sheet, line);
}

std::shared_ptr<const ValueArray> EvaluationContext::blockValues(SheetId sheet, const Rect& block) {
    auto out = std::make_shared<ValueArray>();
    out->rows = block.rowCount();
    out->columns = block.columnCount();
    out->values.resize(std::size_t(block.cellCount()));
    // The walk passes over empty cells, so their slots keep the default value that resize gave
    // them. In B2:D4, cell C3 goes to 1 * 3 + 1 = 4.
    forEachValue(sheet, block, [&](CellPos cell, const Value& v) {
        out->values[std::size_t(cell.row - block.top) * std::size_t(out->columns) +
                    std::size_t(cell.column - block.left)] = v;
        return true;
    });
    return out;
}

} // namespace xl::formula
