#pragma once

// A table's label in a chart's drawing is raised to the least size the chart prints readable at.
// Where its shape grew too little for that (a small table in a narrow strip), the raised label
// breaks into more lines than its shape holds; centred, those lines ran up over the table's
// heading above the drawing, which then printed its words without ink.

#include <QStringView>
#include <optional>

namespace printsheets {

// The lines `label` takes at `points` in the text area of a shape `width` points wide, each line
// holding as many whole characters as fit and one at least.
int labelLines(QStringView label, double points, double width);

// The lines `label` takes at `points` on lines `across` points long, as the lines above.
int labelLinesAcross(QStringView label, double points, double across);

// The height of `lines` lines at `points`, each 1.45 times the size.
double linesHeight(int lines, double points);

// The height of those lines, each 1.45 times the size (LibreOffice's line of the drawings' fonts).
double labelLinesHeight(QStringView label, double points, double width);

// Whether `label` at `points` takes more lines than the text area of its shape, `width` by
// `height` points, holds: the area is the square inside a round outline (the smaller share of
// the two), every line 1.45 times the size, a line holding as many whole characters as fit and
// one at least.
bool labelOverflowsItsShape(QStringView label, double points, double width, double height);

// Where a label's lines stand in their shape: centred, hanging from the text area's top, or
// standing on its bottom.
enum class LabelAnchor { Middle, Top, Bottom };

// The stretch down the sheet, in points, that a label's lines may run over: its table's free strip
// between the seat lines, from below the table's heading to its block's last row. Past it they
// print over the heading, or, at a page's foot, past the page's edge into the next page's head.
struct LabelRoom {
    double top = 0;
    double bottom = 0;
};

// The room of a label whose drawing the page from `pageTop` to `pageBottom` holds: its table's
// room as far as that page reaches, or, where the table's rows lie wholly on another page (a table
// linked across draws below its parts, and a page edge may fall between them), that page: an
// empty room left every way equally outside, and the label, centred, ran over the page's edge.
LabelRoom labelRoomOnPage(const LabelRoom& table, double pageTop, double pageBottom);

// The stretch down the sheet that the lines of `label` at `points` take in a shape `width` by
// `height` points with its top at `top`, standing as `anchor` says: centred on the shape, hanging
// from its text area's top, or standing on its bottom.
LabelRoom labelLinesStretch(QStringView label, double points, double width, double height,
                            double top, LabelAnchor anchor);

// Where `label` at `points` stands in its shape, `width` by `height` points with its top at `top`:
// centred where its lines stay inside the text area, or where, outgrowing it, they stay inside
// `room`; else hanging from the text area's top where they so end inside the room, or else
// standing on its bottom where they so begin inside it. Where no way keeps them inside, the way
// that leaves the least of them outside, centred at a tie.
LabelAnchor labelAnchor(QStringView label, double points, double width, double height, double top,
                        const LabelRoom& room);

// The gap kept between the lines of two tables' labels down a column, at `points`: half a
// character. A label moved to stay on its page came to stand against the next one down.
double labelsGap(double points);

// Where a label stands in its shape and how far down the sheet its drawing moves.
struct LabelPlace {
    LabelAnchor anchor = LabelAnchor::Middle;
    double shift = 0;
};

// Where `label` at `points`, in its shape `width` by `height` points with its top at `top`, now
// standing as `now` says, stands so that its lines keep inside `free` (the stretch its room or page
// leaves it clear of a neighbouring table's label): as it stands, or, for a label that outgrows its
// shape, centred, hanging from the text area's top or standing on its bottom, in that order; else,
// where `mayMove`, standing as it does with its drawing moved the least that brings its lines
// inside `free`, the drawing's box (`drawing`) kept inside `page`. None where nothing does.
std::optional<LabelPlace> labelPlaceInside(QStringView label, double points, double width,
                                           double height, double top, LabelAnchor now,
                                           const LabelRoom& free, bool mayMove,
                                           const LabelRoom& drawing, const LabelRoom& page);

// The shift down the sheet that brings the stretch from `top` to `bottom` inside `room`: none where
// it is inside, else the least that brings it inside, else the one that brings its top to the
// room's top (the first lines kept, the rest running on down the room).
double shiftIntoRoom(double top, double bottom, const LabelRoom& room);

} // namespace printsheets
