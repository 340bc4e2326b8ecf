#pragma once

// A table's label in a chart's drawing is raised to the least size the chart prints readable at.
// Where its shape grew too little for that (a small table in a narrow strip), the raised label
// breaks into more lines than its shape holds; centred, those lines ran up over the table's
// heading above the drawing, which then printed its words without ink.

#include <QStringView>

namespace printsheets {

// The lines `label` takes at `points` in the text area of a shape `width` points wide, each line
// holding as many whole characters as fit and one at least.
int labelLines(QStringView label, double points, double width);

// The height of those lines, each 1.2 times the size.
double labelLinesHeight(QStringView label, double points, double width);

// Whether `label` at `points` takes more lines than the text area of its shape, `width` by
// `height` points, holds: the area is the square inside a round outline (the smaller share of
// the two), every line 1.2 times the size, a line holding as many whole characters as fit and
// one at least.
bool labelOverflowsItsShape(QStringView label, double points, double width, double height);

} // namespace printsheets
