#pragma once

#include "features/layout/TableShapes.h"

#include <QStringView>

// The size of a table's label: the number or name stands on one line inside the table's shape,
// so that a number from 100 up never breaks inside its circle, or a long name on two.
namespace layout {

// The smallest label size the printed drawings still read at.
inline constexpr double kSmallestLabelSize = 6;

// The width of `text` in ems as the spreadsheet application prints it: a digit or a Latin letter
// 0.65 of an em, a half-width kana half an em, every other character a whole em.
double labelEms(QStringView text);

// The size, at most `largest` points, at which `label` takes one line of the text area of a table
// of `shape`, `width` by `depth` points, with a twentieth of room to spare and no inset at its
// sides (a round or octagonal table keeps its text inside the square its outline encloses); a
// name of four characters or more that one line prints under 8 points takes two lines where they
// print it larger (a number stays on one); never under kSmallestLabelSize, in steps of half a
// point.
double labelFontSize(QStringView label, TableShape shape, double width, double depth,
                     double largest);

// The length in ems of `text` written upright down a quarter-turned table, as the spreadsheet
// application prints it: every character on a line of its own, a whole-width one 1.45 ems down,
// a half-width one 1.2.
double stackedLabelEms(QStringView text);

// The size, at most `largest` points, at which `label` stands upright down the length of a
// quarter-turned table of `shape`, `width` (its length) by `depth` points, one character a line:
// the characters' lines within the width, one whole-width character within the depth; a name of
// four characters or more that this prints under 8 points takes as many characters a line as
// the depth holds inside the text's insets where its lines then print it larger (a number stays
// one character a line);
// never under kSmallestLabelSize, in steps of half a point.
double stackedLabelFontSize(QStringView label, TableShape shape, double width, double depth,
                            double largest);

} // namespace layout
