#pragma once

#include "workbook/tables/PageColumns.h"

#include <QString>
#include <memory>
#include <vector>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

// The seat-input sheets of an arrangement of several grid pages: the blocks of the tables of page
// 1 stand on "3.席次入力", those of pages 2 and 3 on page sheets of their own.
namespace tables {

inline constexpr int kSeatSheetPages = 3;

// The seat-input sheet of grid page `page` (1 to 3): "3.席次入力", "3.席次入力(P2)",
// "3.席次入力(P3)"; empty for any other page.
QString pageSheetName(int page);

// The page sheets that an arrangement reaching `highestPage` needs (2 for 2, 2 and 3 for 3).
std::vector<int> pagesNeeded(int highestPage);

struct MadePageSheet {
    int page = 0;
    std::shared_ptr<xl::Worksheet> sheet;
};

// SekijiPageSheetMake: makes the page sheets that `highestPage` needs and `book` lacks, each a
// copy of `seatSheet` placed after the seat-input sheet of the page before, with the columns of
// the blocks (C:GA) cleared and protected for the user interface only with `password`. The copy
// keeps the sheet's sizes, page setup and its other columns, but none of the sheet-level names it
// brought (the table blocks and the head table of page 1 are no blocks of the page sheet); the
// print area and titles stay as page setup. Returns the sheets made, page 2 before page 3.
std::vector<MadePageSheet> makePageSheets(xl::Workbook& book, xl::Worksheet& seatSheet,
                                          int highestPage, const QString& password);

// The page sheets that `book` holds, by page: element 0 is page 2, element 1 page 3; null when
// the sheet is missing.
std::vector<std::shared_ptr<xl::Worksheet>> presentPageSheets(xl::Workbook& book);

} // namespace tables

// The pages of the 27-column layout as the table store keeps them: each table's page, and each
// page's rightmost grid column with the parts of a side-by-side link, whose maxima stand in row 3.
namespace tables::pages {

inline constexpr int kPageCount = kSeatSheetPages;
// CL: the page (1 to 3) of a table; CL3 the highest page.
inline constexpr int kPageColumn = tables::store::kPage;
// The rightmost grid column of a table on its page: R on page 1, CM on page 2, CN on page 3.
inline constexpr int kRightmostColumns[kPageCount] = {18, tables::store::kPage2Rightmost,
                                                      tables::store::kPage3Rightmost};
inline constexpr int kMaximaRow =
    tables::store::kPageMaximaRow; // "=MAX(…)" of these columns and of O

} // namespace tables::pages
