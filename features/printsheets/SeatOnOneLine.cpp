#include "features/printsheets/SeatOnOneLine.h"

#include "features/printsheets/NarrowerFit.h"
#include "features/printsheets/PrintPages.h"
#include "workbook/printing/PrintedPage.h"

#include <algorithm>
#include <cmath>

namespace printsheets {
namespace {

// The largest size at which `text` takes one line of `area` in the narrower room.
double narrowerOneLine(const xl::Worksheet& sheet, const xl::Rect& area, const QString& text) {
    return oneLineSize(sheet, area, text) / kNarrowerFitSlack;
}

// Whether the page fitting takes `text` of up to `size` points to more lines of `area` where the
// chart prints at `zoom`: its one line, as the estimate fits it, prints under its least size.
bool wrapsAt(const xl::Worksheet& sheet, const xl::Rect& area, const QString& text, double size,
             bool name, int zoom) {
    const double least =
        kSizeMargin * (name ? printing::kSmallestNamePoints : printing::kSmallestPrintedPoints);
    return std::min(size, oneLineSize(sheet, area, text)) * zoom / 100 < least;
}

} // namespace

double leastSheetSize(bool name, int zoom) {
    const double least =
        kSizeMargin * (name ? printing::kSmallestNamePoints : printing::kSmallestPrintedPoints);
    return std::ceil(least * 100 / zoom * 2) / 2;
}

bool titleStandsBeside(const xl::Worksheet& sheet, const xl::Rect& area, const QString& title,
                       double size, double height, int zoom) {
    if (title.isEmpty())
        return true;
    const double least = leastSheetSize(false, zoom);
    if (std::min(size, narrowerOneLine(sheet, area, title)) >= least)
        return true;
    if (!wrapsAt(sheet, area, title, size, false, zoom))
        return false; // it would shrink on its one line under its least size
    const int lines = narrowerLines(sheet, area, title, size);
    return lines > 0 && lines * textLineHeight(size) <= height + 0.01;
}

bool nameStandsBeside(const xl::Worksheet& sheet, const xl::Rect& area, const QString& line,
                      double size, double height, int zoom) {
    if (line.isEmpty())
        return true;
    const double least = leastSheetSize(true, zoom);
    if (std::min(size, narrowerOneLine(sheet, area, line)) >= least)
        return true;
    if (!wrapsAt(sheet, area, line, size, true, zoom))
        return false;
    return holdsItsNameWhole(sheet, area, line, size) && 2 * textLineHeight(size) <= height + 0.01;
}

} // namespace printsheets
