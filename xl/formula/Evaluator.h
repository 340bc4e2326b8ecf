#pragma once

// Evaluates compiled formulas with the application's semantics: coercions, error propagation,
// implicit intersection of ranges used as single values, empty cells read as 0 or "".
//
//   Value v = evaluateFormula(formula, hostSheet, hostCell, context);
//
// The result is what the cell shows: a reference is read (=A1 of an empty A1 gives 0), an
// array gives its top-left value.

#include "xl/formula/EvaluationContext.h"
#include "xl/formula/Formula.h"
#include "xl/formula/Operand.h"

#include <vector>

namespace xl::formula {

class Evaluator {
public:
    Evaluator(EvaluationContext& context, SheetId hostSheet, CellPos host)
        : context_(context)
        , hostSheet_(hostSheet)
        , host_(host)
        , date1904_(context.date1904()) {}

    // The cell's value.
    Value evaluateCell(const Formula& formula);
    // The unconverted result: a value, a reference or an array (for names, INDEX and the like).
    Operand evaluate(const Formula& formula) { return evaluate(formula, formula.root()); }
    Operand evaluate(const Formula& formula, const Node& node);

    // An argument that a function takes as an array (SUMPRODUCT's): operators inside it work on
    // whole ranges element by element rather than on the host's row or column of them, and the
    // result is an array (a value is a 1×1 one), or an error value.
    Operand evaluateAsArray(const Formula& formula, const Node& node);
    // The values of a block, blanks included, row by row.
    ValueArray readArray(const Area& area);
    // The same, shared with what the context keeps of it.
    std::shared_ptr<const ValueArray> blockArray(const Area& area);

    // One value from an operand: a reference by implicit intersection with the host cell, an
    // array by its top-left value. An empty cell stays empty.
    Value toValue(const Operand& operand);
    Value cellValue(SheetId sheet, CellPos cell);
    // The same as toValue(evaluate(formula, node)), without an operand in between where the node
    // is a literal, a reference to one sheet or a defined name: the arguments of nearly every
    // call are such nodes, and a reference read so makes no list of areas.
    Value valueOf(const Formula& formula, const Node& node);

    // Whether an array formula is being computed: IF then works element by element too, as it
    // does in the application only there (not in an argument that SUMPRODUCT takes as an array).
    bool inArrayFormula() const { return arrayFormula_; }
    void setArrayFormula() { arrayFormula_ = true; }
    // Whether a defined name read on the way is kept as text (see Formula::keptText): the result
    // then is not the application's.
    bool readKeptName() const { return readKeptName_; }

    EvaluationContext& context() { return context_; }
    SheetId hostSheet() const { return hostSheet_; }
    CellPos host() const { return host_; }
    bool date1904() const { return date1904_; }

private:
    // The array an operand stands for, without a copy where it is one already or a block the
    // context keeps.
    class ArrayOf {
    public:
        ArrayOf(Evaluator& evaluator, const Operand& operand);
        const ValueArray& array() const { return *array_; }

    private:
        const ValueArray* array_ = nullptr;
        std::shared_ptr<const ValueArray> block_;
        ValueArray own_;
    };
    Operand reference(const AreaRef& area) const;
    // The value of a reference to one sheet at the host, as toValue reads its area.
    Value referenceValue(const AreaRef& area);
    // The value of `sheet`'s block `r` at the host: its one cell, or the cell of the host's row
    // or column in a one-wide block (implicit intersection).
    Value intersectionValue(SheetId sheet, const Rect& r);
    Operand referenceAcrossSheets(const AreaRef& area) const;
    Operand name(const Formula& formula, const Node& node);
    Operand unary(const Formula& formula, const Node& node);
    Operand applyUnary(Operator op, const Operand& operand);
    Operand binary(const Formula& formula, const Node& node);
    // The operators step(from), step(from - 1) … step(0) of a chain applied to `result` in turn.
    template <typename Step>
    Operand applyBinaries(const Formula& formula, Operand result, int from, Step&& step);
    Operand applyBinary(Operator op, const Operand& left, const Operand& right);
    Operand referenceOperator(Operator op, const Operand& left, const Operand& right) const;
    // In an array context a reference operand of an operator stands for its values.
    bool takesArray(const Operand& operand) const {
        return operand.isArray() || (arrayContext_ && operand.isReference());
    }
    ValueArray toArray(const Operand& operand);

    // A call that repeats one already made in the cell's formula takes its result (names'
    // formulas are not looked at: a definition may be another record at each reading).
    Operand repeatedCall(const Formula& formula, const Node& node, int repeat);
    struct RepeatedResult {
        const Formula* formula;
        int repeat;
        bool arrayContext;
        Operand result;
    };

    EvaluationContext& context_;
    SheetId hostSheet_;
    CellPos host_;
    bool date1904_; // date texts count in the 1904 date system
    int nameDepth_ = 0;
    bool arrayContext_ = false;
    bool arrayFormula_ = false;
    bool readKeptName_ = false;
    std::vector<RepeatedResult> repeated_;
};

// The value of a formula at its host cell. `readKeptName`, when given, tells whether the formula
// read a defined name that the engine keeps as text.
Value evaluateFormula(const Formula& formula, SheetId hostSheet, CellPos host,
                      EvaluationContext& context, bool* readKeptName = nullptr);
// The values of an array formula whose master is `host`: the whole formula computed as an array
// (an error or a single value is a 1×1 array), blanks as 0.
ValueArray evaluateArrayFormula(const Formula& formula, SheetId hostSheet, CellPos host,
                                EvaluationContext& context, bool* readKeptName = nullptr);
// The element of an array formula's values for the cell `row` rows and `column` columns from
// its master: a single row or column is repeated along the block, and places beyond the values
// are #N/A, as the application fills a block larger than its array.
Value arrayElement(const ValueArray& values, int row, int column);

} // namespace xl::formula
