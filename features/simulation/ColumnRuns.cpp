#include "features/simulation/ColumnRuns.h"

#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <iterator>

namespace simulation {

void writeColumnRuns(xl::Worksheet& sheet, int column, const std::map<int, xl::Value>& values) {
    for (auto first = values.begin(); first != values.end();) {
        auto end = std::next(first);
        while (end != values.end() && end->first == std::prev(end)->first + 1)
            ++end;
        const int rows = int(std::distance(first, end));
        xl::ValueGrid grid(rows, 1);
        int k = 1;
        for (auto it = first; it != end; ++it)
            grid.at(k++, 1) = it->second;
        sheet.range(sheet.cells(first->first, column), sheet.cells(first->first + rows - 1, column))
            .setValues(grid);
        first = end;
    }
}

} // namespace simulation
