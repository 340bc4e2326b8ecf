#pragma once

// A chart of one page's tables chooses its scale with its shrinking texts as wide as the page
// fitting estimates them, where LibreOffice may fit a line into an eighth less room and print a
// name under 8 points or a title under 6. Once the scale is chosen, those texts take more lines at
// their least size, at that scale or at the one chosen again with them, where the chart's pages
// stay as many; the others keep their one line at the size the estimate gives, not shrinking.

#include "features/printsheets/PrintPages.h"

#include <functional>
#include <vector>

namespace xl {
class Worksheet;
}

namespace printsheets {

// How much narrower than estimated LibreOffice may fit the line of a text that shrinks (a
// ten-column name printed 7.9 points where 8.5 were estimated).
inline constexpr double kNarrowerFitSlack = 1.12;

// The part of a name line (the name, two blanks and the honorific) that a line must hold whole.
QString namePartOf(const QString& line);

// Whether the name line `line` at `size` in the narrower room of `area` keeps its name whole: the
// name (without the honorific) on its first line, or the surname on its first line and the given
// name with the honorific on the next (breakWrappedNameLines breaks it at that blank).
bool holdsItsNameWhole(const xl::Worksheet& sheet, const xl::Rect& area, const QString& line,
                       double size);

// The lines `text` takes wrapped at `size` in the narrower room of `area`, each as many whole
// characters as that room holds: a cell a few characters wide breaks its lines between whole
// characters, so that the text's width over the cell's counts too few of them. 0 where a single
// character overruns the room.
int narrowerLines(const xl::Worksheet& sheet, const xl::Rect& area, const QString& text,
                  double size);

// The pages a sheet takes at a scale, and the scale its texts choose (fitTextsToPaper).
using PagesAt = std::function<std::size_t(int zoom)>;
using Refit = std::function<int(const std::vector<ShownText>& texts)>;

// Every text of `texts` that shrinks to one line of its cells and reads at `zoom` by the estimate,
// but would print under its least size (a name's in `names`: 8 points; else 6) in an eighth less
// room, set to wrap at its least size, its row as high as its lines need; a name only where its
// name part fills its first line whole so, or its surname its first line and the rest its second;
// on a sheet of one page only. Where the sheet then takes more pages at `zoom`, the scale is chosen
// again (`refit`) with those texts allowing for the narrower room, and the texts that read at that
// scale only by the estimate take their lines too, each where it costs no page; where that scale
// takes more pages too, every change is put back and each text takes its lines at `zoom` alone
// where they so cost no page, those smallest on one line for their least size first. A text that
// takes no lines (they cost a page, or would break a name inside) stops shrinking and keeps its one
// line at the size the estimate fits it at. Returns the scale the sheet then prints at and the
// texts as a later choice of its scale takes them: those that took more lines allowing for the
// narrower room, so that the choice keeps their lines.
struct NarrowerFitResult {
    int zoom = 100;
    std::vector<ShownText> texts;
};
NarrowerFitResult allowForNarrowerFit(xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                                      const std::vector<xl::Rect>& names, int zoom,
                                      const PagesAt& pages, const Refit& refit);

} // namespace printsheets
