#pragma once

// What evaluating part of a formula yields: a single value, a reference to cells (one or more
// areas, as a union or a reference across sheets gives), or an array of values.

#include "xl/core/CellAddress.h"
#include "xl/core/Value.h"
#include "xl/formula/SheetDirectory.h"
#include "xl/formula/ValueArray.h"

#include <algorithm>
#include <initializer_list>
#include <variant>
#include <vector>

namespace xl::formula {

// A block of cells on a known sheet.
struct Area {
    SheetId sheet = 0;
    Rect rect;
    friend bool operator==(const Area&, const Area&) = default;
};

// The areas of a reference. Nearly every reference is one area, which is kept in place: a
// formula's references are evaluated many times over, and a list of its own for each would be an
// allocation each time.
class AreaList {
public:
    AreaList() = default;
    AreaList(std::initializer_list<Area> areas) {
        for (const Area& a : areas)
            push_back(a);
    }

    std::size_t size() const { return spilled_.empty() ? count_ : spilled_.size(); }
    bool empty() const { return size() == 0; }
    const Area* begin() const { return spilled_.empty() ? &first_ : spilled_.data(); }
    const Area* end() const { return begin() + size(); }
    const Area& front() const { return *begin(); }
    const Area& operator[](std::size_t i) const { return begin()[i]; }

    void reserve(std::size_t n) {
        if (n > 1)
            spilled_.reserve(n);
    }
    void push_back(const Area& area) {
        if (spilled_.empty() && count_ == 0) {
            first_ = area;
            count_ = 1;
            return;
        }
        if (spilled_.empty())
            spilled_.push_back(first_);
        spilled_.push_back(area);
    }

    friend bool operator==(const AreaList& a, const AreaList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    Area first_;
    std::size_t count_ = 0;     // 0 or 1 while nothing is spilled
    std::vector<Area> spilled_; // every area, once there are two or more
};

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
