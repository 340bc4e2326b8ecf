// The loading of the arrangement dialog: the workbooks bound, the defaults written, the stored
// arrangement read and converted, the seated guests copied and the backup taken.

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/SeatSheetSetUp.h"
#include "workbook/tables/StoredLengths.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

namespace {

// Counts an empty text as empty too, so that a cell blanked with setText(..., {}), such as the
// old-grid mark in loadGrid(), reads the same as one never filled.
bool isEmptyValue(const xl::Value& value) {
    return value.isEmpty() || (value.isText() && value.text().isEmpty());
}

} // namespace

bool Arrangement::load() {
    errReported_ = false;
    countersCleared_ = false;
    form_ = tables::ArrangementForm::Rows;
    planChanged_ = false;
    // The environment workbook is bound in a try block of its own, so that its failure gets its
    // own message and ends the load before the edited workbook is bound.
    try {
        bindings_.iniFileSet();
    } catch (const std::exception&) {
        errReported_ = true;
        warn(texts::kEnvironmentClosed);
        return false;
    }
    try {
        bindings_.hensyuuFileSet();
        edited(Sheet::TblZokusei); // fails when the workbook has no table store
        store_ = std::make_unique<tables::TableStore>(bindings_.edited.handle(Sheet::TblZokusei),
                                                      parameters_.store);
        // Sits in an optional so that the scope can end at manual.reset(), before the sheets are
        // shown again; an exception on the way destroys it as well.
        std::optional<xl::ManualCalculation> manual(std::in_place, application());
        // The stored head-table start, spacing and table sizes in the unit the drawing uses.
        tables::store::bringStoredLengthsToUnit(store_->sheet(), shared_.lengthUnit);

        // An empty cell or a number below 1 falls back to 10 seats: 0 gives 10, while 8 stays 8.
        // The chairs per table start out equal to the seats.
        const xl::Value seats = edited(Sheet::Kihon).cellValue(19, 9);
        const int seatsPerTable = isEmptyValue(seats) ? 0 : tables::integerOf(seats);
        shared_.seatsPerTable = seatsPerTable >= 1 ? seatsPerTable : 10;
        shared_.chairsPerTable = shared_.seatsPerTable;
        collaborators_.showChairsPerTable(shared_.chairsPerTable);
        if (paged()) {
            // The layout sheet of three grid pages: narrow columns as far as IO.
            xl::Worksheet& layout = edited(Sheet::Layout);
            // The sheet is activated first because Excel selects a range only on the active sheet.
            layout.activate();
            layout.columns(u"C:IO").setColumnWidth(2);
            layout.range(u"A1").select();
        }
        edited(Sheet::Sekiji).activate();

        // The order of these steps matters. loadSizesAndFonts() sets the columnWidth_ that
        // loadPages() gives to the page sheets, loadGrid() replaces grid_ and so must come before
        // applyFormalPreset() shifts its rows, and loadPages() binds the page sheets that
        // copyPagedSeatIds() looks up further down.
        loadSizesAndFonts();
        loadGrid();
        loadSymbols();
        tables::loadLayoutParameters(bindings_.environment.sheet(Sheet::Kankyou), shared_);
        if (shared_.openMode == 1)
            applyFormalPreset();
        if (paged())
            loadPages();
        store_->sheet().range(u"T5").setFormulaR1C1(u"招待者人数"_s);

        // A block layout supplied through blockLayout_ takes precedence over the geometry recorded
        // in the store sheet. With neither, blocks stays null and no seat ids are copied.
        std::unique_ptr<tables::SeatBlockLayout> blocks;
        if (blockLayout_)
            blocks = blockLayout_(bindings_.edited.workbook());
        else if (const auto geometry = seatblocks::readRecordedGeometry(store_->sheet()))
            blocks = std::make_unique<tables::RecordedSeatBlocks>(bindings_.edited.workbook(),
                                                                  *geometry);
        if (blocks && paged())
            copyPagedSeatIds(*blocks);
        else if (blocks)
            tables::copySeatIds(edited(Sheet::Sekiji), *blocks, grid_, *store_);
        // Taken only after the old-grid conversion and the copying of the seat ids, so that the
        // backup follows both.
        store_->takeBackup();
        manual.reset();

        tables::setUpBlockRows(edited(Sheet::Shikijo), shared_);
        collaborators_.selectFirstArrangement();
        application().setScreenUpdating(true);
        edited(Sheet::Sekiji).activate();
        edited(Sheet::Sekiji).range(u"A1").select();
        panel_.linkType = tables::LinkType::Single;
        panel_.insertMode = false;
        shared_.move.movePending = false;
        // A dialog without the head-table option leaves DC1, DC2 and TakasagoDraw as they are.
        if (parameters_.headTableOption)
            loadHeadTable();
    } catch (const xl::Error& error) {
        // errReported_ keeps a failure that was already announced from bringing up a second
        // message; the load returns false either way.
        if (!errReported_) {
            errReported_ = true;
            warn(texts::kEditedFileFailed.toString() + error.message() + u" ErrNo.( "_s +
                 QString::number(error.number()) + u" )"_s);
        }
        return false;
    } catch (const std::exception& error) {
        if (!errReported_) {
            errReported_ = true;
            warn(texts::kEditedFileFailed.toString() + QString::fromUtf8(error.what()));
        }
        return false;
    }
    refresh();
    return true;
}

void Arrangement::loadSizesAndFonts() {
    const tables::StoreSettings set =
        tables::setUpStoreSettings(*store_, edited(Sheet::Shikijo), shared_);
    headRows_ = set.headRows;
    summaryFont_ = set.summaryFont;
    columnWidth_ = set.columnWidth;
    rowHeight_ = set.rowHeight;
    adjustStep_ = 0.05f;
}

