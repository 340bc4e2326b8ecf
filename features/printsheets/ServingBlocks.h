#pragma once

// The serving table's rules, as pure functions: the dish-and-gift block of each table (where it
// stands, the template it copies, the formulas of its cells), the date choice and the date
// format of the header, and the links of the totals block. Every seat cell reads one cell of the
// table's block on the seat-input sheet through its workbook name, guarded against a missing name.

#include "features/printsheets/PrintLayout.h"
#include "xl/core/CellAddress.h"

#include <QString>
#include <vector>

namespace printsheets {

struct CellFormula {
    xl::CellPos cell;
    QString formulaR1C1;
    friend bool operator==(const CellFormula&, const CellFormula&) = default;
};

struct ServingPart {
    int part = 1;
    xl::CellPos origin;             // the header row and the left column
    xl::Rect source;                // the template on "管理"
    int lastRow = 0;                // the block's last row
    std::vector<CellFormula> cells; // heading, head count and the seat cells, in writing order
};

struct ServingTable {
    int number = 0;
    std::vector<ServingPart> parts;
    xl::Rect frame; // a table linked across: the outline around its parts; else empty (top 0)
};

struct ServingInputs {
    seatblocks::BlockGeometry geometry;
    bool withNames = true;
    // Whether the cells' formulas are made: blocks weighed for their places alone take none.
    bool formulas = true;
};

// The serving block(s) of a table at its grid place; none for a link type outside 1 to 3.
ServingTable servingTable(const ServingInputs& inputs, const PrintTable& table);

// The serving sheet's columns from the first up to the last of `gridColumns` blocks side by side.
int servingColumnsThrough(int gridColumns);

// =IF(ISERROR(INDEX(B,x,y)),"",INDEX(B,x,y))
QString guardedLookup(const QString& blockName, int row, int column);
// =INDEX(B,1,6) & " ( " & INDEX(B,2,6) & " )"
QString headCount(const QString& blockName);

// The header's date: the ceremony's, or the reception's when only that is given.
struct DateChoice {
    QString label;
    QString formula;
};
DateChoice servingDate(bool ceremonyDateEmpty, bool receptionDateEmpty);
// The local number format of the date for the date-format setting's first character.
QString dateFormatFor(const QString& setting);

// The totals block's link to line `line` (1 to 10) of the dish (row 15 + line) or gift (row
// 30 + line) lines of "7.集計表", column 20 (needed) or 21 (counted).
QString summaryLink(bool gifts, int line, int column);

} // namespace printsheets
