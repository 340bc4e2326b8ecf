// The arrangement dialog's commands beyond the grid: restore and clear, the layout command and
// its clearing, the sizes of the seat-input sheet and the neighbours' dialogs.

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/ColumnAdjustment.h"
#include "ui/kit/BusyPointer.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/seatblocks/PrincipalNames.h"
#include "workbook/seatblocks/SeatSheetPrintScale.h"
#include "workbook/tables/DrawnGroups.h"
#include "xl/core/Error.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <exception>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

namespace {

void passOver(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        // Recovery after a failure: each step runs even when the one before failed.
    }
}

} // namespace

void Arrangement::fileClosed() {
    ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, parameters_.refusalIcon});
    passOver([&] { application().setScreenUpdating(true); });
    commandsEnabled(true);
    dialogEnabled(true);
    ui::resetPointer();
    passOver([&] { setCalculationAutomatic(); });
    refresh();
}

// Restore and clear ------------------------------------------------------------------------------

bool Arrangement::recover() {
    try {
        edited(Sheet::Sekiji).activate();
    } catch (const std::exception&) {
        fileClosed();
        return false;
    }
    if (ask(texts::kRecoverConfirm, ui::Buttons::OkCancel, parameters_.informationIcon) !=
        ui::Answer::Ok) {
        recoverCancel_ = true;
        return false;
    }
    // All or nothing: the backup is read and checked whole before the store and the grid change.
    try {
        application().setScreenUpdating(false);
        const tables::TableStore backup = store_->backupView();
        tables::ArrangementGrid restored = readGrid(backup, backup.tableCount());
        const int templateSet = tables::integerOf(backup.cell(2, tables::store::kLinkType));
        const QString width = tables::textOf(backup.cell(2, tables::store::kLinkCount));
        const QString height = tables::textOf(backup.cell(2, tables::store::kRightmost));
        store_->restoreBackup();
        putBackLiftedTable();
        countersCleared_ = false;
        grid_ = std::move(restored);
        shared_.templateSet = templateSet;
        adjustStep_ = 0.05f;
        columnWidth_ = width;
        rowHeight_ = height;
        loadSymbols();
        edited(Sheet::Sekiji).activate();
    } catch (const std::exception&) {
        fileClosed();
        return false;
    }
    if (shared_.openMode == 1)
        applyFormalPreset();
    refresh();
    if (!recoverSilent_ && ask(texts::kRecoverSeatSheet, ui::Buttons::YesNo,
                               parameters_.informationIcon) != ui::Answer::Yes) {
        passOver([&] { application().setScreenUpdating(true); });
        return true;
    }
    generateSeatSheet();
    passOver([&] { application().setScreenUpdating(true); });
    return true;
}

