#include "features/tableplan/PlaceCardPage.h"

#include "features/tableplan/ArrangementRules.h"
#include "workbook/seatblocks/PrintedPage.h"
#include "workbook/tables/TableStore.h"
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

} // namespace

bool placeCardPageEnabled(const xl::Worksheet& settings) {
    const xl::Value enabled = settings.cellValue(84, 1);
    return enabled.isNumber() && enabled.number() == 1;
}

PlaceCardPage placeCardPageOfRow(const xl::Worksheet& settings, int row) {
    const auto number = [&](int column) {
        const xl::Value v = settings.cellValue(row, column);
        return v.isNumber() ? v.number() : textOf(v).toDouble();
    };
    return {number(3),
            number(4),
            number(5),
            number(6),
            int(roundHalfEven(number(7))),
            textOf(settings.cellValue(row, 8)) == u"横"};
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
    passOver([&] {
        const double width = printedCardPage(setup).width;
        const double fitting = std::floor(100 * width / cardColumnsWidth(cards));
        setup.setZoom(std::clamp(int(std::min<double>(page.zoom, fitting)), 10, 400));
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
