#include "features/tableplan/PlaceCardPage.h"

#include "workbook/numbers/PanelNumbers.h"
#include "workbook/seatblocks/PrintedPage.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace tableplan {

namespace {

// The columns of a table's cards: the left card A:E, the table G, the right card I:M.
constexpr int kCardColumns = 13;
// A little of each page down kept free.
constexpr double kUsableShare = 0.97;
// The application's error number of a number that does not fit its type.
constexpr int kOverflow = 6;

// The page inside the margins; a paper the program does not know prints as A4.
seatsheet::PrintedPage printedCardPage(const xl::PageSetup& setup) {
    return seatsheet::printedPage(
        setup,
        seatsheet::paperSides(setup.paperSize()).value_or(*seatsheet::paperSides(xl::paper::kA4)));
}

// The cards' columns as another application prints them, wider than the engine measures them:
// the cards keep that room across the page.
double cardColumnsWidth(const xl::Worksheet& cards) {
    double width = 0;
    for (int column = 1; column <= kCardColumns; ++column)
        width += seatsheet::printedColumnWidth(cards, column);
    return width;
}

// The scale the sheet prints at: its zoom, or where it is fitted to pages, the scale at which its
// cards' columns take the page's width (never above 100 %).
double printScale(const xl::Worksheet& cards, const xl::PageSetup& setup, double pageWidth) {
    if (const std::optional<int> zoom = setup.zoom())
        return *zoom;
    return std::min(100.0, 100 * pageWidth / cardColumnsWidth(cards));
}

void passOver(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        // Passed over on purpose: a setting the page refuses is skipped, the others are made.
    }
}

// A table's cards on the sheet: the title rows of its cards (the name row follows each).
struct TableCards {
    int table;
    std::vector<int> titleRows;
};

// The cards as the fillers wrote them: a card's guest-number cell in column A reads the seat of
// its table's block (TblArea<t> or TblArea<t>.<k>).
std::vector<TableCards> cardsOnSheet(const xl::Worksheet& cards, int lastRow) {
    static const QRegularExpression block(u"TblArea(\\d+)"_s);
    std::vector<TableCards> tables;
    for (int row = 1; row <= lastRow; ++row) {
        if (!cards.cellHasFormula(row, 1))
            continue;
        const QRegularExpressionMatch m = block.match(cards.formulaText(row, 1, false));
        if (!m.hasMatch())
            continue;
        const int table = m.captured(1).toInt();
        if (tables.empty() || tables.back().table != table)
            tables.push_back({table, {}});
        tables.back().titleRows.push_back(row);
    }
    return tables;
}

// A cell of the page table as the dialogs convert it: empty is 0, a boolean -1 or 0, a text its
// number; a text that is no number and an error value fail with a type mismatch.
double cellNumber(const xl::Worksheet& settings, int row, int column) {
    const xl::Value v = settings.cellValue(row, column);
    if (v.isEmpty())
        return 0;
    if (v.isNumber())
        return v.number();
    if (v.isBoolean())
        return v.boolean() ? -1 : 0;
    if (v.isText()) {
        bool ok = false;
        const double number = v.text().trimmed().toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
    }
    // The application's own description, which the generator's failure road reports.
    xl::fail(xl::ErrorNumber::TypeMismatch, u"Type mismatch"_s);
}

// The zoom as a 16-bit whole number (halves to even); one beyond 16 bits overflows.
int zoomOf(const xl::Worksheet& settings, int row) {
    const std::optional<int> zoom = workbook::wholeNumber16(cellNumber(settings, row, 7));
    if (!zoom)
        xl::fail(kOverflow, u"Overflow"_s);
    return *zoom;
}

} // namespace

bool placeCardPageEnabled(const xl::Worksheet& settings) {
    const xl::Value enabled = settings.cellValue(84, 1);
    return enabled.isNumber() && enabled.number() == 1;
}

