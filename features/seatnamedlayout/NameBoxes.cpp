/*
 * Works out the texts, font sizes and cell positions of the layout's boxes from plain values,
 * without touching a sheet. The text functions record where the name font applies while they join
 * the seats' lines, the height estimate drives the shrinking of the fonts, and the place functions
 * add fixed distances to a block's top-left cell.
 */
#include "features/seatnamedlayout/NameBoxes.h"

#include "workbook/numbers/PanelNumbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace seatnamedlayout {

QString upperLineOf(const QString& text) {
    const qsizetype bracket = text.indexOf(u'（');
    return bracket < 0 ? text : text.left(bracket);
}

BoxText tableBoxText(const std::vector<SeatLine>& seats) {
    BoxText box;
    for (const SeatLine& seat : seats) {
        const int before = int(box.text.size());
        if (seat.free) {
            // One step turns the length so far into a position counted from 1, the other skips the
            // first line feed: a free first seat gives the run 2 to 3.
            box.runs.push_back({before + 2, 2});
            box.text += u"\n\n\n"_s;
            continue;
        }
        // With an upper line of 2 characters in the first seat, the line feed is character 3 and
        // the name starts at 0 + 2 + 2 = 4.
        box.runs.push_back({before + int(seat.upper.size()) + 2, int(seat.name.size())});
        box.text += seat.upper + u'\n' + seat.name + u"\n\n"_s;
    }
    return box;
}

BoxText principalBoxText(const QString& upper, const QString& name) {
    return tableBoxText({SeatLine{false, upper, name}});
}

std::optional<int> fontPoints(const QString& size) {
    bool ok = false;
    const double points = size.trimmed().toDouble(&ok);
    // An empty text fails the conversion too and gives nothing.
    if (!ok)
        return std::nullopt;
    return numbers::wholeNumber16(points);
}

namespace {

// A line of text takes this many times its font's size in the application that prints the
// sheet (LibreOffice sets the sheet's Mincho in a Japanese font with wide line spacing).
constexpr double kLineHeight = 1.4;
// A new text box's margins above and below its text.
constexpr double kBoxMargins = 7.2;

} // namespace

double tableBoxHeight(const BoxFonts& fonts, int seats) {
    // The empty line counts at the larger font, which covers both a guest's seat and a free one.
    // Fonts 12 and 18 give 48 a seat, so 8 seats take 1.4 * (384 + 12) + 7.2 = 561.6.
    const double tallestSeat = fonts.upper + fonts.name + std::max(fonts.upper, fonts.name);
    return kLineHeight * (std::max(seats, 0) * tallestSeat + fonts.upper) + kBoxMargins;
}

BoxFonts fittedBoxFonts(const BoxFonts& chosen, int seats, double height) {
    if (seats <= 0 || tableBoxHeight(chosen, seats) <= height)
        return chosen;
    // Without the margins the height grows in proportion to the fonts. For 300 points in that case
    // the factor is 292.8 / 554.4, about 0.528, and 12 and 18 become 6 and 9.
    const double factor =
        std::max(0.0, height - kBoxMargins) / (tableBoxHeight(chosen, seats) - kBoxMargins);
    return {std::max(1, int(std::floor(chosen.upper * factor))),
            std::max(1, int(std::floor(chosen.name * factor)))};
}

TablePlaces tablePlaces(const TableOnSheet& table, const Offsets& offsets) {
    // The first grid row and column stay put; the third moves by twice the offset.
    const int v = offsets.vertical * (table.gridRow - 1);
    const int h = offsets.horizontal * (table.gridColumn - 1);
    const int r = table.block.row;
    const int c = table.block.column;
    // The double keeps the half: 3 rows a pair, 6 seats and r = 10 give 4.5 + 10 - 6 = 8.5, so row
    // 8.
    const double groupRow = double(table.pairRows) * table.seats / 4 + r - table.seats;
    const int t = numbers::wholeNumber16(groupRow).value_or(r);
    return {{t + v, c + 10 + h},
            {r + v, c + 3 + offsets.left + h},
            {r + v, c + 16 + offsets.right + h}};
}

// These distances are fixed; the user's offsets do not move the head table.
HeadTablePlaces headTablePlaces(xl::CellPos headBlock) {
    const int r = headBlock.row;
    const int c = headBlock.column;
    return {{r + 5, c + 6}, {r, c + 5}, {r, c + 13}, {r + 3, c + 2}, {r + 3, c + 16}};
}

} // namespace seatnamedlayout
