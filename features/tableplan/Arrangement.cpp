#include "features/tableplan/Arrangement.h"

#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/SaveArrangement.h"
#include "ui/kit/BusyPointer.h"
#include "ui/kit/Services.h"
#include "workbook/binding/Bindings.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/TableNames.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <exception>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

namespace {

// A text box's number: the value typed, which the range tests read, and the whole number it
// rounds to, which the grid click takes.
struct TypedNumber {
    double value = 0;
    int whole = 0;
};

// nullopt for a text that is no 16-bit number.
std::optional<TypedNumber> typedNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || std::abs(value) > 32767)
        return std::nullopt;
    return TypedNumber{value, int(roundHalfEven(value))};
}

// The range tests read the value typed; the whole number it rounds to must lie in the range
// as well, since a link of five tables or an insert before table 1 would write over the rows
// and columns beside the table rows.
std::optional<int> linkCountIn(const QString& text) {
    const std::optional<TypedNumber> count = typedNumber(text);
    if (!count || !(count->value > 1 && count->value < 5) || count->whole > 4)
        return std::nullopt;
    return count->whole;
}

} // namespace

bool complete(const Collaborators& c) {
    return c.generator && c.drawing && c.openDesignDialog && c.openSpacingGuide &&
           c.openPerTableDialog && c.closeOpener && c.hideStatusWindow && c.appendHistory &&
           c.showChairsPerTable && c.selectFirstArrangement && c.openNext;
}

Arrangement::Arrangement(PlanParameters parameters, binding::Bindings& bindings,
                         tables::SharedArrangement& shared, Collaborators collaborators)
    : parameters_(std::move(parameters))
    , bindings_(bindings)
    , shared_(shared)
    , collaborators_(std::move(collaborators))
    , grid_(parameters_.grid) {
    if (!complete(collaborators_))
        throw std::invalid_argument("the arrangement dialog was given an empty collaborator");
}

Arrangement::~Arrangement() = default;

xl::Application& Arrangement::application() const {
    if (!bindings_.mainInstance)
        xl::fail(binding::kObjectVariableNotSet, u"No engine instance"_s);
    return *bindings_.mainInstance;
}

xl::Worksheet& Arrangement::edited(Sheet sheet) const {
    return bindings_.edited.sheet(sheet);
}

void Arrangement::setCalculationAutomatic() {
    xl::restoreCalculationDefaults(application());
}

void Arrangement::commandsEnabled(bool on) {
    if (view_)
        view_->setCommandsEnabled(on);
}

void Arrangement::dialogEnabled(bool on) {
    if (view_)
        view_->setDialogEnabled(on);
}

void Arrangement::refresh() {
    if (view_)
        view_->refresh();
}

ui::Answer Arrangement::ask(QStringView text, ui::Buttons buttons, ui::Icon icon) {
    return ui::prompt().message({text.toString(), buttons, icon});
}

void Arrangement::warn(QStringView text) {
    ask(text, ui::Buttons::Ok, parameters_.refusalIcon);
}

void Arrangement::reportFailureOnce() {
    if (!errReported_) {
        errReported_ = true;
        warn(texts::kEditedFileFailed);
    }
    try {
        application().setScreenUpdating(true);
        setCalculationAutomatic();
    } catch (const std::exception&) {
        // Recovery after a failure: a closed engine has no settings to put back.
    }
    commandsEnabled(true);
    dialogEnabled(true);
    ui::resetPointer();
    refresh();
}

QString Arrangement::tableName(int number) const {
    return tables::tableNameText(edited(Sheet::Shikijo), number);
}

QString Arrangement::tableLabel(int number) const {
    QString name;
    try {
        name = tableName(number);
    } catch (const xl::Error&) {
        // A table without a readable name is labelled by its number alone.
    }
    return shownNumber(number) + u"\r\n("_s + name + u")"_s;
}

QString Arrangement::shownNumber(long long number) const {
    return parameters_.captions.numbersWithSignBlank ? signedNumberText(number)
                                                     : QString::number(number);
}

QString Arrangement::headTableLabel() const {
    return shared_.banquetMode ? u"ﾒｲﾝ"_s : u"高砂"_s;
}

QString Arrangement::tableCountText() const {
    return countersCleared_ ? u"0"_s : shownNumber(grid_.placedCount());
}

QString Arrangement::chairCountText() const {
    return countersCleared_ ? u"0"_s : shownNumber(grid_.chairTotal(shared_.seatsPerTable));
}

