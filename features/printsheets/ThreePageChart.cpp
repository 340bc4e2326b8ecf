#include "features/printsheets/ThreePageChart.h"

#include <algorithm>

namespace printsheets {

JoinedChartHeader joinedChartHeader(int layoutColumns, int shift) {
    JoinedChartHeader h;
    h.layoutColumns = layoutColumns;
    h.shift = shift;
    const int centre = layoutColumns * 9 / 2 + 3 + shift;
    h.titleColumn = layoutColumns <= 2 ? 8 : centre - 8;
    h.principalsColumn = std::max(9, centre - 5);
    return h;
}

JoinedChartHeader joinedChartHeader(const Arrangement& arrangement) {
    int width =
        arrangement.rightmostColumn != 0 ? arrangement.rightmostColumn : arrangement.highestColumn;
    if (arrangement.highestPage > 1) {
        // The store keeps page-relative columns: the joined width is that of its tables.
        width = 0;
        for (const PrintTable& t : arrangement.tables)
            width = std::max(width, t.place.column);
    }
    int shift = 0;
    for (const PrintTable& t : arrangement.tables) {
        if (t.place.column == width && t.place.shifted)
            shift = 5;
    }
    return joinedChartHeader(width, shift);
}

} // namespace printsheets