PlaceCardPage placeCardPageOfRow(const xl::Worksheet& settings, int row) {
    const xl::Value orientation = settings.cellValue(row, 8);
    return {cellNumber(settings, row, 3), cellNumber(settings, row, 4),
            cellNumber(settings, row, 5), cellNumber(settings, row, 6), zoomOf(settings, row),
            // A value that cannot be compared with "横" leaves the comparison's failure passed
            // over, which goes on into the landscape branch.
            orientation.isError() || (orientation.isText() && orientation.text() == u"横")};
}

void setUpPlaceCardPage(xl::Worksheet& cards, const PlaceCardPage& page) {
    xl::PageSetup setup = cards.pageSetup();
    passOver([&] { setup.setTopMargin(xl::Application::centimetersToPoints(page.top)); });
    passOver([&] { setup.setBottomMargin(xl::Application::centimetersToPoints(page.bottom)); });
    passOver([&] { setup.setRightMargin(xl::Application::centimetersToPoints(page.right)); });
    passOver([&] { setup.setLeftMargin(xl::Application::centimetersToPoints(page.left)); });
    passOver([&] {
        setup.setOrientation(page.landscape ? xl::PageOrientation::Landscape
                                            : xl::PageOrientation::Portrait);
    });
    // A zoom the page refuses (an empty cell's 0, anything outside 10 to 400 %) is passed over:
    // the page keeps the zoom it had.
    passOver([&] { setup.setZoom(page.zoom); });
    passOver([&] {
        const std::optional<int> zoom = setup.zoom();
        const double width = printedCardPage(setup).width;
        const int fitting = int(std::floor(100 * width / cardColumnsWidth(cards)));
        if (zoom && *zoom > fitting)
            setup.setZoom(std::max(fitting, 10));
    });
    breakPlaceCardPages(cards);
}

void breakPlaceCardPages(xl::Worksheet& cards) {
    xl::PageBreaks breaks = cards.hPageBreaks();
    while (breaks.count() > 0)
        breaks.remove(1);
    const xl::Range used = cards.usedRange();
    const int lastRow = used.row() + used.rowCount() - 1;
    const std::vector<TableCards> tables = cardsOnSheet(cards, lastRow);
    if (tables.empty())
        return;
    const xl::PageSetup setup = cards.pageSetup();
    const seatsheet::PrintedPage page = printedCardPage(setup);
    const double capacity = page.height * kUsableShare * 100 / printScale(cards, setup, page.width);
    // The heights of rows 1 to r, from which any run of rows is measured at once.
    const int end = std::max(lastRow, tables.back().titleRows.back() + 2);
    std::vector<double> above(std::size_t(end) + 1, 0);
    for (int row = 1; row <= end; ++row)
        above[std::size_t(row)] =
            above[std::size_t(row) - 1] + (cards.rowHidden(row) ? 0 : cards.rowHeight(row));
    const auto height = [&](int first, int last) {
        return above[std::size_t(last)] - above[std::size_t(first) - 1];
    };
    // The runs of rows a page takes whole, each from a row before which a page may begin: a
    // table's rows (from the row above its first card, with the empty rows below its last), or
    // where they are taller than a page, each of its cards with the empty row below it.
    struct Piece {
        int first, last;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::vector<int>& titles = tables[i].titleRows;
        const int top = i == 0 ? 1 : titles.front() - 1;
        const int bottom = i + 1 < tables.size() ? tables[i + 1].titleRows.front() - 2 : end;
        if (height(top, bottom) <= capacity) {
            pieces.push_back({top, bottom});
            continue;
        }
        for (std::size_t k = 0; k < titles.size(); ++k)
            pieces.push_back(
                {k == 0 ? top : titles[k], k + 1 < titles.size() ? titles[k] + 2 : bottom});
    }
    int pageStart = 1;
    for (const Piece& piece : pieces) {
        if (piece.first > pageStart && height(pageStart, piece.last) > capacity) {
            breaks.add(cards.cells(piece.first, 1));
            pageStart = piece.first;
        }
    }
}

} // namespace tableplan
