#pragma once

// The formula texts (R1C1) that the generator and the block fillers write. Every number goes in
// as plain decimal digits; relative references leave out a zero offset (RC[-2], R[-1]C).

#include "workbook/guests/GuestColumns.h"

#include <QList>
#include <QString>

namespace seatsheet::formulas {

// A relative reference R[rows]C[columns].
QString relative(int rows, int columns);
// A relative rectangle from (r1, c1) to (r2, c2), offsets from the formula's cell.
QString relativeArea(int r1, int c1, int r2, int c2);

// A COUNTIF criterion that matches the symbol literally: "=" and the symbol with "~" before
// "~", "*" and "?", as a formula text literal (quotes doubled).
QString literalCriterion(const QString& symbol);

// "=IF(ISERROR(INDEX(<name>,<row>,<column>)),"",INDEX(<name>,<row>,<column>))"
QString guardedIndex(const QString& name, int row, int column);
// The name of table t from the table-name list: ﾃｰﾌﾞﾙ名 for the tables of the planner's list,
// ﾃｰﾌﾞﾙ名2 beyond it.
QString tableName(int table);

// Lookups of a seat's guest; `guest` is the relative reference to the seat's guest number.
QString lookup(const QString& guest, int column);           // T1
QString titleLookup(const QString& guest, int titleColumn); // T2, the display rule applied
// T3: the name, two blanks and the honorific, in the columns of the guest list's field map.
QString nameLine(const QString& guest, const guests::GuestColumns& c);
QString occupied(const QString& guest);                                      // T4
QString childFlag(const QString& childMark);                                 // T5
QString firstInitial(const QString& guest, int titleColumn);                 // T6
QString fieldLetter(const QString& guest, int column);                       // T7
QString twoLetters(const QString& guest, int column);                        // T8
QString secondInitial(const QString& guest, int titleColumn, int fromRight); // T9
// T2 with the title cut before `cut`, a formula term (empty: the workbook's name 制御文字).
QString titleLookup(const QString& guest, int titleColumn, const QString& cut);
// "=IF(<childMark>="子",1,"")": 1 only for the child mark "子".
QString childMarkFlag(const QString& childMark);

// "=SUM(<occupied>)-R[1]C": the adults, the seated less the children below.
QString adults(const QString& occupiedArea);
// "=SUM(<left flags>,<right flags>)": the children.
QString children(const QString& leftFlags, const QString& rightFlags);
// The symbol counted in two columns.
QString symbolCount(const QString& leftArea, const QString& rightArea, const QString& symbol);
// The seated of a block less every other dish slot: the remainder in dish slot `slot` (1 to
// 9), written in the count row along which the nine slots stand. The seated are the adults and
// children in block rows 1 and 2 of block column `countsColumn`, read through the block's name.
QString dishRemainder(const QString& block, int countsColumn, int slot);
// The same for the head table, whose nine dish slots stand down a column: the principals less
// every other slot. A wedding counts the principals at INDEX(高砂,12,13); a banquet counts its
// adults and children there apart (block rows 11 and 12), as a guest table's block does.
QString headTableRemainder(int slot, bool banquet);
// "=RC[-own]+RC[-d1]+…": a linked table's total, the last part's own figure and the same figure
// of every earlier part.
QString combinedTotal(int ownOffset, const QList<int>& earlierOffsets);
// "=SUM(R[-rows]C:R[-1]C)"
QString sumAbove(int rows);

// Place cards: the title of the guest whose number stands at `guest` (a number above 0).
QString cardTitle(const QString& guest, int titleColumn);
QString cardTitle(const QString& guest, int titleColumn, const QString& cut);
// The name line of a block cell, with the reading in parentheses when asked.
QString cardName(const QString& block, int row, int column, const QString& guest, int readingColumn,
                 bool withReading);
// The head count of a table from its block's adults and children.
QString cardHeadCount(const QString& block);

} // namespace seatsheet::formulas
