#include "features/printsheets/NarrowerFit.h"

#include "workbook/printing/PrintedPage.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// A wrapped text takes this much more width than its characters, for the places a line may not
// break at (as the page fitting counts it).
constexpr double kWrappedLineSlack = 1.15;

// The cells of the texts and their rows as they stand, to put back.
class TextCells {
public:
    TextCells(xl::Worksheet& sheet, const std::vector<ShownText>& texts)
        : sheet_(sheet) {
        for (const ShownText& t : texts) {
            xl::Range cell = sheet.cells(t.area.top, t.area.left);
            cells_.push_back(
                {t.area.top, t.area.left, cell.wrapText(), cell.shrinkToFit(), cell.font().size()});
            rows_.try_emplace(t.area.top, sheet.rowHeight(t.area.top));
        }
    }
    void putBack() const {
        for (const Cell& c : cells_) {
            xl::Range cell = sheet_.cells(c.row, c.column);
            cell.setWrapText(c.wraps);
            cell.setShrinkToFit(c.shrinks);
            cell.font().setSize(c.size);
        }
        for (const auto& [row, height] : rows_)
            sheet_.rows(u"%1:%1"_s.arg(row)).setRowHeight(height);
    }

private:
    struct Cell {
        int row = 0;
        int column = 0;
        bool wraps = false;
        bool shrinks = false;
        double size = 0;
    };
    xl::Worksheet& sheet_;
    std::vector<Cell> cells_;
    std::map<int, double> rows_;
};

struct NarrowLine {
    std::size_t text = 0; // its index in the texts
    double size = 0;      // its least size, before the scale
    int lines = 2;
    bool name = false;
    double fit = 1;     // its one-line size by the estimate over its least size
    double oneLine = 0; // its one-line size by the estimate, before the scale
    // Whether it may take its lines: a name only where it keeps its name whole so, a text only
    // where its least size is no larger than its own.
    bool wraps = true;
};

// The height of `lines` lines of a text at `size`.
double linesHeight(double size, int lines) {
    return std::ceil(textLineHeight(size) * lines * 4) / 4;
}

// The height of the rows a text's cells take.
double rowsHeight(const xl::Worksheet& sheet, const xl::Rect& area) {
    double height = 0;
    for (int row = area.top; row <= area.bottom; ++row)
        height += sheet.rowHeight(row);
    return height;
}

// The line's text set to wrap at its least size, its row as high as its lines need (a text held
// by its merged rows keeps them: they hold its lines).
void wrapAtLeastSize(xl::Worksheet& sheet, const ShownText& t, const NarrowLine& l) {
    xl::Range cell = sheet.cells(t.area.top, t.area.left);
    cell.setShrinkToFit(false);
    cell.setWrapText(true);
    cell.font().setSize(l.size);
    const double height = linesHeight(l.size, l.lines);
    if (!t.heldByItsRows && height > sheet.rowHeight(t.area.top))
        sheet.rows(u"%1:%1"_s.arg(t.area.top)).setRowHeight(height);
}

// The line's text kept on its one line at the size the estimate fits it at, in place of shrinking
// it: LibreOffice prints a text of a given size as wide as estimated, and shrinks one that shrinks
// to fit about a tenth further than its cells need (a title estimated at 6.3 points printed at
// 5.8, the same title set to 6.2 points printed whole at 6.2).
void keepOneLineSize(xl::Worksheet& sheet, const ShownText& t, const NarrowLine& l) {
    xl::Range cell = sheet.cells(t.area.top, t.area.left);
    cell.setShrinkToFit(false);
    const double least = l.oneLine / l.fit;
    const double size = std::floor(l.oneLine * 10) / 10;
    cell.font().setSize(size >= least ? size : l.oneLine);
}

// The texts that shrink to one line and read at `zoom` by the estimate but not in the narrower
// room, with the size and the lines each takes.
std::vector<NarrowLine> narrowLines(xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                                    const std::vector<xl::Rect>& names, int zoom) {
    std::set<std::pair<int, int>> nameCells;
    for (const xl::Rect& n : names)
        nameCells.insert({n.top, n.left});
    std::vector<NarrowLine> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownText& t = texts[i];
        if (!t.shrinks || t.downwards || (t.area.rowCount() != 1 && !t.heldByItsRows) ||
            t.text.isEmpty())
            continue;
        const xl::Range cell = sheet.cells(t.area.top, t.area.left);
        if (cell.wrapText() || !cell.shrinkToFit())
            continue; // taken to more lines by the scale's choice already
        const bool name = nameCells.contains({t.area.top, t.area.left});
        const double least =
            kSizeMargin *
            (name ? printing::kSmallestNamePoints : printing::kSmallestPrintedPoints) * 100 / zoom;
        const double estimated = oneLineSize(sheet, t.area, t.text);
        const double oneLine = std::min(t.size, estimated);
        if (oneLine < least || std::min(t.size, estimated / kNarrowerFitSlack) >= least)
            continue;
        const double size = std::ceil(least * 2) / 2;
        const int lines =
            std::max(2, int(std::ceil(kWrappedLineSlack * kNarrowerFitSlack * size / estimated)));
        // A name broken inside the name reads worse than one on its line; a text held by its
        // merged rows takes no more lines than they hold.
        const bool wraps =
            size <= t.size && (!name || holdsItsNameWhole(sheet, t.area, t.text, size)) &&
            (!t.heldByItsRows || linesHeight(size, lines) <= rowsHeight(sheet, t.area));
        found.push_back({i, size, lines, name, oneLine / least, oneLine, wraps});
    }
    return found;
}