QString Arrangement::seatsPerTableLabel() const {
    // The design dialog's 決定 writes the number with the blank of its sign in every dialog.
    return u"("_s +
           (seatsLabelFromDesign_ ? signedNumberText(shared_.seatsPerTable)
                                  : shownNumber(shared_.seatsPerTable)) +
           u"人掛)"_s;
}

// Frame ------------------------------------------------------------------------------------------

void Arrangement::setHeadTableTicked(bool ticked) {
    headTableTicked_ = ticked;
    shared_.headTableDrawn = ticked;
    store_->setCell(2, tables::store::kHeadTableDrawn, ticked ? 1 : 0);
    shared_.headTableStartY = ticked ? 300 : 1;
    store_->setCell(2, tables::store::kHeadTableSeats, double(shared_.headTableStartY));
}

// Grid editing -----------------------------------------------------------------------------------

std::optional<int> Arrangement::linkCountForClick() const {
    if (panel_.linkType == tables::LinkType::Single)
        return 1;
    return linkCountIn(panel_.linkCountText);
}

std::optional<int> Arrangement::insertNumberForClick() const {
    const std::optional<TypedNumber> number = typedNumber(panel_.insertNumberText);
    const int last = grid_.tableCount() + 1;
    if (!number || !(number->value > 0 && number->value <= last) || number->whole < 1 ||
        number->whole > last)
        return std::nullopt;
    return number->whole;
}

bool Arrangement::checkInsertNumber() {
    if (!typedNumber(panel_.insertNumberText)) {
        warn(texts::kNotANumber);
        return false;
    }
    if (!insertNumberForClick()) {
        warn(texts::kInsertOutOfRange);
        return false;
    }
    return true;
}

bool Arrangement::checkLinkCount() {
    if (!typedNumber(panel_.linkCountText)) {
        warn(texts::kNotANumber);
        return false;
    }
    if (!linkCountIn(panel_.linkCountText)) {
        warn(texts::kLinkOutOfRange);
        return false;
    }
    return true;
}

bool Arrangement::refuseIfNoFit(int box, tables::LinkType link, int count) {
    switch (grid_.fits(box, link, count)) {
    case tables::Fit::Fits:
        return false;
    case tables::Fit::NoRoomRight:
        warn(texts::kNoRoomRight);
        return true;
    case tables::Fit::NoRoomBelow:
        warn(texts::kNoRoomBelow);
        return true;
    }
    return true;
}

void Arrangement::clickBox(int box) {
    planChanged_ = true;
    countersCleared_ = false;
    if (box <= 0 || box > parameters_.grid.boxCount())
        return;
    try {
        application().setScreenUpdating(true);
        if (const std::optional<int> number = grid_.tableAt(box)) {
            if (shared_.move.movePending) {
                ask(texts::kMovePending, ui::Buttons::Ok, parameters_.icons.movePending);
                return;
            }
            actOnTable(*number);
        } else if (grid_.lifted()) {
            placeLiftedTable(box);
        } else {
            placeNewTable(box);
        }
        edited(Sheet::Sekiji).activate();
    } catch (const std::exception&) {
        reportFailureOnce();
    }
    refresh();
}

void Arrangement::placeNewTable(int box) {
    // The panels' values are checked before anything moves.
    if (panel_.linkType != tables::LinkType::Single && !checkLinkCount())
        return;
    if (panel_.insertMode && !checkInsertNumber())
        return;
    const int count = *linkCountForClick();
    if (refuseIfNoFit(box, panel_.linkType, count))
        return;
    if (!panel_.insertMode) {
        grid_.append(box, panel_.linkType, count);
        panel_.insertNumberText = QString::number(grid_.tableCount() + 1);
        return;
    }
    const int number = *insertNumberForClick();
    const int before = grid_.tableCount();
    grid_.insert(number, box, panel_.linkType, count); // fails on a full list: nothing moved yet
    store_->openRowFor(number, before);
    panel_.insertNumberText = QString::number(number + 1);
}

void Arrangement::placeLiftedTable(int box) {
    if (panel_.linkType != tables::LinkType::Single && !checkLinkCount())
        return;
    const int count = *linkCountForClick();
    if (refuseIfNoFit(box, panel_.linkType, count))
        return;
    const int number = *grid_.lifted();
    grid_.placeLifted(box, panel_.linkType, count);
    panel_.insertNumberText = QString::number(number + 1);
    panel_.insertMode = false;
    shared_.move.movePending = false;
    commandsEnabled(true);
}

