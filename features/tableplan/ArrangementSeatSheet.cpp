// The arrangement's procedures for the seat-input sheet: the adjustment panel, the automatic
// column adjustment, and the place-card page and the gift summary's font size that the seat-input
// generator asks for.

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/ColumnAdjustment.h"
#include "features/tableplan/PageSheetSizes.h"
#include "features/tableplan/PlaceCardPage.h"
#include "workbook/binding/Bindings.h"
#include "workbook/seatblocks/SeatSheetPrintScale.h"
#include "xl/model/Application.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <exception>

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

namespace {

// A text box's whole number, halves to the even neighbour; nullopt for no number.
std::optional<long long> wholeRow(const QString& text) {
    // The flag tells a typed 0 from text that is no number, since both convert to 0.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Infinity and magnitudes above 2147483647 count as no number too, so the caller reports them
    // as unreadable and not as too high.
    if (!ok || std::abs(value) > 2147483647.0)
        return std::nullopt;
    // "18.5" becomes 18, which the lower limit of 19 then refuses, while "19.5" becomes 20 and
    // passes.
    return roundHalfEven(value);
}

} // namespace

// Fills the panel's boxes from row 2 of the attribute sheet and from fixed defaults. It changes no
// size itself: the boxes take effect when a command such as guestRowsChange reads them.
void Arrangement::openAdjustPanel() {
    adjustColumnWidth_ = columnWidth_;
    try {
        edited(Sheet::Sekiji).activate();
        const QString headRows = tables::textOf(store_->cell(2, tables::store::kHeightOfHeadRows));
        const QString rowHeight = tables::textOf(store_->cell(2, tables::store::kRightmost));
        // An empty stored head-row height falls back to the general row height, so the box shows
        // the height those rows share with the rest.
        headRows_ = headRows.isEmpty() ? rowHeight : headRows;
        guestRow_ = rowHeight;
        // The default range starts at 19, the lowest row that guestRowsChange accepts.
        guestFrom_ = u"19"_s;
        guestTo_ = u"1000"_s;
        edited(Sheet::Sekiji).range(u"A1").select();
    } catch (const std::exception&) {
        fileClosed();
    }
    refresh();
}

// Only the text of the height box changes here; guestRowsChange applies it to the sheet.
void Arrangement::presetGuestRow(int lines) {
    const QStringView heights[] = {u"13.5", u"21.5", u"29.5"};
    // The line count is forced into 1 to 3 before it becomes an index: 2 gives 21.5, 0 gives 13.5
    // and 7 gives 29.5.
    guestRow_ = heights[std::clamp(lines, 1, 3) - 1].toString();
    refresh();
}

// Checks both ends of the range before touching the workbook, so a refused entry leaves the sheet
// as it was. The index k also selects the message, 0 for the first row and 1 for the last.
void Arrangement::guestRowsChange() {
    long long rows[2] = {0, 0};
    const QString texts[2] = {guestFrom_, guestTo_};
    for (int k = 0; k < 2; ++k) {
        const std::optional<long long> row = wholeRow(texts[k]);
        if (!row) {
            warn(texts::kRowNotANumber[k]);
            return;
        }
        if (*row < 19) {
            warn(texts::kRowTooLow[k]);
            return;
        }
        if (*row > 65536) {
            warn(texts::kRowTooHigh[k]);
            return;
        }
        rows[k] = *row;
    }
    try {
        xl::Worksheet& seatSheet = edited(Sheet::Sekiji);
        seatSheet.activate();
        // The ends may be typed in either order: 40 and 25 give "25:40".
        const QString guestRows =
            u"%1:%2"_s.arg(std::min(rows[0], rows[1])).arg(std::max(rows[0], rows[1]));
        {
            // The inner block ends the guard's life as soon as the heights are set, before the
            // page sheets are handled.
            const seatblocks::SeatSheetScaleKept scale(seatSheet);
            seatSheet.rows(guestRows).setRowHeight(guestRow_.trimmed().toDouble());
        }
        if (paged()) {
            for (xl::Worksheet* sheet : seatSheets()) {
                const seatblocks::SeatSheetScaleKept scale(*sheet);
                sheet->rows(guestRows).setRowHeight(guestRow_.trimmed().toDouble());
            }
            // The loop worked on the page sheets, so the seat-input sheet is made active again
            // before B2 is selected on it.
            seatSheet.activate();
            seatSheet.range(u"B2").select();
        }
    } catch (const std::exception&) {
        warn(texts::kRowNotANumber[1]);
    }
}

// Measures the longest seated title, lets adjustSeatSheetColumns derive and store the sizes, then
// copies the applied texts back so that the boxes agree with the sheet.
void Arrangement::autoAdjust() {
    try {
        const int longest = longestSeatedTitle(edited(Sheet::Syoutai), shared_.titleColumn);
        const AppliedSizes applied =
            adjustSeatSheetColumns(bindings_.edited, longest,
                                   {shared_.defaultColumnWidth, adjustStep_,
                                    singleSeatSheet(parameters_.seatSheetColumns)});
        columnWidth_ = applied.columnWidth;
        // No height comes back when the adjustment left the rows alone; the box then keeps its
        // present text.
        if (applied.rowHeight)
            rowHeight_ = *applied.rowHeight;
        // The page sheets take the sizes applied to "3.席次入力"; the adjustment service that
        // takes the sheets as a set is to replace this.
        if (paged()) {
            applyAdjustmentToPageSheets(bindings_.edited, applied, parameters_.seatSheetColumns);
            adjustColumnWidth_ = applied.columnWidth;
        }
    } catch (const std::exception&) {
        fileClosed();
    }
    refresh();
}

void Arrangement::placeCardPageSetup() {
    xl::Worksheet& settings = edited(Sheet::Shikijo);
    xl::Worksheet& cards = edited(Sheet::Sekifuda);
    // Without the switch the page stays as it is; its breaks still follow the new cards.
    if (!placeCardPageEnabled(settings)) {
        layOutPlaceCardPages(cards);
        return;
    }
    const int row = placeCardPageRow(shared_.seatsPerTable, widestAcrossLink_);
    // The fixed page needs both two seats per table and the parameter; otherwise the measures come
    // from the settings row worked out above.
    const PlaceCardPage page = shared_.seatsPerTable == 2 && parameters_.fixedTwoSeatCardPage
                                   ? kTwoSeatCardPage
                                   : placeCardPageOfRow(settings, row);
    cards.activate();
    setUpPlaceCardPage(cards, page);
}

// The size may be stored as a number or as text, so both are read: the text "12" gives 12, and
// text that is no number gives 0.
double Arrangement::summaryFontSize() const {
    const xl::Value size = store_->cell(2, tables::store::kSummaryFont);
    return size.isNumber() ? size.number() : tables::textOf(size).toDouble();
}

} // namespace tableplan
