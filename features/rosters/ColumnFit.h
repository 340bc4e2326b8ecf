#pragma once

namespace xl {
class Worksheet;
}

namespace rosters {

// Column widths fitted to the shown texts of the columns `first` to `last` (EntireColumn.AutoFit
// for the lists these commands write): a full-width character counts two character widths, any
// other one, scaled by the cell's font size against the standard 11 points; an empty column
// keeps its width.
void autoFitColumns(xl::Worksheet& sheet, int first, int last);

// Every entry text of a roster wider than its own cell (a long reading, name or relationship),
// which the printed page cut at the cell's edge where the next cell holds a text, shrinks to fit
// its cell; the others keep their size. Entry texts are those of single cells of the general or
// left alignment (the headings and numbers stand centred or in merged cells); widths are
// estimated as autoFitColumns estimates them.
void shrinkOverwideTexts(xl::Worksheet& sheet);

} // namespace rosters