// Builds a grid from the given store and leaves grid_ alone; the caller decides what to do with
// the result. A count or place outside the grid's shape ends in xl::fail instead of being cut to
// fit.
tables::ArrangementGrid Arrangement::readGrid(const tables::TableStore& source, int count) const {
    const tables::GridShape& shape = parameters_.grid;
    if (count < 0 || count > shape.tableBound)
        xl::fail(xl::ErrorNumber::SubscriptOutOfRange, u"More tables than the grid holds"_s);
    std::vector<tables::GridTable> tables;
    for (int n = 1; n <= count; ++n) {
        const tables::StoredTable stored = source.table(n);
        tables::GridTable t = stored.grid;
        // The box number depends on the grid's width; the grid row and column beside it do not,
        // so an arrangement saved by a dialog of another width stands where it was placed.
        if (stored.gridRow > 0 && stored.gridColumn > 0) {
            // Without this check a column beyond the width would slip into the next row: in a
            // 9-column grid, row 1, column 11 would become box 11, which is row 2, column 2.
            if (stored.gridRow > shape.rows || stored.gridColumn > shape.columns)
                xl::fail(xl::ErrorNumber::SubscriptOutOfRange, u"A table beyond this grid"_s);
            // With 9 columns, row 2, column 3 gives (2 - 1) * 9 + 3 = 12. On a grid of several
            // pages, each page before the table's own adds pageBoxCount() boxes. storedPlace() is
            // the reverse of this step.
            t.box = (stored.gridRow - 1) * shape.columns + stored.gridColumn;
            if (shape.pages > 1)
                t.box += (storedPage(source, n) - 1) * shape.pageBoxCount();
        }
        // Also covers tables without a stored row and column, whose box is taken as stored. Box 0
        // passes: it marks a table that has no place on the grid.
        if (t.box < 0 || t.box > shape.boxCount())
            xl::fail(xl::ErrorNumber::SubscriptOutOfRange, u"A stored box outside the grid"_s);
        tables.push_back(t);
    }
    tables::ArrangementGrid grid(parameters_.grid);
    grid.load(std::move(tables), source.rowFlags(parameters_.grid.rows));
    return grid;
}

void Arrangement::loadGrid() {
    tables::TableStore& s = *store_;
    const int count = s.tableCount();
    shared_.tableCount = count;
    // The conversion has to run before readGrid(), which prefers the stored row and column to the
    // box and would otherwise still follow the old places.
    if (!isEmptyValue(s.cell(2, tables::store::kOldGridMark))) {
        // The converted boxes are boxes of the 9-column grid: their grid rows and columns
        // follow them, so that the old grid's places are read no longer.
        const tables::GridShape standardGrid;
        for (int n = 1; n <= count; ++n) {
            const int row = tables::TableStore::rowOf(n);
            const int box = tables::boxFromElevenColumnGrid(
                tables::integerOf(s.cell(row, tables::store::kBox)));
            s.setCell(row, tables::store::kBox, box);
            // A table without a box has no row or column to derive, so its two place cells stay as
            // they are.
            if (box > 0) {
                const StoredPlace place =
                    storedPlace(standardGrid, {box, tables::LinkType::Single, 1});
                s.setCell(row, tables::store::kGridRow, place.row);
                s.setCell(row, tables::store::kGridCol, place.column);
            }
        }
        // Blanking the mark keeps the next load from converting the boxes a second time.
        s.setText(2, tables::store::kOldGridMark, {});
    }
    grid_ = readGrid(s, count);
    // Runs to the table bound, not to count, so that no attributes of an earlier arrangement
    // remain behind the last table. Numbering starts at 1, and slot 0 is left untouched.
    for (int n = 1; n <= parameters_.grid.tableBound; ++n)
        shared_.tables[std::size_t(n)] = tables::TableAttributes{};
}

void Arrangement::loadSymbols() {
    tables::setUpSymbolsAndFontCells(edited(Sheet::Shikijo), shared_);
}

// Changes the row shifts in grid_ only and writes nothing to the store; planChanged_ records that
// the plan now differs from what was loaded.
void Arrangement::applyFormalPreset() {
    for (int r = 1; r <= parameters_.grid.rows; ++r)
        grid_.setRowShifted(r, tables::formShiftsRow(tables::ArrangementForm::Formal1, r));
    form_ = tables::ArrangementForm::Formal1;
    planChanged_ = true;
}

// An empty flag cell means that no choice was stored yet: the label and a default are written, "0"
// in banquet mode and "1" otherwise. A stored number other than 0 counts as ticked.
void Arrangement::loadHeadTable() {
    tables::TableStore& s = *store_;
    const xl::Value drawn = s.cell(2, tables::store::kHeadTableDrawn);
    if (isEmptyValue(drawn)) {
        s.setText(1, tables::store::kHeadTableDrawn, u"高砂描画"_s);
        s.setText(2, tables::store::kHeadTableDrawn, shared_.banquetMode ? u"0"_s : u"1"_s);
        headTableTicked_ = false;
        if (!shared_.banquetMode)
            setHeadTableTicked(true);
    } else {
        const bool ticked = tables::integerOf(drawn) != 0;
        if (ticked)
            setHeadTableTicked(true);
        else
            headTableTicked_ = false;
    }
    // Copied last, from the member and not from the cell, so that the shared flag matches the
    // state the branches above arrived at.
    shared_.headTableDrawn = headTableTicked_;
}

} // namespace tableplan