void Arrangement::deleteTableAreaNames() {
    static const QRegularExpression blockName(u"^TblArea\\d+(\\.\\d+)?$"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    xl::Names& names = bindings_.edited.workbook().names();
    std::vector<xl::Name*> doomed;
    for (const auto& name : names.all())
        if (!name->scope() && blockName.match(name->localName()).hasMatch())
            doomed.push_back(name.get());
    for (xl::Name* name : doomed)
        names.remove(*name);
}

void Arrangement::allClear() {
    if (ask(texts::kClearConfirm, ui::Buttons::OkCancel, parameters_.informationIcon) !=
        ui::Answer::Ok)
        return;
    // Manual calculation from here, automatic again however the command ends.
    std::optional<xl::ManualCalculation> manual;
    if (parameters_.manualCalculationInClear)
        passOver([&] { manual.emplace(application()); });
    commandsEnabled(false);
    const ui::BusyPointer busy;
    try {
        for (int column = tables::store::kNumber; column <= tables::store::kRightmost; ++column)
            store_->setText(2, column, {});
        putBackLiftedTable();
        grid_.clear();
        for (int n = 1; n <= parameters_.grid.tableBound; ++n)
            shared_.tables[std::size_t(n)] = tables::TableAttributes{};
        form_ = tables::ArrangementForm::Rows;
        countersCleared_ = true;
        refresh();
        if (ask(texts::kClearSheets, ui::Buttons::OkCancel, parameters_.informationIcon) !=
            ui::Answer::Ok) {
            commandsEnabled(true);
            return;
        }
        application().setScreenUpdating(false);
        xl::Worksheet& seatSheet = edited(Sheet::Sekiji);
        seatSheet
            .range(seatSheet.range(u"B2"),
                   seatSheet.range(u"B2").specialCells(xl::CellType::LastCell))
            .clear();
        if (paged())
            clearPageSheets();
        xl::Worksheet& cards = edited(Sheet::Sekifuda);
        // The cards of several hundred tables reach below row 10000: the clear goes to the
        // sheet's last used row as well.
        const int lastCard = std::max(cards.range(u"G10000").end(xl::Direction::Up).row() + 10,
                                      cards.usedRange().rect().bottom);
        const int lastCardColumn =
            parameters_.cardsClearedToLastCell ? std::max(13, cards.usedRange().rect().right) : 13;
        cards.range(cards.range(u"A5"), cards.cells(lastCard, lastCardColumn)).clear();
    } catch (const std::exception&) {
        reportFailureOnce();
        return;
    }
    // From the first deletion of a shape on, a failing step is passed over.
    passOver([&] {
        tables::removeDrawnTables(edited(Sheet::Layout).shapes(), *store_, shared_.groupCopies,
                                  shared_.tablesDrawn);
    });
    passOver([&] {
        xl::Worksheet& summary = edited(Sheet::Syukei);
        summary
            .range(summary.range(u"V16"),
                   summary.range(u"V16").specialCells(xl::CellType::LastCell))
            .clearContents();
    });
    passOver([&] {
        store_->sheet().range(u"A2:M2").clear();
        store_->clearTableRows();
    });
    passOver([&] {
        xl::Worksheet& chairs = edited(Sheet::IsuZokusei);
        chairs.range(u"A2:C2").clear();
        chairs.range(u"A6:DO10000").clearContents();
    });
    passOver([&] { deleteTableAreaNames(); });
    shared_.tablesDrawn = 0;
    shared_.chairsDrawn = 0;
    passOver([&] { collaborators_.drawing->resetDrawnTotals(); });
    panel_.insertMode = false;
    panel_.insertNumberText = u"1"_s;
    passOver([&] {
        application().setScreenUpdating(true);
        edited(Sheet::Sekiji).activate();
    });
    commandsEnabled(true);
    refresh();
}

// The layout command -----------------------------------------------------------------------------

void Arrangement::layoutClear() {
    // The drawing's shapes and records first (they name the shapes), then the table and chair
    // rows, which the save and the drawing write again.
    collaborators_.drawing->clearDrawing();
    store_->clearForLayout(store_->shape().clearedLastRow());
    xl::Worksheet& chairs = edited(Sheet::IsuZokusei);
    chairs.range(u"A2:C2").clear();
    chairs.range(u"A6:DO10000").clearContents();
}

void Arrangement::tableLayout() {
    if (grid_.placedCount() == 0) {
        warn(texts::kNoArrangement);
        return;
    }
    LayoutDrawing& drawing = *collaborators_.drawing;
    // Manual calculation from the first write on; a save or a drawing step that restores the
    // defaults is followed by manual calculation again, and the defaults come back however the
    // drawing ends.
    std::optional<xl::ManualCalculation> manual;
    try {
        bindings_.hensyuuFileSet();
        edited(Sheet::Layout).activate();
        if (!layoutNoConfirm_ && ask(texts::kLayoutConfirm, ui::Buttons::OkCancel,
                                     parameters_.icons.layoutStart) != ui::Answer::Ok) {
            application().setScreenUpdating(true);
            return;
        }
        // A drawing refused by its own check changes nothing: no clearing, no history.
        if (!drawing.readyToDraw())
            return;
        application().setScreenUpdating(true);
        if (view_)
            view_->showLayoutMessage(true);
        manual.emplace(application());
        commandsEnabled(false);
        dialogEnabled(false);
        initTableAttributes();
        layoutClear();
        if (!save()) {
            if (view_)
                view_->showLayoutMessage(false);
            return;
        }
        // Pages are joined by the chosen gap as the drawing reads the store; O and S stay.
        if (paged() && highestPage_ > 1)
            choosePageGap();
        manual.emplace(application());
        for (int t = 1; t <= grid_.tableCount(); ++t) {
            const tables::TableAttributes& a = shared_.tables[std::size_t(t)];
            const int row = tables::TableStore::rowOf(t);
            store_->setText(row, tables::store::kName, a.name);
            const xl::Value values[] = {a.chairTotal,       a.chairsOnShortSides, a.shape,
                                        double(a.width),    double(a.depth),      double(a.angle),
                                        a.chairArrangement, a.tableColor,         a.chairColor};
            for (int k = 0; k < 9; ++k)
                store_->setCell(row, tables::store::kHeadTableSeats + k, values[k]);
        }
        writeHeadTableAndSpacing();
        writeAttributeCaptions();
        // A dialog without the head-table option draws the head table every time.
        const bool drawHead = shared_.headTableDrawn || !parameters_.headTableOption;
        const bool headDrawn = !drawHead || drawing.drawHeadTable();
        application().setScreenUpdating(false);
        manual.emplace(application());
        const bool guestsDrawn = drawing.drawGuestTables();
        if (guestsDrawn && shared_.seatNumbersShown == 1 && parameters_.chairCaptionsAfterLayout)
            drawing.applyChairAttributes();
        // The history names the drawing only once all of it is drawn.
        if (headDrawn && guestsDrawn)
            collaborators_.appendHistory(
                texts::kLayoutHistory.toString() +
                u"・ﾃｰﾌﾞﾙ数:%1　椅子の数:%2"_s.arg(grid_.tableCount()).arg(shared_.seatsPerTable));
        commandsEnabled(true);
        dialogEnabled(true);
        bindings_.iniFileSet();
        bindings_.hensyuuFileSet();
        if (view_)
            view_->showLayoutMessage(false);
        application().setScreenUpdating(true);
        manual.reset();
        if (headDrawn && guestsDrawn)
            ask(texts::kLayoutDone, ui::Buttons::Ok, ui::Icon::Information);
    } catch (const std::exception&) {
        if (view_)
            view_->showLayoutMessage(false);
        fileClosed();
    }
    refresh();
}

// Neighbours -------------------------------------------------------------------------------------

void Arrangement::generateSeatSheet() {
    collaborators_.generator->generate(*this);
    refresh();
}

void Arrangement::openDesign() {
    shared_.designedSizes.reset();
    collaborators_.openDesignDialog();
    // The design dialog may have set the seat-input sheet's cell sizes: the boxes of this dialog
    // show them, so that its generator writes them back rather than the old ones. The sizes it
    // returns are its boxes' texts; without them the stored sizes are shown.
    const std::optional<tables::DesignedSizes> returned = std::exchange(shared_.designedSizes, {});
    if (returned)
        seatsLabelFromDesign_ = true;
    try {
        columnWidth_ = returned ? returned->columnWidth
                                : tables::textOf(store_->cell(2, tables::store::kLinkCount));
        rowHeight_ = returned ? returned->rowHeight
                              : tables::textOf(store_->cell(2, tables::store::kRightmost));
        summaryFont_ = tables::textOf(store_->cell(2, tables::store::kSummaryFont));
    } catch (const std::exception&) {
        // The workbook went away: the boxes keep what they showed, as a closed file's commands do.
    }
    refresh();
}

void Arrangement::openSpacingGuide() {
    collaborators_.openSpacingGuide();
}

// Sizes of the seat-input sheet ------------------------------------------------------------------

void Arrangement::applySize(bool column, double value) {
    const QString text = sizeText(value);
    (column ? columnWidth_ : rowHeight_) = text;
    try {
        applySeatSheetSize(bindings_.edited,
                           column ? SeatSheetSize::ColumnWidth : SeatSheetSize::RowHeight, text,
                           parameters_.seatSheetColumns);
        if (paged())
            sizePageSheets(column, text);
    } catch (const std::exception&) {
        fileClosed();
    }
    refresh();
}

void Arrangement::columnWidthStep(bool up) {
    const double value = leadingNumber(columnWidth_);
    applySize(true, up ? stepUp(value, adjustStep_, kColumnWidthLimits)
                       : stepDown(value, adjustStep_, kColumnWidthLimits));
}

void Arrangement::rowHeightStep(bool up) {
    const double value = leadingNumber(rowHeight_);
    applySize(false, up ? stepUp(value, adjustStep_, kRowHeightLimits)
                        : stepDown(value, adjustStep_, kRowHeightLimits));
}

void Arrangement::sizeDefaults() {
    if (ask(texts::kDefaultsConfirm, ui::Buttons::OkCancel, parameters_.icons.sizeDefaults) !=
        ui::Answer::Ok)
        return;
    columnWidth_ = sizeText(leadingNumber(shared_.defaultColumnWidth) - double(adjustStep_));
    columnWidthStep(true);
    rowHeight_ = sizeText(leadingNumber(shared_.defaultRowHeight) - double(adjustStep_));
    rowHeightStep(true);
}

void Arrangement::headRowsChange() {
    // A box's number, or nothing after its warning: not a number, or below its least value.
    const auto number = [this](const QString& box, double least, QStringView notANumber,
                               QStringView tooLow) -> std::optional<double> {
        bool ok = false;
        const double value = box.trimmed().toDouble(&ok);
        if (!ok || std::abs(value) > 32767) {
            warn(notANumber);
            return std::nullopt;
        }
        if (value < least) {
            warn(tooLow);
            return std::nullopt;
        }
        return value;
    };
    const auto heightOrNone =
        number(headRows_, 10, texts::kHeadRowsNotANumber, texts::kHeadRowsTooLow);
    if (!heightOrNone)
        return;
    // The summary's font size is checked and stored as typed.
    const auto fontOrNone =
        number(summaryFont_, 5, texts::kSummaryFontNotANumber, texts::kSummaryFontTooLow);
    if (!fontOrNone)
        return;
    // A height no row takes, or a size no font takes, is its box's faulty value; the messages
    // name the box, and a failure of the workbook is reported as such.
    constexpr double kHighestRow = 409;
    constexpr double kLargestFont = 409;
    if (*heightOrNone > kHighestRow) {
        warn(texts::kHeadRowsNotANumber);
        return;
    }
    if (*fontOrNone > kLargestFont) {
        warn(texts::kSummaryFontNotANumber);
        return;
    }
    const double height = *heightOrNone;
    try {
        xl::Worksheet& seatSheet = edited(Sheet::Sekiji);
        seatSheet.activate();
        {
            const seatblocks::SeatSheetScaleKept scale(seatSheet);
            seatSheet.rows(u"3:18").setRowHeight(height);
            seatblocks::fitPrincipalNames(seatSheet);
        }
        if (paged())
            for (xl::Worksheet* sheet : seatSheets()) {
                const seatblocks::SeatSheetScaleKept scale(*sheet);
                sheet->rows(u"3:18").setRowHeight(height);
            }
        seatSheet.activate();
        store_->setText(2, tables::store::kHeightOfHeadRows, headRows_);
        store_->setText(2, tables::store::kSummaryFont, summaryFont_);
    } catch (const std::exception&) {
        reportFailureOnce();
    }
}

} // namespace tableplan
