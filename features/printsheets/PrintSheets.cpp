/*
 * Keeps the choices for the chart, serving table and gift order in one state, and builds each
 * sheet on request. load fills that state from two sheets of the workbook, build hands it to the
 * sheet's builder, and end writes the fonts back. load comes before build, which takes its fonts,
 * options and extent from the state, and end is its counterpart: page columns that load joined
 * stay joined until end restores them. Workbook errors caught along the way go to one report,
 * which quotes the progress record that the builders are given.
 */
#include "features/printsheets/PrintSheets.h"

#include "features/printsheets/ChartSheet.h"
#include "features/printsheets/GiftOrderSheet.h"
#include "features/printsheets/PrintTexts.h"
#include "features/printsheets/ServingSheet.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// Counted from 1, with letters as base 26 digits: D is 4 and G is 7, so 4 * 26 + 7 = 111. Row 1 of
// the column holds a caption and row 2 the switch.
constexpr int kCopyGuardColumn = 111; // DG

QString cellText(xl::Worksheet& sheet, int row, int column) {
    return tables::textOf(sheet.cells(row, column).value());
}

// A whole number of a cell, 0 when it cannot be read as one.
int wholeOrZero(const xl::Value& value) {
    // A cell that cannot be read counts the same as a stored 0, so callers cannot tell the two
    // apart.
    try {
        return tables::integerOf(value);
    } catch (const xl::Error&) {
        return 0;
    }
}

} // namespace

std::optional<Extent> seatInputExtent(int tables, int highestGridRow, int rightmostColumn) {
    const long long half = roundHalfEven(tables / 2.0);
    const long long rows = (half * 5 + 5) * highestGridRow + 50;
    const long long columns = static_cast<long long>(rightmostColumn) * 26 + 3;
    // The products are formed in long long so that an oversized value reaches this test intact
    // instead of overflowing; past it, the casts to int lose nothing.
    if (rows > 32767 || columns > 32767 || rows < 1 || columns < 1)
        return std::nullopt;
    return Extent{int(rows), int(columns)};
}

// The view may be null: each use of it is guarded, and the sheets are then built without a window
// to update.
PrintSheets::PrintSheets(PrintBook book, ui::Prompt& prompt, PrintSheetsView* view)
    : book_(std::move(book))
    , prompt_(prompt)
    , view_(view) {}

