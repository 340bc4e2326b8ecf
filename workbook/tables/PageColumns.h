#pragma once

#include <optional>

// The page columns of the table store for an arrangement of three grid pages of nine columns,
// and the columns of its tables once the pages are joined into one layout of up to 27 columns.
namespace tables::store {
inline constexpr int kPage = 90;           // CL: grid page of a table (CL1/CL2 the page gap)
inline constexpr int kPage2Rightmost = 91; // CM: rightmost column of a page-2 table
inline constexpr int kPage3Rightmost = 92; // CN: rightmost column of a page-3 table
inline constexpr int kPageGapLabelRow = 1; // CL1 "ﾚｲｱｳﾄﾀｲﾌﾟ"
inline constexpr int kPageGapRow = 2;      // CL2: the page-gap type
inline constexpr int kPageMaximaRow = 3;   // CL3, CM3, CN3: highest page, widest pages 2 and 3
} // namespace tables::store

namespace tables {

class TableStore;

// How the pages are joined into one layout: packed (each page right after the widest column of
// the page before), one blank column between pages, or each page at its full nine columns.
enum class PageGap { Packed = 1, OneBlank = 2, AsLaidOut = 3 };

// The widest used column of pages 1 and 2 (R3 and CM3 of the store).
struct PageWidths {
    int first = 0;
    int second = 0;
};

// The column in the joined layout of a table in column `column` (1 to 9) of page `page`, by the
// page-gap type `gapType`; nullopt when the type or the page is none of 1 to 3.
std::optional<int> joinedColumn(int gapType, int page, int column, PageWidths widths);

// The highest page in use (CL3; 1 when it reads 0 or less).
int highestPage(const TableStore& store);

// How the pages of a stored arrangement join, read once from the store (CL3, CL2, R3, CM3).
struct PageJoin {
    int highestPage = 1;
    int gapType = 0;
    PageWidths widths;

    static PageJoin of(const TableStore& store);
    // The column of table `table` as the drawing and the print sheets place it: in the joined
    // layout when more than one page is in use, else (and for a page or gap type outside the
    // rule) its column within its page as the save stored it (O). Nothing is written.
    int columnOf(const TableStore& store, int table) const;
};

} // namespace tables
