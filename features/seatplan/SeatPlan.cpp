#include "features/seatplan/SeatPlan.h"

#include "features/seatplan/GuestNumber.h"
#include "features/seatplan/SeatPlanTexts.h"
#include "ui/kit/BusyPointer.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/firstsheet/SeatBlockCells.h"
#include "workbook/guests/GuestRows.h"
#include "xl/core/Error.h"
#include "xl/core/Value.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace seatplan {

namespace {

using binding::Sheet;

bool isBlank(const xl::Value& value) {
    return value.isEmpty() || (value.isText() && value.text().isEmpty());
}

// A cell's text as the window shows it; an error value shows nothing.
QString textOf(const xl::Value& value) {
    return value.isError() ? QString() : value.toString();
}

// A number cell taken to the nearest whole number, halves to the even neighbour; nullopt for
// anything else.
std::optional<int> wholeNumberOf(const xl::Value& value) {
    if (!value.isNumber() || !std::isfinite(value.number()) || std::abs(value.number()) > 32767)
        return std::nullopt;
    return int(std::nearbyint(value.number()));
}

bool holdsNumber(const xl::Value& value, int number) {
    return wholeNumberOf(value) == number && value.number() == number;
}

// A count of the table store (the table count, the seats per table): a blank cell is 0.
int storedCount(const xl::Value& value) {
    return wholeNumberOf(value).value_or(0);
}

} // namespace

SeatPlan::SeatPlan(const binding::BoundBook& edited, const guests::GuestColumns& columns)
    : edited_(edited)
    , columns_(columns) {}

xl::Worksheet& SeatPlan::sheet1() const {
    return edited_.sheet(Sheet::Kihon);
}

xl::Worksheet& SeatPlan::guests() const {
    return edited_.sheet(Sheet::Syoutai);
}

bool SeatPlan::seatEnabled(int seat) const {
    return seatsPerTable_ != 10 || (seat != 6 && seat != 12);
}

bool SeatPlan::isChanged() const {
    return ids_ != saved_;
}

bool SeatPlan::open() {
    try {
        // The workbook's own counts, never those another command left behind.
        xl::Worksheet& store = edited_.sheet(Sheet::TblZokusei);
        tableCount_ = storedCount(store.cellValue(2, 11));    // K2
        seatsPerTable_ = storedCount(store.cellValue(2, 12)); // L2
        for (int t = 1; t <= tableCount_; ++t) {
            const xl::CellPos name = firstsheet::tableNameCell(t);
            tableList_ << u"%1. %2"_s.arg(t).arg(textOf(sheet1().cellValue(name.row, name.column)));
        }
        saved_.fill(QString());
        if (!tableList_.isEmpty()) {
            setPosition(0);
            return true;
        }
    } catch (const xl::Error&) {
        // Falls through to the opening's message: the sheets cannot be read.
    }
    failOpening();
    return false;
}