QString PrintSheets::sheetName(PrintSheet sheet) const {
    switch (sheet) {
    case PrintSheet::Chart:
        return book_.layout.chartSheet;
    case PrintSheet::Serving:
        return book_.layout.servingSheet;
    case PrintSheet::GiftOrder:
        return book_.layout.giftOrderSheet;
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

void PrintSheets::refreshMade() {
    // The enumerator's value is the index into the made flags, so a new sheet needs a place in
    // both the enumeration and this list.
    for (PrintSheet s : {PrintSheet::Chart, PrintSheet::Serving, PrintSheet::GiftOrder})
        state_.made[std::size_t(s)] = book_.hasSheet(sheetName(s));
}

// Reads in steps that fill the state as they go: an error in the outer block skips the later steps
// but keeps what was already read, and the view is shown in either case.
void PrintSheets::load() {
    progress_ = {};
    refreshMade();
    state_.withNames = true;
    state_.keepTableDrawings = false;
    try {
        xl::Worksheet& settings = book_.sheet(binding::names::kShikijo);
        for (int g = 0; g < kFontGroups; ++g) {
            const auto group = FontGroup(g);
            const int row = fontFirstRow(group);
            // A group takes three rows of column 4: name, size, style. end writes them in the same
            // order, so the two must change together.
            state_.fonts[std::size_t(g)] =
                withDefaults(group, {cellText(settings, row, 4), cellText(settings, row + 1, 4),
                                     cellText(settings, row + 2, 4)});
        }
        xl::Worksheet& attributes = book_.sheet(binding::names::kTblZokusei);
        namespace store = tables::store;
        state_.tableCount = tables::integerOf(attributes.cells(2, store::kNumber).value());
        state_.seatsPerTable = tables::integerOf(attributes.cells(2, store::kName).value());
        if (book_.layout.joinsPages) {
            // The three-page window has no copy guard; it joins the grid pages in the store.
            state_.copyGuard = false;
            // The flag stops a second load from joining columns that are still joined. It is set
            // only when the call returns more than 1; otherwise end has nothing to restore.
            if (!joinedPages_)
                joinedPages_ = joinPageColumns(attributes) > 1;
        } else {
            if (attributes.cells(1, kCopyGuardColumn).value().isEmpty())
                attributes.cells(1, kCopyGuardColumn).setValue(texts::kCopyGuardCaption.toString());
            // DG2 holds the inverse: 0 (or anything unreadable) is on, any other number off.
            state_.copyGuard = wholeOrZero(attributes.cells(2, kCopyGuardColumn).value()) == 0;
            // Writing the value back leaves one of two numbers in the cell: a 7 reads as off and
            // becomes -1, unreadable text reads as on and becomes 0.
            attributes.cells(2, kCopyGuardColumn).setValue(state_.copyGuard ? 0.0 : -1.0);
        }
        // A block of its own, so that an unreadable extent is not reported as a failed load. An
        // extent out of range also leaves the previous row and column in place.
        try {
            const int highestRow = tables::integerOf(attributes.cells(3, store::kGridRow).value());
            const int rightmost = tables::integerOf(attributes.cells(3, store::kRightmost).value());
            if (const auto extent = seatInputExtent(state_.tableCount, highestRow, rightmost)) {
                state_.lastRow = extent->lastRow;
                state_.lastColumn = extent->lastColumn;
            }
        } catch (const xl::Error&) {
            // An extent that cannot be read keeps what the fields held; the builds also clear
            // whatever the copied sheet used.
        }
    } catch (const xl::Error& error) {
        reportFailure(error.message(), error.number());
    }
    if (view_)
        view_->showState();
}

void PrintSheets::setCopyGuard(bool on) {
    state_.copyGuard = on;
    try {
        book_.sheet(binding::names::kTblZokusei)
            .cells(2, kCopyGuardColumn)
            .setValue(on ? 0.0 : -1.0);
    } catch (const xl::Error& error) {
        reportFailure(error.message(), error.number());
    }
}

void PrintSheets::chooseFont(FontGroup group) {
    // A reference into the state, so the assignment below changes what the next build uses; the
    // workbook gets the fonts only in end.
    FontBoxes& boxes = state_.fonts[std::size_t(group)];
    const QFont initial = dialogFont(group, boxes);
    // The boxes take the dialog's font whichever button closed it: after a cancel the font it
    // opened with, so that the size and the style word come back in their plain forms.
    boxes = boxesOf(prompt_.chooseFont({QString(), initial}).value_or(initial));
    if (view_)
        view_->showState();
}

// Returns true only once the sheet is built, the history line is added and the sheet is activated.
// A refused question returns before anything is changed or disabled.
bool PrintSheets::build(PrintSheet which) {
    QStringList question{texts::kConfirm.toString()};
    if (which == PrintSheet::Chart)
        question << QString() << texts::kChartConfirmNote.toString();
    // The three-page layout's window asks with the exclamation icon.
    const ui::Icon icon = book_.layout.joinsPages ? ui::Icon::Exclamation : ui::Icon::Information;
    if (prompt_.message({ui::joinLines(question), ui::Buttons::OkCancel, icon}) != ui::Answer::Ok)
        return false;
    if (view_) {
        view_->setCommandsEnabled(false);
        view_->showBuilding(which);
    }
    progress_ = {};
    bool built = false;
    try {
        // The gift order does without these rows. Only the chart of the layout that joins pages
        // puts the number first; the serving table has the word first in both layouts.
        if (which != PrintSheet::GiftOrder)
            writeFormalDinnerRows(book_, which == PrintSheet::Chart && book_.layout.joinsPages
                                             ? RowLabel::NumberFirst
                                             : RowLabel::WordFirst);
        const Arrangement arrangement =
            readArrangement(book_.sheet(binding::names::kTblZokusei), book_.layout.joinsPages);
        const BuildOptions options{state_.fonts,     state_.copyGuard, state_.keepTableDrawings,
                                   state_.withNames, state_.lastRow,   state_.lastColumn};
        QStringView made;
        switch (which) {
        case PrintSheet::Chart: {
            ChartCallbacks callbacks;
            callbacks.drawingMissing = [this](int) {
                prompt_.message({ui::joinLines({texts::kUngroupedTable.toString(), QString(),
                                                texts::kRedrawTables.toString()}),
                                 ui::Buttons::Ok, ui::Icon::Exclamation});
            };
            buildChart(book_, arrangement, options, progress_, callbacks);
            made = texts::kChartMade;
            break;
        }
        case PrintSheet::Serving:
            buildServing(book_, arrangement, options, progress_);
            made = texts::kServingMade;
            break;
        case PrintSheet::GiftOrder:
            buildGiftOrder(book_, options, progress_);
            made = texts::kGiftOrderMade;
            break;
        }
        appendHistory(book_, madeMessage(made, state_.tableCount, state_.seatsPerTable));
        book_.sheet(sheetName(which)).activate();
        built = true;
    } catch (const xl::Error& error) {
        reportFailure(error.message(), error.number());
    } catch (const BuildStopped&) {
        // The planner has been told; the previous sheet stays.
    }
    // Runs after success and failure alike, because a build that stopped midway may still have
    // changed which sheets exist.
    refreshMade();
    if (view_) {
        view_->setCommandsEnabled(true);
        view_->showState();
    }
    return built;
}

bool PrintSheets::end() {
    bool stored = true;
    try {
        xl::Worksheet& settings = book_.sheet(binding::names::kShikijo);
        for (int g = 0; g < kFontGroups; ++g) {
            const int row = fontFirstRow(FontGroup(g));
            const FontBoxes& boxes = state_.fonts[std::size_t(g)];
            settings.cells(row, 4).setLiteral(boxes.name);
            settings.cells(row + 1, 4).setLiteral(boxes.size);
            settings.cells(row + 2, 4).setLiteral(boxes.style);
        }
    } catch (const xl::Error& error) {
        reportFailure(error.message(), error.number());
        stored = false;
    }
    // The joined pages go back to the columns the arrangement stored, also after a failed store
    // of the fonts: the window closes either way.
    if (joinedPages_) {
        try {
            // The flag is cleared only after the restore returns, so if it throws, the columns
            // still count as joined and a later end tries again.
            restorePageColumns(book_.sheet(binding::names::kTblZokusei));
            joinedPages_ = false;
        } catch (const xl::Error&) {
            // The window closes whatever happens; a store that cannot be written keeps the
            // joined columns, as the window's failed end does.
        }
    }
    return stored;
}

// Shows a general message, then the details, for example "text ErrNo.( 9 ) TableNo (3 ProcNo:2)".
// Calculation and screen updating are put back afterwards, since an error can leave a build before
// it reaches its own end.
void PrintSheets::reportFailure(const QString& description, int number) {
    prompt_.message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
    prompt_.message({u"%1 ErrNo.( %2 ) TableNo (%3 ProcNo:%4)"_s.arg(description)
                         .arg(number)
                         .arg(progress_.tableNo)
                         .arg(progress_.procNo),
                     ui::Buttons::Ok, ui::Icon::Exclamation});
    xl::restoreCalculationDefaults(book_.edited->application());
    book_.edited->application().setScreenUpdating(true);
}

} // namespace printsheets
