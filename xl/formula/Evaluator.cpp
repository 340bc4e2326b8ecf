/*
 * Computes a compiled formula for one host cell by walking its tree of nodes. Evaluating a node
 * gives an operand that may still be an unread reference, an array or a single value; reference
 * operators need it unread, and the other operators reduce it to one value or an array first.
 * Cells, names and sheets come from the context. Name depth, the array context flag and the
 * results of repeated calls are state of the Evaluator, and the entry points at the end make a new
 * one for each formula.
 */
#include "xl/formula/Evaluator.h"

#include "xl/formula/functions/FunctionCall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <vector>

namespace xl::formula {

namespace {

// Names defined through one another more deeply than this are taken to be circular.
constexpr int kMaxNameDepth = 32;

// These three combine areas rather than values, so their operands must reach them unread.
bool isReferenceOperator(Operator op) {
    return op == Operator::Range || op == Operator::Intersection || op == Operator::Union;
}

Value arithmetic(Operator op, double a, double b) {
    switch (op) {
    case Operator::Add:
        return finiteOrNumError(a + b);
    case Operator::Subtract:
        return finiteOrNumError(a - b);
    case Operator::Multiply:
        return finiteOrNumError(a * b);
    case Operator::Divide:
        if (b == 0)
            return ErrorValue::Div0;
        return finiteOrNumError(a / b);
    case Operator::Power:
        // Settled before the call because std::pow gives 1 for 0^0 and infinity for 0^-1.
        if (a == 0 && b == 0)
            return ErrorValue::Num;
        if (a == 0 && b < 0)
            return ErrorValue::Div0;
        return finiteOrNumError(std::pow(a, b));
    default:
        return ErrorValue::Value;
    }
}

// `c` is the outcome of compareValues(left, right): negative when the left side sorts first, zero
// when they are equal. Only its sign counts.
bool comparisonHolds(Operator op, int c) {
    switch (op) {
    case Operator::Equal:
        return c == 0;
    case Operator::NotEqual:
        return c != 0;
    case Operator::Less:
        return c < 0;
    case Operator::LessOrEqual:
        return c <= 0;
    case Operator::Greater:
        return c > 0;
    case Operator::GreaterOrEqual:
        return c >= 0;
    default:
        return false;
    }
}

// A binary operator on two single values. Errors win, the left one first. `date1904`: date
// texts count in the 1904 date system.
Value applyScalar(Operator op, const Value& a, const Value& b, bool date1904) {
    // Checked before the switch so that comparison and concatenation pass errors on too: an error
    // compared with 1 gives that error, not FALSE.
    if (a.isError())
        return a;
    if (b.isError())
        return b;
    switch (op) {
    case Operator::Concatenate:
        // Bounded, so that a chain of cells doubling their text cannot grow without end.
        return textOrValueError(a.toString() + b.toString());
    case Operator::Equal:
    case Operator::NotEqual:
    case Operator::Less:
    case Operator::LessOrEqual:
    case Operator::Greater:
    case Operator::GreaterOrEqual:
        return comparisonHolds(op, compareValues(a, b));
    default: {
        // The left side is converted and tested first, so when neither side is a number the left
        // one's error is the result.
        const auto x = toNumber(a, date1904);
        if (!x.ok())
            return *x.error;
        const auto y = toNumber(b, date1904);
        if (!y.ok())
            return *y.error;
        return arithmetic(op, x.value, y.value);
    }
    }
}

// A 1x1 array is repeated in both directions by elementWise, which is how a single value combines
// with a whole array.
ValueArray asArray(const Value& v) {
    return {1, 1, {v}};
}

// Element by element; a side with one row or column is repeated along it, and positions that
// one side lacks give #N/A, as array arithmetic does in the application.
template <typename Op> ValueArray elementWise(const ValueArray& a, const ValueArray& b, Op op) {
    // A 3x1 column with a 1x2 row gives 3x2. A 2x1 column with a 3x1 column gives 3x1, whose last
    // element is computed from #N/A.
    ValueArray out;
    out.rows = std::max(a.rows, b.rows);
    out.columns = std::max(a.columns, b.columns);
    // Widened before multiplying: 1048576 rows by 16384 columns make 2^34 elements, more than an
    // int holds.
    if (static_cast<long long>(out.rows) * out.columns > kMaxArrayCells)
        return asArray(ErrorValue::Num); // a column times a row can be the whole sheet
    out.values.reserve(std::size_t(out.rows) * std::size_t(out.columns));
    // Static because pick returns references, and this one has to stay valid after the lambda
    // returns.
    static const Value missing(ErrorValue::NA);
    const auto pick = [](const ValueArray& x, int r, int c) -> const Value& {
        const int rr = x.rows == 1 ? 0 : r;
        const int cc = x.columns == 1 ? 0 : c;
        return rr < x.rows && cc < x.columns ? x.at(rr, cc) : missing;
    };
    for (int r = 0; r < out.rows; ++r)
        for (int c = 0; c < out.columns; ++c)
            out.values.push_back(op(pick(a, r, c), pick(b, r, c)));
    return out;
}

} // namespace

// A formula never leaves its cell empty: `=A1` with A1 empty gives 0. Only the final result is
// converted; inside the formula an empty value stays empty, so functions and operators can still
// tell it from zero.
Value Evaluator::evaluateCell(const Formula& formula) {
    Value v = toValue(evaluate(formula));
    return v.isEmpty() ? Value(0.0) : v;
}

// Gives a node's operand without reading cells for a reference, so the consumer decides whether it
// wants the area, one value or an array. Parentheses hand their child's operand on unchanged,
// which keeps `(A1:B2)` a reference.
Operand Evaluator::evaluate(const Formula& formula, const Node& node) {
    switch (node.kind) {
    case NodeKind::Number:
    case NodeKind::Text:
    case NodeKind::Boolean:
    case NodeKind::Error:
        return formula.literal(node);
    case NodeKind::Missing:
        return Value();
    case NodeKind::Reference:
        return reference(formula.area(node));
    case NodeKind::ReferenceError:
        return ErrorValue::Ref;
    case NodeKind::Name:
        return name(formula, node);
    case NodeKind::Array:
        return formula.array(node);
    case NodeKind::Unary:
        return unary(formula, node);
    case NodeKind::Binary:
        return binary(formula, node);
    case NodeKind::Parenthesis:
        return evaluate(formula, formula.child(node, 0));
    case NodeKind::Function: {
        if (node.function == FunctionId::Unknown)
            return ErrorValue::Name;
        // Repeated results are found by the formula's address. That suits the outer formula, which
        // lives through the whole evaluation, but a name's definition is held only by a local
        // pointer while it is evaluated. The index passed is the node's offset from node 0, so
        // `node` must belong to `formula` itself.
        if (nameDepth_ == 0 && formula.repeatedCallCount() > 0)
            if (const int repeat = formula.repeatedCall(int(&node - &formula.node(0))); repeat >= 0)
                return repeatedCall(formula, node, repeat);
        FunctionCall call(*this, formula, node);
        return invokeFunction(node.function, call);
    }
    }
    return ErrorValue::Value;
}

// The first of several equal calls is computed and stored, and later ones copy its result. The
// array context is part of the key because the same call may give one value outside it and an
// array inside.
Operand Evaluator::repeatedCall(const Formula& formula, const Node& node, int repeat) {
    for (const RepeatedResult& made : repeated_)
        if (made.formula == &formula && made.repeat == repeat && made.arrayContext == arrayContext_)
            return made.result;
    FunctionCall call(*this, formula, node);
    Operand result = invokeFunction(node.function, call);
    // Stored only after the call is finished. Its arguments may hold repeated calls that append to
    // repeated_ meanwhile, so no reference into that vector may be held across invokeFunction.
    repeated_.push_back({&formula, repeat, arrayContext_, result});
    return result;
}

// Turns a stored reference into an area: relative parts are placed from the host cell, and a
// reference without a sheet gets the host's sheet. The sheet is checked here, so a missing one
// gives #REF! before any cell is read.
Operand Evaluator::reference(const AreaRef& area) const {
    if (area.spansSheets())
        return referenceAcrossSheets(area);
    const SheetId sheet = area.sheet == kThisSheet ? hostSheet_ : area.sheet;
    if (sheet == kDeletedSheet || !context_.hasSheet(sheet))
        return ErrorValue::Ref;
    return Area{sheet, area.rect(host_)};
}

// The same rectangle is taken on each sheet of the span: `Sheet1:Sheet3!A1` over three sheets
// gives three areas. The operand is marked as spanning sheets, and toValue, toArray and the
// reference operators answer that mark with #REF!.
Operand Evaluator::referenceAcrossSheets(const AreaRef& area) const {
    const std::vector<SheetId> sheets = context_.sheetsFromTo(area.sheet, area.lastSheet);
    if (sheets.empty())
        return ErrorValue::Ref;
    const Rect rect = area.rect(host_);
    if (sheets.size() == 1)
        return Area{sheets.front(), rect}; // "Sheet1:Sheet1!A1" is a plain reference
    AreaList areas;
    areas.reserve(sheets.size());
    for (const SheetId sheet : sheets)
        areas.push_back({sheet, rect});
    return Operand::acrossSheets(std::move(areas));
}

// Evaluates the definition in place, with the same host cell and sheet, so its relative references
// count from the cell being computed. valueOf repeats these checks for its shortcut; the two must
// stay in step.
Operand Evaluator::name(const Formula& formula, const Node& node) {
    if (node.sheet == kDeletedSheet || (node.sheet != kThisSheet && !context_.hasSheet(node.sheet)))
        return ErrorValue::Ref;
    const FormulaPtr definition = context_.recordName(formula.text(node), node.sheet, hostSheet_);
    // A name defined as itself descends 32 levels, and the next lookup then ends it with #NAME?
    // instead of exhausting the stack.
    if (!definition || nameDepth_ >= kMaxNameDepth)
        return ErrorValue::Name;
    // A definition with kept text is not evaluated. The flag tells the caller of the entry points
    // that the result met such a name.
    if (!definition->keptText().isEmpty()) {
        readKeptName_ = true;
        return ErrorValue::Ref;
    }
    ++nameDepth_;
    Operand result = evaluate(*definition);
    --nameDepth_;
    return result;
}

// Chains of operators ("1+2+3…", "--1") make deep trees; they are walked in a loop so that the
// longest formulas cannot exhaust the stack.
Operand Evaluator::unary(const Formula& formula, const Node& node) {
    // Collected from the outside in and applied in reverse. For `-50%` the list is negate,
    // percent: 50 becomes 0.5 first, then -0.5.
    std::vector<Operator> ops;
    const Node* operand = &node;
    for (; operand->kind == NodeKind::Unary; operand = &formula.child(*operand, 0))
        ops.push_back(operand->op);
    Operand result = evaluate(formula, *operand);
    for (auto it = ops.rbegin(); it != ops.rend(); ++it)
        result = applyUnary(*it, result);
    return result;
}

Operand Evaluator::applyUnary(Operator op, const Operand& operand) {
    if (op == Operator::Identity)
        return operand; // a leading plus changes nothing, not even a reference
    const auto apply = [op, date1904 = date1904_](const Value& v) -> Value {
        const auto n = toNumber(v, date1904);
        if (!n.ok())
            return *n.error;
        // Identity has already returned, so whatever is not a negation here is a percent sign.
        return finiteOrNumError(op == Operator::Negate ? -n.value : n.value / 100);
    };
    if (takesArray(operand)) {
        ValueArray out = toArray(operand);
        for (Value& v : out.values)
            v = apply(v);
        return out;
    }
    return apply(toValue(operand));
}

namespace {

// A node whose operand outside an array context is one value, or a reference that an operator
// other than a reference operator reads as one value: the operator then takes the value
// straight (Evaluator::valueOf), with no operand in between.
bool readsAsOneValue(const Formula& formula, const Node& node) {
    switch (node.kind) {
    case NodeKind::Number:
    case NodeKind::Text:
    case NodeKind::Boolean:
    case NodeKind::Error:
        return true;
    case NodeKind::Reference:
        // A span of sheets is left out because referenceValue looks at one sheet only.
        return !formula.area(node).spansSheets();
    default:
        return false;
    }
}

} // namespace

// Flattens the left side of the tree and computes from the innermost operator outwards; right
// operands are evaluated by recursion. In `1+2+3`, step 0 is the outer plus with 3 on its right,
// step 1 the inner plus with 2, and `left` ends at 1. The chain runs on plain values until an
// array or a reference operator turns up, and applyBinaries finishes the rest on operands.
Operand Evaluator::binary(const Formula& formula, const Node& node) {
    // The operators from the innermost out; nearly every chain is short enough to keep in place.
    constexpr int kKeptInPlace = 8;
    std::array<const Node*, kKeptInPlace> kept{};
    std::vector<const Node*> longer;
    int depth = 0;
    const Node* left = &node;
    for (; left->kind == NodeKind::Binary; left = &formula.child(*left, 0), ++depth) {
        if (depth < kKeptInPlace)
            kept[std::size_t(depth)] = left;
        else
            longer.push_back(left);
    }
    const auto step = [&](int i) {
        return i < kKeptInPlace ? kept[std::size_t(i)] : longer[std::size_t(i - kKeptInPlace)];
    };
    // Outside an array context an arithmetic, comparison or text operator reads each side as one
    // value (applyBinary): while the sides are single values the chain is computed on values.
    const auto readsValues = [&](int i) {
        return !arrayContext_ && !isReferenceOperator(step(i)->op);
    };
    // The node itself is binary, so depth is at least 1 and there is a step to start from.
    int i = depth - 1;
    Value scalar;
    if (readsValues(i) && readsAsOneValue(formula, *left)) {
        scalar = valueOf(formula, *left);
    } else {
        // A reference there is read as applyBinary reads it; an array is taken element by
        // element.
        Operand first = evaluate(formula, *left);
        // Must come before toValue: a reference operator needs the area itself, and an array
        // reduced here would lose all but its first element.
        if (!readsValues(i) || first.isArray())
            return applyBinaries(formula, std::move(first), i, step);
        scalar = toValue(first);
    }
    for (; i >= 0; --i) {
        const Node& right = formula.child(*step(i), 1);
        // Leaves `i` at the operator not yet applied, where applyBinaries takes over below.
        if (!readsValues(i))
            break;
        if (readsAsOneValue(formula, right)) {
            scalar = applyScalar(step(i)->op, scalar, valueOf(formula, right), date1904_);
            continue;
        }
        Operand rightOperand = evaluate(formula, right);
        // An array on the right changes the rest of the chain to operands. In `1+{1,2}+3` the
        // scalar 1 gives {2,3} here, and applyBinaries continues from the next operator out to
        // {5,6}.
        if (rightOperand.isArray()) {
            Operand result = applyBinary(step(i)->op, Operand(std::move(scalar)), rightOperand);
            return applyBinaries(formula, std::move(result), i - 1, step);
        }
        scalar = applyScalar(step(i)->op, scalar, toValue(rightOperand), date1904_);
    }
    if (i < 0)
        return scalar;
    return applyBinaries(formula, Operand(std::move(scalar)), i, step);
}

// Applies steps `from` down to 0, from the inside out, with `result` as the left side of each. A
// negative `from` means nothing is left and returns `result` as it is.
template <typename Step>
Operand Evaluator::applyBinaries(const Formula& formula, Operand result, int from, Step&& step) {
    for (int i = from; i >= 0; --i)
        result = applyBinary(step(i)->op, result, evaluate(formula, formula.child(*step(i), 1)));
    return result;
}

Operand Evaluator::applyBinary(Operator op, const Operand& left, const Operand& right) {
    // Comes first because the code below would read the cells and lose the areas.
    if (isReferenceOperator(op))
        return referenceOperator(op, left, right);
    const bool date1904 = date1904_;
    if (takesArray(left) || takesArray(right)) {
        // Both views may point into the operands or into themselves, so they have to stay alive
        // until elementWise returns.
        const ArrayOf a(*this, left);
        const ArrayOf b(*this, right);
        return elementWise(a.array(), b.array(), [op, date1904](const Value& x, const Value& y) {
            return applyScalar(op, x, y, date1904);
        });
    }
    return applyScalar(op, toValue(left), toValue(right), date1904);
}

// Combines areas without reading cells. An error on either side comes first, the left one before
// the right, then spans of sheets give #REF!, and anything else that is not a reference gives
// #VALUE!.
Operand Evaluator::referenceOperator(Operator op, const Operand& left, const Operand& right) const {
    for (const Operand* side : {&left, &right})
        if (side->isValue() && side->value().isError())
            return side->value();
    if (left.isAcrossSheets() || right.isAcrossSheets())
        return ErrorValue::Ref;
    if (!left.isReference() || !right.isReference())
        return ErrorValue::Value;
    const AreaList& a = left.areas();
    const AreaList& b = right.areas();
    switch (op) {
    case Operator::Range: {
        // The smallest block holding both sides, which must be on one sheet.
        Area bounds = a.front();
        for (const AreaList* side : {&a, &b}) {
            for (const Area& area : *side) {
                if (area.sheet != bounds.sheet)
                    return ErrorValue::Value;
                bounds.rect = bounds.rect.united(area.rect);
            }
        }
        return bounds;
    }
    case Operator::Union: {
        // Areas are appended as they are, without merging, so a cell covered by both sides is
        // listed twice.
        AreaList all = a;
        for (const Area& area : b)
            all.push_back(area);
        return all;
    }
    case Operator::Intersection: {
        // Each left area is cut with each right one on the same sheet: B1:B5 and A3:D3 share B3.
        // No common cell at all gives #NULL!.
        AreaList common;
        for (const Area& x : a)
            for (const Area& y : b)
                if (x.sheet == y.sheet)
                    if (const auto r = x.rect.intersected(y.rect))
                        common.push_back({x.sheet, *r});
        if (common.empty())
            return ErrorValue::Null;
        return common;
    }
    default:
        return ErrorValue::Value;
    }
}

// Returns a copy the caller may change, as applyUnary does. Several areas have no single shape and
// give #VALUE!, while an operand that is not taken as an array is reduced to one value in a 1x1
// array.
ValueArray Evaluator::toArray(const Operand& operand) {
    if (operand.isArray())
        return operand.array();
    if (operand.isAcrossSheets())
        return asArray(ErrorValue::Ref);
    if (takesArray(operand)) {
        if (operand.areas().size() != 1)
            return asArray(ErrorValue::Value);
        return readArray(operand.areas().front());
    }
    return asArray(toValue(operand));
}

// Views an operand as an array, without copying where it can. array_ points to the operand's own
// array, to the shared block or to own_, so the operand must outlive the view, and a memberwise
// copy would still point into the source.
Evaluator::ArrayOf::ArrayOf(Evaluator& evaluator, const Operand& operand) {
    if (operand.isArray()) {
        array_ = &operand.array();
    } else if (evaluator.takesArray(operand) && !operand.isAcrossSheets() &&
               operand.areas().size() == 1) {
        // Holding the shared pointer keeps the block alive for as long as the view needs it,
        // whatever the context does with its own.
        block_ = evaluator.blockArray(operand.areas().front());
        array_ = block_.get();
    } else {
        own_ = evaluator.toArray(operand);
        array_ = &own_;
    }
}

std::shared_ptr<const ValueArray> Evaluator::blockArray(const Area& area) {
    Rect r = area.rect;
    // A block too large to hold (a whole sheet, many whole columns) is read where the sheet has
    // cells: beyond its used area every cell is empty.
    if (r.cellCount() > kMaxArrayCells) {
        const auto used = context_.usedArea(area.sheet);
        const auto within = used ? r.intersected(*used) : std::nullopt;
        // An empty sheet and a block wholly outside the used area both end here, as a single empty
        // value.
        if (!within)
            return std::make_shared<const ValueArray>(asArray(Value()));
        r = *within;
        if (r.cellCount() > kMaxArrayCells)
            return std::make_shared<const ValueArray>(asArray(ErrorValue::Num));
    }
    return context_.blockValues(area.sheet, r);
}

// Copies the block because the shared one is const and the context may hand it to other readers.
ValueArray Evaluator::readArray(const Area& area) {
    return *blockArray(area);
}

// Evaluates one node in array context and then restores the previous setting, so nested calls
// leave their caller's mode alone. Errors stay single values; other results become arrays, a
// single value a 1x1 one.
Operand Evaluator::evaluateAsArray(const Formula& formula, const Node& node) {
    const bool outer = arrayContext_;
    arrayContext_ = true;
    const Operand result = evaluate(formula, node);
    arrayContext_ = outer;
    if (result.isValue() && result.value().isError())
        return result;
    if (result.isAcrossSheets())
        return ErrorValue::Ref;
    if (result.isReference() && result.areas().size() != 1)
        return ErrorValue::Value;
    // The flag is the caller's again by now, so a reference is read directly and does not depend
    // on takesArray.
    return result.isReference() ? readArray(result.areas().front()) : toArray(result);
}

// Reduces an operand to one value: {1,2,3} gives 1, an array without elements gives an empty
// value, and a reference goes through implicit intersection. A union has no single cell to choose
// and gives #VALUE!.
Value Evaluator::toValue(const Operand& operand) {
    if (operand.isValue())
        return operand.value();
    if (operand.isArray()) {
        const ValueArray& array = operand.array();
        return array.values.empty() ? Value() : array.at(0, 0);
    }
    if (operand.isAcrossSheets())
        return ErrorValue::Ref;
    const AreaList& areas = operand.areas();
    if (areas.size() != 1)
        return ErrorValue::Value;
    return intersectionValue(areas.front().sheet, areas.front().rect);
}

// From host C5, A1:A10 reads A5; from C12 it gives #VALUE!. A block several rows high and several
// columns wide needs the host within both its rows and its columns, and a single cell skips both
// tests.
Value Evaluator::intersectionValue(SheetId sheet, const Rect& r) {
    // Implicit intersection: a row or column the host cell shares with a one-wide range.
    int row = r.top;
    int column = r.left;
    if (r.bottom > r.top) {
        if (host_.row < r.top || host_.row > r.bottom)
            return ErrorValue::Value;
        row = host_.row;
    }
    if (r.right > r.left) {
        if (host_.column < r.left || host_.column > r.right)
            return ErrorValue::Value;
        column = host_.column;
    }
    return cellValue(sheet, {row, column});
}

// Does for one reference what reference() followed by toValue does, without building an operand.
// The caller must have ruled out a span of sheets, since lastSheet is not looked at.
Value Evaluator::referenceValue(const AreaRef& area) {
    const SheetId sheet = area.sheet == kThisSheet ? hostSheet_ : area.sheet;
    if (sheet == kDeletedSheet || !context_.hasSheet(sheet))
        return ErrorValue::Ref;
    return intersectionValue(sheet, area.rect(host_));
}

// Shortcut for toValue(evaluate(...)) that must give the same value. Literals, plain references
// and names are read directly; the other kinds, spans of sheets included, take the general path at
// the end.
Value Evaluator::valueOf(const Formula& formula, const Node& node) {
    switch (node.kind) {
    case NodeKind::Number:
    case NodeKind::Text:
    case NodeKind::Boolean:
    case NodeKind::Error:
        return formula.literal(node);
    case NodeKind::Missing:
        return Value();
    case NodeKind::Reference:
        if (const AreaRef& area = formula.area(node); !area.spansSheets())
            return referenceValue(area);
        break;
    case NodeKind::Name: {
        // As name() does, the definition's root read as a value.
        if (node.sheet == kDeletedSheet ||
            (node.sheet != kThisSheet && !context_.hasSheet(node.sheet)))
            return ErrorValue::Ref;
        const FormulaPtr definition =
            context_.recordName(formula.text(node), node.sheet, hostSheet_);
        if (!definition || nameDepth_ >= kMaxNameDepth)
            return ErrorValue::Name;
        if (!definition->keptText().isEmpty()) {
            readKeptName_ = true;
            return ErrorValue::Ref;
        }
        ++nameDepth_;
        // Recurses on the definition's root, so a name that stands for a single cell is also read
        // without an operand. The local pointer keeps the definition alive meanwhile.
        Value result = valueOf(*definition, definition->root());
        --nameDepth_;
        return result;
    }
    default:
        break;
    }
    return toValue(evaluate(formula, node));
}

Value Evaluator::cellValue(SheetId sheet, CellPos cell) {
    return context_.cellValue(sheet, cell);
}

// readKeptName may be null. It is written only when evaluation finishes, so after running out of
// memory it still holds what the caller put there.
Value evaluateFormula(const Formula& formula, SheetId hostSheet, CellPos host,
                      EvaluationContext& context, bool* readKeptName) {
    // No formula may end the program: whatever memory one asks beyond the limits of arrays and
    // texts makes its result an error, and the cells it was computing stay consistent.
    try {
        Evaluator evaluator(context, hostSheet, host);
        Value result = evaluator.evaluateCell(formula);
        if (readKeptName)
            *readKeptName = evaluator.readKeptName();
        return result;
    } catch (const std::bad_alloc&) {
        return ErrorValue::Num;
    }
}

ValueArray evaluateArrayFormula(const Formula& formula, SheetId hostSheet, CellPos host,
                                EvaluationContext& context, bool* readKeptName) {
    try {
        Evaluator evaluator(context, hostSheet, host);
        // Has to come before evaluation, since it sets how the evaluator treats the formula.
        evaluator.setArrayFormula();
        const Operand result = evaluator.evaluateAsArray(formula, formula.root());
        if (readKeptName)
            *readKeptName = evaluator.readKeptName();
        // An error comes back from evaluateAsArray as a single value, so it is wrapped here into a
        // 1x1 array.
        ValueArray values = result.isArray() ? result.array() : asArray(evaluator.toValue(result));
        // Empty elements become 0, as evaluateCell does for a single result.
        for (Value& v : values.values)
            if (v.isEmpty())
                v = 0.0;
        return values;
    } catch (const std::bad_alloc&) {
        return asArray(ErrorValue::Num);
    }
}

// The value for one cell of the range an array result fills, with offsets from 0 that must not be
// negative. A single row or column is repeated: with a 1x3 array, offset (1,2) gives the third
// element and (1,3) gives #N/A.
Value arrayElement(const ValueArray& values, int row, int column) {
    const int r = values.rows == 1 ? 0 : row;
    const int c = values.columns == 1 ? 0 : column;
    if (r >= values.rows || c >= values.columns || values.values.empty())
        return ErrorValue::NA;
    return values.at(r, c);
}

} // namespace xl::formula