void SeatPlan::failOpening() {
    ui::prompt().message(
        {texts::kNotProperlyMade.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    end();
}

void SeatPlan::typeGuestId(int seat, const QString& text) {
    if (seat < 1 || seat > kSeats || !seatEnabled(seat))
        return;
    ids_[index(seat)] = text.left(4);
}

void SeatPlan::chooseTable(int position) {
    if (position < -1 || position >= tableList_.size())
        position = -1;
    moveTo(position);
}

void SeatPlan::next() {
    if (position_ >= tableList_.size() - 1 || !discardChanges())
        return;
    skipChangeCheck_ = true;
    moveTo(position_ + 1);
}

void SeatPlan::previous() {
    if (position_ <= 0 || !discardChanges())
        return;
    skipChangeCheck_ = true;
    moveTo(position_ - 1);
}

void SeatPlan::moveTo(int position) {
    try {
        setPosition(position);
    } catch (const xl::Error&) {
        // The workbook can no longer be read: the seats show what was loaded before the failure.
        skipChangeCheck_ = false;
        ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
        if (view_)
            view_->refresh();
    }
}

bool SeatPlan::end() {
    if (!discardChanges())
        return false;
    if (view_)
        view_->closeWindow();
    return true;
}

void SeatPlan::setPosition(int position) {
    if (position == position_)
        return;
    position_ = position;
    positionChanged();
    if (view_)
        view_->refresh();
}

// The change handling of the table list. Where the original handler set the list position and
// was entered again at once, the loop takes the new position as its next round.
void SeatPlan::positionChanged() {
    for (;;) {
        if (position_ == -1) { // a typed text that matches no entry: back to the loaded table
            position_ = loadedPosition_;
            continue;
        }
        if (!skipChangeCheck_ && !discardChanges()) {
            ids_ = saved_; // Cancel: the typed numbers are dropped, the loaded table comes back
            if (position_ == loadedPosition_)
                return;
            position_ = loadedPosition_;
            continue;
        }
        loadTable();
        return;
    }
}

bool SeatPlan::discardChanges() {
    if (!isChanged())
        return true;
    const ui::Answer answer = ui::prompt().message(
        {ui::joinLines({texts::kChangedLine1.toString(), texts::kChangedLine2.toString(), QString(),
                        texts::kChangedLine3.toString()}),
         ui::Buttons::OkCancel, ui::Icon::Exclamation});
    return answer == ui::Answer::Ok;
}

void SeatPlan::clearSeats() {
    ids_.fill(QString());
    labels_.fill(SeatLabels{});
}

void SeatPlan::loadTable() {
    skipChangeCheck_ = false;
    clearSeats();
    const ui::BusyPointer busy;
    tableName_ = tableList_.value(position_);
    chairCount_ = u"12"_s;
    const int t = table();
    xl::Worksheet& list = guests();
    const guests::GuestRows rows(list, columns_);
    for (int row = rows.firstRow(); row < rows.endRow(); ++row) {
        if (!holdsNumber(list.cellValue(row, columns_.table()), t))
            continue;
        const xl::Value seatValue = list.cellValue(row, columns_.seat());
        const int seat = isBlank(seatValue) ? 0 : wholeNumberOf(seatValue).value_or(0);
        if (seat < 1 || seat > kSeats)
            continue;
        ids_[index(seat)] = textOf(list.cellValue(row, columns_.id()));
        showGuest(seat, row);
    }
    const xl::CellPos adults = firstsheet::adultCountCell(t);
    const xl::CellPos children = firstsheet::childCountCell(t);
    adultCount_ = textOf(sheet1().cellValue(adults.row, adults.column));
    childCount_ = textOf(sheet1().cellValue(children.row, children.column));
    loadedPosition_ = position_;
    saveGuestIds();
}

void SeatPlan::saveGuestIds() {
    saved_ = ids_;
}

void SeatPlan::showGuest(int seat, int row) {
    const xl::Worksheet& list = guests();
    SeatLabels& shown = labels_[index(seat)];
    shown.name = textOf(list.cellValue(row, columns_.name()));
    shown.relation = textOf(list.cellValue(row, columns_.title()));
    shown.side = textOf(list.cellValue(row, columns_.side()));
    shown.child = textOf(list.cellValue(row, columns_.child()));
    if (shown.child == texts::kChildMark)
        shown.child = texts::kChildShown.toString();
    shown.gift = textOf(list.cellValue(row, columns_.gift()));
}

void SeatPlan::update() {
    const ui::BusyPointer busy;
    std::optional<guests::GuestRows> rows;
    try {
        rows.emplace(guests(), columns_);
    } catch (const xl::Error&) {
        return; // the guest list cannot be read: every label keeps what it shows
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        SeatLabels& shown = labels_[index(seat)];
        const std::optional<int> number = guestNumberOf(ids_[index(seat)]);
        const std::optional<int> row = number ? rows->rowOf(*number) : std::nullopt;
        if (!row) { // an empty box, a text that names no guest, a number beyond the last guest
            shown = SeatLabels{};
            continue;
        }
        try {
            showGuest(seat, *row);
            if (guestNumberOf(saved_[index(seat)]) == number)
                continue; // the guest the seat held when loaded or registered
            const xl::Value tableValue = guests().cellValue(*row, columns_.table());
            const xl::Value seatValue = guests().cellValue(*row, columns_.seat());
            const bool otherTable = !isBlank(tableValue) && !holdsNumber(tableValue, table());
            const bool otherSeat = !isBlank(seatValue) && !holdsNumber(seatValue, seat);
            if (!otherTable && !otherSeat)
                continue;
            if (view_)
                view_->showSeatWarning(seat, true);
            ui::prompt().message({texts::kAlreadySeated.toString() + textOf(tableValue) + u'-' +
                                      textOf(seatValue) + u')',
                                  ui::Buttons::Ok, ui::Icon::None});
            if (view_)
                view_->showSeatWarning(seat, false);
        } catch (const xl::Error&) {
            // A seat that cannot be read keeps what it shows and gives no warning.
        }
    }
    if (view_)
        view_->refresh();
}

void SeatPlan::registerSeats() {
    QStringList failed;
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (registerSeat(seat))
            saved_[index(seat)] = ids_[index(seat)];
        else
            failed << QString::number(seat);
    }
    if (!failed.isEmpty()) // those seats stay marked as changed
        ui::prompt().message(
            {ui::joinLines({texts::kNotRegisteredLine1.toString() + failed.join(u", "), QString(),
                            texts::kNotRegisteredLine2.toString()}),
             ui::Buttons::Ok, ui::Icon::Exclamation});
    if (view_)
        view_->refresh();
}

// One seat of the registration, each read and write a step of its own; false when a step failed.
bool SeatPlan::registerSeat(int seat) {
    bool ok = true;
    const auto step = [&ok](const auto& action) {
        try {
            action();
        } catch (const xl::Error&) {
            ok = false;
        }
    };
    const int t = table();
    const xl::CellPos cell = firstsheet::seatCell(t, seat);
    std::optional<guests::GuestRows> rows;
    step([&] { rows.emplace(guests(), columns_); });
    if (!rows)
        return false;
    const std::optional<int> number = guestNumberOf(ids_[index(seat)]);
    const std::optional<int> row = number ? rows->rowOf(*number) : std::nullopt;
    if (row) {
        // A guest seated at another table leaves that table's block.
        step([&] {
            const std::optional<int> oldTable =
                wholeNumberOf(guests().cellValue(*row, columns_.table()));
            const std::optional<int> oldSeat =
                wholeNumberOf(guests().cellValue(*row, columns_.seat()));
            if (!oldTable || !oldSeat || *oldTable == t || *oldTable < 1 ||
                *oldTable > firstsheet::kTableBound || *oldSeat < 1 || *oldSeat > kSeats)
                return;
            const xl::CellPos old = firstsheet::seatCell(*oldTable, *oldSeat);
            if (holdsNumber(sheet1().cellValue(old.row, old.column), *number))
                sheet1().cells(old.row, old.column).clearContents();
        });
        step([&] { guests().cells(*row, columns_.table()).setValue(t); });
        step([&] { guests().cells(*row, columns_.seat()).setValue(seat); });
        step([&] { sheet1().cells(cell.row, cell.column).setValue(*number); });
        return ok;
    }
    // An empty box, or one that names no guest of the list: the seat is vacated.
    std::optional<xl::Value> held;
    step([&] { held = sheet1().cellValue(cell.row, cell.column); });
    if (!held || isBlank(*held))
        return ok;
    step([&] { sheet1().cells(cell.row, cell.column).clearContents(); });
    const std::optional<int> previous = wholeNumberOf(*held);
    const std::optional<int> previousRow = previous && *previous >= 1 && *previous == held->number()
                                               ? rows->rowOf(*previous)
                                               : std::nullopt;
    if (!previousRow)
        return ok; // the cell named no guest: nothing of the list is touched
    step([&] {
        // Only while the guest list still seats the guest here: a newer entry stays.
        if (!holdsNumber(guests().cellValue(*previousRow, columns_.table()), t) ||
            !holdsNumber(guests().cellValue(*previousRow, columns_.seat()), seat))
            return;
        guests().cells(*previousRow, columns_.table()).clearContents();
        guests().cells(*previousRow, columns_.seat()).clearContents();
    });
    return ok;
}

} // namespace seatplan
