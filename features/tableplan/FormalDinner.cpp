/*
 * Runs the formal-dinner window: it keeps tables on a staggered grid, saves them to the attribute
 * sheet, and starts the drawing and the seat sheet from them. load binds the workbook and fills
 * the grid, clicks change the grid alone, and store writes it back; tableLayout and
 * generateSeatSheet both store first, because the stored rows must match the grid. Work outside
 * this class goes through the collaborators. A failure in a main step ends in failed, which
 * reports once and closes the window, while clean-up steps are passed over one by one.
 */
#include "features/tableplan/FormalDinner.h"

#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/ColumnAdjustment.h"
#include "features/tableplan/FormalDinnerTexts.h"
#include "features/tableplan/PlaceCardPage.h"
#include "ui/kit/BusyPointer.h"
#include "ui/kit/Services.h"
#include "workbook/binding/Bindings.h"
#include "workbook/tables/DrawnGroups.h"
#include "workbook/tables/TableNames.h"
#include "xl/core/Error.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Names.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <exception>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

namespace {

// The last value is the same kCells that clickCell, load and store use as their limit, so the grid
// and the checks agree on the highest cell.
constexpr tables::GridShape kFormalGrid{9, 15, FormalDinner::kCells};

// Lets a series of clean-up steps run to its end: each call catches its own standard exception, so
// one failed step does not keep the next from running.
void formalPassOver(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        // Passed over on purpose: the step is a courtesy and the next one runs.
    }
}

// Also serves for plain notices: with the OK button alone the callers ignore the answer.
ui::Answer formalAsk(QStringView text, ui::Buttons buttons) {
    return ui::prompt().message({text.toString(), buttons, ui::Icon::Exclamation});
}

// Empty text counts as empty too, because clearing through setText with an empty string may leave
// text of no length in the cell.
bool formalIsEmpty(const xl::Value& value) {
    return value.isEmpty() || (value.isText() && value.text().isEmpty());
}

// The rectangle from `first` to the sheet's last used cell.
xl::Range formalToLastCell(xl::Worksheet& sheet, QStringView first) {
    return sheet.range(sheet.range(first), sheet.range(first).specialCells(xl::CellType::LastCell));
}

} // namespace

// With every part proved present here, the methods below call the collaborators without testing
// them first.
bool complete(const FormalDinnerCollaborators& c) {
    return c.drawing && c.buildSeatSheet && c.openDesignDialog && c.openSpacingGuide &&
           c.closeOpener && c.selectFormalArrangement && c.appendHistory;
}

FormalDinner::FormalDinner(binding::Bindings& bindings, tables::SharedArrangement& shared,
                           FormalDinnerCollaborators collaborators)
    : bindings_(bindings)
    , shared_(shared)
    , collaborators_(std::move(collaborators))
    , grid_(kFormalGrid) {
    // The test reads the member because the parameter has already been moved from.
    if (!complete(collaborators_))
        throw std::invalid_argument("the formal-dinner window was given an empty collaborator");
    for (int row = 1; row <= kFormalGrid.rows; ++row)
        grid_.setRowShifted(row, row % 2 == 1); // odd rows stand 405 twips right
}

FormalDinner::~FormalDinner() = default;

// The sheet is looked up on each call and not kept, so a new binding by hensyuuFileSet takes
// effect at the next use.
xl::Worksheet& FormalDinner::edited(Sheet sheet) const {
    return bindings_.edited.sheet(sheet);
}

// Goes through the first sheet, so it fails like any other lookup when that sheet is not bound;
// failed therefore wraps its use.
xl::Application& FormalDinner::application() const {
    return edited(Sheet::Kihon).application();
}

// The window may be absent, and the commands then run without it.
void FormalDinner::commandsEnabled(bool on) {
    if (view_)
        view_->setCommandsEnabled(on);
}

void FormalDinner::refresh() {
    if (view_)
        view_->refresh();
}

