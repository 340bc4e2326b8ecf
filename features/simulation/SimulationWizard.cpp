/*
 * Runs a seating simulation in four steps against the edited workbook, with the grid's figures
 * held in grid_ and the current step in state_. Step ① puts the attending guests on two side
 * sheets and counts them per grid row; step ② writes seat orders beside the guests and sorts by
 * them; step ③ hands over to the layout callback; step ④ reads the sorted sheets and the ranked
 * tables back and writes tables, chairs and seat cells. The side sheets and the table store carry
 * data between steps, so the order of the steps matters. Steps ①, ② and ④ pass through guarded,
 * which turns a workbook error into a message. The view is optional, and calls to it are skipped
 * when none is set.
 */
#include "features/simulation/SimulationWizard.h"

#include "features/simulation/ColumnRuns.h"
#include "features/simulation/Seating.h"
#include "features/simulation/SimulationTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/SortOptions.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace simulation {
namespace {

using binding::Sheet;
namespace store = tables::store;

// The settings lists of "6.式場・料理他": group names E257:E266, priorities with markers H257:H296.
constexpr int kListFirstRow = 257;
constexpr int kGroupNames = 10;
constexpr int kPriorityEntries = 40;
// "8.ﾃｰﾌﾞﾙ属性": the side totals in DE3 and DF3, each table's side and rank in DE and DF.
constexpr int kSideColumn = 109;
constexpr int kRankColumn = 110;
constexpr int kTotalsRow = 3;
// Bounds both the scan over table numbers and the ranks accepted in rankedTables.
constexpr int kHighestTable = 630;

QString textAt(xl::Worksheet& sheet, int row, int column) {
    return sheet.cellValue(row, column).toString();
}

// Yields a whole number from a numeric or text cell, rounding down: 12.7 gives 12 and the text " 8
// " gives 8. Empty or unreadable cells give 0, which callers treat as "no number", so a stored 0
// cannot be told from a blank.
int numberAt(xl::Worksheet& sheet, int row, int column) {
    const xl::Value value = sheet.cellValue(row, column);
    if (value.isNumber())
        return int(std::floor(value.number()));
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? int(std::floor(number)) : 0;
}

// The result is dereferenced straight away, so the workbook must already hold the side sheets that
// step ① makes. showFirstUncounted uses findSheet instead because it tolerates a missing sheet.
xl::Worksheet& sideSheet(xl::Workbook& book, Side side) {
    return *book.sheet((side == Side::Groom ? kGroomSheet : kBrideSheet).toString());
}

// Counts guests down to the first blank guest cell. A blank in the middle would hide the rows
// below it, and a blank first row gives 0.
int sideRows(xl::Worksheet& sheet) {
    int row = kFirstSideRow;
    while (!sheet.cellValue(row, sidecol::kGuest).isEmpty())
        ++row;
    return row - kFirstSideRow;
}

// The ranked tables of a side from the table store: entry k − 1 is the table ranked k.
QStringList rankedTables(xl::Worksheet& tables, QStringView side) {
    QStringList ranks;
    for (int table = 1; table <= kHighestTable; ++table) {
        // Table 1 has its attributes in row 6 and table 630 in row 635; placeSeatCells uses the
        // same offset.
        const int row = table + 5;
        if (textAt(tables, row, kSideColumn) != side)
            continue;
        const int rank = numberAt(tables, row, kRankColumn);
        if (rank < 1 || rank > kHighestTable)
            continue;
        // The list grows to the highest rank met so far, so unused ranks stay as empty strings:
        // ranks 1 and 3 alone give three entries with an empty one in the middle.
        if (ranks.size() < rank)
            ranks.resize(rank);
        // When two tables of a side share a rank, the one with the higher number overwrites the
        // other.
        ranks[rank - 1] = QString::number(table);
    }
    return ranks;
}

// The table and chair numbers of seated rows, each column written in runs of rows. A seat past
// the last ranked table has a chair but no table.
struct SeatColumns {
    // Keyed by sheet row. The maps' ascending order lets fillGaps take the first and last seated
    // rows from the two ends.
    std::map<int, xl::Value> tables, chairs;
    void add(int row, const GuestSeat& seat) {
        if (!seat.table.isEmpty())
            tables[row] = seat.table.toDouble();
        chairs[row] = double(seat.chair);
    }
    // Rows of a block just cleared that take no seat are written empty with the rest, which
    // leaves them as they are and joins the runs: one range write per column.
    void fillGaps(int firstCleared, int lastCleared) {
        for (std::map<int, xl::Value>* column : {&tables, &chairs}) {
            if (column->empty())
                continue;
            // The filling stays between the first and last seated rows of the column. With rows 10
            // to 50 cleared and seats in 12 and 15, only 13 and 14 are added; try_emplace leaves
            // the values in 12 and 15 alone.
            const int first = std::max(firstCleared, column->begin()->first);
            const int last = std::min(lastCleared, column->rbegin()->first);
            for (int row = first; row <= last; ++row)
                column->try_emplace(row);
        }
    }
    void write(xl::Worksheet& sheet, int tableColumn, int chairColumn) const {
        writeColumnRuns(sheet, tableColumn, tables);
        writeColumnRuns(sheet, chairColumn, chairs);
    }
};

} // namespace

