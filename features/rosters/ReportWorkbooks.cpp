#include "features/rosters/ReportWorkbooks.h"

#include "features/rosters/ColumnFit.h"
#include "features/rosters/RosterTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestColumns.h"
#include "workbook/guests/GuestOrder.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/EmptyRows.h"
#include "xl/core/CellAddress.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CellStore.h"
#include "xl/model/Constants.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace rosters {
namespace {

// The application's automatic colour (xlAutomatic).
constexpr int kAutomaticColour = -4105;

void setBorders(const xl::Range& range, xl::BorderWeight inner) {
    using B = xl::BorderIndex;
    for (B index : {B::DiagonalDown, B::DiagonalUp})
        range.borders(index).setLineStyle(xl::LineStyle::None);
    for (B index : {B::EdgeLeft, B::EdgeTop, B::EdgeBottom, B::EdgeRight, B::InsideVertical}) {
        xl::RangeBorder border = range.borders(index);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(xl::BorderWeight::Thin);
        border.setColorIndex(kAutomaticColour);
    }
    if (range.rowCount() > 1) {
        xl::RangeBorder border = range.borders(B::InsideHorizontal);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(inner);
        border.setColorIndex(kAutomaticColour);
    }
}

// The last guest row the calligraphy pass examines: the first guest row + the guest count of
// "7.集計表" D7 + 20. A count that is no number (text, an error value, no summary sheet) gives
// the list's last used row, so that the pass still ends.
int lastExaminedRow(xl::Worksheet& guests, const guests::GuestColumns& columns) {
    auto summary = guests.parent().findSheet(binding::names::kSyukei.toString());
    const xl::Value count = summary ? summary->range(u"D7").value() : xl::Value();
    bool isNumber = count.isNumber() || count.isEmpty();
    double number = count.isNumber() ? count.number() : 0;
    if (count.isText())
        number = count.text().trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return guests::lastUsedGuestRow(guests, columns);
    const double last = std::clamp(columns.firstRow() + number + 20, double(columns.firstRow() - 1),
                                   double(xl::kMaxRows));
    return int(last);
}

// The calligraphy sheets' columns (No. to 住所２) and the zoom they print at.
constexpr int kCalligraphyColumns = 7;
constexpr int kCalligraphyZoom = 85;

// `zoom`, or where the sheet's first `columns` columns would not fit across the page at it, the
// scale at which they do: the columns fitted to long addresses and titles printed their last
// column on a page of its own.
int fittingZoom(const xl::Worksheet& sheet, const xl::PageSetup& page, int columns, int zoom) {
    double width = 0;
    for (int column = 1; column <= columns; ++column)
        width += printing::printedColumnWidth(sheet, column);
    const std::optional<printing::PrintedPage> paper = printing::printedPage(page);
    if (!paper || width <= 0)
        return zoom;
    return std::clamp(int(std::floor(100 * paper->width / width)), 10, zoom);
}

void finishCalligraphySheet(xl::Worksheet& sheet, const QString& name, int guests) {
    // A name that cannot be a sheet's (too long, a forbidden character, the first sheet's name
    // again) leaves the sheet's name as it is; the sheet is still filled and formatted.
    try {
        sheet.setName(name);
    } catch (const xl::Error&) {
    }
    xl::Range columns = sheet.columns(u"A:H");
    columns.font().setName(texts::kMincho.toString());
    columns.font().setSize(14);
    autoFitColumns(sheet, 1, 8);
    xl::PageSetup page = sheet.pageSetup();
    page.setPrintTitleRows(u"$1:$1"_s);
    page.setLeftHeader(u"&F  「&A」"_s);
    page.setRightHeader(u" &D &T　(&P/&N)"_s);
    page.setLeftMargin(xl::Application::inchesToPoints(0.5));
    page.setRightMargin(xl::Application::inchesToPoints(0.3));
    page.setTopMargin(xl::Application::inchesToPoints(0.65));
    page.setBottomMargin(xl::Application::inchesToPoints(0.45));
    page.setHeaderMargin(xl::Application::inchesToPoints(0.4));
    page.setFooterMargin(xl::Application::inchesToPoints(0.4));
    page.setOrientation(xl::PageOrientation::Landscape);
    page.setZoom(fittingZoom(sheet, page, kCalligraphyColumns, kCalligraphyZoom));
    setBorders(sheet.range(sheet.cells(1, 1), sheet.cells(guests + 1, 7)),
               xl::BorderWeight::Hairline);
    setBorders(sheet.range(u"A1:G1"), xl::BorderWeight::Thin);
}

// Values and formats of `source`'s used columns (and rows) onto `target` from A1, with the
// column widths and row heights.
void copyValuesAndFormats(xl::Worksheet& source, xl::Worksheet& target) {
    const xl::Range used = source.usedRange();
    const int rows = used.row() + used.rowCount() - 1;
    const int columns = used.column() + used.columnCount() - 1;
    if (source.cellStore().extent() == std::nullopt)
        return;
    const xl::Range block = source.range(source.cells(1, 1), source.cells(rows, columns));
    xl::Application& app = target.application();
    app.setClipboard(block, false);
    const xl::Range at = target.cells(1, 1);
    at.pasteSpecial(xl::PasteType::Values);
    at.pasteSpecial(xl::PasteType::Formats);
    at.pasteSpecial(xl::PasteType::ColumnWidths);
    app.setCutCopyMode(false);
    for (int r = 1; r <= rows; ++r)
        if (source.rowHeight(r) != source.standardHeight())
            target.rows(r).setRowHeight(source.rowHeight(r));
}

// The page setup with which `source` prints onto `target`: margins, orientation and paper, and
// the pages the sheet is printed on (its print area, scale or fit, and manual breaks). Fitted to
// one page, a seat-input sheet of many tables printed its names at a point or less. The rows
// hidden between its blocks stay hidden, as its pages gather the blocks on either side.
void copyPrintedPages(xl::Worksheet& source, xl::Worksheet& target) {
    const xl::PageSetup from = source.pageSetup();
    xl::PageSetup to = target.pageSetup();
    printing::copyPaperAndMargins(from, to);
    to.setCenterHorizontally(from.centerHorizontally());
    to.setPrintArea(from.printArea());
    to.setZoom(from.zoom());
    if (!from.zoom()) {
        to.setFitToPagesWide(from.fitToPagesWide());
        to.setFitToPagesTall(from.fitToPagesTall());
    }
    seatblocks::copyHiddenRows(source, target);
    for (auto [breaks, into] : {std::pair{source.hPageBreaks(), target.hPageBreaks()},
                                std::pair{source.vPageBreaks(), target.vPageBreaks()}})
        for (int i = 1; i <= breaks.count(); ++i)
            into.add(target.range(breaks.location(i).address()));
}

} // namespace

