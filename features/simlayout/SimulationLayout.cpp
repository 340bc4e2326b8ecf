#include "features/simlayout/SimulationLayout.h"

#include "features/simlayout/SimAttributes.h"
#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/SeatIdCopy.h"
#include "workbook/tables/SeatSheetSetUp.h"
#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/StoredAttributes.h"
#include "workbook/tables/TableNames.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace simlayout {

namespace {

constexpr int kSimGridRows = 15;
constexpr int kSimSideColumn = tables::store::kLayoutVariant; // DE
constexpr int kSimRankColumn = kSimSideColumn + 1;            // DF

ui::Answer askRanking(QStringView first, QStringView second, ui::Buttons buttons, ui::Icon icon,
                      bool emptyLineBetween = true) {
    const QStringList lines = emptyLineBetween
                                  ? QStringList{first.toString(), QString(), second.toString()}
                                  : QStringList{first.toString(), second.toString()};
    return ui::prompt().message({ui::joinLines(lines), buttons, icon});
}

bool emptyCell(const xl::Value& v) {
    return v.isEmpty() || (v.isText() && v.text().isEmpty());
}

} // namespace

SimulationLayout::SimulationLayout(binding::Bindings& bindings, tables::SharedArrangement& shared,
                                   RankingSettings settings, RankingCollaborators collaborators)
    : bindings_(bindings)
    , shared_(shared)
    , settings_(std::move(settings))
    , collaborators_(std::move(collaborators)) {
    const RankingCollaborators& c = collaborators_;
    if (!(c.drawing && c.appendHistory && c.setSimulationMode && c.hideStatusWindow))
        throw std::invalid_argument("the ranking window was given an empty collaborator");
}

SimulationLayout::~SimulationLayout() = default;

xl::Application& SimulationLayout::application() const {
    // The engine, not the edited workbook's: the drawing releases the workbook when it ends.
    return *bindings_.mainInstance;
}

xl::Worksheet& SimulationLayout::edited(Sheet sheet) const {
    return bindings_.edited.sheet(sheet);
}

tables::TableStore SimulationLayout::store() const {
    return tables::TableStore(bindings_.edited.handle(Sheet::TblZokusei), simStoreShape());
}

QString SimulationLayout::tableCountText() const {
    return blankSignedText(board_.tableCount());
}

QString SimulationLayout::chairCountText() const {
    return blankSignedText(board_.tableCount() * seatsPerTable_);
}

QString SimulationLayout::seatsPerTableLabel() const {
    return u"(%1人掛)"_s.arg(seatsPerTable_);
}

void SimulationLayout::refresh() {
    if (view_)
        view_->refresh();
}

void SimulationLayout::commands(bool on) {
    commandsEnabled_ = on;
    refresh();
}

void SimulationLayout::reportFailure() {
    // Every failure is reported: a failure passed over in silence would leave the planner with
    // a layout that was not stored.
    ui::prompt().message({ui::joinLines({texts::kFailureLine1.toString(), QString(),
                                         texts::kFailureLine2.toString()}),
                          ui::Buttons::Ok, ui::Icon::Exclamation});
    try {
        application().setScreenUpdating(true);
    } catch (const std::exception&) {
        // The engine state of a workbook already gone needs nothing back.
    }
    commands(true);
}

void SimulationLayout::fileClosed() {
    ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
    try {
        application().setScreenUpdating(true);
    } catch (const std::exception&) {
        // As above: nothing to put back on a workbook that is gone.
    }
    commands(true);
}

// Loading -----------------------------------------------------------------------------------------