void Arrangement::actOnTable(int number) {
    if (view_)
        view_->askMoveOrDelete();
    if (shared_.move.cancelled)
        return;
    if (shared_.move.movePending) {
        const tables::GridTable table = grid_.table(number);
        grid_.lift(number);
        panel_.insertNumberText = QString::number(number);
        panel_.linkCountText = QString::number(table.count);
        panel_.linkType = table.link;
        commandsEnabled(false);
        return;
    }
    deleteTable(number);
}

void Arrangement::deleteTable(int number) {
    if (store_->seatedCount(number) > 0 && ask(texts::kDeleteSeatedTable, ui::Buttons::OkCancel,
                                               parameters_.refusalIcon) != ui::Answer::Ok)
        return;
    const int count = grid_.tableCount();
    grid_.remove(number);
    store_->closeRowOf(number, count);
    panel_.insertNumberText = QString::number(number);
}

void Arrangement::putBackLiftedTable() {
    if (!grid_.lifted())
        return;
    grid_.putBackLifted();
    shared_.move.movePending = false;
    commandsEnabled(true);
}

// Save and End -----------------------------------------------------------------------------------

bool Arrangement::save() {
    putBackLiftedTable();
    try {
        std::optional<xl::ManualCalculation> manual(std::in_place, application());
        const SaveResult result = saveArrangement(*store_, edited(Sheet::Kihon), grid_,
                                                  {shared_.seatsPerTable, shared_.nameRowsPerSeat,
                                                   [this](int t) {
                                                       return tableName(t);
                                                   }},
                                                  parameters_.saveForm);
        if (paged())
            storePages();
        manual.reset();
        lastSeatColumn_ = result.lastSeatColumn;
        shared_.tableCount = grid_.tableCount();
        // The generator saves before each run and raises the widest link again from what it
        // lays out, so that a link removed since the last run no longer counts.
        widestAcrossLink_ = 1;
        return true;
    } catch (const std::exception&) {
        reportFailureOnce();
        return false;
    }
}

bool Arrangement::end() {
    recoverCancel_ = false;
    recoverSilent_ = false;
    // A save that fails has reported itself; the dialog ends all the same, so that the planner
    // is never kept in it.
    if (planChanged_) {
        if (ask(texts::kEndConfirm, ui::Buttons::OkCancel, parameters_.informationIcon) ==
            ui::Answer::Ok) {
            if (view_)
                view_->showSavingMessage();
            save();
        } else {
            recoverSilent_ = true;
            const bool restored = recover();
            recoverSilent_ = false;
            if (recoverCancel_)
                return false;
            // A failed restore left the changes on the grid: they are not saved.
            if (restored)
                save();
        }
    }
    auto attempt = [](auto step) {
        try {
            step();
        } catch (const std::exception&) {
            // The end's steps are courtesies; each runs even when the one before failed.
        }
    };
    attempt([&] { edited(Sheet::Sekiji).activate(); });
    attempt([&] { bindings_.hensyuuFileNothing(); });
    attempt([&] { bindings_.iniFileNothing(); });
    attempt(collaborators_.hideStatusWindow);
    return true;
}

// Row options ------------------------------------------------------------------------------------

void Arrangement::toggleRowShift(int row) {
    const bool shifted = grid_.rowShifted(row);
    if (grid_.rowHasDownLink(row)) {
        warn(shifted ? texts::kDownLinkNoReturn : texts::kDownLinkNoShift);
        return;
    }
    grid_.setRowShifted(row, !shifted);
    // A shift is a change of the arrangement: End stores it.
    planChanged_ = true;
    refresh();
}

void Arrangement::cycleForm() {
    if (grid_.anyDownLink()) {
        warn(texts::kDownLinkNoFormChange);
        return;
    }
    if (ask(texts::kFormConfirm[int(form_)], ui::Buttons::OkCancel, parameters_.refusalIcon) !=
        ui::Answer::Ok)
        return;
    form_ = tables::nextForm(form_);
    for (int r = 1; r <= parameters_.grid.rows; ++r)
        grid_.setRowShifted(r, tables::formShiftsRow(form_, r));
    if (!parameters_.formWritesRowFlags) {
        // The flags reach the sheet with the save: End must save them.
        planChanged_ = true;
        refresh();
        return;
    }
    try {
        store_->writeRowFlags(grid_);
    } catch (const std::exception&) {
        reportFailureOnce();
    }
    refresh();
}

} // namespace tableplan