QString calligraphySheetName(const SideNames& sides, Side side) {
    if (!sides.banquetMode)
        return side == Side::First ? u"新郎家"_s : u"新婦家"_s;
    const QString& name = side == Side::First ? sides.first : sides.second;
    if (!name.isEmpty())
        return name;
    return side == Side::First ? u"分類１"_s : u"分類２"_s;
}

void fillCalligraphy(const CalligraphyFill& fill, xl::Workbook& book) {
    while (book.sheetCount() < 2)
        book.addSheet(nullptr, book.sheet(book.sheetCount()).get());
    xl::Worksheet* sheets[] = {book.sheet(1).get(), book.sheet(2).get()};
    for (xl::Worksheet* sheet : sheets) {
        sheet->columns(u"A:H").clear();
        const QStringList headers = {u"No."_s,      u"お名前"_s, u"続柄/肩書き"_s, u"手渡"_s,
                                     u"郵便番号"_s, u"住所１"_s, u"住所２"_s};
        for (int i = 0; i < headers.size(); ++i)
            sheet->cells(1, i + 1).setLiteral(headers[i]);
    }
    const guests::GuestColumns& c = fill.columns;
    xl::Worksheet& guests = fill.guests;
    const int invitation = c.invitation();
    int counts[2] = {0, 0};
    const int last = lastExaminedRow(guests, c);
    for (int row = c.firstRow(); row <= last; ++row) {
        if (guests.cellValue(row, c.name()).isEmpty())
            continue;
        const QString invited = cellText(guests.cellValue(row, invitation));
        const QString delivery = cellText(guests.cellValue(row, invitation + 1));
        const bool joint = fill.jointNames && invited == u"連名"_s;
        if (invited != u"○"_s && delivery.isEmpty() && !joint)
            continue;
        const xl::Value side = guests.cellValue(row, c.side());
        const QString second = fill.sides.banquetMode ? fill.sides.second : u"新婦側"_s;
        const int s = cellText(side) == second ? 1 : 0;
        xl::Worksheet& sheet = *sheets[s];
        const int n = ++counts[s];
        const int out = n + 1;
        sheet.cells(out, 1).setValue(n);
        sheet.cells(out, 2).setStoredValue(guests.cellValue(row, c.name()));
        sheet.cells(out, 3).setStoredValue(guests.cellValue(row, c.title()));
        if (delivery == u"手渡"_s)
            sheet.cells(out, 4).setLiteral(u"手渡し"_s);
        sheet.cells(out, 5).setStoredValue(guests.cellValue(row, invitation - 4));
        const xl::Value address1 = guests.cellValue(row, invitation - 3);
        if (joint)
            sheet.cells(out, 6).setLiteral(u"（連名）"_s + cellText(address1));
        else
            sheet.cells(out, 6).setStoredValue(address1);
        sheet.cells(out, 7).setStoredValue(guests.cellValue(row, invitation - 2));
    }
    finishCalligraphySheet(*sheets[0], calligraphySheetName(fill.sides, Side::First), counts[0]);
    finishCalligraphySheet(*sheets[1], calligraphySheetName(fill.sides, Side::Second), counts[1]);
    sheets[0]->activate();
}

