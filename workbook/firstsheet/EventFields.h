#pragma once

#include <QString>

namespace xl {
class Range;
}

// How sheet 1's event fields take a text from outside (an import window's box, a linked start's
// basic-information file): every import of the event's basic information writes through these,
// so that a date or time lands the same whichever road brought it.
namespace firstsheet {

// A text field (names, halls, the weekday, the person in charge): stored as text, never as a
// number or a formula. An empty text empties the cell.
void writeTextField(xl::Range cell, const QString& text);

// A date or number field (the dates, hours and minutes): the date or number the text reads as,
// as typed into the cell, so that the date settings and the sheet's formats apply to it; a text
// that reads as neither is stored as text. An empty text empties the cell.
void writeDateOrNumberField(xl::Range cell, const QString& text);

} // namespace firstsheet