bool SimulationLayout::load() {
    collaborators_.setSimulationMode(true);
    try {
        bindings_.iniFileSet();
        if (!bindings_.hensyuuFileSet())
            throw std::runtime_error("no edited workbook");
        const xl::ManualCalculation manual(application());
        tables::TableStore s = store();
        xl::Worksheet& first = edited(Sheet::Kihon);
        const xl::Value seats = first.range(u"I19").value();
        seatsPerTable_ =
            seats.isEmpty() || tables::integerOf(seats) < 1 ? 10 : tables::integerOf(seats);
        shared_.seatsPerTable = seatsPerTable_;
        shared_.chairsPerTable = seatsPerTable_;
        shared_.nameRowsPerSeat = 2;
        shared_.seatNumbersShown = tables::integerOf(s.cell(2, 20));
        // The head table is drawn unless the store says otherwise (banquets default to none).
        if (emptyCell(s.cell(2, tables::store::kHeadTableDrawn))) {
            s.setText(1, tables::store::kHeadTableDrawn, u"高砂描画"_s);
            s.setText(2, tables::store::kHeadTableDrawn, settings_.banquetMode ? u"0"_s : u"1"_s);
        }
        shared_.headTableDrawn = tables::integerOf(s.cell(2, tables::store::kHeadTableDrawn)) != 0;
        s.setText(5, tables::store::kSeatedCount, texts::kGuestCountCaption.toString());
        // An arrangement stored on the older grid of 11 columns moves onto the 9 columns once.
        if (!emptyCell(s.cell(2, tables::store::kOldGridMark))) {
            for (int t = 1; t <= std::clamp(s.tableCount(), 0, simStoreShape().tableBound); ++t) {
                const int row = tables::TableStore::rowOf(t);
                s.setCell(row, tables::store::kBox,
                          tables::boxFromElevenColumnGrid(
                              tables::integerOf(s.cell(row, tables::store::kBox))));
            }
            s.setText(2, tables::store::kOldGridMark, {});
        }
        // The seat-input sheet's settings in the store, its font-size cells, symbols and
        // layout parameters, as every arrangement window sets them up.
        const tables::StoreSettings sizes =
            tables::setUpStoreSettings(s, edited(Sheet::Shikijo), shared_);
        columnWidth_ = sizes.columnWidth;
        rowHeight_ = sizes.rowHeight;
        loadArrangement();
        tables::setUpSymbolsAndFontCells(edited(Sheet::Shikijo), shared_);
        tables::loadLayoutParameters(bindings_.environment.sheet(Sheet::Kankyou), shared_);
        // The guests seated on "3.席次入力" into the table rows; a table without its block keeps
        // what the store held.
        if (const auto geometry = seatblocks::readRecordedGeometry(s.sheet())) {
            const tables::RecordedSeatBlocks blocks(bindings_.edited.workbook(), *geometry);
            tables::copySeatIds(edited(Sheet::Sekiji), blocks, board_.grid(), s);
        }
        formulas_ = StoreFormulas::capture(s);
        s.takeBackup();
        tables::setUpBlockRows(edited(Sheet::Shikijo), shared_);
        application().setScreenUpdating(true);
        edited(Sheet::Sekiji).activate();
    } catch (const std::exception&) {
        reportFailure();
        return false;
    }
    drawEnabled_ = false;
    endEnabled_ = false;
    refresh();
    return true;
}

void SimulationLayout::loadArrangement() {
    const tables::TableStore s = store();
    const int count = std::clamp(s.tableCount(), 0, simStoreShape().tableBound);
    std::vector<tables::GridTable> tables;
    std::vector<QString> names;
    for (int t = 1; t <= count; ++t) {
        const tables::StoredTable stored = s.table(t);
        tables.push_back(stored.grid);
        names.push_back(stored.name);
    }
    std::vector<bool> shifted = s.rowFlags(kSimGridRows);
    // The formal-dinner rows: odd rows shifted, even rows not, whatever the store said.
    if (settings_.openMode == 1)
        for (int r = 1; r <= kSimGridRows; ++r)
            shifted[std::size_t(r - 1)] = r % 2 == 1;
    tables::ArrangementGrid grid;
    grid.load(std::move(tables), std::move(shifted));
    board_.load(std::move(grid), std::move(names), tables::integerOf(s.cell(3, kSimSideColumn)),
                tables::integerOf(s.cell(3, kSimRankColumn)));
    shared_.tableCount = count;
    tableNames_.clear();
    const xl::Worksheet& settings = edited(Sheet::Shikijo);
    for (int t = 1; t <= count; ++t)
        tableNames_.push_back(tables::tableNameText(settings, t));
}

void SimulationLayout::firstActivation(bool layoutImported) {
    try {
        const tables::TableStore s = store();
        std::vector<StoredRank> ranks;
        for (int t = 1; t <= board_.tableCount(); ++t) {
            const int row = tables::TableStore::rowOf(t);
            ranks.push_back({sideFromText(tables::textOf(s.cell(row, kSimSideColumn))),
                             tables::integerOf(s.cell(row, kSimRankColumn))});
        }
        board_.restore(ranks);
    } catch (const std::exception&) {
        // The restore passes over what it cannot read: the ranking starts empty instead.
    }
    drawEnabled_ = board_.bothSidesRanked();
    refresh();
    if (layoutImported)
        draw();
    if (board_.bothSidesRanked())
        endEnabled_ = true;
    refresh();
}