void fillPrinting(const PrintingFill& fill, xl::Workbook& book) {
    xl::Workbook& edited = fill.edited;
    // The three sheets in their order; the new workbook's own sheets go.
    std::shared_ptr<xl::Worksheet> seats = book.sheet(1);
    while (book.sheetCount() > 1)
        book.sheet(2)->deleteSheet();
    seats->setName(binding::names::kSekiji.toString());
    std::shared_ptr<xl::Worksheet> chart;
    if (auto source = edited.findSheet(binding::names::kPrintSekiji.toString())) {
        // Every formula of the copy becomes the value it shows in the edited workbook: in the new
        // workbook its names and the sheets it reads are missing ("#NAME?" for every guest).
        const xl::Range used = source->usedRange();
        const xl::ValueGrid values = used.values();
        chart = source->copy(nullptr, seats.get());
        chart->range(used.address()).setStoredValues(values);
        chart->setName(binding::names::kPrintSekiji.toString());
    } else {
        chart = book.addSheet(nullptr, seats.get());
        fill.noPrintSheet();
    }
    std::shared_ptr<xl::Worksheet> cards = book.addSheet(nullptr, chart.get());

    xl::Worksheet& seatInput = *edited.sheet(binding::names::kSekiji.toString());
    copyValuesAndFormats(seatInput, *seats);
    copyPrintedPages(seatInput, *seats);

    if (fill.placeCards)
        copyValuesAndFormats(*fill.placeCards, *cards);
    cards->setName(binding::names::kSekifudaOut.toString());
    xl::Range columns = cards->columns(u"A:H");
    columns.font().setName(texts::kMincho.toString());
    columns.font().setSize(14);
    autoFitColumns(*cards, 1, 8);
    seats->activate();
}

} // namespace rosters
