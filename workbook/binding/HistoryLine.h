#pragma once

#include "workbook/installation/HistoryFormat.h"

#include <QDateTime>
#include <QString>

namespace xl {
class Worksheet;
}

namespace binding {

// The number format of the history's date and time, shared with the installation's demos.
using installation::kHistoryDateFormat;

// The row of the last line of sheet 1's change history: the last used cell of column B, searched
// upwards from below the sheet's used area, so that no line is missed however long the history
// grew; the history's header row when there is no line.
int lastHistoryLineRow(xl::Worksheet& sheet1);

// The one writer of the change history of sheet 1 (RirekiLine), which every command that writes
// history goes through. The line goes to the row below the last history line
// (lastHistoryLineRow), or below the seat blocks when that row lies among them
// (firstsheet::nextHistoryRow): the date and time in B as a date value in kHistoryDateFormat, the
// message in D and the user's name in J as text (never converted), B to J of the row locked. The
// message's cell wraps, and the row grows to show every line of a long message, on screen and as
// another application prints it in its wider font. Returns the row.
int appendHistoryLine(xl::Worksheet& sheet1, const QString& message, const QString& userName,
                      const QDateTime& when);

// The row the next history line goes to.
int nextHistoryLineRow(xl::Worksheet& sheet1);

// The lines a message takes in a history cell `widthPoints` wide at `fontPoints`, broken as the
// workbook window breaks a wrapped cell (ui::wrappedLines): full-width characters count one em,
// others half an em, and every line break starts a line.
int historyLineCount(const QString& message, double widthPoints, double fontPoints);

} // namespace binding
