#include "xl/formula/functions/Builtins.h"

namespace xl::formula::builtins {

namespace {

// IF over an array of conditions in an array formula: each element picks from its branch's
// array, a single row or column repeated along it.
Operand ifOverArray(FunctionCall& call, const ValueArray& conditions) {
    const auto branch = [&](int i) -> ValueArray {
        if (i >= call.count())
            return {1, 1, {Value(false)}};
        if (call.isMissing(i))
            return {1, 1, {Value(0.0)}};
        const Operand o = call.arrayOperand(i);
        return o.isArray() ? o.array() : ValueArray{1, 1, {o.value()}};
    };
    const ValueArray yes = branch(1);
    const ValueArray no = branch(2);
    ValueArray out{conditions.rows, conditions.columns, {}};
    out.values.reserve(conditions.values.size());
    for (int r = 0; r < conditions.rows; ++r) {
        for (int c = 0; c < conditions.columns; ++c) {
            const auto condition = toBoolean(conditions.at(r, c));
            if (!condition.ok())
                out.values.emplace_back(*condition.error);
            else
                out.values.push_back(arrayElement(condition.value ? yes : no, r, c));
        }
    }
    return out;
}

} // namespace

Operand ifFunction(FunctionCall& call) {
    if (call.evaluator().inArrayFormula()) {
        const Operand conditions = call.arrayOperand(0);
        if (conditions.isArray() && conditions.array().values.size() > 1)
            return ifOverArray(call, conditions.array());
    }
    const auto condition = call.boolean(0);
    if (!condition.ok())
        return *condition.error;
    const int branch = condition.value ? 1 : 2;
    if (branch >= call.count())
        return Value(condition.value); // IF(FALSE,1) is FALSE
    if (call.isMissing(branch))
        return Value(0.0); // IF(TRUE,,1) is 0
    return call.operand(branch);
}

Operand ifError(FunctionCall& call) {
    Operand first = call.operand(0);
    if (call.evaluator().toValue(first).isError())
        return call.operand(1);
    return first;
}

namespace {

// AND and OR: booleans and numbers of ranges count, their texts and blanks do not; a value given
// directly must convert to a boolean. With nothing to combine the result is #VALUE!.
Operand combine(FunctionCall& call, bool isAnd) {
    bool any = false;
    bool result = isAnd;
    std::optional<ErrorValue> error;
    for (int i = 0; i < call.count() && !error; ++i) {
        call.forEachValue(i, [&](const Value& v, bool fromRange) {
            if (v.isError()) {
                error = v.error();
                return false;
            }
            if (fromRange && !v.isBoolean() && !v.isNumber())
                return true;
            const auto b = toBoolean(v);
            if (!b.ok()) {
                error = *b.error;
                return false;
            }
            any = true;
            result = isAnd ? result && b.value : result || b.value;
            return true;
        });
    }
    if (error)
        return *error;
    if (!any)
        return ErrorValue::Value;
    return Value(result);
}

} // namespace

Operand andFunction(FunctionCall& call) {
    return combine(call, true);
}

Operand orFunction(FunctionCall& call) {
    return combine(call, false);
}

Operand notFunction(FunctionCall& call) {
    const auto b = call.boolean(0);
    if (!b.ok())
        return *b.error;
    return Value(!b.value);
}

Operand trueFunction(FunctionCall&) {
    return Value(true);
}

Operand falseFunction(FunctionCall&) {
    return Value(false);
}

} // namespace xl::formula::builtins
