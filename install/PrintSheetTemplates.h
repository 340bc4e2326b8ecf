#pragma once

namespace xl {
class Worksheet;
}

namespace install {

// Lays out on "管理" the templates that the print sheets copy
// (workbook/seatblocks/PrintTemplates.h): the seating chart's table blocks of three and five rows a
// seat pair below row 1750, and the serving table's head-table block and its table blocks without
// and with the guests' names in the columns IM to IQ. They hold formats only: the print sheets
// write every formula themselves.
void layOutPrintSheetTemplates(xl::Worksheet& kanri);

} // namespace install
