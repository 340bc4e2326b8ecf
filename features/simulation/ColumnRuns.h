#pragma once

#include <map>

namespace xl {
class Worksheet;
}

// Numbers written down one column of a sheet, each run of neighbouring rows as one range write:
// a list that many formulas read through one name is told of a run at once rather than of each
// cell, and only the rows given are written.
namespace simulation {

// `values`: row → number. Rows not in the map keep what they hold.
void writeColumnRuns(xl::Worksheet& sheet, int column, const std::map<int, double>& values);

} // namespace simulation