// `texts` with each of `lines` taking its lines at `zoom` where the sheet so takes no more than
// `before` pages, and keeping its one line at its estimated size where they cost a page or it may
// take none, those that print smallest on one line (for their least size) first, a name before
// a text that prints as small: the one page's room goes to the texts that would print furthest
// under their least size.
std::vector<ShownText> eachWhereItCostsNoPage(xl::Worksheet& sheet,
                                              const std::vector<ShownText>& texts,
                                              std::vector<NarrowLine> lines, int zoom,
                                              const PagesAt& pages, std::size_t before) {
    std::stable_sort(lines.begin(), lines.end(), [](const NarrowLine& a, const NarrowLine& b) {
        return std::tuple(a.fit, !a.name) < std::tuple(b.fit, !b.name);
    });
    std::vector<ShownText> some = texts;
    for (const NarrowLine& l : lines) {
        if (l.wraps) {
            const TextCells one(sheet, {texts[l.text]});
            wrapAtLeastSize(sheet, texts[l.text], l);
            if (pages(zoom) <= before) {
                some[l.text].shrinkSlack = kNarrowerFitSlack;
                continue;
            }
            one.putBack();
        }
        keepOneLineSize(sheet, texts[l.text], l);
    }
    return some;
}

} // namespace

QString namePartOf(const QString& line) {
    return line.section(u"  "_s, 0, 0).trimmed();
}

bool holdsItsNameWhole(const xl::Worksheet& sheet, const xl::Rect& area, const QString& line,
                       double size) {
    const auto fits = [&](const QString& text) {
        return oneLineSize(sheet, area, text) / kNarrowerFitSlack >= size;
    };
    const QString name = namePartOf(line);
    if (fits(name))
        return true;
    const qsizetype blank = name.indexOf(u' ');
    return blank > 0 && fits(name.left(blank)) && fits(line.mid(blank + 1).trimmed());
}

int narrowerLines(const xl::Worksheet& sheet, const xl::Rect& area, const QString& text,
                  double size) {
    int lines = 0;
    for (qsizetype from = 0; from < text.size(); ++lines) {
        qsizetype end = from;
        while (end < text.size() &&
               oneLineSize(sheet, area, text.mid(from, end - from + 1)) / kNarrowerFitSlack >= size)
            ++end;
        if (end == from)
            return 0;
        from = end;
    }
    return lines;
}

NarrowerFitResult allowForNarrowerFit(xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                                      const std::vector<xl::Rect>& names, int zoom,
                                      const PagesAt& pages, const Refit& refit) {
    const std::vector<NarrowLine> found = narrowLines(sheet, texts, names, zoom);
    if (found.empty())
        return {zoom, texts};
    // A chart of several pages places its drawings after, which may part its pages anew: its
    // texts keep their lines.
    const std::size_t before = pages(zoom);
    if (before != 1)
        return {zoom, texts};
    std::vector<NarrowLine> lines;
    std::copy_if(found.begin(), found.end(), std::back_inserter(lines),
                 [](const NarrowLine& l) { return l.wraps; });
    std::vector<ShownText> allowing = texts;
    for (const NarrowLine& l : lines)
        allowing[l.text].shrinkSlack = kNarrowerFitSlack;
    const TextCells kept(sheet, texts);
    for (const NarrowLine& l : lines)
        wrapAtLeastSize(sheet, texts[l.text], l);
    if (pages(zoom) <= before) {
        for (const NarrowLine& l : found)
            if (!l.wraps)
                keepOneLineSize(sheet, texts[l.text], l);
        return {zoom, allowing};
    }
    // The scale chosen again with those texts allowing for the narrower room.
    kept.putBack();
    const int chosen = refit(allowing);
    if (const std::size_t at = pages(chosen); at <= before) {
        // A lower scale leaves room for fewer characters on a line: the texts that read at it only
        // by the estimate take their lines too, each where it costs no page (a title read at 6.3
        // points by the estimate at the scale chosen again printed at 5.8).
        return {chosen,
                eachWhereItCostsNoPage(sheet, allowing, narrowLines(sheet, allowing, names, chosen),
                                       chosen, pages, at)};
    }
    kept.putBack();
    // Else each text takes its lines at that scale where they cost no page: one page's rows held no
    // lines for all such texts, and its titles printed at 5.8 points where a row had room for some.
    return {zoom, eachWhereItCostsNoPage(sheet, texts, found, zoom, pages, before)};
}

} // namespace printsheets
