#pragma once

#include "xl/core/Value.h"

#include <vector>

namespace xl::formula {

// The most cells an intermediate array may hold (a whole column is 1,048,576): a larger one is the
// error #NUM! rather than gigabytes of memory.
constexpr long long kMaxArrayCells = 4LL * 1024 * 1024;

// A rectangular block of values: an array constant {1,2;3,4}, or an intermediate result.
struct ValueArray {
    int rows = 0;
    int columns = 0;
    std::vector<Value> values; // row by row

    const Value& at(int row, int column) const {
        return values[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
    }
    friend bool operator==(const ValueArray&, const ValueArray&) = default;
};

} // namespace xl::formula