SimulationWizard::SimulationWizard(binding::Bindings& bindings, SimulationSettings settings,
                                   SimulationCollaborators collaborators)
    : bindings_(bindings)
    , settings_(std::move(settings))
    , collaborators_(std::move(collaborators)) {
    // Checked on the members because the parameter has been moved from by now. Since an empty
    // callback stops construction, the steps call all three without testing them.
    if (!collaborators_.layout || !collaborators_.guestCheck || !collaborators_.setSimulationMode)
        throw std::invalid_argument("the simulation wizard was given an empty neighbour");
}

void SimulationWizard::warn(QStringView text) {
    ui::prompt().message({text.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
}

// The state is recorded before the view is looked at, so the wizard keeps its place even without a
// window.
void SimulationWizard::goTo(WizardState state) {
    state_ = state;
    if (!view_)
        return;
    view_->showState(state);
    // Indexed by the numeric value of WizardState, so the texts must stand in the order of the
    // enumerators: Read, Input, Layout, Seat.
    static const QStringView statusOf[] = {texts::kStateRead, texts::kStateInput,
                                           texts::kStateLayout, texts::kStateSeat};
    view_->showStatus(statusOf[int(state)].toString());
}

void SimulationWizard::load() {
    // The side sheets' formulas are written in A1 notation, as the application takes them in
    // its A1 reference style; the end puts an R1C1 style back.
    if (xl::Application* engine = bindings_.mainInstance;
        engine && engine->referenceStyle() == xl::ReferenceStyle::R1C1) {
        engine->setReferenceStyle(xl::ReferenceStyle::A1);
        // Remembered so that end() restores R1C1 just when this call changed it; a session that
        // began in A1 stays in A1.
        referenceStyleChanged_ = true;
    }
    grid_.layOut({});
    grid_.base() = {};
    // This is where the failure flag is cleared, which lets step ① build the side sheets again.
    stepOneFailed_ = false;
    collaborators_.setSimulationMode(true);
    if (view_) {
        view_->showGrid();
        view_->showMismatch(false, false);
    }
    goTo(WizardState::Read);
}

// The grid model checks the box and returns its messages. The window is redrawn before they are
// shown, so the prompts appear over the grid's current values.
void SimulationWizard::leaveBox(GridInput input, Side side, int row) {
    const std::vector<QStringView> messages = grid_.leave(input, side, row);
    if (view_)
        view_->showGrid();
    for (QStringView message : messages)
        warn(message);
}

// Runs one step and catches workbook errors alone; other exceptions travel on to the caller. The
// steps change state_ as their last act, so an interrupted step leaves the wizard where it was,
// with its window usable again.
template <typename Step> void SimulationWizard::guarded(Step step) {
    try {
        step();
    } catch (const xl::Error&) {
        // The workbook went away under the step (the calculation scopes have put the engine
        // back): say so and give the window back.
        warn(ui::fileClosedMessage());
        if (view_)
            view_->setWizardEnabled(true);
    }
}

void SimulationWizard::readGuestList() {
    guarded([this] { readGuestListStep(); });
}

void SimulationWizard::checkAndStore() {
    guarded([this] { checkAndStoreStep(); });
}

void SimulationWizard::seatGuests() {
    guarded([this] { seatGuestsStep(); });
}

// Lays out the grid from the settings lists, fills the side sheets through readSides and then
// chooses one of three outcomes: a failure or a count mismatch keeps the wizard at Read, otherwise
// it moves on to Input.
void SimulationWizard::readGuestListStep() {
    binding::EditedFileScope scope(bindings_);
    xl::Worksheet& guests = bindings_.edited.sheet(Sheet::Syoutai);
    const guests::GuestColumns& columns = settings_.columns;
    // Looks at the fifth guest row. The first four are the rows that step ④ leaves untouched when
    // there is a head table, so a list with names in those rows alone counts as having no guests.
    if (textAt(guests, columns.firstRow() + 4, columns.name()).isEmpty()) {
        warn(texts::kNoGuests);
        return;
    }
    if (view_) {
        view_->setWizardEnabled(false);
        view_->showStatus(texts::kReading.toString());
    }
    xl::Worksheet& settingsSheet = bindings_.edited.sheet(Sheet::Shikijo);
    status(texts::kGroupRowsSetting.toString());
    QStringList groupCells, priorityCells;
    for (int k = 0; k < kGroupNames; ++k)
        groupCells.append(textAt(settingsSheet, kListFirstRow + k, 5));
    for (int k = 0; k < kPriorityEntries; ++k)
        priorityCells.append(textAt(settingsSheet, kListFirstRow + k, 8));
    // The blank cells are passed along too: the lists hold 10 and 40 entries whatever the planner
    // filled in, and groupRows decides what becomes a grid row.
    const GroupRows rows = groupRows(groupCells, priorityCells);
    grid_.layOut(rows.rows);
    // The base figure comes from I19 of this sheet, the cell to which step ② writes it back.
    grid_.setBaseFromEvent(textAt(bindings_.edited.sheet(Sheet::Kihon), 19, 9));
    // Speaks for this run alone, while stepOneFailed_ outlasts it until the next load().
    bool failed = false;
    if (rows.failure) {
        warn(*rows.failure);
        warn(texts::kStepFailed);
        failed = stepOneFailed_ = true;
    } else if (!stepOneFailed_) {
        failed = stepOneFailed_ = !readSides();
    }
    if (view_) {
        view_->showGrid();
        view_->setWizardEnabled(true);
    }
    // Read after readSides, because the mismatch depends on the counts taken there.
    const bool groomWrong = grid_.side(Side::Groom).countMismatch;
    const bool brideWrong = grid_.side(Side::Bride).countMismatch;
    if (view_)
        view_->showMismatch(groomWrong, brideWrong);
    if (failed) {
        // The lists or the side sheets could not be read: the wizard stays at step ①.
        if (view_)
            view_->setGridLocked(true);
        goTo(WizardState::Read);
        return;
    }
    // The view is set directly here instead of through goTo, whose standard status text for Read
    // would replace the mismatch message.
    if (groomWrong || brideWrong) {
        if (view_) {
            view_->setGridLocked(true);
            view_->showState(WizardState::Read);
            view_->showStatus((groomWrong && brideWrong ? texts::kMismatchBoth
                               : groomWrong             ? texts::kMismatchGroom
                                                        : texts::kMismatchBride)
                                  .toString());
        }
        // With both sides wrong the groom's sheet is shown first, as groomWrong is true then.
        showFirstUncounted(groomWrong);
        state_ = WizardState::Read;
        return;
    }
    if (view_) {
        view_->setGridLocked(false);
        view_->setBaseLocked(false);
    }
    goTo(WizardState::Input);
}

// Finds the guest by the check column: countSide writes true beside the guests it could place, so
// the first row holding anything else is the one to show. Without an application instance or the
// sheet nothing happens.
void SimulationWizard::showFirstUncounted(bool groom) {
    if (!bindings_.mainInstance)
        return;
    xl::Workbook& book = bindings_.edited.workbook();
    const std::shared_ptr<xl::Worksheet> side =
        book.findSheet((groom ? kGroomSheet : kBrideSheet).toString());
    if (!side)
        return;
    const int last = kFirstSideRow + sideRows(*side) - 1;
    for (int r = kFirstSideRow; r <= last; ++r)
        if (side->cellValue(r, sidecol::kCheck) != xl::Value(true)) {
            goToSideRow(*bindings_.mainInstance, book, groom, r);
            return;
        }
}

// Builds and fills the side sheets, counts and sorts them, then has the grid propose its figures
// from the counts. Returns false, after a warning, when a proposal fails; the caller then keeps
// the wizard at Read.
bool SimulationWizard::readSides() {
    xl::Workbook& book = bindings_.edited.workbook();
    xl::Worksheet& guests = bindings_.edited.sheet(Sheet::Syoutai);
    const guests::GuestColumns& columns = settings_.columns;
    // Held until the function returns, so the many writes below do not each set off a
    // recalculation.
    xl::ManualCalculation manual(book.application());
    defineGuestListName(book, guests, columns);
    // Windows from an earlier run are closed before the sheets are made anew, and opened again
    // afterwards.
    closeWindows();
    const SideSheets sheets =
        makeSideSheets(book, bindings_.edited.sheet(Sheet::Sekiji), statusLine());
    if (bindings_.mainInstance) {
        openSideWindows(*bindings_.mainInstance, book);
        sideWindows_ = true;
    }
    writeRelationshipRanks(guests, bindings_.edited.sheet(Sheet::Shikijo), columns);
    const SideGuests sides = attendingGuests(guests, columns, settings_.headTable, statusLine());
    status(texts::kFormatting.toString());
    listSideGuests(*sheets.groom, sides.groom);
    listSideGuests(*sheets.bride, sides.bride);
    // Counted before the sort, which carries the check marks along with their rows: a sort leaves
    // every moved look-up to be computed again, so counting after it computes them twice.
    countSide(*sheets.groom, Side::Groom);
    countSide(*sheets.bride, Side::Bride);
    sortSideSheet(*sheets.groom, int(sides.groom.size()));
    sortSideSheet(*sheets.bride, int(sides.bride.size()));
    for (Side side : {Side::Groom, Side::Bride}) {
        // Works from the counts that countSide has just stored, together with the number of guests
        // listed on the side. The first failure ends the step, so a groom failure leaves the
        // bride's side without a proposal and both sheets not yet protected.
        if (const std::optional<QString> failure = grid_.propose(
                side,
                [&] {
                    std::array<int, kGridRows> counts{};
                    for (int i = 0; i < kGridRows; ++i)
                        counts[std::size_t(i)] = grid_.side(side).rows[std::size_t(i)].count;
                    return counts;
                }(),
                side == Side::Groom ? int(sides.groom.size()) : int(sides.bride.size()))) {
            warn(*failure);
            return false;
        }
    }
    for (QStringView message : grid_.recompute())
        warn(message);
    xl::ProtectOptions protection;
    protection.password = settings_.sideSheetPassword;
    protection.drawingObjects = true;
    protection.contents = true;
    protection.scenarios = true;
    // The protection holds against the user and not against program code, which steps ② and ④ need
    // to write orders, tables and chairs into these sheets.
    protection.userInterfaceOnly = true;
    protection.allowFormattingCells = true;
    protection.allowFormattingColumns = true;
    protection.allowFormattingRows = true;
    protection.allowSorting = true;
    protection.allowFiltering = true;
    sheets.groom->protect(protection);
    sheets.bride->protect(protection);
    if (bindings_.mainInstance)
        sideWindows_ =
            showSheetOption(*bindings_.mainInstance, book, SheetOption::Sides, sideWindows_);
    return true;
}

// Assigns the side's guests to grid rows, adds up each row's count and marks the counted guests in
// the check column.
void SimulationWizard::countSide(xl::Worksheet& sheet, Side side) {
    SideGrid& grid = grid_.side(side);
    // The counts are added to below, so a second run without this reset would build on the first.
    for (SideRow& row : grid.rows)
        row.count = 0;
    // The count goes group by group.
    int groups = 0;
    QString group;
    // This loop reports progress alone; the counting follows below. It steps at each change of
    // group and ignores blank names: rows with groups A, A, blank, B show the numbers 1 and 2.
    for (const GridRow& row : grid_.rows())
        if (!row.group.isEmpty() && row.group != group) {
            group = row.group;
            status(
                (side == Side::Groom ? texts::kCountingGroom : texts::kCountingBride).toString() +
                QString::number(++groups));
        }
    const int n = sideRows(sheet);
    std::map<int, xl::Value> checks;
    for (int r = kFirstSideRow; r < kFirstSideRow + n; ++r) {
        const std::optional<int> row = countingRow(grid_.rows(), textAt(sheet, r, sidecol::kGroup),
                                                   textAt(sheet, r, sidecol::kPriority));
        // A guest whose group and priority fit no grid row is neither counted nor marked.
        if (!row)
            continue;
        ++grid.rows[std::size_t(*row)].count;
        checks[r] = true;
    }
    writeColumnRuns(sheet, sidecol::kCheck, checks);
}

// Passes four gates before anything is written to the workbook: count mismatch, too few chairs for
// the groom, the same for the bride, and input errors. It then stores the totals, the base figure
// and the seat orders, and moves on to Layout.
void SimulationWizard::checkAndStoreStep() {
    const bool groomWrong = grid_.side(Side::Groom).countMismatch;
    const bool brideWrong = grid_.side(Side::Bride).countMismatch;
    if (groomWrong || brideWrong) {
        const QStringView first = groomWrong && brideWrong ? texts::kCheckMismatchBoth
                                  : groomWrong             ? texts::kCheckMismatchGroom
                                                           : texts::kCheckMismatchBride;
        warn(first.toString() + texts::kCountNote.toString());
        return;
    }
    // Cleared before the recalculation so that an error flag from an earlier check does not stop a
    // grid that has since been corrected.
    grid_.clearInputError();
    const std::vector<QStringView> messages = grid_.recompute();
    if (view_)
        view_->showGrid();
    for (QStringView message : messages)
        warn(message);
    if (grid_.side(Side::Groom).remainingSum < 0)
        return warn(texts::kChairsShortGroom);
    if (grid_.side(Side::Bride).remainingSum < 0)
        return warn(texts::kChairsShortBride);
    if (grid_.inputError())
        return warn(texts::kInputErrors);

    if (view_)
        view_->setWizardEnabled(false);
    {
        // The inner block ends the workbook binding before the window is enabled again and the
        // state changes.
        binding::EditedFileScope scope(bindings_);
        xl::Worksheet& tables = bindings_.edited.sheet(Sheet::TblZokusei);
        const QString groomTotal = grid_.side(Side::Groom).tableTotal.text;
        const QString brideTotal = grid_.side(Side::Bride).tableTotal.text;
        tables.cells(kTotalsRow, kSideColumn).setValue(groomTotal);
        tables.cells(kTotalsRow, kRankColumn).setValue(brideTotal);
        // A total that boxNumber cannot read leaves the previous table count in place.
        if (const std::optional<double> n = boxNumber(groomTotal))
            groomTables_ = int(std::floor(*n));
        if (const std::optional<double> n = boxNumber(brideTotal))
            brideTables_ = int(std::floor(*n));
        bindings_.edited.sheet(Sheet::Kihon).cells(19, 9).setValue(grid_.base().text);
        // The side windows close before the sheets are sorted; back() from Layout asks for them
        // again through showSheet.
        closeWindows();
        xl::Workbook& book = bindings_.edited.workbook();
        storeSeatOrders(sideSheet(book, Side::Groom), Side::Groom);
        storeSeatOrders(sideSheet(book, Side::Bride), Side::Bride);
    }
    if (view_) {
        view_->setBaseLocked(true);
        view_->setWizardEnabled(true);
    }
    goTo(WizardState::Layout);
}

// Writes the seat orders and sorts the sheet by them. The resulting row order matters:
// seatGuestsStep hands the guests to the seating in the order in which they stand here.
void SimulationWizard::storeSeatOrders(xl::Worksheet& sheet, Side side) {
    // Each guest takes the seat order of the grid row that counted it, found by its group and
    // priority: the side sheet's text order need not be the order of the settings' lists.
    const SideGrid& grid = grid_.side(side);
    const int n = sideRows(sheet);
    std::map<int, xl::Value> orders;
    for (int r = kFirstSideRow; r < kFirstSideRow + n; ++r) {
        const std::optional<int> row = countingRow(grid_.rows(), textAt(sheet, r, sidecol::kGroup),
                                                   textAt(sheet, r, sidecol::kPriority));
        // An order left from an earlier run is removed from guests that no longer fit a grid row.
        if (row)
            orders[r] = grid.rows[std::size_t(*row)].order.text;
        else
            sheet.cells(r, sidecol::kOrder).clearContents();
    }
    writeColumnRuns(sheet, sidecol::kOrder, orders);
    // With no guests the range would end one row above its start.
    if (n == 0)
        return;
    xl::SortOptions o;
    // Guests come by seat order, then by priority, and among equals the higher rank stands first.
    // The sorted range spans 13 columns, so a guest's values in them move together.
    o.key1 = sheet.cells(kFirstSideRow, sidecol::kOrder);
    o.key2 = sheet.cells(kFirstSideRow, sidecol::kPriority);
    o.key3 = sheet.cells(kFirstSideRow, sidecol::kRank);
    o.order3 = xl::SortOrder::Descending;
    o.header = xl::SortHeader::No;
    sheet.range(sheet.cells(kFirstSideRow, 1), sheet.cells(kFirstSideRow + n - 1, 13)).sort(o);
}

void SimulationWizard::layout() {
    collaborators_.setSimulationMode(true);
    // Zero tables means there is nothing to seat, so the wizard stays at its present step and
    // layout can be called again.
    if (collaborators_.layout() == 0)
        return;
    goTo(WizardState::Seat);
}

// Clears old seats, gathers the input from the side sheets and the ranked tables, computes the
// seating in memory, then writes it to the guest list, the side sheets and the seat cells. The
// guest check runs last, when the results are in place.
void SimulationWizard::seatGuestsStep() {
    {
        binding::EditedFileScope scope(bindings_);
        xl::Worksheet& tables = bindings_.edited.sheet(Sheet::TblZokusei);
        // Row 2 of the table store holds the layout as a whole: its number column gives the
        // tables, its name column the chairs per table.
        const int tableCount = numberAt(tables, 2, store::kNumber);
        const int chairsPerTable = numberAt(tables, 2, store::kName);
        // Blank cells read as 0, so a workbook without a layout stops here, before any seat is
        // cleared.
        if (tableCount <= 0 || chairsPerTable < 2) {
            warn(texts::kNoLayout);
            return;
        }
        if (view_)
            view_->setWizardEnabled(false);
        xl::Workbook& book = bindings_.edited.workbook();
        xl::Worksheet& guests = bindings_.edited.sheet(Sheet::Syoutai);
        const guests::GuestColumns& columns = settings_.columns;
        xl::ManualCalculation manual(book.application());

        // The simulation seats every guest afresh: what earlier runs or earlier work wrote in the
        // table and seat columns goes first (the head table's guests stay at the head table).
        const int firstRow = columns.firstRow() + (settings_.headTable ? 4 : 0);
        const int lastRow = lastGuestRow(guests, columns);
        std::unordered_map<int, int> rowOfGuest;
        // Starts at the list's first row and not at firstRow, so the head table's guests can be
        // found too. For a repeated guest number emplace keeps the upper row.
        for (int row = columns.firstRow(); row <= lastRow; ++row) {
            const xl::Value id = guests.cellValue(row, columns.id());
            if (id.isNumber())
                rowOfGuest.emplace(int(id.number()), row);
        }
        // A list that ends above firstRow has nothing to clear, and its range would be upside
        // down.
        if (lastRow >= firstRow)
            for (int column : {columns.table(), columns.seat()})
                guests.range(guests.cells(firstRow, column), guests.cells(lastRow, column))
                    .clearContents();

        SeatingInput input;
        input.chairsPerTable = chairsPerTable;
        input.headTable = settings_.headTable;
        // D9 of this sheet decides whether go-betweens are seated; any text in it counts as yes.
        input.goBetween = !textAt(bindings_.edited.sheet(Sheet::Kihon), 9, 4).isEmpty();
        input.groomRanks = rankedTables(tables, u"新郎");
        input.brideRanks = rankedTables(tables, u"新婦");
        for (Side side : {Side::Groom, Side::Bride}) {
            xl::Worksheet& sheet = sideSheet(book, side);
            std::vector<SeatingGuest>& list = side == Side::Groom ? input.groom : input.bride;
            const int n = sideRows(sheet);
            for (int r = kFirstSideRow; r < kFirstSideRow + n; ++r) {
                status(
                    (side == Side::Groom ? texts::kSeatingGroom : texts::kSeatingBride).toString() +
                    QString::number(r - kFirstSideRow + 1));
                list.push_back({numberAt(sheet, r, sidecol::kGuest),
                                textAt(sheet, r, sidecol::kPriority),
                                textAt(sheet, r, sidecol::kOrder)});
            }
        }
        // The seats are gathered by row first and written a column at a time: every cell of
        // the guest list reaches the side sheets' look-ups through 招待者ﾘｽﾄ.
        std::unordered_map<int, GuestSeat> seatOf;
        SeatColumns listed;
        for (const GuestSeat& seat : simulation::seatGuests(input)) {
            seatOf[seat.guestNumber] = seat;
            const auto found = rowOfGuest.find(seat.guestNumber);
            // A seated guest whose number is not in the guest list gets no entry there, but can
            // still receive a seat on the side sheet below.
            if (found != rowOfGuest.end())
                listed.add(found->second, seat);
        }
        listed.fillGaps(firstRow, lastRow);
        listed.write(guests, columns.table(), columns.seat());
        // The side sheets get the same seats, matched by guest number because their rows are
        // sorted differently from the guest list.
        for (Side side : {Side::Groom, Side::Bride}) {
            xl::Worksheet& sheet = sideSheet(book, side);
            SeatColumns sideSeats;
            const int n = sideRows(sheet);
            for (int r = kFirstSideRow; r < kFirstSideRow + n; ++r) {
                const auto found = seatOf.find(numberAt(sheet, r, sidecol::kGuest));
                if (found != seatOf.end())
                    sideSeats.add(r, found->second);
            }
            sideSeats.write(sheet, sidecol::kTable, sidecol::kChair);
        }
        // Must follow the write to the guest list, since it reads the tables and seats back from
        // those columns.
        placeSeatCells(chairsPerTable);
    }
    if (view_)
        view_->hideForGuestCheck();
    // Called after the block above has released the workbook binding and the manual calculation.
    collaborators_.guestCheck();
    if (view_) {
        view_->showModeless();
        view_->setWizardEnabled(true);
        view_->showStatus(texts::kSeatingDone.toString());
    }
}

// Puts guest numbers into the seat cells of the drawn table blocks, reading table and seat from
// the guest list. The named area of each table gives the block's position, the geometry the cell
// within it.
void SimulationWizard::placeSeatCells(int chairsPerTable) {
    xl::Workbook& book = bindings_.edited.workbook();
    xl::Worksheet& tables = bindings_.edited.sheet(Sheet::TblZokusei);
    xl::Worksheet& guests = bindings_.edited.sheet(Sheet::Syoutai);
    const guests::GuestColumns& columns = settings_.columns;
    const std::optional<seatblocks::BlockGeometry> recorded =
        seatblocks::readRecordedGeometry(tables);
    // Without a recorded geometry the blocks are taken to follow a default built from the chairs
    // per table.
    const seatblocks::BlockGeometry geometry =
        recorded ? *recorded : seatblocks::BlockGeometry(1, chairsPerTable, false);

    struct Block {
        std::shared_ptr<xl::Worksheet> sheet;
        xl::CellPos origin;
        seatblocks::TableLink link;
    };
    // Each table's block is looked up once: its name and store row are read for every guest.
    std::unordered_map<int, std::optional<Block>> blocks;
    auto blockOf = [&](int table) -> const std::optional<Block>& {
        const auto known = blocks.find(table);
        if (known != blocks.end())
            return known->second;
        // The entry is created before the name is looked up, so a table without a named area is
        // remembered as empty and not searched again. References into an unordered_map stay valid
        // when it grows, which lets the lambda return one.
        std::optional<Block>& block = blocks[table];
        if (xl::Name* name = book.names().find(u"TblArea"_s + QString::number(table))) {
            const xl::Range area = name->refersToRange();
            const int row = table + 5;
            block =
                Block{area.sheetHandle(),
                      {area.row(), area.column()},
                      seatblocks::TableLink::fromStored(numberAt(tables, row, store::kLinkType),
                                                        numberAt(tables, row, store::kLinkCount))};
        }
        return block;
    };

    // Earlier guest numbers in the blocks' seat cells go first, so that no guest stands twice.
    const int tableCount = numberAt(tables, 2, store::kNumber);
    for (int table = 1; table <= tableCount; ++table)
        if (const std::optional<Block>& block = blockOf(table))
            for (int seat = 1; seat <= geometry.seatsOfTable(block->link); ++seat)
                if (const std::optional<seatblocks::BlockOffset> offset =
                        seatCellOffset(geometry, block->link, seat))
                    block->sheet
                        ->cells(block->origin.row + offset->row,
                                block->origin.column + offset->column)
                        .clearContents();

    const int firstRow = columns.firstRow() + (settings_.headTable ? 4 : 0);
    const int lastRow = lastGuestRow(guests, columns);
    for (int r = firstRow; r <= lastRow; ++r) {
        status(texts::kSeatCells.toString() + QString::number(r));
        const QString tableText = textAt(guests, r, columns.table()).trimmed();
        // 高砂 marks a guest at the head table, who has no seat cell in a numbered block.
        if (tableText.isEmpty() || tableText == u"高砂")
            continue;
        const int seat = numberAt(guests, r, columns.seat());
        const int table = tableText.toInt();
        // Text that is not a whole number converts to 0, so such rows are passed over along with
        // rows that have no seat.
        if (table <= 0 || seat <= 0)
            continue;
        const std::optional<Block>& block = blockOf(table);
        if (!block) {
            // One warning ends the run at the first guest whose table has no block; numbers
            // already placed for earlier guests stay.
            warn(texts::kTablesDiffer);
            return;
        }
        const std::optional<seatblocks::BlockOffset> offset =
            seatCellOffset(geometry, block->link, seat);
        if (!offset)
            continue;
        // The number written is the guest's position in the list, counted from its first row even
        // when the head table's rows are skipped: the fifth row is 5 in both cases.
        block->sheet->cells(block->origin.row + offset->row, block->origin.column + offset->column)
            .setValue(double(r - columns.firstRow() + 1));
    }
}

void SimulationWizard::status(const QString& text) {
    if (view_)
        view_->showStatus(text);
}

StatusLine SimulationWizard::statusLine() {
    // The returned function captures this wizard by pointer, so it must not outlive it.
    return [this](const QString& text) {
        status(text);
    };
}

// Returns one step without undoing what the steps wrote to the workbook. Leaving Layout also asks
// for the side sheets' windows and unlocks the base box, which step ② had closed and locked; from
// Read there is no earlier step.
void SimulationWizard::back() {
    switch (state_) {
    case WizardState::Input:
        goTo(WizardState::Read);
        break;
    case WizardState::Layout:
        showSheet(SheetOption::Sides);
        if (view_)
            view_->setBaseLocked(false);
        goTo(WizardState::Input);
        break;
    case WizardState::Seat:
        goTo(WizardState::Layout);
        break;
    case WizardState::Read:
        break;
    }
}

void SimulationWizard::closeWindows() {
    // The flag makes repeated calls harmless: once closed, the windows are not closed a second
    // time.
    if (!sideWindows_ || !bindings_.mainInstance)
        return;
    closeSideWindows(*bindings_.mainInstance, bindings_.edited.workbook());
    sideWindows_ = false;
}

void SimulationWizard::showSheet(SheetOption option) {
    if (!bindings_.mainInstance)
        return;
    try {
        binding::EditedFileScope scope(bindings_);
        if (scope.bound())
            sideWindows_ = showSheetOption(*bindings_.mainInstance, bindings_.edited.workbook(),
                                           option, sideWindows_);
    } catch (const xl::Error&) {
        // The option only arranges windows: one that cannot be shown is passed over.
    }
}

void SimulationWizard::end() {
    // Stands outside the try block, as does the reference style below, so both are put back even
    // when the workbook can no longer be reached.
    collaborators_.setSimulationMode(false);
    try {
        binding::EditedFileScope scope(bindings_);
        if (scope.bound()) {
            closeWindows();
            bindings_.edited.sheet(Sheet::Sekiji).activate();
        }
    } catch (const xl::Error&) {
        // The end closes the wizard whatever became of the workbook.
    }
    if (referenceStyleChanged_ && bindings_.mainInstance)
        bindings_.mainInstance->setReferenceStyle(xl::ReferenceStyle::R1C1);
    // Cleared so that a second end() without a new load() leaves the reference style alone.
    referenceStyleChanged_ = false;
}

} // namespace simulation
