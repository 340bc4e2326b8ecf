/*
 * Sends all three drawing buttons through run, which asks, checks, draws and then reports back. A
 * declined question or a failed step ends the run before the later callbacks are reached. The
 * boxes are read in two forms, as texts for the checks and as numbers for the drawing, and the
 * checked chair counts replace those among the numbers.
 */
#include "features/layout/DrawingButtons.h"

#include "features/layout/BatchPlacement.h"
#include "features/layout/LayoutDrawing.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WidgetServices.h"

using namespace Qt::StringLiterals;

namespace layout {
namespace {

QString startQuestion(QStringView firstLine) {
    return ui::joinLines({firstLine.toString(), QString(), u"実行してよろしいですか？"_s});
}

} // namespace

// The parts hold references to the book and the settings, so both must outlive this object. The
// page, entry and context functions are called without a test and must be set for the buttons in
// use; the others may be left empty.
DrawingButtons::DrawingButtons(Parts parts)
    : parts_(std::move(parts)) {}

void DrawingButtons::drawHeadTable() {
    run(Button::HeadTable);
}

void DrawingButtons::drawGuestTables() {
    run(Button::GuestTables);
}

void DrawingButtons::drawGeneral() {
    run(Button::General);
}

void DrawingButtons::run(Button button) {
    const bool general = button == Button::General;
    const QStringView question = button == Button::HeadTable ? u"高砂テーブル描画処理を開始します。"
                                 : general ? u"汎用モードでのテーブル描画処理を開始します。"
                                           : u"招待者テーブル描画処理を開始します。";
    if (ui::prompt().message({startQuestion(question), ui::Buttons::OkCancel,
                              ui::Icon::Information}) != ui::Answer::Ok)
        return;
    if (parts_.fileCheck && !parts_.fileCheck())
        return;
    const CheckContext context = parts_.checkContext(general);
    const CheckOutcome checked = general ? checkGeneralPage(parts_.generalEntries(), context)
                                         : checkSimplePage(parts_.simpleEntries(), context);
    // Refusals with a fixed text leave the code at None, so the process code from before stays in
    // place.
    if (checked.code != RefusalCode::None && parts_.setProcessCode)
        parts_.setProcessCode(checked.code);
    if (!checked.passed)
        return;

    // The checked chair counts are what the tables are drawn with; the simple page's guest
    // tables never have end chairs.
    DrawingPages pages = parts_.pages();
    pages.simple.chairsPerTable = checked.chairs;
    pages.general.chairsPerTable = checked.chairs;
    pages.general.sideChairs = checked.sideChairs;
    pages.general.endChairs = checked.endChairs;
    const DrawRequest request = button == Button::HeadTable
                                    ? headTableRequest(pages, parts_.settings)
                                : general ? generalRequest(pages, parts_.settings)
                                          : guestTablesRequest(pages, parts_.settings);
    // The head table and the guest tables share one tally; the general page keeps its own.
    Counters& drawn = general ? generalCounters : counters;

    if (parts_.enableButtons)
        parts_.enableButtons(false);
    const DrawResult result =
        LayoutDrawing(parts_.book, parts_.settings, general ? Road::general() : Road::standard())
            .draw(request, drawn);
    if (parts_.enableButtons)
        parts_.enableButtons(true);

    if (result.outcome != DrawOutcome::Drawn)
        return;
    if (general)
        ui::warningBeep(); // the general page's drawing ends with the warning sound
    if (parts_.showTotals)
        parts_.showTotals(drawn.tables, drawn.chairs);
    if (result.lastCentre && parts_.showEndPosition)
        parts_.showEndPosition(*result.lastCentre);
    // This is not tied to the general button: a drawing by another button also moves the general
    // page's start if its request has tables and a last centre came back.
    if (result.lastCentre && parts_.setGeneralStart && !request.tables.empty())
        parts_.setGeneralStart(nextGeneralStart(request.tables.back(), *result.lastCentre,
                                                {pages.general.startX, pages.general.startY}));
}

} // namespace layout
