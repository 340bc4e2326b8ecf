#pragma once

#include "xl/core/CellAddress.h"

#include <QStringList>
#include <vector>

namespace xl {
class PageBreaks;
class Worksheet;
} // namespace xl

// The print area as a list of pages and the manual breaks between pages.
namespace printing {

// The longest print area a name's formula holds in the spreadsheet application (8192 characters,
// each area with the sheet's name), kept short of.
inline constexpr qsizetype kLongestPrintArea = 8000;

// The address of each of `pages`, in their order.
QStringList areaAddresses(xl::Worksheet& sheet, const std::vector<xl::Rect>& pages);

// Whether a print area of `areas` on the sheet named `sheetName` stays within kLongestPrintArea,
// each area counted with the sheet's name, its quotes, its "!" and the comma after it.
bool printAreaHolds(const QStringList& areas, const QString& sheetName);

// Sets the sheet's print area to `areas`, each one page, and returns true, where the print area
// holds them (printAreaHolds); otherwise leaves the print area as it is and returns false.
bool setPageAreas(xl::Worksheet& sheet, const QStringList& areas);

// Removes every manual break of one direction.
void removeBreaks(xl::PageBreaks breaks);
// Removes every manual break of the sheet, across and down.
void removeAllBreaks(xl::Worksheet& sheet);

// Manual breaks before each of `rows` (a page down starting at each), after those the sheet has.
void breakBeforeRows(xl::Worksheet& sheet, const std::vector<int>& rows);
// Manual breaks before each of `columns` (a page across starting at each).
void breakBeforeColumns(xl::Worksheet& sheet, const std::vector<int>& columns);

} // namespace printing