// Ranking -----------------------------------------------------------------------------------------

void SimulationLayout::selectSide(Side side) {
    board_.select(side);
    refresh();
}

void SimulationLayout::clickBox(int box) {
    if (box < 1)
        return;
    const ClickResult result = board_.click(box);
    if (result.note == ClickNote::BrideSideFull)
        ui::prompt().message(
            {texts::kBrideSideFull.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    else if (result.note == ClickNote::GroomSideDone)
        askRanking(texts::kGroomSideDoneLine1, texts::kGroomSideDoneLine2, ui::Buttons::Ok,
                   ui::Icon::Information);
    if (result.updatesDrawButton && board_.bothSidesRanked())
        drawEnabled_ = true;
    refresh();
}

void SimulationLayout::undo() {
    board_.undo();
    drawEnabled_ = board_.bothSidesRanked();
    refresh();
}

void SimulationLayout::reset() {
    try {
        edited(Sheet::Sekiji).activate();
    } catch (const std::exception&) {
        fileClosed();
        return;
    }
    if (ui::prompt().message({texts::kResetConfirm.toString(), ui::Buttons::OkCancel,
                              ui::Icon::Information}) != ui::Answer::Ok)
        return;
    try {
        const xl::ManualCalculation manual(application());
        tables::TableStore s = store();
        // The backup holds values; the formulas the window found are put back over them.
        s.restoreBackup();
        formulas_.restore(s);
        // The seat-input settings and symbols as the restored store and the event hold them.
        const tables::StoreSettings sizes =
            tables::setUpStoreSettings(s, edited(Sheet::Shikijo), shared_);
        columnWidth_ = sizes.columnWidth;
        rowHeight_ = sizes.rowHeight;
        tables::setUpSymbolsAndFontCells(edited(Sheet::Shikijo), shared_);
        const SideColors colors = sideColors(Side::Groom);
        for (int t = 1; t <= std::clamp(s.tableCount(), 0, simStoreShape().tableBound); ++t) {
            const int row = tables::TableStore::rowOf(t);
            s.setText(row, tables::store::kHeadTableSeats + 7, colors.table);
            s.setText(row, tables::store::kHeadTableSeats + 8, colors.chair);
            s.setText(row, kSimSideColumn, {});
            s.setText(row, kSimRankColumn, {});
        }
        loadArrangement();
        edited(Sheet::Sekiji).activate();
        application().setScreenUpdating(true);
    } catch (const std::exception&) {
        reportFailure();
        return;
    }
    drawEnabled_ = false;
    endEnabled_ = true;
    layoutChanged_ = true;
    refresh();
}

// Drawing -----------------------------------------------------------------------------------------

void SimulationLayout::settleAttributes() {
    tables::TableStore s = store();
    xl::Worksheet& first = edited(Sheet::Kihon);
    const bool goBetween = !tables::textOf(first.range(u"D9").value()).isEmpty();
    const QStringView captions[] = {u"高砂開始Ｙ", u"高砂との間隔", u"開始Ｘ", u"間隔Ｘ",
                                    u"間隔Ｙ"};
    for (int k = 0; k < 5; ++k)
        s.setText(1, tables::store::kHeadTableSeats + k, captions[k].toString());
    tables::settleHeadTableAndSpacing(s, shared_, goBetween);
    first.range(u"I18").setValue(board_.tableCount());
    shared_.tableCount = board_.tableCount();

    const tables::SimpleDrawingPage& page = shared_.drawingPage;
    tables::AttributeInputs inputs;
    inputs.seatsPerTable = seatsPerTable_;
    inputs.shapeChoice = page.shapeChoice;
    inputs.width = page.width;
    inputs.depth = page.depth;
    inputs.diameter = page.diameter;
    inputs.thresholds = tables::shapeThresholds(edited(Sheet::Shikijo));
    for (int t = 1; t <= board_.tableCount(); ++t) {
        tables::TableAttributes& entry = shared_.tables[std::size_t(t)];
        entry = simTableAttributes(tables::storedAttributes(s, t), entry, board_.grid().table(t),
                                   board_.sideOf(t), inputs);
        entry.name = t <= tableNames_.size() ? tableNames_[t - 1] : QString();
    }
}

void SimulationLayout::storeArrangement() {
    tables::TableStore s = store();
    storeSimArrangement(s, edited(Sheet::Kihon), board_.grid(), tableNames_, seatsPerTable_,
                        shared_.nameRowsPerSeat);
}

void SimulationLayout::draw() {
    if (board_.tableCount() == 0) {
        ui::prompt().message({texts::kNoLayout.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return;
    }
    SimLayoutDrawing& drawing = *collaborators_.drawing;
    try {
        bindings_.hensyuuFileSet();
        edited(Sheet::Layout).activate();
        if (askRanking(texts::kDrawConfirmLine1, texts::kDrawConfirmLine2, ui::Buttons::OkCancel,
                       ui::Icon::Information) != ui::Answer::Ok) {
            application().setScreenUpdating(true);
            return;
        }
        // A drawing refused by its own check changes nothing.
        if (!drawing.readyToDraw())
            return;
        layoutChanged_ = true;
        if (view_)
            view_->showLayoutMessage(true);
        commands(false);
        std::optional<xl::ManualCalculation> manual(std::in_place, application());
        settleAttributes();
        // The drawing's shapes and records, then the table and chair rows, which the store and
        // the drawing write again; the seated guests stay.
        drawing.clearDrawing();
        {
            tables::TableStore s = store();
            s.clearForLayout(s.shape().clearedLastRow());
            xl::Worksheet& chairs = edited(Sheet::IsuZokusei);
            chairs.range(u"A2:C2").clear();
            chairs.range(u"A6:DO10000").clearContents();
        }
        storeArrangement();
        collaborators_.appendHistory(
            texts::kDrawHistory.toString() +
            u"・ﾃｰﾌﾞﾙ数:%1　椅子の数:%2"_s.arg(board_.tableCount()).arg(seatsPerTable_));
        tables::TableStore s = store();
        writeSimAttributes(s, shared_.tables, board_);
        tables::writeHeadTableAndSpacing(s, shared_);
        if (shared_.headTableDrawn)
            drawing.drawHeadTable();
        manual.emplace(application());
        // The chairs' names, colours and the tables' labels with side and rank follow every
        // drawing, as the main window's re-apply gives them.
        drawing.drawGuestTables();
        drawing.applyChairAttributes();
        manual.reset();
        bindings_.iniFileSet();
        bindings_.hensyuuFileSet();
        edited(Sheet::Layout).activate();
        application().setScreenUpdating(true);
    } catch (const std::exception&) {
        if (view_)
            view_->showLayoutMessage(false);
        fileClosed();
        return;
    }
    if (view_)
        view_->showLayoutMessage(false);
    endEnabled_ = true;
    commands(true);
}

// Ending ------------------------------------------------------------------------------------------

void SimulationLayout::closeDown() {
    // Each step is tried on its own, so that the window always closes.
    try {
        edited(Sheet::Sekiji).activate();
        application().setScreenUpdating(true);
    } catch (const std::exception&) {
    }
    try {
        bindings_.hensyuuFileNothing();
    } catch (const std::exception&) {
    }
    try {
        bindings_.iniFileNothing();
    } catch (const std::exception&) {
    }
    collaborators_.setSimulationMode(false);
    collaborators_.hideStatusWindow();
    closed_ = true;
    if (view_)
        view_->closeWindow();
}

void SimulationLayout::end() {
    const SaveChoice choice = view_ ? view_->askSaveChoice() : SaveChoice::Back;
    if (choice == SaveChoice::Back)
        return;
    if (choice == SaveChoice::CreateAndEnd) {
        try {
            saveLayoutFile(bindings_, settings_.files,
                           {board_.tableCount(), seatsPerTable_, board_.ranked(Side::Groom),
                            board_.ranked(Side::Bride)});
        } catch (const std::exception&) {
            fileClosed();
        }
    }
    if (layoutChanged_) {
        try {
            const xl::ManualCalculation manual(application());
            storeArrangement();
        } catch (const std::exception&) {
            reportFailure();
        }
    }
    closeDown();
}

void SimulationLayout::cancel() {
    if (layoutChanged_ && askRanking(texts::kCancelLine1, texts::kCancelLine2, ui::Buttons::YesNo,
                                     ui::Icon::Information, false) != ui::Answer::Yes)
        return;
    closeDown();
}

} // namespace simlayout
