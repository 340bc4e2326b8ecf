#pragma once

// A seat of the chart's sides form may stand on one line: its title in the line's first columns,
// its name in the rest, both merged over the name's rows. LibreOffice fits a shrinking line into
// less width than the page fitting estimates, and a cell a few characters wide breaks its lines
// between whole characters: names judged by the estimate printed cut in their narrower cells
// (左衛門三郎 結衣 as 左衛門三), and a title whose lines its rows do not hold is cut alike. Each
// text is therefore judged in the narrower room, at the sizes it may print at.

#include "xl/core/CellAddress.h"

#include <QString>

namespace xl {
class Worksheet;
}

namespace printsheets {

// The least size on the sheet at which a text reads where the chart prints at `zoom`, as the page
// fitting allows it: a name's 8 points on paper, any other text's 6, with their margin, in half
// points.
double leastSheetSize(bool name, int zoom);

// Whether a seat's title of up to `size` points stands in `area` (a sheet row's columns) merged
// over `height` points where the chart prints at `zoom`: on one line, shrinking to no less than its
// least size in the narrower room; or, where the page fitting wraps it (its one line under its
// least size by the estimate), its lines at `size` (the largest the page fitting gives it) each of
// whole characters in the narrower room, no more than the height holds. A title nobody wrote
// stands anywhere.
bool titleStandsBeside(const xl::Worksheet& sheet, const xl::Rect& area, const QString& title,
                       double size, double height, int zoom);

// Whether a seat's name line ("surname given-name  honorific") of up to `size` points stands in
// `area` merged over `height` points where the chart prints at `zoom`: on one line at no less than
// its least size in the narrower room; or, where the page fitting wraps it, its name kept whole at
// `size` (holdsItsNameWhole) on two lines that the height holds. An empty line stands anywhere.
bool nameStandsBeside(const xl::Worksheet& sheet, const xl::Rect& area, const QString& line,
                      double size, double height, int zoom);

} // namespace printsheets
