#pragma once

namespace xl {
class Worksheet;
}

namespace install {

// Lays out on "管理" the templates that the three-page seating chart copies
// (workbook/seatblocks/PrintTemplates.h): its title band, its guidance block with the captions of
// the event's lines, the principals' frame, and its 9-column table blocks of three and five rows a
// seat pair below row 1750. The chart writes every formula itself.
void layOutJoinedChartTemplates(xl::Worksheet& kanri);

} // namespace install