// The common end of every failed main step. It reports, puts the application, buttons and pointer
// back to normal, and closes the window.
void FormalDinner::failed() {
    if (closing_)
        return;
    // Set before the message opens, so that another failure during the message or the clean-up
    // returns at once and shows no second box.
    closing_ = true;
    ui::prompt().message(
        {texts::kEditedFileFailed.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    // The workbook may be the very thing that failed, so resetting the application must not stop
    // the window from closing.
    formalPassOver([&] {
        xl::restoreCalculationDefaults(application());
        application().setScreenUpdating(true);
    });
    commandsEnabled(true);
    ui::resetPointer();
    if (view_)
        view_->closeWindow();
}

QString FormalDinner::tableName(int number) const {
    return tables::tableNameText(edited(Sheet::Shikijo), number);
}

// A free cell gives an empty text; table 3 gives "3", a line break and its name in brackets.
QString FormalDinner::cellText(int cell) const {
    const std::optional<int> number = grid_.tableAt(cell);
    if (!number)
        return {};
    return QString::number(*number) + u"\r\n("_s + tableName(*number) + u')';
}

// Load --------------------------------------------------------------------------------------------

bool FormalDinner::load() {
    // Cleared on each load, as a failure or an end of the window left it set and failed would then
    // stay silent.
    closing_ = false;
    changed_ = false;
    try {
        // The settings file comes first and has a message of its own; the edited file's failures
        // are reported by failed.
        bindings_.iniFileSet();
    } catch (const std::exception&) {
        closing_ = true;
        ui::prompt().message(
            {texts::kEnvironmentClosed.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    try {
        bindings_.hensyuuFileSet();
        // Made only after the edited file is bound, since it takes the handle of a sheet in that
        // file. Until then store finds no store and fails.
        store_ = std::make_unique<tables::TableStore>(bindings_.edited.handle(Sheet::TblZokusei));
        xl::Worksheet& first = edited(Sheet::Kihon);
        const xl::Value tables = first.cellValue(18, 9);
        // An empty cell or a count below 1 leaves the shared table count at its earlier value.
        if (!formalIsEmpty(tables) && tables::integerOf(tables) >= 1)
            shared_.tableCount = tables::integerOf(tables);
        const xl::Value seats = first.cellValue(19, 9);
        const int seatCount = formalIsEmpty(seats) ? 0 : tables::integerOf(seats);
        // An empty cell, 0 or a negative number gives 10 seats; the chairs per table start out
        // equal to the seats.
        shared_.seatsPerTable = seatCount >= 1 ? seatCount : 10;
        shared_.chairsPerTable = shared_.seatsPerTable;
        seatsLabel_ = u"("_s + QString::number(shared_.seatsPerTable) + u"人掛)"_s;

        const int count = tables::integerOf(store_->cell(2, tables::store::kNumber));
        // The count steers the reads below, so one outside 0 to kCells is thrown here and ends in
        // failed before any row is read.
        if (count < 0 || count > kCells)
            throw xl::Error(1004, u"stored table count out of the grid"_s);
        std::vector<tables::GridTable> loaded;
        for (int n = 1; n <= count; ++n) {
            const int cell =
                tables::integerOf(store_->cell(tables::TableStore::rowOf(n), tables::store::kBox));
            // Cell 0 is let through although grid cells start at 1: it stands for a table without
            // a place, and store writes such a table's row empty.
            if (cell < 0 || cell > kCells)
                throw xl::Error(1004, u"stored grid cell out of the grid"_s);
            // Whatever link the row may hold, each table is loaded as a single one.
            loaded.push_back({cell, tables::LinkType::Single, 1});
        }
        // The load replaces the grid's row shifts as well, so the constructor's pattern of shifted
        // odd rows is built again.
        std::vector<bool> shifted;
        for (int row = 1; row <= kFormalGrid.rows; ++row)
            shifted.push_back(row % 2 == 1);
        grid_.load(std::move(loaded), std::move(shifted));

        // A blank entry is first filled with the shared value and then read back, so the workbook
        // and the shared state agree either way.
        if (formalIsEmpty(store_->cell(2, tables::store::kLinkType)))
            store_->setCell(2, tables::store::kLinkType, shared_.templateSet);
        shared_.templateSet = tables::integerOf(store_->cell(2, tables::store::kLinkType));
        // The width alone decides: when it is blank, the default height is written along with the
        // default width.
        if (formalIsEmpty(store_->cell(2, tables::store::kLinkCount))) {
            store_->setText(2, tables::store::kLinkCount, shared_.defaultColumnWidth);
            store_->setText(2, tables::store::kRightmost, shared_.defaultRowHeight);
        }
        // The size buttons of this window move by 0.01, which stepSize passes on to the step
        // rules.
        adjustStep_ = 0.01f;
        columnWidth_ = tables::textOf(store_->cell(2, tables::store::kLinkCount));
        rowHeight_ = tables::textOf(store_->cell(2, tables::store::kRightmost));

        xl::Worksheet& venue = edited(Sheet::Shikijo);
        // The lists are emptied first, because they are shared and appended to; without this a
        // second load would leave twenty symbols in each.
        shared_.dishSymbols.clear();
        shared_.giftSymbols.clear();
        for (int k = 0; k < 10; ++k) {
            shared_.dishSymbols << tables::textOf(venue.cellValue(4 + k, 2));
            shared_.giftSymbols << tables::textOf(venue.cellValue(21 + k, 2));
        }
        collaborators_.selectFormalArrangement();
        application().setScreenUpdating(true);
        edited(Sheet::Sekiji).activate();
    } catch (const std::exception&) {
        failed();
        return false;
    }
    refresh();
    return true;
}

// The grid ----------------------------------------------------------------------------------------

void FormalDinner::clickCell(int cell) {
    // Cells are numbered from 1, so 0 and anything above kCells is ignored before the change mark
    // is set.
    if (cell < 1 || cell > kCells)
        return;
    // The mark records that a click happened, not a difference: placing a table and removing it
    // again still leaves it set, and end will ask.
    changed_ = true;
    // A click toggles: a taken cell loses its table, and a free one gets a new single table at the
    // end of the numbering.
    if (const std::optional<int> number = grid_.tableAt(cell))
        grid_.remove(*number);
    else
        grid_.append(cell, tables::LinkType::Single, 1);
    refresh();
}

// The store ---------------------------------------------------------------------------------------

bool FormalDinner::store() {
    try {
        // The throw stays inside this method: it is caught below and reported like any failed
        // write.
        if (!store_)
            throw xl::Error(1004, u"the edited file is not bound"_s);
        const int count = grid_.tableCount();
        store_->setCell(2, tables::store::kNumber, count);
        // This is the cell that load reads the table count from, so the first sheet and the
        // attribute sheet are kept equal.
        edited(Sheet::Kihon).cells(18, 9).setValue(count);
        store_->setCell(2, tables::store::kName, shared_.seatsPerTable);
        // Row 2 holds totals and settings under the column names of the table rows: here kName
        // takes the seats per table and kBox the number of chairs.
        store_->setCell(2, tables::store::kBox, chairCount());
        // The old value has to be read before the next line overwrites it.
        prevNameRows_ = tables::integerOf(store_->cell(2, tables::store::kGridRow));
        store_->setCell(2, tables::store::kGridRow, shared_.nameRowsPerSeat);
        // The loop covers every possible table and not just the present ones, so rows left from a
        // larger arrangement are emptied: going from 12 tables to 10 clears the rows of 11 and 12.
        for (int n = 1; n <= kCells; ++n) {
            const int row = tables::TableStore::rowOf(n);
            const int cell = n <= count ? grid_.table(n).box : 0;
            if (cell == 0) {
                // Clearing stops at kGridCol, so what stands further right in the row is kept.
                for (int column = tables::store::kNumber; column <= tables::store::kGridCol;
                     ++column)
                    store_->setText(row, column, {});
                continue;
            }
            store_->setCell(row, tables::store::kNumber, n);
            store_->setCell(row, tables::store::kName,
                            tables::tableNameValue(edited(Sheet::Shikijo), n));
            store_->setCell(row, tables::store::kBox, cell);
            store_->setCell(row, tables::store::kGridRow, grid_.row(cell));
            store_->setCell(row, tables::store::kGridCol, grid_.column(cell));
        }
        // The offsets count from row 3: R[3] is row 6, and with 10 tables R[13] is row 16. The
        // cell thus holds the largest grid column in use.
        store_->sheet()
            .cells(3, tables::store::kGridCol)
            .setFormulaR1C1(u"=MAX(R[3]C:R[%1]C)"_s.arg(count + 3));
        // Reached only when every write succeeded, so a failed store leaves the arrangement marked
        // as changed.
        changed_ = false;
        return true;
    } catch (const std::exception&) {
        failed();
        return false;
    }
}

// Asks only when something changed. Cancel means leaving without saving, not staying: the window
// ends on both answers and the result is true in each case.
bool FormalDinner::end() {
    if (changed_ && formalAsk(texts::kFormalEndConfirm, ui::Buttons::OkCancel) == ui::Answer::Ok)
        store();
    // The bindings are released after the store above, which still needs them.
    formalPassOver([&] { bindings_.hensyuuFileNothing(); });
    formalPassOver([&] { bindings_.iniFileNothing(); });
    closing_ = true;
    formalPassOver(collaborators_.closeOpener);
    return true;
}

// Initialise --------------------------------------------------------------------------------------

void FormalDinner::initialise() {
    // Works in two stages, each with its own question: first the arrangement, then the sheets
    // generated from it.
    if (formalAsk(texts::kClearConfirm, ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    commandsEnabled(false);
    const ui::BusyPointer busy;
    try {
        // The range takes in the template set and both sizes; load fills them with the defaults
        // again when it finds them blank.
        for (int column = tables::store::kNumber; column <= tables::store::kRightmost; ++column)
            store_->setText(2, column, {});
        grid_.clear();
        refresh();
        // Cancel ends with the grid and row 2 already empty, while the table rows, the drawing and
        // the generated sheets stay.
        if (formalAsk(texts::kClearSheets, ui::Buttons::OkCancel) != ui::Answer::Ok) {
            commandsEnabled(true);
            return;
        }
        application().setScreenUpdating(false);
        // Still inside the guarded part, so a failure here is reported and ends the command; the
        // steps after it are passed over one by one.
        clearGeneratedSheets();
    } catch (const std::exception&) {
        failed();
        return;
    }
    // The call is given the store and the number of drawn tables, so it comes before the steps
    // that empty the rows and set the count to 0.
    formalPassOver([&] {
        tables::removeDrawnTables(edited(Sheet::Layout).shapes(), *store_, shared_.groupCopies,
                                  shared_.tablesDrawn);
    });
    formalPassOver([&] { formalToLastCell(edited(Sheet::Syukei), u"V16").clearContents(); });
    formalPassOver([&] {
        // Row 2 is cleared with its formats, while the rows from 6 lose their contents and keep
        // their formats.
        store_->sheet().range(u"A2:M2").clear();
        formalToLastCell(store_->sheet(), u"A6").clearContents();
    });
    formalPassOver([&] {
        xl::Worksheet& chairs = edited(Sheet::IsuZokusei);
        chairs.range(u"A2:C2").clear();
        formalToLastCell(chairs, u"A6").clearContents();
    });
    formalPassOver([&] {
        // Every block name goes, however many tables the sheet had.
        static const QRegularExpression blockName(u"^TblArea\\d+(\\.\\d+)?$"_s,
                                                  QRegularExpression::CaseInsensitiveOption);
        xl::Names& names = bindings_.edited.workbook().names();
        // The names are gathered first and removed afterwards, because removing one while walking
        // the collection would change it under the loop.
        std::vector<xl::Name*> doomed;
        // Only names of the whole workbook are taken, in any letter case: "TblArea12" and
        // "tblarea3.2" match, "TblAreaX" does not.
        for (const auto& name : names.all())
            if (!name->scope() && blockName.match(name->localName()).hasMatch())
                doomed.push_back(name.get());
        for (xl::Name* name : doomed)
            names.remove(*name);
    });
    shared_.tablesDrawn = 0;
    shared_.chairsDrawn = 0;
    formalPassOver([&] { collaborators_.drawing->resetDrawnTotals(); });
    // Screen updating was switched off before the clearing, so it comes back on here even if some
    // of the steps between failed.
    formalPassOver([&] {
        application().setScreenUpdating(true);
        edited(Sheet::Sekiji).activate();
        edited(Sheet::Sekiji).range(u"B2").select();
    });
    commandsEnabled(true);
    refresh();
}

// Clears from a fixed corner to the last used cell, so row 1 and column A of the seat sheet and
// the four top rows of the card sheet stay.
void FormalDinner::clearGeneratedSheets() {
    xl::Worksheet& seats = edited(Sheet::Sekiji);
    seats.activate();
    formalToLastCell(seats, u"B2").clear();
    xl::Worksheet& cards = edited(Sheet::Sekifuda);
    cards.activate();
    formalToLastCell(cards, u"A5").clear();
}

// The layout --------------------------------------------------------------------------------------

void FormalDinner::tableLayout() {
    // Draws the current grid: it asks, checks, clears the old drawing, stores the grid and then
    // draws from the stored rows. Up to the readiness check each early return leaves the old
    // drawing in place.
    if (grid_.tableCount() == 0) {
        formalAsk(texts::kNoArrangement, ui::Buttons::Ok);
        return;
    }
    LayoutDrawing& drawing = *collaborators_.drawing;
    try {
        edited(Sheet::Layout).activate();
        // The question comes only when this cell holds a number above 0; blank or text goes
        // straight on to the check.
        const xl::Value drawn = store_->cell(2, 1);
        if (drawn.isNumber() && drawn.number() > 0 &&
            formalAsk(texts::kFormalLayoutConfirm, ui::Buttons::OkCancel) != ui::Answer::Ok)
            return;
        // A drawing refused by its own check changes nothing.
        if (!drawing.readyToDraw())
            return;
        commandsEnabled(false);
        // The drawing's shapes and records, then the table and chair rows to their last cells;
        // the guests seated in the table rows stay for the next generation.
        drawing.clearDrawing();
        const xl::Rect tableCells = formalToLastCell(store_->sheet(), u"A6").rect();
        // The last used cell may lie above the first table row or left of the last store column,
        // so both bounds are raised to cover at least that area.
        store_->clearForLayout(std::max(tableCells.bottom, tables::TableStore::rowOf(1)),
                               std::max(tableCells.right, tables::store::kLastColumn));
        xl::Worksheet& chairs = edited(Sheet::IsuZokusei);
        chairs.range(u"A2:C2").clear();
        formalToLastCell(chairs, u"A6").clearContents();
        // Writes the rows that were just cleared, which is why it stands between the clearing and
        // the drawing. On failure the window has already been closed and nothing is drawn.
        if (!store())
            return;
        shared_.tableCount = grid_.tableCount(); // the guest tables drawn are the current ones
        // Both results are taken before they are tested, so the guest tables are attempted even
        // when the head table was refused.
        const bool headDrawn = drawing.drawHeadTable();
        const bool guestsDrawn = drawing.drawGuestTables();
        // The history gets its line only for a whole drawing; a partial one has shown its own
        // message.
        if (headDrawn && guestsDrawn)
            collaborators_.appendHistory(
                texts::kLayoutHistory.toString() +
                u"・ﾃｰﾌﾞﾙ数:%1　椅子の数:%2"_s.arg(grid_.tableCount()).arg(shared_.seatsPerTable));
        commandsEnabled(true);
        bindings_.iniFileSet();
        bindings_.hensyuuFileSet();
        application().setScreenUpdating(true);
        if (headDrawn && guestsDrawn)
            ui::prompt().message(
                {texts::kLayoutDone.toString(), ui::Buttons::Ok, ui::Icon::Information});
    } catch (const std::exception&) {
        failed();
    }
    refresh();
}

void FormalDinner::openTableDetails() {
    collaborators_.openSpacingGuide();
}

// The seat-input sheet ---------------------------------------------------------------------------

void FormalDinner::generateSeatSheet() {
    // Stores the grid, hands it to the generator as a run, and then sets up the place-card page.
    // An empty grid is refused first, as nothing could be seated.
    if (grid_.tableCount() == 0) {
        formalAsk(texts::kNoArrangement, ui::Buttons::Ok);
        return;
    }
    try {
        // Activating the sheet before the question brings up a failed binding early, and the user
        // sees the sheet the question is about.
        edited(Sheet::Sekiji).activate();
    } catch (const std::exception&) {
        failed();
        return;
    }
    if (formalAsk(texts::kFormalSeatSheetConfirm, ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    const ui::BusyPointer busy;
    commandsEnabled(false);
    if (!store()) // reported; the window closes
        return;
    try {
        // The run carries a table's number, grid row and grid column, worked out from its cell, so
        // the generator needs no access to the grid.
        FormalDinnerRun run;
        for (int n = 1; n <= grid_.tableCount(); ++n) {
            const int cell = grid_.table(n).box;
            run.tables.push_back({n, grid_.row(cell), grid_.column(cell)});
        }
        // The shared count still describes the last generation here; it is replaced only after the
        // generator has run with it.
        run.previousTableCount = shared_.tableCount;
        run.columnWidth = columnWidth_;
        run.rowHeight = rowHeight_;
        collaborators_.buildSeatSheet(run);
        shared_.tableCount = grid_.tableCount();
        // Comes after the generation, because the page and its breaks follow the cards just made.
        placeCardPageSetup();
        collaborators_.appendHistory(
            texts::kFormalSeatSheetHistory.toString() +
            u"・ﾃｰﾌﾞﾙ数:%1　椅子の数:%2"_s.arg(grid_.tableCount()).arg(shared_.seatsPerTable));
        edited(Sheet::Sekiji).activate();
        edited(Sheet::Sekiji).range(u"B2").select();
        commandsEnabled(true);
    } catch (const std::exception&) {
        failed();
    }
    refresh();
}

void FormalDinner::placeCardPageSetup() {
    xl::Worksheet& settings = edited(Sheet::Shikijo);
    xl::Worksheet& cards = edited(Sheet::Sekifuda);
    // With the page switch off the page settings are left alone and only the breaks are laid out
    // over the new cards.
    if (!placeCardPageEnabled(settings)) {
        layOutPlaceCardPages(cards);
        return;
    }
    // An odd seat count reads the row of the pairs it fills: S / 2 whole.
    const PlaceCardPage page =
        placeCardPageOfRow(settings, placeCardPageRow(shared_.seatsPerTable, 1));
    cards.activate();
    setUpPlaceCardPage(cards, page);
}

// Sizes and the design ----------------------------------------------------------------------------

void FormalDinner::stepSize(bool column, bool up) {
    // A reference, so the stepped text goes straight into the member that the window shows.
    QString& text = column ? columnWidth_ : rowHeight_;
    const SizeLimits limits = column ? kColumnWidthLimits : kRowHeightLimits;
    const double value = leadingNumber(text);
    // With the step of 0.01 a width of "3.50" goes up to "3.51"; the limits chosen above stop it
    // at either end.
    text = sizeText(up ? stepUp(value, adjustStep_, limits) : stepDown(value, adjustStep_, limits));
    try {
        // The columns are given as C:IV, so the columns of the stored arrangement are not
        // consulted; for a height they play no part.
        applySeatSheetSize(bindings_.edited,
                           column ? SeatSheetSize::ColumnWidth : SeatSheetSize::RowHeight, text,
                           u"C:IV"_s);
    } catch (const std::exception&) {
        failed();
    }
    refresh();
}

void FormalDinner::columnWidthStep(bool up) {
    stepSize(true, up);
}

void FormalDinner::rowHeightStep(bool up) {
    stepSize(false, up);
}

void FormalDinner::openDesign() {
    // The refresh follows the call because the design dialog may have handed back new sizes
    // through takeDesignedSizes.
    collaborators_.openDesignDialog();
    refresh();
}

// Takes the texts over for display and for the next generation; it neither resizes the sheet nor
// stores them.
void FormalDinner::takeDesignedSizes(const QString& columnWidth, const QString& rowHeight) {
    columnWidth_ = columnWidth;
    rowHeight_ = rowHeight;
    refresh();
}

} // namespace tableplan
