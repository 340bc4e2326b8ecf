#include "features/printsheets/NameLineBreaks.h"

#include "features/printsheets/NarrowerFit.h"
#include "features/printsheets/PrintPages.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <cmath>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// A wrapped line takes this much more width than its characters, for the places a line may not
// break at (as the page fitting counts the lines of a wrapped text): a part below a break that
// takes more than one line is counted so, so that the row holds its lines. A part that fits one
// line fits as the application fits it, as the page fitting estimates one line of a cell (a given
// name and "ちゃん" that the application fitted below a name broken inside its given name).
constexpr double kNameLineSlack = 1.15;

const QString kHonorificBlanks = u"  "_s;
const QString kSurnameBlank = u" "_s;

int linesOf(const QString& text, double size, const OneLineSize& oneLineSize) {
    if (text.trimmed().isEmpty())
        return 0;
    if (oneLineSize(text) >= size)
        return 1;
    return std::max(2, int(std::ceil(size * kNameLineSlack / oneLineSize(text) - 1e-9)));
}

// The lines `line` takes broken once at `blanks` (the first place it holds them), or 0 where it
// holds none or its first part takes more than one line.
int linesBrokenAt(const QString& line, const QString& blanks, double size,
                  const OneLineSize& oneLineSize) {
    const qsizetype at = line.indexOf(blanks);
    if (at <= 0)
        return 0;
    if (linesOf(line.left(at), size, oneLineSize) != 1)
        return 0;
    return 1 + linesOf(line.mid(at + blanks.size()), size, oneLineSize);
}

} // namespace

NameBreak nameLineBreak(const QString& line, double size, int heldLines,
                        const OneLineSize& oneLineSize) {
    if (linesOf(line, size, oneLineSize) <= 1)
        return NameBreak::None;
    const QString name = line.section(kHonorificBlanks, 0, 0);
    if (const int lines = linesBrokenAt(line, kHonorificBlanks, size, oneLineSize);
        lines > 0 && lines <= heldLines)
        return NameBreak::BeforeHonorific;
    // The surname's blank is the first one of the name; a name without one keeps the wrap.
    if (!name.contains(kSurnameBlank))
        return NameBreak::None;
    if (const int lines = linesBrokenAt(line, kSurnameBlank, size, oneLineSize);
        lines > 0 && lines <= heldLines)
        return NameBreak::AfterSurname;
    return NameBreak::None;
}

QString brokenNameFormula(const QString& formulaR1C1, NameBreak at) {
    if (at == NameBreak::None || !formulaR1C1.startsWith(u'='))
        return formulaR1C1;
    const QString shown = formulaR1C1.mid(1);
    const QString blanks = at == NameBreak::BeforeHonorific ? kHonorificBlanks : kSurnameBlank;
    const QString found = u"FIND(\"%1\",%2)"_s.arg(blanks, shown);
    // The line as it stands where the blanks are missing (a line edited since).
    return u"=IFERROR(LEFT(%1,%2-1)&\"\n\"&MID(%1,%2+%3,LEN(%1)),%1)"_s.arg(shown, found)
        .arg(blanks.size());
}

QString unpaddedNameFormula(const QString& formulaR1C1) {
    if (!formulaR1C1.startsWith(u'='))
        return formulaR1C1;
    const QString shown = formulaR1C1.mid(1);
    return u"=IF(RIGHT(%1,2)=\"%2\",LEFT(%1,LEN(%1)-2),%1)"_s.arg(shown, kHonorificBlanks);
}

void breakWrappedNameLines(xl::Worksheet& sheet, const std::vector<xl::Rect>& lines,
                           const std::vector<xl::Rect>& narrower) {
    std::set<std::pair<int, int>> narrowerCells;
    for (const xl::Rect& n : narrower)
        narrowerCells.insert({n.top, n.left});
    for (const xl::Rect& area : lines) {
        xl::Range cell = sheet.cells(area.top, area.left);
        if (!cell.wrapText() || !cell.hasFormula())
            continue;
        const double size = cell.font().size();
        // A line merged over several rows holds the lines of all of them.
        double height = 0;
        for (int r = area.top; r <= area.bottom; ++r)
            height += sheet.rowHeight(r);
        const int held = int(std::floor(height / textLineHeight(size) + 1e-6));
        const double slack = narrowerCells.contains({area.top, area.left}) ? kNarrowerFitSlack : 1;
        const NameBreak at = nameLineBreak(cell.text(), size, held, [&](const QString& text) {
            return oneLineSize(sheet, area, text) / slack;
        });
        if (at != NameBreak::None)
            cell.setFormulaR1C1(brokenNameFormula(cell.formulaR1C1(), at));
    }
}

} // namespace printsheets
