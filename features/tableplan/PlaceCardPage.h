#pragma once

#include <QStringView>

namespace xl {
class Worksheet;
}

// The printed page of the place-card sheet "4.席札": the page table of "6.式場・料理他" (rows 83 to
// 102, a row for each number of seat pairs across the widest link), the fixed page of two-seat
// tables, and the pages broken between the cards, so that no card is cut by a page's edge.
namespace tableplan {

// What the place-card sheet says below its title when no guest is seated.
inline constexpr QStringView kNoneSeated = u"（席札のお客様はいません）";

// Margins in centimetres, the zoom in per cent, the orientation.
struct PlaceCardPage {
    double top = 0, bottom = 0, right = 0, left = 0;
    int zoom = 100;
    bool landscape = false;
};

// Two-seat tables' page, whatever the table holds.
inline constexpr PlaceCardPage kTwoSeatCardPage{1.9, 2.2, 1.3, 1.5, 75, true};

// Whether the page table's switch (A84 holding 1) lets the arrangement set the page up.
bool placeCardPageEnabled(const xl::Worksheet& settings);
// Row `row` of the page table: C to F the margins, G the zoom (halves to even), H "横" for
// landscape, as are an error value's (its comparison fails and is passed over). An empty cell
// reads as 0; a margin or zoom cell that holds no number fails with the engine's type mismatch,
// which takes the generator's failure road.
PlaceCardPage placeCardPageOfRow(const xl::Worksheet& settings, int row);

// Sets the page of `cards` up: the margins, the zoom and the orientation, each setting the page
// refuses passed over (a zoom of 0 or 5 % keeps the page's zoom) and the others still made; the
// zoom then lowered, where the cards' thirteen columns would not fit across the page at it, to the
// scale at which they do (else the right-hand cards print on pages of their own). Then lays the
// cards out on that page (layOutPlaceCardPages).
void setUpPlaceCardPage(xl::Worksheet& cards, const PlaceCardPage& page);

// Lays the cards out on the sheet's present page: widens the cards' name columns (B:E, I:L) until
// the longest name a card takes prints whole in type of 16 points at the sheet's scale, as far as
// the page's width leaves room, shows the cards of the tables where a guest is seated only, gives
// a name that one line would print smaller more lines (wrapLongNames) and breaks the pages between
// the cards.
void layOutPlaceCardPages(xl::Worksheet& cards);

// A card's name that one line would print under 16 points at the sheet's scale (its columns as
// wide as the page leaves them) takes more lines at its own size instead, its row as high as they
// need; a name that one line holds shrinks in its cell again, its row a card's height.
void wrapLongNames(xl::Worksheet& cards);

// Hides the rows of every table whose cards show no guest (an empty table printed pages of empty
// cards) and shows the others; with no guest seated at all (or no table), the sheet says so below
// its title.
void showSeatedTablesOnly(xl::Worksheet& cards);

// The manual breaks of the sheet's pages down at its present page setup: a page takes the whole
// tables' cards it holds; a table whose cards are taller than a page is broken between its cards,
// never between a card's title and name. The empty rows between the cards at a page's end that the
// page has no room for are hidden, and so is the second empty row above a table that the page
// holds without it. A last page whose cards cover under a quarter of the paper takes the last
// cards of the page before, where both pages then cover more than it did; where that leaves one
// of them under a quarter, the last pages (up to six) share their cards anew where each then
// covers a quarter. The breaks of an earlier run go first.
void breakPlaceCardPages(xl::Worksheet& cards);

} // namespace tableplan
