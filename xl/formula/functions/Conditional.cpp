// The functions that count, add up or average the cells meeting criteria: COUNTIF, SUMIF and
// AVERAGEIF with one range and criterion, COUNTIFS, SUMIFS and AVERAGEIFS with several.
#include "xl/formula/CellsToAddUp.h"
#include "xl/formula/Criteria.h"
#include "xl/formula/functions/Builtins.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace xl::formula::builtins {

namespace {

// A criteria range and its criterion.
struct Condition {
    Area area;
    Criterion criterion;
};

// The one area a criteria function takes as a range; its error otherwise.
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

// The pairs of range and criterion of the arguments from `first` to before `end`. With `shape`,
// every range must have its size (the several-criteria functions); otherwise the first range
// gives it.
std::optional<ErrorValue> readConditions(FunctionCall& call, int first, int end,
                                         std::optional<Rect> shape,
                                         std::vector<Condition>& conditions) {
    if ((end - first) % 2 != 0)
        return ErrorValue::Value;
    const bool date1904 = call.evaluator().date1904();
    for (int i = first; i < end; i += 2) {
        ErrorValue error{};
        const auto area = rangeArgument(call, i, error);
        if (!area)
            return error;
        if (!shape)
            shape = area->rect;
        if (area->rect.rowCount() != shape->rowCount() ||
            area->rect.columnCount() != shape->columnCount())
            return ErrorValue::Value;
        conditions.push_back({*area, criterionFor(call.value(i + 1), date1904)});
    }
    return std::nullopt;
}

// A cell of an area by its offset from the area's top-left cell.
Value valueAt(Evaluator& e, const Area& area, int rowOffset, int columnOffset) {
    return e.cellValue(area.sheet, {area.rect.top + rowOffset, area.rect.left + columnOffset});
}

// Whether every condition holds at a position; `walked`, whose range is being walked, is known to
// hold `value` there.
bool allHold(Evaluator& e, const std::vector<Condition>& conditions, int rowOffset,
             int columnOffset, const Condition* walked = nullptr, const Value& value = Value()) {
    return std::all_of(conditions.begin(), conditions.end(), [&](const Condition& c) {
        return c.criterion.matches(&c == walked ? value
                                                : valueAt(e, c.area, rowOffset, columnOffset));
    });
}

// The first condition that blank cells cannot meet: walking its range's stored cells finds every
// position where all hold.
const Condition* refusingBlanks(const std::vector<Condition>& conditions) {
    for (const Condition& c : conditions)
        if (!c.criterion.matches(Value()))
            return &c;
    return nullptr;
}

// Calls `visit` with each non-blank value of `target` (an area of the conditions' size, possibly
// cut short by the sheet's end) at whose position every condition holds.
template <typename Visit>
void forEachMatchingValue(Evaluator& e, const std::vector<Condition>& conditions,
                          const Area& target, Visit visit) {
    if (const Condition* walked = refusingBlanks(conditions)) {
        e.context().forEachValue(
            walked->area.sheet, walked->area.rect, [&](CellPos p, const Value& key) {
                const int rowOffset = p.row - walked->area.rect.top;
                const int columnOffset = p.column - walked->area.rect.left;
                if (!target.rect.contains(target.rect.top + rowOffset,
                                          target.rect.left + columnOffset) ||
                    !allHold(e, conditions, rowOffset, columnOffset, walked, key))
                    return true;
                const Value v = valueAt(e, target, rowOffset, columnOffset);
                return v.isEmpty() || visit(v);
            });
        return;
    }
    // Every condition takes blank cells: only the target's stored cells can add anything.
    e.context().forEachValue(target.sheet, target.rect, [&](CellPos p, const Value& v) {
        const int rowOffset = p.row - target.rect.top;
        const int columnOffset = p.column - target.rect.left;
        return !allHold(e, conditions, rowOffset, columnOffset) || visit(v);
    });
}

// The number of positions at which every condition holds.
double countMatches(Evaluator& e, const std::vector<Condition>& conditions) {
    double matching = 0;
    if (const Condition* walked = refusingBlanks(conditions)) {
        e.context().forEachValue(walked->area.sheet, walked->area.rect,
                                 [&](CellPos p, const Value& key) {
                                     if (allHold(e, conditions, p.row - walked->area.rect.top,
                                                 p.column - walked->area.rect.left, walked, key))
                                         ++matching;
                                     return true;
                                 });
        return matching;
    }
    // Every condition takes blank cells: the positions blank in every range all count, and those
    // where some range holds a value are tested, each once (in the first range holding one).
    qint64 stored = 0;
    for (auto c = conditions.begin(); c != conditions.end(); ++c) {
        const Rect& r = c->area.rect;
        e.context().forEachValue(c->area.sheet, r, [&](CellPos p, const Value& v) {
            const int rowOffset = p.row - r.top;
            const int columnOffset = p.column - r.left;
            const bool seenBefore = std::any_of(conditions.begin(), c, [&](const Condition& b) {
                return !valueAt(e, b.area, rowOffset, columnOffset).isEmpty();
            });
            if (seenBefore)
                return true;
            ++stored;
            if (allHold(e, conditions, rowOffset, columnOffset, &*c, v))
                ++matching;
            return true;
        });
    }
    return matching + double(conditions.front().area.rect.cellCount() - stored);
}

// SUMIF's and AVERAGEIF's cells to add up: those of the optional argument `i` from its top-left
// cell in the shape of `range` (as far as the sheet reaches), or `range` itself.
std::optional<Area> valuesArgument(FunctionCall& call, int i, const Area& range,
                                   ErrorValue& error) {
    if (call.isMissing(i))
        return range;
    const auto given = rangeArgument(call, i, error);
    if (!given)
        return std::nullopt;
    return Area{given->sheet, cellsToAddUp(given->rect, range.rect)};
}

// The sum and count of the numbers of `target` at the positions meeting every condition (texts
// and booleans are passed over); the first error among them is the result.
struct Total {
    double sum = 0;
    double count = 0;
    std::optional<ErrorValue> error;
};

Total totalOf(Evaluator& e, const std::vector<Condition>& conditions, const Area& target) {
    Total total;
    forEachMatchingValue(e, conditions, target, [&](const Value& v) {
        if (v.isError())
            total.error = v.error();
        else if (v.isNumber()) {
            total.sum += v.number();
            ++total.count;
        }
        return !total.error;
    });
    return total;
}

Operand sumOf(const Total& total) {
    if (total.error)
        return *total.error;
    return finiteOrNumError(total.sum);
}

Operand averageOf(const Total& total) {
    if (total.error)
        return *total.error;
    if (total.count == 0)
        return ErrorValue::Div0;
    return finiteOrNumError(total.sum / total.count);
}

// SUMIF and AVERAGEIF: range, criterion and the optional cells to add up.
template <typename Result> Operand oneConditionTotal(FunctionCall& call, Result result) {
    std::vector<Condition> conditions;
    if (const auto error = readConditions(call, 0, 2, std::nullopt, conditions))
        return *error;
    ErrorValue error{};
    const auto target = valuesArgument(call, 2, conditions.front().area, error);
    if (!target)
        return error;
    return result(totalOf(call.evaluator(), conditions, *target));
}

// SUMIFS and AVERAGEIFS: the cells to add up, then pairs of range and criterion of their size.
template <typename Result> Operand severalConditionsTotal(FunctionCall& call, Result result) {
    ErrorValue error{};
    const auto target = rangeArgument(call, 0, error);
    if (!target)
        return error;
    std::vector<Condition> conditions;
    if (const auto failed = readConditions(call, 1, call.count(), target->rect, conditions))
        return *failed;
    return result(totalOf(call.evaluator(), conditions, *target));
}

} // namespace

// COUNTIF is COUNTIFS with one pair of range and criterion.
Operand countIfs(FunctionCall& call) {
    std::vector<Condition> conditions;
    if (const auto error = readConditions(call, 0, call.count(), std::nullopt, conditions))
        return *error;
    return Value(countMatches(call.evaluator(), conditions));
}

Operand sumIf(FunctionCall& call) {
    return oneConditionTotal(call, sumOf);
}

Operand averageIf(FunctionCall& call) {
    return oneConditionTotal(call, averageOf);
}

Operand sumIfs(FunctionCall& call) {
    return severalConditionsTotal(call, sumOf);
}

Operand averageIfs(FunctionCall& call) {
    return severalConditionsTotal(call, averageOf);
}

} // namespace xl::formula::builtins
