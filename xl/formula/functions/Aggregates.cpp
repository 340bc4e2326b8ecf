#include "xl/formula/Criteria.h"
#include "xl/formula/functions/Builtins.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace xl::formula::builtins {

namespace {

// Adds up the numbers of all arguments the way SUM, MAX and MIN take them: numbers of ranges
// only (their texts, booleans and blanks are skipped), and any value given directly that
// converts to a number. The first error wins.
template <typename Step> std::optional<ErrorValue> forEachNumber(FunctionCall& call, Step step) {
    std::optional<ErrorValue> error;
    const bool date1904 = call.evaluator().date1904();
    for (int i = 0; i < call.count() && !error; ++i) {
        call.forEachValue(i, [&](const Value& v, bool fromRange) {
            if (v.isError()) {
                error = v.error();
                return false;
            }
            if (fromRange) {
                if (v.isNumber())
                    step(v.number());
                return true;
            }
            const auto n = toNumber(v, date1904);
            if (!n.ok()) {
                error = *n.error;
                return false;
            }
            step(n.value);
            return true;
        });
    }
    return error;
}

template <typename Pick> Operand extreme(FunctionCall& call, Pick pick) {
    std::optional<double> best;
    if (const auto error = forEachNumber(call, [&](double n) { best = best ? pick(*best, n) : n; }))
        return *error;
    return Value(best.value_or(0.0));
}

// The one area COUNTIF and SUMIF take as their range.
std::optional<Area> rangeArgument(FunctionCall& call, int i, ErrorValue& error) {
    const Operand o = call.operand(i);
    if (o.isValue() && o.value().isError()) {
        error = o.value().error();
        return std::nullopt;
    }
    if (!o.isReference()) {
        error = ErrorValue::Value;
        return std::nullopt;
    }
    return o.areas().front();
}

} // namespace

Operand sum(FunctionCall& call) {
    double total = 0;
    if (const auto error = forEachNumber(call, [&](double n) { total += n; }))
        return *error;
    return finiteOrNumError(total);
}

Operand max(FunctionCall& call) {
    return extreme(call, [](double a, double b) { return std::max(a, b); });
}

Operand min(FunctionCall& call) {
    return extreme(call, [](double a, double b) { return std::min(a, b); });
}

Operand average(FunctionCall& call) {
    double total = 0;
    double n = 0;
    if (const auto error = forEachNumber(call, [&](double x) {
            total += x;
            ++n;
        }))
        return *error;
    if (n == 0)
        return ErrorValue::Div0;
    return finiteOrNumError(total / n);
}

Operand product(FunctionCall& call) {
    double result = 1;
    bool any = false;
    if (const auto error = forEachNumber(call, [&](double x) {
            result *= x;
            any = true;
        }))
        return *error;
    return finiteOrNumError(any ? result : 0.0);
}

Operand count(FunctionCall& call) {
    double n = 0;
    for (int i = 0; i < call.count(); ++i) {
        call.forEachValue(i, [&](const Value& v, bool fromRange) {
            // Whether a text given directly reads as a number does not depend on the date system.
            if (fromRange ? v.isNumber() : toNumber(v).ok())
                ++n;
            return true;
        });
    }
    return Value(n);
}

Operand countA(FunctionCall& call) {
    double n = 0;
    for (int i = 0; i < call.count(); ++i) {
        call.forEachValue(i, [&](const Value&, bool) {
            ++n;
            return true;
        });
    }
    return Value(n);
}

Operand countIf(FunctionCall& call) {
    ErrorValue error{};
    const auto area = rangeArgument(call, 0, error);
    if (!area)
        return error;
    const Criterion criterion(call.value(1), call.evaluator().date1904());
    double matching = 0;
    qint64 nonEmpty = 0;
    call.context().forEachValue(area->sheet, area->rect, [&](CellPos, const Value& v) {
        ++nonEmpty;
        if (criterion.matches(v))
            ++matching;
        return true;
    });
    // Blank cells are not visited; count them all at once when the criterion takes them.
    if (criterion.matches(Value()))
        matching += double(area->rect.cellCount() - nonEmpty);
    return Value(matching);
}

Operand sumIf(FunctionCall& call) {
    ErrorValue error{};
    const auto range = rangeArgument(call, 0, error);
    if (!range)
        return error;
    const Criterion criterion(call.value(1), call.evaluator().date1904());
    // The cells summed: sum_range's top-left cell with the shape of the range.
    Area summed = *range;
    if (!call.isMissing(2)) {
        const auto given = rangeArgument(call, 2, error);
        if (!given)
            return error;
        summed = {given->sheet,
                  {given->rect.top, given->rect.left, given->rect.top + range->rect.rowCount() - 1,
                   given->rect.left + range->rect.columnCount() - 1}};
    }
    const int rowShift = summed.rect.top - range->rect.top;
    const int columnShift = summed.rect.left - range->rect.left;
    double total = 0;
    std::optional<ErrorValue> found;
    const auto add = [&](const Value& v) {
        if (v.isError())
            found = v.error();
        else if (v.isNumber())
            total += v.number();
        return !found;
    };
    Evaluator& e = call.evaluator();
    if (criterion.matches(Value())) {
        // Blank criteria cells count too: walk the numbers to be summed and test each one's cell.
        e.context().forEachValue(summed.sheet, summed.rect, [&](CellPos p, const Value& v) {
            const Value key = e.cellValue(range->sheet, {p.row - rowShift, p.column - columnShift});
            return criterion.matches(key) ? add(v) : true;
        });
    } else {
        e.context().forEachValue(range->sheet, range->rect, [&](CellPos p, const Value& v) {
            if (!criterion.matches(v))
                return true;
            return add(e.cellValue(summed.sheet, {p.row + rowShift, p.column + columnShift}));
        });
    }
    if (found)
        return *found;
    return finiteOrNumError(total);
}

// The sum of the products of corresponding elements: the arrays must have one size; what is
// not a number counts as 0, and the first error element is the result.
Operand sumProduct(FunctionCall& call) {
    std::vector<ValueArray> arrays;
    for (int i = 0; i < call.count(); ++i) {
        const Operand o = call.arrayOperand(i);
        if (o.isValue())
            return o;
        arrays.push_back(o.array());
        if (arrays.back().rows != arrays.front().rows ||
            arrays.back().columns != arrays.front().columns)
            return ErrorValue::Value;
    }
    double total = 0;
    for (std::size_t k = 0; k < arrays.front().values.size(); ++k) {
        double product = 1;
        for (const ValueArray& array : arrays) {
            const Value& v = array.values[k];
            if (v.isError())
                return v;
            product *= v.isNumber() ? v.number() : 0.0;
        }
        total += product;
    }
    return finiteOrNumError(total);
}

} // namespace xl::formula::builtins
