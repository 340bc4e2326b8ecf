#include "features/imports/GuestListImport.h"

#include "features/imports/GuestNoRange.h"
#include "features/imports/ImportTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/guests/PrincipalFill.h"
#include "xl/core/Error.h"

using namespace Qt::StringLiterals;

namespace imports {

namespace {

void warn(const QString& text) {
    ui::prompt().message({text, ui::Buttons::Ok, ui::Icon::Exclamation});
}
} // namespace

GuestListImport::GuestListImport(GuestListImportView& view, GuestListImportBooks& books,
                                 GuestListImportSettings settings, bool& imported)
    : view_(view)
    , books_(books)
    , settings_(std::move(settings))
    , imported_(imported) {}

void GuestListImport::next() {
    view_.showStep(2);
    try {
        const int lastNo = rowBelowLastName(books_.bindSourceList()) - 1 - kRowOfNo;
        books_.release();
        view_.setNos(u"5"_s, QString::number(std::max(lastNo, 0)));
    } catch (const xl::Error&) {
        view_.fileClosed();
    }
}

bool GuestListImport::go(const QString& startText, const QString& endText) {
    const auto checked = guestNoRange(startText, endText);
    if (const QString* refusal = std::get_if<QString>(&checked)) {
        warn(*refusal);
        return false;
    }
    const GuestNoRange range = std::get<GuestNoRange>(checked);
    if (ui::prompt().message(
            {ui::joinLines({texts::kConfirmImport.toString(), QString(), texts::kAskGo.toString()}),
             ui::Buttons::OkCancel, ui::Icon::Information}) != ui::Answer::Ok)
        return false;
    try {
        const GuestImportSheets sheets = books_.bindBoth();
        // A list that cannot be lengthened far enough is refused before anything is written.
        if (!guestRowsFit(sheets.editedList, range)) {
            books_.release();
            warn(texts::kRowsShort.toString());
            return false;
        }
        importGuests(sheets, settings_.form, range,
                     {settings_.sourceName, settings_.userName, settings_.now()});
        imported_ = true;
        books_.release();
    } catch (const xl::Error&) {
        view_.fileClosed();
        return false;
    }
    ui::prompt().message({texts::kImportDone.toString(), ui::Buttons::Ok, ui::Icon::Information});
    return true;
}

void GuestListImport::backToStep1() {
    view_.showStep(1);
}

void GuestListImport::end() {
    try {
        books_.closeSource();
    } catch (const xl::Error&) {
        // The source was closed in the meantime: nothing is left to close.
    }
    view_.closeDialog();
}

} // namespace imports
