#include "xl/formula/LookupVector.h"
#include "xl/formula/Wildcard.h"
#include "xl/formula/functions/Builtins.h"

#include <cmath>
#include <functional>

namespace xl::formula::builtins {

namespace {

enum class MatchMode { Exact, AscendingNotGreater, DescendingNotLess };

// Where the key is in the line, as VLOOKUP and MATCH search it; nullopt gives #N/A.
std::optional<std::size_t> findKey(const LookupVector& line, const Value& key, MatchMode mode) {
    if (key.isEmpty())
        return std::nullopt;
    switch (mode) {
    case MatchMode::Exact:
        if (key.isText() && containsWildcards(key.text()))
            return line.findPattern(key.text());
        return line.findExact(key);
    case MatchMode::AscendingNotGreater:
        return line.findLastNotGreater(key);
    case MatchMode::DescendingNotLess:
        return line.findLastNotLess(key);
    }
    return std::nullopt;
}

LookupVector arrayLine(const ValueArray& array, bool column) {
    std::vector<Value> values;
    const int length = column ? array.rows : array.columns;
    for (int i = 0; i < length; ++i)
        values.push_back(column ? array.at(i, 0) : array.at(0, i));
    return LookupVector(std::move(values));
}

// The first argument of a lookup as an array (a value counts as a 1×1 array); nullopt for a
// reference.
std::optional<ValueArray> asArray(const Operand& o) {
    if (o.isArray())
        return o.array();
    if (o.isValue())
        return ValueArray{1, 1, {o.value()}};
    return std::nullopt;
}

// INDEX's row or column number: 0 for "all", an error for a negative one.
Checked<int> indexNumber(FunctionCall& call, int i) {
    if (call.isMissing(i))
        return 0;
    const auto n = call.integer(i, 0);
    if (!n.ok())
        return *n.error;
    if (n.value < 0)
        return ErrorValue::Value;
    return int(std::min(n.value, 2e9));
}

} // namespace

Operand index(FunctionCall& call) {
    const Operand source = call.operand(0);
    if (source.isValue() && source.value().isError())
        return source;
    auto row = indexNumber(call, 1);
    if (!row.ok())
        return *row.error;
    const auto column = indexNumber(call, 2);
    if (!column.ok())
        return *column.error;
    const auto areaNumber = call.integer(3, 1);
    if (!areaNumber.ok())
        return *areaNumber.error;

    if (source.isReference()) {
        const AreaList& areas = source.areas();
        if (areaNumber.value < 1 || areaNumber.value > double(areas.size()))
            return ErrorValue::Ref;
        const Area& area = areas[std::size_t(areaNumber.value) - 1];
        const Rect& r = area.rect;
        int rowNumber = row.value;
        int columnNumber = column.value;
        // With one number, a single row is indexed along its columns.
        if (call.count() == 2 && r.rowCount() == 1 && r.columnCount() > 1)
            std::swap(rowNumber, columnNumber);
        if (rowNumber > r.rowCount() || columnNumber > r.columnCount())
            return ErrorValue::Ref;
        const Rect picked{rowNumber ? r.top + rowNumber - 1 : r.top,
                          columnNumber ? r.left + columnNumber - 1 : r.left,
                          rowNumber ? r.top + rowNumber - 1 : r.bottom,
                          columnNumber ? r.left + columnNumber - 1 : r.right};
        return Area{area.sheet, picked};
    }

    const ValueArray array = *asArray(source);
    int rowNumber = row.value;
    int columnNumber = column.value;
    if (call.count() == 2 && array.rows == 1)
        std::swap(rowNumber, columnNumber);
    if (rowNumber > array.rows || columnNumber > array.columns || areaNumber.value != 1)
        return ErrorValue::Ref;
    if (rowNumber && columnNumber)
        return array.at(rowNumber - 1, columnNumber - 1);
    ValueArray part;
    for (int r = 0; r < array.rows; ++r) {
        for (int c = 0; c < array.columns; ++c) {
            if ((!rowNumber || r == rowNumber - 1) && (!columnNumber || c == columnNumber - 1))
                part.values.push_back(array.at(r, c));
        }
    }
    part.rows = rowNumber ? 1 : array.rows;
    part.columns = columnNumber ? 1 : array.columns;
    return part;
}

Operand vlookup(FunctionCall& call) {
    const Value key = call.value(0);
    if (key.isError())
        return key;
    const Operand table = call.operand(1);
    const auto column = call.integer(2, 1);
    if (!column.ok())
        return *column.error;
    bool approximate = true;
    if (!call.isMissing(3)) {
        const auto b = call.boolean(3);
        if (!b.ok())
            return *b.error;
        approximate = b.value;
    }
    if (table.isValue() && table.value().isError())
        return table;
    if (column.value < 1)
        return ErrorValue::Value;
    const MatchMode mode = approximate ? MatchMode::AscendingNotGreater : MatchMode::Exact;

    if (table.isReference()) {
        if (table.areas().size() != 1)
            return ErrorValue::Ref;
        const Area& area = table.areas().front();
        if (column.value > area.rect.columnCount())
            return ErrorValue::Ref;
        const Rect firstColumn{area.rect.top, area.rect.left, area.rect.bottom, area.rect.left};
        const auto line = call.context().lookupVector(area.sheet, firstColumn);
        const auto found = findKey(*line, key, mode);
        if (!found)
            return ErrorValue::NA;
        return call.evaluator().cellValue(
            area.sheet, {area.rect.top + int(*found), area.rect.left + int(column.value) - 1});
    }
    const ValueArray array = *asArray(table);
    if (column.value > array.columns)
        return ErrorValue::Ref;
    const auto found = findKey(arrayLine(array, true), key, mode);
    if (!found)
        return ErrorValue::NA;
    return array.at(int(*found), int(column.value) - 1);
}

Operand match(FunctionCall& call) {
    const Value key = call.value(0);
    if (key.isError())
        return key;
    const Operand range = call.operand(1);
    const auto type = call.integer(2, 1);
    if (!type.ok())
        return *type.error;
    if (range.isValue() && range.value().isError())
        return range;
    const MatchMode mode = type.value > 0   ? MatchMode::AscendingNotGreater
                           : type.value < 0 ? MatchMode::DescendingNotLess
                                            : MatchMode::Exact;
    std::optional<std::size_t> found;
    if (range.isReference()) {
        if (range.areas().size() != 1)
            return ErrorValue::NA;
        const Area& area = range.areas().front();
        if (area.rect.rowCount() > 1 && area.rect.columnCount() > 1)
            return ErrorValue::NA;
        found = findKey(*call.context().lookupVector(area.sheet, area.rect), key, mode);
    } else {
        const ValueArray array = *asArray(range);
        if (array.rows > 1 && array.columns > 1)
            return ErrorValue::NA;
        found = findKey(arrayLine(array, array.columns == 1), key, mode);
    }
    if (!found)
        return ErrorValue::NA;
    return Value(double(*found + 1));
}

// LOOKUP searches a sorted line for the last value not greater than the key. With a result
// vector it returns the value at the same position there; without one, the line is the first
// row of a block wider than tall (else its first column) and the result its last row (column).
Operand lookup(FunctionCall& call) {
    const Value key = call.value(0);
    if (key.isError())
        return key;
    const Operand source = call.operand(1);
    if (source.isValue() && source.value().isError())
        return source;
    const bool vectorForm = !call.isMissing(2);

    std::optional<std::size_t> found;
    std::function<Value(std::size_t)> resultAt; // from the block itself, in the array form
    if (source.isReference()) {
        if (source.areas().size() != 1)
            return ErrorValue::NA;
        const Area area = source.areas().front();
        const Rect& r = area.rect;
        if (vectorForm && r.rowCount() > 1 && r.columnCount() > 1)
            return ErrorValue::NA;
        const bool alongRow = r.columnCount() > r.rowCount();
        const Rect line =
            alongRow ? Rect{r.top, r.left, r.top, r.right} : Rect{r.top, r.left, r.bottom, r.left};
        found = findKey(*call.context().lookupVector(area.sheet, line), key,
                        MatchMode::AscendingNotGreater);
        resultAt = [&call, area, alongRow](std::size_t i) {
            const Rect& b = area.rect;
            return alongRow ? call.evaluator().cellValue(area.sheet, {b.bottom, b.left + int(i)})
                            : call.evaluator().cellValue(area.sheet, {b.top + int(i), b.right});
        };
    } else {
        const ValueArray array = *asArray(source);
        if (vectorForm && array.rows > 1 && array.columns > 1)
            return ErrorValue::NA;
        const bool alongRow = array.columns > array.rows;
        found = findKey(arrayLine(array, !alongRow), key, MatchMode::AscendingNotGreater);
        resultAt = [array, alongRow](std::size_t i) {
            return alongRow ? array.at(array.rows - 1, int(i))
                            : array.at(int(i), array.columns - 1);
        };
    }
    if (!found)
        return ErrorValue::NA;
    if (!vectorForm)
        return resultAt(*found);

    const Operand result = call.operand(2);
    if (result.isValue() && result.value().isError())
        return result;
    const int position = int(*found);
    if (result.isReference()) {
        if (result.areas().size() != 1)
            return ErrorValue::NA;
        const Area& area = result.areas().front();
        const Rect& r = area.rect;
        if (r.rowCount() > 1 && r.columnCount() > 1)
            return ErrorValue::NA;
        const bool alongRow = r.rowCount() == 1 && r.columnCount() > 1;
        if (position >= (alongRow ? r.columnCount() : r.rowCount()))
            return ErrorValue::NA;
        return call.evaluator().cellValue(area.sheet, alongRow ? CellPos{r.top, r.left + position}
                                                               : CellPos{r.top + position, r.left});
    }
    const ValueArray array = *asArray(result);
    if (array.rows > 1 && array.columns > 1)
        return ErrorValue::NA;
    if (std::size_t(position) >= array.values.size())
        return ErrorValue::NA;
    return array.values[std::size_t(position)];
}

} // namespace xl::formula::builtins
