#pragma once

// The rules of the seat-named layout's boxes without a workbook: the text of a name box with
// the runs that take the name font, the font size of a size box, and the cells where a table's
// group copy and its two name boxes and the head table's boxes stand, worked out from the
// top-left cell of the block on "3.席次入力" (the seat-named sheet is a copy of its grid).

#include "features/seatnamedlayout/SeatNamedSettings.h"
#include "xl/core/CellAddress.h"

#include <QString>
#include <optional>
#include <vector>

namespace seatnamedlayout {

// The line above a name: the text before its first full-width "（".
QString upperLineOf(const QString& text);

// A stretch of a box's text in the name font, counted from 1.
struct NameRun {
    int start = 1;
    int length = 0;
    friend bool operator==(const NameRun&, const NameRun&) = default;
};

struct BoxText {
    QString text;
    std::vector<NameRun> runs;
    friend bool operator==(const BoxText&, const BoxText&) = default;
};

// One seat of a table's half: a free seat, or a guest's upper line (already cut) and name.
struct SeatLine {
    bool free = true;
    QString upper;
    QString name;
};

// Per seat the upper line, a line feed, the name and two line feeds; a free seat three line
// feeds, whose last two take the name font.
BoxText tableBoxText(const std::vector<SeatLine>& seats);
// A principal's box: the same lines for one guest.
BoxText principalBoxText(const QString& upper, const QString& name);

// A size box's text as whole points, a half to the even neighbour (10.5 gives 10, 11.5 gives
// 12); nothing for a text that is no number.
std::optional<int> fontPoints(const QString& size);

// The sizes of a name box's two fonts in whole points.
struct BoxFonts {
    int upper = 12;
    int name = 18;
    friend bool operator==(const BoxFonts&, const BoxFonts&) = default;
};

// The height in points that a table's name box of `seats` seats takes in the application that
// prints the sheet: per seat its three lines (upper line, name and the empty line, or a free
// seat's line and two of the name font), the empty line after the last and the box's margins.
double tableBoxHeight(const BoxFonts& fonts, int seats);

// The fonts that keep a table's name box within `height` points (its block's rows, so that it
// stays clear of the tables below): the chosen ones where they fit, else both smaller in
// proportion, whole points of at least 1.
BoxFonts fittedBoxFonts(const BoxFonts& chosen, int seats, double height);

// Where a table of the arrangement goes on the seat-named sheet.
struct TablePlaces {
    xl::CellPos group; // the copy of its drawn group
    xl::CellPos left;  // the name box of the left half
    xl::CellPos right; // the name box of the right half
    friend bool operator==(const TablePlaces&, const TablePlaces&) = default;
};

struct TableOnSheet {
    xl::CellPos block;  // the top-left cell of TblArea<n>
    int gridRow = 1;    // column N of the table's row on "8.ﾃｰﾌﾞﾙ属性"
    int gridColumn = 1; // column O
    int pairRows = 3;   // rows a seat pair takes in the block, as the sheet was generated
    int seats = 0;      // seats per table
};

// The group a quarter of the seat rows down, less the seats (t = R + p·S/4 − S, a half row to
// the even neighbour); the boxes on the block's first row, 3 and 16 columns right of its left
// edge; everything moved by the offsets (a grid row or column further by its offset).
TablePlaces tablePlaces(const TableOnSheet& table, const Offsets& offsets);

// The head table's places from the top-left cell of "高砂".
struct HeadTablePlaces {
    xl::CellPos group;         // the copy of the head table's group
    xl::CellPos groom;         // ShinroName
    xl::CellPos bride;         // ShinpuName
    xl::CellPos goBetween;     // BaisyakuName1
    xl::CellPos goBetweenWife; // BaisyakuName2
};
HeadTablePlaces headTablePlaces(xl::CellPos headBlock);

} // namespace seatnamedlayout
