#pragma once

// What evaluating part of a formula yields: a single value, a reference to cells (one or more
// areas, as a union or a reference across sheets gives), or an array of values.

#include "xl/core/CellAddress.h"
#include "xl/core/Value.h"
#include "xl/formula/SheetDirectory.h"
#include "xl/formula/ValueArray.h"

#include <variant>
#include <vector>

namespace xl::formula {

// A block of cells on a known sheet.
struct Area {
    SheetId sheet = 0;
    Rect rect;
    friend bool operator==(const Area&, const Area&) = default;
};

using AreaList = std::vector<Area>;

class Operand {
public:
    Operand(Value v)
        : v_(std::move(v)) {}
    Operand(ErrorValue e)
        : v_(Value(e)) {}
    Operand(AreaList areas)
        : v_(std::move(areas)) {}
    Operand(Area area)
        : v_(AreaList{area}) {}
    Operand(ValueArray array)
        : v_(std::move(array)) {}
    // The same area on several sheets ("Sheet1:Sheet3!A1"): only the functions that take such a
    // reference (SUM, COUNT and their kind) read it; anywhere else it is #REF!.
    static Operand acrossSheets(AreaList areas) {
        Operand o(std::move(areas));
        o.acrossSheets_ = true;
        return o;
    }

    bool isValue() const { return v_.index() == 0; }
    bool isReference() const { return v_.index() == 1; }
    bool isArray() const { return v_.index() == 2; }
    bool isAcrossSheets() const { return acrossSheets_; }

    const Value& value() const { return std::get<Value>(v_); }
    const AreaList& areas() const { return std::get<AreaList>(v_); }
    const ValueArray& array() const { return std::get<ValueArray>(v_); }

private:
    std::variant<Value, AreaList, ValueArray> v_;
    bool acrossSheets_ = false;
};

} // namespace xl::formula
