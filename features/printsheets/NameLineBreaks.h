#pragma once

// A guest's seat line on the chart reads "surname given-name  honorific". Where the chart's scale
// leaves its cell too narrow for the line at the least size a name reads at, the line takes more
// lines of its cell; wrapped by the application, it broke wherever the cell's width ended, inside
// the surname or the given name ("左衛門三郎 喜" over "三郎 様"), and where the row held fewer
// lines than the break made, the name's end was cut. The line breaks at its blanks instead.

#include <QString>
#include <functional>
#include <vector>

namespace xl {
class Worksheet;
struct Rect;
} // namespace xl

namespace printsheets {

// Where a name line that takes more than one line of its cell breaks.
enum class NameBreak {
    None,            // the application's own wrap: the line fits one line, or no break fits
    BeforeHonorific, // the name on the first line, the honorific below
    AfterSurname,    // the surname on the first line, the given name and the honorific below
};

// The size at which a text takes one line of the cell (oneLineSize).
using OneLineSize = std::function<double(const QString& text)>;

// Where `line` at `size`, in a cell whose row holds `heldLines` lines of that size, breaks: before
// the honorific where the name fits one line; else after the surname where the surname fits one
// line; each way only where its lines, each wrapped again where it must, are no more than the row
// holds.
NameBreak nameLineBreak(const QString& line, double size, int heldLines,
                        const OneLineSize& oneLineSize);

// The formula that shows the text `formulaR1C1` shows, broken by `at` (a line feed in place of the
// blanks), or shown as it is where it holds no such blanks.
QString brokenNameFormula(const QString& formulaR1C1, NameBreak at);

// The formula of a name line that shows what `formulaR1C1` shows without the two blanks it ends in
// where the seat has no honorific ("surname given-name  "): LibreOffice fits a line that shrinks
// with its trailing blanks, which the page fitting, measuring the line's text, does not see, so
// that such names printed at 7.2 to 7.5 points where those with an honorific printed at 8 or more.
QString unpaddedNameFormula(const QString& formulaR1C1);

// Every name line of `lines` (each the cells of one seat line) that its cell wraps, broken at its
// blanks (nameLineBreak) at the cell's size and in its row's height. A line of `narrower` (one
// that took its lines allowing for LibreOffice's narrower fit, allowForNarrowerFit) counts its
// lines in that narrower room: a name that fits its line only by the estimate would be wrapped by
// LibreOffice wherever its line ends.
void breakWrappedNameLines(xl::Worksheet& sheet, const std::vector<xl::Rect>& lines,
                           const std::vector<xl::Rect>& narrower = {});

} // namespace printsheets
