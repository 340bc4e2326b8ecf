#include "features/layout/ArrangementDrawing.h"

#include "features/layout/BatchPlacement.h"
#include "features/layout/ChartFromStore.h"
#include "features/layout/DrawingChecks.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutClear.h"
#include "ui/kit/WidgetServices.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace layout {

ArrangementDrawing::ArrangementDrawing(Parts parts)
    : parts_(std::move(parts)) {}

bool ArrangementDrawing::readyToDraw() {
    if (parts_.ready && !parts_.ready())
        return false;
    return inputsPass(pagesWithStoredSpacing(), true);
}

DrawingPages ArrangementDrawing::pagesWithStoredSpacing() const {
    DrawingPages pages = parts_.pages;
    const tables::SimpleDrawingPage& stored = parts_.shared.drawingPage;
    SimplePage& page = pages.simple;
    page.headCentreY = stored.headStartY;
    page.headGap = stored.headGap;
    page.startX = stored.startX;
    page.columnPitch = stored.spacingX;
    page.rowPitch = stored.spacingY;
    page.headWidth = stored.headWidth;
    page.headDepth = stored.headDepth;
    return pages;
}

bool ArrangementDrawing::inputsPass(const DrawingPages& pages, bool guestTables) const {
    CheckContext context;
    context.unitList = int(pages.unit);
    context.shape = int(pages.simple.shape);
    context.chairOrder = pages.simple.chairOrder;
    context.chartGuestTables = guestTables;
    context.layoutTables = parts_.shared.tableCount;
    context.layoutSeats = parts_.shared.seatsPerTable;
    return checkSimplePage(simplePageEntries(pages.simple), context).passed;
}

std::optional<SeatingChart> ArrangementDrawing::readChart() {
    const auto sheets = parts_.book.bind();
    if (!sheets)
        return std::nullopt;
    const tables::TableStore store(sheets->tables->shared_from_this());
    return seatingChartFrom(store, parts_.shared);
}

bool ArrangementDrawing::draw(
    bool guestTables,
    const std::function<DrawRequest(const DrawingPages&, const SeatingChart&)>& request) {
    if (parts_.ready && !parts_.ready())
        return false;
    // The main window's page shows what is drawn: the arrangement's stored values.
    parts_.pages = pagesWithStoredSpacing();
    if (!inputsPass(parts_.pages, guestTables))
        return false;
    const auto chart = readChart();
    if (!chart) {
        reportNotBound(parts_.book);
        return false;
    }
    Counters drawn = counters();
    const DrawRequest batch = request(parts_.pages, *chart);
    const DrawResult result = layout::LayoutDrawing(parts_.book, parts_.settings, Road::standard())
                                  .draw(batch, drawn, parts_.progress);
    keep(drawn);
    if (result.outcome != DrawOutcome::Drawn)
        return false;
    if (result.lastCentre && parts_.showEndPosition)
        parts_.showEndPosition(*result.lastCentre);
    if (result.lastCentre && parts_.setGeneralStart && !batch.tables.empty()) {
        const GeneralPage& general = parts_.pages.general;
        parts_.setGeneralStart(nextGeneralStart(batch.tables.back(), *result.lastCentre,
                                                {general.startX, general.startY}));
    }
    return true;
}

bool ArrangementDrawing::drawHeadTable() {
    return draw(false, [&](const DrawingPages& pages, const SeatingChart& chart) {
        return chartHeadTableRequest(pages, parts_.settings, chart);
    });
}

bool ArrangementDrawing::drawGuestTables() {
    const bool drawn = draw(true, [&](const DrawingPages& pages, const SeatingChart& chart) {
        return chartTablesRequest(pages, parts_.settings, chart);
    });
    if (drawn)
        ui::warningBeep(); // the seating chart's drawing ends with the warning sound
    return drawn;
}

void ArrangementDrawing::applyChairAttributes() {
    ChairReapplyOptions options =
        parts_.reapplyOptions ? parts_.reapplyOptions() : ChairReapplyOptions{};
    if (parts_.shared.seatNumbersShown == 1)
        options.showNumbers = true;
    Counters drawn = counters();
    LayoutReapply(parts_.book, parts_.settings, Road::standard()).reapplyChairs(drawn, options);
    keep(drawn);
}

void ArrangementDrawing::clearDrawing() {
    // The arrangement goes on with the workbook bound: its layout command saves next.
    const auto sheets = parts_.book.bind();
    if (!sheets)
        xl::fail(binding::kObjectVariableNotSet, u"The layout sheets are not bound."_s);
    Counters drawn = counters();
    clearLayout(*sheets, Road::standard(), drawn);
    keep(drawn);
}

void ArrangementDrawing::resetDrawnTotals() {
    if (parts_.showTotals)
        parts_.showTotals(0, 0);
}

Counters ArrangementDrawing::counters() const {
    return {parts_.shared.tablesDrawn, parts_.shared.chairsDrawn, parts_.shared.groupCopies};
}

void ArrangementDrawing::keep(const Counters& drawn) {
    parts_.shared.tablesDrawn = drawn.tables;
    parts_.shared.chairsDrawn = drawn.chairs;
    parts_.shared.groupCopies = drawn.batchGroups;
    if (parts_.showTotals)
        parts_.showTotals(drawn.tables, drawn.chairs);
}

} // namespace layout
