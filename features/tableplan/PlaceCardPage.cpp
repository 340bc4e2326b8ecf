#include "features/tableplan/PlaceCardPage.h"

#include "workbook/numbers/PanelNumbers.h"
#include "workbook/printing/CellLine.h"
#include "workbook/printing/PagePartition.h"
#include "workbook/printing/PrintArea.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/TemplateRanges.h"
#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace tableplan {

namespace {

// The columns of a table's cards: the left card A:E, the table G, the right card I:M.
constexpr int kCardColumns = 13;
// The share of a page's height the cards fill: a little more of it kept free than for the sheets
// of many rows of their own heights, the cards' rows being few and high.
constexpr double kCardPageShare = 0.97;
// The application's error number of a number that does not fit its type.
constexpr int kOverflow = 6;
// The middle column between a table's cards, whose table name runs down merged rows.
constexpr int kMiddle = 7;
// Where the sheet says that no guest is seated, below its title.
constexpr int kNoneSeatedRow = 4, kNoneSeatedColumn = 3;
// A card's name column: B:E on the left card, I:L on the right one.
constexpr int kLeftName = 2, kRightName = 9, kNameColumns = 4;
// The longest name a card shows on one line, in widths of a full-width character: a surname of
// five characters, a given name of three with a number of two digits after it and an honorific
// of three, with the full-width blanks between them.
constexpr double kLongestNameEms = 14;
// The type a card's name prints at least at: it shrinks in its cell down to this size.
constexpr double kLeastNamePrint = 16;
// A name's one line is kept this much above that size, for the rounding of the printing fonts.
constexpr double kNameSizeMargin = 1.03;
// A wrapped name takes this much more width than its characters, for the places a line may not
// break at; and its lines this much more height than their size.
constexpr double kWrapSlack = 1.15;
constexpr double kLinePitch = 1.3;

// The page inside the margins; a paper the program does not know prints as A4.
printing::PrintedPage printedCardPage(const xl::PageSetup& setup) {
    return printing::printedPage(
        setup,
        printing::paperSides(setup.paperSize()).value_or(*printing::paperSides(xl::paper::kA4)));
}

// The cards' columns as another application prints them, wider than the engine measures them:
// the cards keep that room across the page.
double cardColumnsWidth(const xl::Worksheet& cards) {
    return printing::printedColumns(cards, 1, kCardColumns).span(1, kCardColumns);
}

// The scale the sheet prints at: its zoom, or where it is fitted to pages, the scale at which its
// cards' columns take the page's width (never above 100 %).
double printScale(const xl::Worksheet& cards, const xl::PageSetup& setup, double pageWidth) {
    if (const std::optional<int> zoom = setup.zoom())
        return *zoom;
    return std::min(100.0, 100 * pageWidth / cardColumnsWidth(cards));
}

double nameColumnsWidth(const xl::Worksheet& cards, int first) {
    const int last = first + kNameColumns - 1;
    return printing::printedColumns(cards, first, last).span(first, last);
}

// The sheet's record of the widening it made last (the pixels each name column gained, and the
// width in pixels that column B then took), so that the next layout starts from the planner's
// widths: a page printed at 75 % once left its cards too wide for the next at 100 %.
const QString kWideningName = u"CardNameWidening"_s;
const QString kWidenedName = u"CardNameWidened"_s;

std::optional<int> recorded(xl::Worksheet& cards, const QString& name) {
    const xl::Name* record = cards.parent().names().find(name, &cards);
    if (!record)
        return std::nullopt;
    bool ok = false;
    const int pixels = record->definition().toInt(&ok);
    return ok ? std::optional<int>(pixels) : std::nullopt;
}

void record(xl::Worksheet& cards, const QString& name, int pixels) {
    xl::Names& names = cards.parent().names();
    xl::Name* existing = names.find(name, &cards);
    xl::Name& record = existing ? *existing : names.addDefinition(name, &cards, false);
    record.setDefinition(QString::number(pixels));
}

void forget(xl::Worksheet& cards, const QString& name) {
    if (xl::Name* record = cards.parent().names().find(name, &cards))
        cards.parent().names().remove(*record);
}

int pixelsOf(const xl::Worksheet& cards, int column) {
    return xl::columnWidthPixels(cards.columnWidth(column));
}

void addToNameColumns(xl::Worksheet& cards, int pixels) {
    for (int first : {kLeftName, kRightName})
        for (int column = first; column < first + kNameColumns; ++column)
            cards.columns(u"%1:%1"_s.arg(xl::columnLetters(column)))
                .setColumnWidth(xl::columnCharactersFromPixels(pixelsOf(cards, column) + pixels));
}

// Takes the last widening back, unless the planner has set the columns since.
void takeBackNameWidening(xl::Worksheet& cards) {
    const std::optional<int> widening = recorded(cards, kWideningName);
    const std::optional<int> widened = recorded(cards, kWidenedName);
    if (widening && widened && pixelsOf(cards, kLeftName) == *widened)
        addToNameColumns(cards, -*widening);
    forget(cards, kWideningName);
    forget(cards, kWidenedName);
}

// Widens the cards' name columns until the longest name fits its cell on paper in type of the
// least size, as far as the page's width leaves room at the scale the sheet prints at: a name
// shrinks in its cell, and at the page table's smaller zooms the master's cards left it no room
// to stay readable (a long name or title printed at 11 to 15 points, a long title under 6).
void widenNameColumns(xl::Worksheet& cards) {
    takeBackNameWidening(cards);
    const xl::PageSetup setup = cards.pageSetup();
    const printing::PrintedPage page = printedCardPage(setup);
    const double scale = printScale(cards, setup, page.width) / 100;
    const double wanted = kLongestNameEms * kLeastNamePrint / scale;
    const double narrowest =
        std::min(nameColumnsWidth(cards, kLeftName), nameColumnsWidth(cards, kRightName));
    const double room = (page.width / scale - cardColumnsWidth(cards)) / 2;
    // Whole pixels a column, never more than the room: the printed width is the engine's scaled.
    const int pixels = int(std::floor(std::min(wanted - narrowest, room) / kNameColumns /
                                      printing::kWiderColumns / xl::kPointsPerPixel));
    if (pixels <= 0)
        return;
    addToNameColumns(cards, pixels);
    record(cards, kWideningName, pixels);
    record(cards, kWidenedName, pixelsOf(cards, kLeftName));
}

void trySetup(const std::function<void()>& step) {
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

// The number after the first "TblArea" that digits follow in `text` (the pattern TblArea(\d+)),
// or nullopt: read at each of the thousands of cards, faster than through the pattern.
std::optional<int> blockNumber(QStringView text) {
    constexpr QStringView kBlock = u"TblArea";
    for (qsizetype at = text.indexOf(kBlock); at >= 0; at = text.indexOf(kBlock, at + 1)) {
        const qsizetype first = at + kBlock.size();
        qsizetype end = first;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        if (end > first)
            return text.sliced(first, end - first).toInt();
    }
    return std::nullopt;
}

// The cards as the fillers wrote them: a card's guest-number cell in column A reads the seat of
// its table's block (TblArea<t> or TblArea<t>.<k>).
std::vector<TableCards> cardsOnSheet(const xl::Worksheet& cards, int lastRow) {
    std::vector<TableCards> tables;
    for (int row = 1; row <= lastRow; ++row) {
        if (!cards.cellHasFormula(row, 1))
            continue;
        const std::optional<int> number = blockNumber(cards.formulaText(row, 1, false));
        if (!number)
            continue;
        const int table = *number;
        if (tables.empty() || tables.back().table != table)
            tables.push_back({table, {}});
        tables.back().titleRows.push_back(row);
    }
    return tables;
}

// The last row the cards may reach: the sheet's used rows.
int lastCardRow(xl::Worksheet& cards) {
    const xl::Range used = cards.usedRange();
    return used.row() + used.rowCount() - 1;
}

// Whether the card whose guest number stands in (row, column) shows a guest: an empty seat's
// number reads 0 or nothing.
bool seatedCard(const xl::Worksheet& cards, int row, int column) {
    const xl::Value number = cards.cellValue(row, column);
    return (number.isNumber() && number.number() != 0) ||
           (number.isText() && !number.text().trimmed().isEmpty());
}

// The last row of the last table's cards: the empty row below its last card, or the sheet's
// last used row below it.
int lastCardsRow(const std::vector<TableCards>& tables, int lastRow) {
    return std::max(lastRow, tables.back().titleRows.back() + 2);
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
    const std::optional<int> zoom = numbers::wholeNumber16(cellNumber(settings, row, 7));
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
    // The zoom is fitted to the planner's columns, not to those a layout widened before.
    takeBackNameWidening(cards);
    xl::PageSetup setup = cards.pageSetup();
    trySetup([&] { setup.setTopMargin(xl::Application::centimetersToPoints(page.top)); });
    trySetup([&] { setup.setBottomMargin(xl::Application::centimetersToPoints(page.bottom)); });
    trySetup([&] { setup.setRightMargin(xl::Application::centimetersToPoints(page.right)); });
    trySetup([&] { setup.setLeftMargin(xl::Application::centimetersToPoints(page.left)); });
    trySetup([&] {
        setup.setOrientation(page.landscape ? xl::PageOrientation::Landscape
                                            : xl::PageOrientation::Portrait);
    });
    // A zoom the page refuses (an empty cell's 0, anything outside 10 to 400 %) is passed over:
    // the page keeps the zoom it had.
    trySetup([&] { setup.setZoom(page.zoom); });
    trySetup([&] {
        const std::optional<int> zoom = setup.zoom();
        const double width = printedCardPage(setup).width;
        const int fitting = int(std::floor(100 * width / cardColumnsWidth(cards)));
        if (zoom && *zoom > fitting)
            setup.setZoom(std::max(fitting, 10));
    });
    layOutPlaceCardPages(cards);
}

namespace {

void wrapLongNames(xl::Worksheet& cards, const std::vector<TableCards>& tables);
void showSeatedTablesOnly(xl::Worksheet& cards, const std::vector<TableCards>& tables);
void breakPlaceCardPages(xl::Worksheet& cards, const std::vector<TableCards>& tables);

} // namespace

void layOutPlaceCardPages(xl::Worksheet& cards) {
    widenNameColumns(cards);
    // The cards found once for the three steps: none of them writes a formula.
    const std::vector<TableCards> tables = cardsOnSheet(cards, lastCardRow(cards));
    showSeatedTablesOnly(cards, tables);
    wrapLongNames(cards, tables);
    breakPlaceCardPages(cards, tables);
}

void wrapLongNames(xl::Worksheet& cards) {
    wrapLongNames(cards, cardsOnSheet(cards, lastCardRow(cards)));
}

void showSeatedTablesOnly(xl::Worksheet& cards) {
    showSeatedTablesOnly(cards, cardsOnSheet(cards, lastCardRow(cards)));
}

void breakPlaceCardPages(xl::Worksheet& cards) {
    breakPlaceCardPages(cards, cardsOnSheet(cards, lastCardRow(cards)));
}

namespace {

// A name's width in full-width characters as it prints: a half-width character (a digit, a
// letter, a half-width blank or kana) half of one.
double nameEms(const QString& text) {
    double ems = 0;
    for (const QChar c : text)
        ems += c.unicode() < 0x2E80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 0.5 : 1;
    return ems;
}

void wrapLongNames(xl::Worksheet& cards, const std::vector<TableCards>& tables) {
    const xl::PageSetup setup = cards.pageSetup();
    const double scale = printScale(cards, setup, printedCardPage(setup).width) / 100;
    // The columns keep their widths here: each card's name is measured against the same room.
    const double leftRoom = nameColumnsWidth(cards, kLeftName);
    const double rightRoom = nameColumnsWidth(cards, kRightName);
    for (const TableCards& table : tables) {
        for (const int title : table.titleRows) {
            const int row = title + 1;
            double height = seatblocks::templates::kCardRowHeight;
            bool changed = false;
            for (const int first : {kLeftName, kRightName}) {
                xl::Range name = cards.cells(row, first).mergeArea();
                const xl::Value value = cards.cellValue(row, first);
                const double ems = nameEms(value.isText() ? value.text().trimmed() : QString());
                const double size = name.font().size();
                const double room = first == kLeftName ? leftRoom : rightRoom;
                // One line holds the name at its size, or shrinks it no smaller than the least.
                if (ems == 0 || room / ems >= size ||
                    room / ems * scale >= kLeastNamePrint * kNameSizeMargin) {
                    if (name.wrapText()) {
                        name.setWrapText(false);
                        name.setShrinkToFit(true);
                        changed = true;
                    }
                    continue;
                }
                name.setShrinkToFit(false);
                name.setWrapText(true);
                const int lines = int(std::ceil(ems * size * kWrapSlack / room));
                height = std::max(height, std::ceil(size * kLinePitch * lines * 4) / 4);
                changed = true;
            }
            if (changed && cards.rowHeight(row) != height)
                cards.rows(u"%1:%1"_s.arg(row)).setRowHeight(height);
        }
    }
}

void showSeatedTablesOnly(xl::Worksheet& cards, const std::vector<TableCards>& tables) {
    const int lastRow = lastCardRow(cards);
    const auto sayWhetherAnySeated = [&](bool seated) {
        cards.cells(kNoneSeatedRow, kNoneSeatedColumn)
            .setValue(seated ? xl::Value() : xl::Value(kNoneSeated.toString()));
    };
    if (tables.empty()) {
        sayWhetherAnySeated(false);
        return;
    }
    const int first = tables.front().titleRows.front();
    cards.rows(u"%1:%2"_s.arg(first).arg(lastCardsRow(tables, lastRow))).setHidden(false);
    bool anySeated = false;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::vector<int>& titles = tables[i].titleRows;
        const bool seated = std::any_of(titles.begin(), titles.end(), [&](int row) {
            return seatedCard(cards, row, 1) || seatedCard(cards, row, kCardColumns);
        });
        anySeated = anySeated || seated;
        if (seated)
            continue;
        // The table's rows with the empty rows below them.
        const int top = titles.front() - 1;
        const int bottom = i + 1 < tables.size() ? tables[i + 1].titleRows.front() - 2
                                                 : lastCardsRow(tables, lastRow);
        cards.rows(u"%1:%2"_s.arg(top).arg(bottom)).setHidden(true);
    }
    sayWhetherAnySeated(anySeated);
}

// A page that carries less than this share of its paper is little used (a table or two of few
// seats alone on the sheet's last page).
constexpr double kLittleUsedShare = 0.25;
// The most pages at the sheet's end that share their cards anew for a last page carrying little.
constexpr std::size_t kSharingPages = 6;

// The parting of runs `from` to `count` − 1 into `pages` pages, each a page's runs that `fits`
// holds from its first, whose least used page (`share`) carries the most; of partings as good,
// the one whose pages begin earliest. `least` is that page's share, `starts` the first run of
// each page after the first; none where no parting fits.
struct Parting {
    double least = 0;
    std::vector<std::size_t> starts;
};
std::optional<Parting>
evenParting(std::size_t from, std::size_t count, std::size_t pages,
            const std::function<bool(std::size_t first, std::size_t last)>& fits,
            const std::function<double(std::size_t first, std::size_t last)>& share) {
    // best[k][j]: the runs from j on parted into k pages (a page's last run `ends`).
    const std::size_t runs = count - from;
    std::vector<std::vector<std::optional<double>>> best(
        pages + 1, std::vector<std::optional<double>>(runs + 1));
    std::vector<std::vector<std::size_t>> ends(pages + 1, std::vector<std::size_t>(runs + 1));
    best[0][runs] = std::numeric_limits<double>::max();
    for (std::size_t k = 1; k <= pages; ++k)
        for (std::size_t j = runs; j-- > 0;)
            for (std::size_t e = j; e < runs; ++e) {
                if (!best[k - 1][e + 1] || !fits(from + j, from + e))
                    continue;
                const double least = std::min(share(from + j, from + e), *best[k - 1][e + 1]);
                if (!best[k][j] || least > *best[k][j])
                    best[k][j] = least, ends[k][j] = e;
            }
    if (!best[pages][0])
        return std::nullopt;
    Parting parting{*best[pages][0], {}};
    for (std::size_t k = pages, j = 0; k > 1; --k) {
        j = ends[k][j] + 1;
        parting.starts.push_back(from + j);
    }
    return parting;
}

// How much of the paper a page of cards covers, the cards' columns across as another application
// prints them.
class CardPaper {
public:
    CardPaper(const xl::Worksheet& cards, const xl::PageSetup& setup, std::vector<int> titleRows)
        : titleRows_(std::move(titleRows)) {
        const printing::PaperSides sides =
            printing::paperSides(setup.paperSize()).value_or(*printing::paperSides(xl::paper::kA4));
        const bool landscape = setup.orientation() == xl::PageOrientation::Landscape;
        const double width = landscape ? sides.longSide : sides.shortSide;
        height_ = landscape ? sides.shortSide : sides.longSide;
        const printing::PrintedPage page = printedCardPage(setup);
        scale_ = printScale(cards, setup, page.width) / 100;
        across_ = std::min(1.0, cardColumnsWidth(cards) * scale_ / width);
    }

    // The first row of a page from `first` that prints ink: its first card's title row, or the
    // sheet's title on the first page.
    int inkTop(int first) const {
        if (first <= 1)
            return 1;
        const auto title = std::lower_bound(titleRows_.begin(), titleRows_.end(), first);
        return title == titleRows_.end() ? first : *title;
    }

    // The share of the paper that `points` of the sheet's rows cover down, the cards across.
    double usedShare(double points) const { return points * scale_ / height_ * across_; }

private:
    std::vector<int> titleRows_;
    double scale_ = 1, height_ = 1, across_ = 1;
};

void breakPlaceCardPages(xl::Worksheet& cards, const std::vector<TableCards>& tables) {
    printing::removeBreaks(cards.hPageBreaks());
    const int lastRow = lastCardRow(cards);
    if (tables.empty())
        return;
    const xl::PageSetup setup = cards.pageSetup();
    const printing::PrintedPage page = printedCardPage(setup);
    const double capacity =
        printing::rowsPerPage(page.height, printScale(cards, setup, page.width), kCardPageShare);
    const int end = lastCardsRow(tables, lastRow);
    printing::CellLine rows = printing::printedRows(cards, 1, end);
    const auto height = [&](int first, int last) {
        return rows.span(first, last);
    };
    // The runs of rows a page takes whole, each from a row before which a page may begin: a
    // table's rows (from the row above its first card, with the empty rows below its last), or
    // where they are taller than a page, each of its cards with the empty row below it. `inked`
    // is the last row of the run's cards: the empty rows below it may be left to the next page.
    // `startsTable`: the run is a table's, its first row the empty row above the table's cards.
    struct Piece {
        int first, last, inked;
        bool startsTable = false;
    };
    const auto cardsEnd = [&](int titleRow, int lastTitle) {
        const xl::Rect middle = cards.cells(titleRow, kMiddle).mergeArea().rect();
        return std::max(lastTitle + 1, middle.bottom);
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::vector<int>& titles = tables[i].titleRows;
        const int top = i == 0 ? 1 : titles.front() - 1;
        const int bottom = i + 1 < tables.size() ? tables[i + 1].titleRows.front() - 2 : end;
        if (height(top, bottom) <= capacity) {
            pieces.push_back({top, bottom, cardsEnd(titles.front(), titles.back()), i > 0});
            continue;
        }
        for (std::size_t k = 0; k < titles.size(); ++k) {
            const Piece card{k == 0 ? top : titles[k],
                             k + 1 < titles.size() ? titles[k] + 2 : bottom, titles[k] + 1,
                             k == 0 && i > 0};
            // A card beside the table's name, whose merged cell runs down past the card above,
            // stays on that card's page: a page edge through the name printed no ink of it.
            if (k > 0 && cards.cells(card.first, kMiddle).mergeArea().row() < card.first) {
                pieces.back().last = card.last;
                pieces.back().inked = std::max(card.inked, cardsEnd(card.first, titles[k]));
            } else {
                pieces.push_back(card);
            }
        }
    }
    // The run each row belongs to, by its index in `pieces`.
    std::vector<int> pieceOfRow(std::size_t(end) + 1, -1);
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (int row = pieces[p].first; row <= std::min(pieces[p].last, end); ++row)
            pieceOfRow[std::size_t(row)] = int(p);
    const auto pieceAt = [&](int row) -> const Piece* {
        const int p = pieceOfRow[std::size_t(row)];
        return p < 0 ? nullptr : &pieces[std::size_t(p)];
    };
    // A page may begin at a run's first row only; it holds the rows to a run's last card where
    // they fit (the empty rows below the cards are the next page's where it has no room for them),
    // and every row to `taken`, which it takes whatever they measure.
    int taken = 0;
    const printing::PageFit fits = [&](int first, int last) {
        const Piece* piece = pieceAt(last);
        return last <= taken ||
               height(first, piece ? std::min(last, piece->inked) : last) <= capacity;
    };
    const printing::CutRule atRuns = [&](int place) -> std::optional<int> {
        const Piece* piece = pieceAt(place);
        return piece && piece->first == place ? std::optional<int>(0) : std::nullopt;
    };
    // The empty rows from `first` to `last` that the page from `pageStart` has no room for,
    // never above `lowest`, hidden (a page of two tables once left the second to the next page
    // for the empty rows below it).
    // Returns the first row hidden (last + 1 where none is).
    const auto hideOverflow = [&](int pageStart, int lowest, int first, int last) {
        int kept = first;
        while (kept > lowest && height(pageStart, kept - 1) > capacity)
            --kept;
        if (kept <= last)
            cards.rows(u"%1:%2"_s.arg(kept).arg(last)).setHidden(true);
        return std::min(kept, last + 1);
    };
    std::vector<int> titleRows;
    for (const TableCards& table : tables)
        titleRows.insert(titleRows.end(), table.titleRows.begin(), table.titleRows.end());
    const CardPaper paper{cards, setup, titleRows};
    const auto usedShare = [&](int first, int inked) {
        return paper.usedShare(height(paper.inkTop(first), inked));
    };
    std::vector<int> pageStarts;
    int pageStart = 1;
    // The empty rows hidden at the pages' ends and above tables, first and last of each run.
    std::vector<std::pair<int, int>> hiddenAtEnds;
    while (const std::optional<int> next = printing::nextPageStart(pageStart, end, fits, atRuns)) {
        const std::size_t p = std::size_t(pieceOfRow[std::size_t(*next)]);
        const Piece& piece = pieces[p];
        const int before = p > 0 ? pieces[p - 1].inked : 0; // the last row of the cards before
        // A table that fits below the cards before but for the empty row above its first card
        // takes the page, that row hidden (a page of one short table, a quarter of the paper,
        // once followed so); where it fits only without the row above that too, both hidden, the
        // two rows below the cards before still standing between the tables (a table alone on a
        // page between two fuller ones, 18 % of the paper, once followed so).
        if (piece.startsTable && piece.first > before + 1) {
            // Whether the table fits with the rows from `hidden` to the one above its first card
            // left out.
            const auto fitsWithout = [&](int hidden) {
                return height(pageStart, hidden - 1) + height(piece.first + 1, piece.inked) <=
                       capacity;
            };
            // The second row only for a table that would print alone on a page under a quarter
            // used, the table after it too tall to join it.
            const bool alone =
                p + 1 < pieces.size() && height(piece.first, pieces[p + 1].inked) > capacity;
            int hidden = piece.first;
            if (!fitsWithout(hidden) && hidden - 1 > before + 2 && alone &&
                usedShare(piece.first, piece.inked) < kLittleUsedShare)
                --hidden;
            if (fitsWithout(hidden)) {
                cards.rows(u"%1:%2"_s.arg(hidden).arg(piece.first)).setHidden(true);
                hiddenAtEnds.emplace_back(hidden, piece.first);
                rows.measureFrom(hidden);
                taken = piece.last;
                continue;
            }
        }
        if (const int hidden = hideOverflow(pageStart, before + 1, piece.first, piece.first - 1);
            hidden < piece.first)
            hiddenAtEnds.emplace_back(hidden, piece.first - 1);
        pageStarts.push_back(piece.first);
        pageStart = piece.first;
        taken = 0;
    }
    // The pages from `from` parted anew into `pages` from run `firstRun` to the one before
    // `endRun` (a page's first row hidden only where it is the first's), each the most used.
    const auto partingOver = [&](int from, std::size_t firstRun, std::size_t endRun,
                                 std::size_t pages) {
        return evenParting(
            firstRun, endRun, pages,
            [&](std::size_t first, std::size_t last) {
                const int top = std::max(from, pieces[first].first);
                return (top == from || !cards.rowHidden(top)) &&
                       height(top, pieces[last].inked) <= capacity;
            },
            [&](std::size_t first, std::size_t last) {
                return usedShare(std::max(from, pieces[first].first), pieces[last].inked);
            });
    };
    // A page between two others that carries a table alone (the next table too tall to join
    // it): the three pages share their cards anew where each then carries a quarter of the paper
    // at least, on as many pages.
    for (std::size_t n = 1; n + 1 <= pageStarts.size(); ++n) {
        const int first = pageStarts[n - 1];
        const int next = pageStarts[n];
        const std::size_t nextRun = std::size_t(pieceOfRow[std::size_t(next)]);
        const double share = usedShare(first, pieces[nextRun - 1].inked);
        if (share <= 0 || share >= kLittleUsedShare)
            continue;
        const int from = n == 1 ? 1 : pageStarts[n - 2];
        const int to = n + 1 < pageStarts.size() ? pageStarts[n + 1] : end + 1;
        const std::size_t endRun =
            to > end ? pieces.size() : std::size_t(pieceOfRow[std::size_t(to)]);
        // The empty rows hidden at the three pages' ends shown again while they are weighed.
        std::vector<std::pair<int, int>> shown;
        for (auto it = hiddenAtEnds.begin(); it != hiddenAtEnds.end();)
            if (it->first > from && it->first < to) {
                cards.rows(u"%1:%2"_s.arg(it->first).arg(it->second)).setHidden(false);
                shown.push_back(*it);
                it = hiddenAtEnds.erase(it);
            } else {
                ++it;
            }
        rows.measureFrom(from);
        const std::optional<Parting> parting =
            partingOver(from, std::size_t(pieceOfRow[std::size_t(from)]), endRun, 3);
        if (!parting || parting->least < kLittleUsedShare) {
            for (const auto& [a, b] : shown)
                cards.rows(u"%1:%2"_s.arg(a).arg(b)).setHidden(true);
            hiddenAtEnds.insert(hiddenAtEnds.end(), shown.begin(), shown.end());
            rows.measureFrom(from);
            continue;
        }
        int start = from;
        for (std::size_t k = 0; k < parting->starts.size(); ++k) {
            const std::size_t run = parting->starts[k];
            const int hidden = hideOverflow(start, pieces[run - 1].inked + 1, pieces[run].first,
                                            pieces[run].first - 1);
            if (hidden < pieces[run].first)
                hiddenAtEnds.emplace_back(hidden, pieces[run].first - 1);
            rows.measureFrom(start);
            start = pieces[run].first;
            pageStarts[n - 1 + k] = start;
        }
        // The empty rows at the third page's end that it has no room for, hidden.
        if (endRun < pieces.size()) {
            const int hidden = hideOverflow(start, pieces[endRun - 1].inked + 1,
                                            pieces[endRun].first, pieces[endRun].first - 1);
            if (hidden < pieces[endRun].first)
                hiddenAtEnds.emplace_back(hidden, pieces[endRun].first - 1);
            rows.measureFrom(start);
        }
    }
    pageStart = pageStarts.empty() ? 1 : pageStarts.back();
    // A last page that carries a table or two alone takes the last cards of the page before
    // where both pages then carry more than it did (as many pages, none left nearly empty); where
    // those two pages cannot both carry a quarter of the paper, the fewest last pages (three up
    // to kSharingPages) that can share their cards anew, each then carrying a quarter at least
    // (a page before of little cards and a large table: gen-41-72's last three pages).
    if (!pageStarts.empty()) {
        const double lastShare = usedShare(pageStart, pieces.back().inked);
        // A last page of hidden rows alone (tables nobody is seated at, after a full page)
        // prints nothing: the page before is the last printed, and stays whole.
        if (lastShare > 0 && lastShare < kLittleUsedShare) {
            // The empty rows hidden from `from` on shown again (between the cards of pages
            // parted anew) or hidden again.
            const auto showHiddenFrom = [&](int from, bool shown) {
                for (const auto& [first, last] : hiddenAtEnds)
                    if (first >= from)
                        cards.rows(u"%1:%2"_s.arg(first).arg(last)).setHidden(!shown);
                rows.measureFrom(from);
            };
            const auto pageFirst = [&](std::size_t n) { // the first row of page n (from 0)
                return n == 0 ? 1 : pageStarts[n - 1];
            };
            const std::size_t pageCount = pageStarts.size() + 1;
            const auto partingOf = [&](std::size_t pages) {
                const int from = pageFirst(pageCount - pages);
                showHiddenFrom(from, true);
                return partingOver(from, std::size_t(pieceOfRow[std::size_t(from)]), pieces.size(),
                                   pages);
            };
            std::size_t sharing = 0;
            std::optional<Parting> chosen;
            for (std::size_t pages = 2; pages <= std::min(kSharingPages, pageCount); ++pages) {
                std::optional<Parting> parting = partingOf(pages);
                if (parting && (parting->least >= kLittleUsedShare ||
                                (pages == 2 && parting->least > lastShare))) {
                    sharing = pages, chosen = std::move(parting);
                    if (chosen->least >= kLittleUsedShare)
                        break;
                }
            }
            showHiddenFrom(1, false);
            if (chosen) {
                const std::size_t kept = pageCount - sharing; // the pages before those shared
                showHiddenFrom(pageFirst(kept), true);
                pageStarts.resize(kept);
                for (const std::size_t run : chosen->starts) {
                    const int from = pageStarts.empty() ? 1 : pageStarts.back();
                    // The empty rows the page has no room for at its end, hidden.
                    hideOverflow(from, pieces[run - 1].inked + 1, pieces[run].first,
                                 pieces[run].first - 1);
                    rows.measureFrom(from);
                    pageStarts.push_back(pieces[run].first);
                }
                pageStart = pageStarts.back();
            }
        }
    }
    // The last cards' page likewise: the empty rows below them that it has no room for.
    hideOverflow(pageStart, pieces.back().inked + 1, pieces.back().last + 1, pieces.back().last);
    printing::breakBeforeRows(cards, pageStarts);
}

} // namespace

} // namespace tableplan
