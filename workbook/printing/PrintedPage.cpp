/*
 * Works out, in points, what a page offers and what cells take on it. Paper sides, orientation and
 * margins give the printable area, which rowsPerPage and columnsPerPage turn into the sheet points
 * a page holds at a scale in percent. scaleToPrintAt goes the other way, from a wanted printed
 * size to a scale.
 */
#include "workbook/printing/PrintedPage.h"

#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Worksheet.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace printing {

std::optional<PaperSides> paperSides(int paperSize) {
    switch (paperSize) {
    case xl::paper::kA4:
        return PaperSides{595.28, 841.89};
    case xl::paper::kA3:
        return PaperSides{841.89, 1190.55};
    case xl::paper::kB4:
        return PaperSides{728.50, 1031.81};
    case xl::paper::kLetter:
        return PaperSides{612, 792};
    default:
        return std::nullopt;
    }
}

PrintedPage printedPage(const xl::PageSetup& setup, const PaperSides& paper) {
    const bool landscape = setup.orientation() == xl::PageOrientation::Landscape;
    // Orientation swaps the sides but not the margins: A4 landscape with 36-point margins all
    // round leaves 769.89 by 523.28.
    return {
        (landscape ? paper.longSide : paper.shortSide) - setup.leftMargin() - setup.rightMargin(),
        (landscape ? paper.shortSide : paper.longSide) - setup.topMargin() - setup.bottomMargin()};
}

std::optional<PrintedPage> printedPage(const xl::PageSetup& setup) {
    const std::optional<PaperSides> paper = paperSides(setup.paperSize());
    if (!paper)
        return std::nullopt;
    return printedPage(setup, *paper);
}

void copyPaperAndMargins(const xl::PageSetup& from, xl::PageSetup& to) {
    to.setPaperSize(from.paperSize());
    to.setOrientation(from.orientation());
    to.setLeftMargin(from.leftMargin());
    to.setRightMargin(from.rightMargin());
    to.setTopMargin(from.topMargin());
    to.setBottomMargin(from.bottomMargin());
    to.setHeaderMargin(from.headerMargin());
    to.setFooterMargin(from.footerMargin());
}

// The result is sheet points, not a count of rows, and `scale` must not be 0: 700 points at 50 %
// with a share of 0.9 hold 1260.
double rowsPerPage(double pageHeight, double scale, double usableShare) {
    return pageHeight * usableShare * 100 / scale;
}

double columnsPerPage(double pageWidth, double scale) {
    return pageWidth * 100 / scale;
}

double printedColumnWidth(const xl::Worksheet& sheet, int column) {
    return sheet.columnHidden(column) ? 0 : sheet.columnWidthPoints(column) * kWiderColumns;
}

double printedRowHeight(const xl::Worksheet& sheet, int row) {
    return sheet.rowHidden(row) ? 0 : sheet.rowHeight(row);
}

// A space is narrower than a letter here: "A 1" takes 0.55 + 0.3 + 0.55 = 1.4 ems.
double textEms(const QString& text) {
    double ems = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ')
            ems += 0.3;
        else if (u < 0x2E80 || (u >= 0xFF61 && u <= 0xFF9F))
            ems += 0.55;
        else
            ems += 1;
    }
    return ems;
}

int scaleToPrintAt(double points, double printed) {
    if (points <= 0)
        return kLargestScale;
    // Rounding up keeps the print from falling short of `printed` within the limits: 10 points
    // from 12 give 84, not 83. The 1e-9 stops floating-point error just above a whole percent from
    // adding another.
    return std::clamp(int(std::ceil(100 * printed / points - 1e-9)), kLeastScale, kLargestScale);
}

} // namespace printing
