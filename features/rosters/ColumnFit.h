#pragma once

#include "features/rosters/RosterRules.h"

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
// its cell where it then still prints at the least size of a printed word at the sheet's scale;
// the others keep their size. Entry texts are those of the entry rows of each page of `layout`
// in single cells of the general or left alignment (the numbers and marks stand centred); widths
// are estimated as autoFitColumns estimates them. A text that would shrink under that size first
// widens its column as far as it then reads, where the roster's other entry texts still print at
// that size at the lower scale of the wider roster (fitted to its page's width) or its columns
// still fit its page (at a zoom of its own); else it stays as it is, cut at its cell's edge.
void shrinkOverwideTexts(xl::Worksheet& sheet, const RosterLayout& layout);

} // namespace rosters
