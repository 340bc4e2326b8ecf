#pragma once

#include "xl/core/Value.h"

#include <map>

namespace xl {
class Worksheet;
}

// Values written down one column of a sheet, as typed input is, each run of neighbouring rows as
// one range write: a list that many formulas read through one name is told of a run at once rather
// than of each cell, and only the rows given are written.
namespace simulation {

// `values`: row → value. Rows not in the map keep what they hold.
void writeColumnRuns(xl::Worksheet& sheet, int column, const std::map<int, xl::Value>& values);

} // namespace simulation
