#include "features/guestlist/GuestRows.h"

#include "features/guestlist/GuestListTexts.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/guests/GuestListNames.h"
#include "workbook/guests/GuestListRows.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QScopeGuard>
#include <cmath>

using namespace Qt::StringLiterals;

namespace guestlist {

namespace {

QString numberText(const xl::Value& value) {
    return value.isNumber() ? QString::number(static_cast<long long>(value.number()))
                            : value.toString();
}

int wholeNumber(const xl::Value& value) {
    return value.isNumber() ? static_cast<int>(std::floor(value.number())) : 0;
}

} // namespace

GuestRows::GuestRows(GuestRowsTarget& target, guests::GuestColumns columns, GuestRowsView& view,
                     ui::Prompt& prompt)
    : target_(target)
    , columns_(columns)
    , view_(view)
    , prompt_(prompt) {}

int GuestRows::findLastRow(xl::Worksheet& guests) {
    return guests::lastNumberedRow(guests);
}

void GuestRows::readLast(xl::Worksheet& guests, int row) {
    lastRow_ = row;
    const xl::Value number = guests.cells(row, 1).value();
    lastNumber_ = wholeNumber(number);
    view_.showLastNumber(numberText(number));
}

bool GuestRows::load() {
    try {
        const GuestRowsBook bound = target_.bind();
        const auto release = qScopeGuard([this] { target_.release(); });
        bound.guests->activate();
        readLast(*bound.guests, findLastRow(*bound.guests));
        return true;
    } catch (const xl::Error&) {
        fileClosed();
        return false;
    }
}

RowCountCheck GuestRows::checkCount(RowCountKind kind, const QString& text) {
    const RowCountCheck check = checkRowCount(kind, text, lastNumber_);
    if (!check.accepted) {
        // A text that is no number turns the box magenta before its message, a refused count
        // after it; the outcome is the same.
        prompt_.message({check.message, ui::Buttons::Ok, ui::Icon::Exclamation});
    }
    view_.markCount(kind, check.accepted);
    return check;
}

bool GuestRows::add(const QString& countText) {
    const RowCountCheck check = checkCount(RowCountKind::Add, countText);
    // A count of 0 passes the check and has no row to add.
    if (!check.accepted || check.count == 0)
        return false;
    const int n = check.count;
    if (!addStaysInList(lastRow_, n)) {
        prompt_.message(
            {texts::kAddBeyondListEnd.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
        view_.markCount(RowCountKind::Add, false);
        return false;
    }
    const QString question =
        ui::joinLines({texts::kAddConfirm.toString(), QString(), texts::kConfirmTail.toString()});
    if (prompt_.message({question, ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return false;
    view_.setCommandsEnabled(false);
    const auto commandsOn = qScopeGuard([this] { view_.setCommandsEnabled(true); });
    try {
        const GuestRowsBook bound = target_.bind();
        const auto release = qScopeGuard([this] { target_.release(); });
        xl::Worksheet& guests = *bound.guests;
        guests.activate();
        const int last = guests::appendGuestRows(guests, columns_, lastRow_, lastNumber_, n);
        readLast(guests, last);
        finish(bound, guests::rowsAddedHistory(n, lastNumber_));
        return true;
    } catch (const xl::Error&) {
        fileClosed();
        return false;
    }
}

bool GuestRows::remove(const QString& countText) {
    const RowCountCheck check = checkCount(RowCountKind::Delete, countText);
    // A count of 0 passes the check and has no row to clear.
    if (!check.accepted || check.count == 0)
        return false;
    const int n = check.count;
    const QString question = ui::joinLines(
        {texts::kDeleteConfirm.toString(), QString(), texts::kConfirmTail.toString()});
    if (prompt_.message({question, ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return false;
    view_.setCommandsEnabled(false);
    const auto commandsOn = qScopeGuard([this] { view_.setCommandsEnabled(true); });
    try {
        const GuestRowsBook bound = target_.bind();
        const auto release = qScopeGuard([this] { target_.release(); });
        xl::Worksheet& guests = *bound.guests;
        guests.activate();
        const int r = lastRow_;
        guests.cells(r - n + 1, 1).resize(n, kGuestRowColumns).clear();
        guests.application().setCutCopyMode(false);
        readLast(guests, r - n);
        finish(bound,
               u"「2.招待者一覧」ｼｰﾄ　から　%1　行削除しました。最終行は　%2　行になりました。"_s
                   .arg(n)
                   .arg(lastNumber_));
        return true;
    } catch (const xl::Error&) {
        fileClosed();
        return false;
    }
}

void GuestRows::finish(const GuestRowsBook& bound, const QString& history) {
    guests::defineGuestListNames(*bound.book, columns_, lastRow_);
    if (bound.history) {
        binding::appendHistoryLine(*bound.history, history, bound.userName, bound.now);
        bound.history->activate();
        bound.history->range(u"D6").select();
    }
    bound.guests->activate();
    bound.guests->cells(lastNumber_ + 3, 1).select();
}

void GuestRows::fileClosed() {
    prompt_.message({ui::joinLines({texts::kFileClosed.toString(), QString(),
                                    texts::kFileClosedRetry.toString(), QString(),
                                    texts::kFileClosedNever.toString()}),
                     ui::Buttons::Ok, ui::Icon::Exclamation});
    view_.closeWindow();
}

} // namespace guestlist
