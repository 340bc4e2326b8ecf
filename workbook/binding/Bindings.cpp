/*
 * Looks a workbook up by the set's name, fills the set's sheet handles and protects the sheets as
 * the role's rules say; a release protects them once more and then empties the set. What differs
 * between roles is read from BookRole. The steps of a bind run through attempt, which passes an
 * xl::Error over or, for a fatal role, lets it reach the caller, while a release passes over
 * failed protections and log lines for every role. The two sheet-name scans need a workbook bound
 * beforehand; bookModeGet sets the edited workbook handle itself.
 */
#include "workbook/binding/Bindings.h"

#include "workbook/binding/ProtectionShapes.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace binding {

namespace {

// Runs a step whose failure is passed over.
template <typename Step> void passOver(Step step) {
    // Only xl::Error is caught; an exception of another type still leaves through the caller.
    try {
        step();
    } catch (const xl::Error&) {
        // Binding and releasing take what they can: a sheet's handle stays empty, its protection as
        // it was.
    }
}

// Exactly, unlike the lookup by name.
bool hasSheetNamed(const xl::Workbook& book, QStringView name) {
    const auto& sheets = book.sheets();
    return std::any_of(sheets.begin(), sheets.end(),
                       [&](const auto& sheet) { return sheet->name() == name; });
}

} // namespace

QString bookModeText(BookMode mode) {
    switch (mode) {
    case BookMode::Wedding:
        return u"婚礼"_s;
    case BookMode::Banquet:
        return u"宴会"_s;
    case BookMode::Unknown:
        break;
    }
    return {};
}

Bindings::Bindings(const installation::SheetPasswords& passwords, ProgressLog& log)
    : passwords_(passwords)
    , log_(log) {}

xl::Application* Bindings::instance(const BookRole& role) const {
    // The result may be null: bind then fails with error 91, while release still empties the set
    // and skips only the application's settings.
    return role.instance == Instance::Main ? mainInstance : maintenanceInstance;
}

template <typename Step> bool Bindings::attempt(const BookRole& role, Step step) {
    // With no text to note, a failure that is passed over leaves no trace in the log.
    return attempt(role, QString(), step);
}

template <typename Step>
bool Bindings::attempt(const BookRole& role, const QString& what, Step step) {
    // The step runs outside the try block, so a fatal role's error reaches the caller of bind
    // unchanged.
    if (role.failuresFatal) {
        step();
        return true;
    }
    try {
        step();
        return true;
    } catch (const xl::Error& error) {
        // The note is itself passed over when it fails, so that a failing log cannot end a bind
        // that is meant to go on.
        if (!what.isEmpty())
            passOver([&] { log_.note(what + u"："_s + error.message()); });
        return false;
    }
}

bool Bindings::bind(const BookRole& role, BoundBook& set) {
    // The first step: its failure goes to the caller.
    xl::Application* app = instance(role);
    // This check stands outside attempt and therefore fails for every role, also for those that
    // pass over failures.
    if (!app)
        xl::fail(kObjectVariableNotSet,
                 u"The engine instance of the %1 does not run."_s.arg(role.description));
    if (role.selectsAndActivates) {
        // A failure here ends the bind before anything is bound.
        try {
            app->setScreenUpdating(true);
            const auto active = app->activeSheet();
            if (!active)
                xl::fail(xl::ErrorNumber::ObjectRequired, u"No sheet is active."_s);
            active->range(u"D6").select();
            app->setScreenUpdating(false);
        } catch (const xl::Error&) {
            return false;
        }
    } else {
        app->setScreenUpdating(false);
    }

    if (const auto found = app->findWorkbook(set.name)) {
        set.book = found;
    } else {
        switch (role.missingBook) {
        case MissingBook::Fatal:
            set.book = app->workbook(set.name); // fails: there is none
            break;
        case MissingBook::Stop:
            return false;
        case MissingBook::KeepPrevious:
            // If no workbook was set before either, each lookup below fails with error 91 and is
            // passed over, and the bind still returns true with all sheet handles empty.
            break;
        case MissingBook::Empty:
            set.book.reset();
            break;
        }
    }

    if (role.recordsSheetList)
        attempt(role, [&] { sheetList.record(set.workbook()); });
    if (role.detectsRunningOrderSheet) {
        // Cleared before the lookup, so that a failing one leaves false and not the answer of the
        // master bound before.
        hasRunningOrderSheet = false;
        attempt(role,
                [&] { hasRunningOrderSheet = hasSheetNamed(set.workbook(), names::kShinkou); });
    }
    // Handles of an earlier bind must go first: a failed lookup leaves its handle untouched, and
    // it would otherwise still point into the previous workbook.
    set.clearSheets();
    for (const SheetRule& rule : role.sheets)
        bindSheet(role, rule, set);
    if (role.selectsAndActivates)
        attempt(role, [&] { set.sheet(Sheet::Kihon).activate(); });
    if (!role.bindLogLine.isEmpty())
        attempt(role, [&] { log_.progress(role.bindLogLine); });
    return true;
}

void Bindings::bindSheet(const BookRole& role, const SheetRule& rule, BoundBook& set) {
    const bool found = attempt(role, [&] {
        const xl::Workbook& book = set.workbook();
        // The lookup runs before setHandle, so its failure leaves the handle empty. Sheet::First
        // is taken by position, counted from 1, whatever its name.
        set.setHandle(rule.sheet, rule.sheet == Sheet::First
                                      ? book.sheet(1)
                                      : book.sheet(sheetName(rule.sheet, banquetMode)));
    });
    if (!found || rule.bind == BindShape::None)
        return; // a sheet the workbook lacks keeps its handle empty
    xl::Worksheet& sheet = *set.handle(rule.sheet);
    // The password role is dereferenced, so a sheet whose rule has a bind shape other than None
    // must have one.
    const QString password = passwords_.password(*passwordRole(rule.sheet));
    const QString failure = u"----　シートの保護に失敗しました（%1）"_s.arg(sheet.name());
    switch (rule.bind) {
    case BindShape::Bind:
        attempt(role, failure, [&] { sheet.protect(bindProtection(password, version)); });
        break;
    case BindShape::Layout:
        // Protected and unprotected at once: the layout sheet stays unprotected while bound.
        attempt(role, failure, [&] { sheet.protect(layoutProtection(password)); });
        // A step of its own, so that the sheet is unprotected even when protecting it has just
        // failed.
        attempt(role, failure, [&] { sheet.unprotect(password); });
        break;
    case BindShape::Environment:
        attempt(role, failure, [&] { sheet.protect(environmentBindProtection(password)); });
        break;
    case BindShape::None:
        break;
    }
}

void Bindings::protectForRelease(const BookRole& role, const BoundBook& set) {
    // A copy, because the role is shared and its binding order must survive the reversal.
    std::vector<SheetRule> rules = role.sheets;
    if (!role.releaseInBindingOrder)
        std::reverse(rules.begin(), rules.end());
    for (const SheetRule& rule : rules) {
        if (rule.release == ReleaseShape::None)
            continue;
        // Each sheet is passed over separately: an empty handle fails in set.sheet with error 91,
        // and the remaining sheets are still protected.
        passOver([&] {
            set.sheet(rule.sheet)
                .protect(rule.release == ReleaseShape::Release ? releaseProtection(version)
                                                               : environmentReleaseProtection());
        });
    }
}

void Bindings::release(const BookRole& role, BoundBook& set) {
    xl::Application* app = instance(role);
    if (app)
        app->setScreenUpdating(false);
    // Protection works through the handles, so it must come before they are cleared.
    protectForRelease(role, set);
    set.clearSheets();
    set.book.reset();
    if (app && role.releaseSetsCalculationAutomatic) {
        xl::restoreCalculationDefaults(*app);
    }
    if (app)
        app->setScreenUpdating(true);
    if (!role.releaseLogLine.isEmpty())
        passOver([&] { log_.progress(role.releaseLogLine); });
}

void Bindings::hensyuuSheetNameGet() {
    // Reset before workbook() can fail, so that no flags of an earlier file remain.
    presence = {};
    const xl::Workbook& book = edited.workbook();
    presence.scan(book);
    sheetList.recordNames(book);
}

void Bindings::orgSheetNameGet() {
    hasMasterSample = false;
    const xl::Workbook& book = master.workbook();
    sheetList.recordNames(book);
    hasMasterSample = hasSheetNamed(book, names::kSample);
}

BookMode Bindings::bookModeGet(bool workbookListEmpty, const QString& selectedBook,
                               const QString& editedBook) {
    if (workbookListEmpty || !mainInstance)
        return BookMode::Unknown;
    // An empty selection falls back to the edited file's name.
    const auto book =
        mainInstance->findWorkbook(selectedBook.isEmpty() ? editedBook : selectedBook);
    if (!book || book->sheetCount() == 0)
        return BookMode::Unknown;
    const QString first = book->sheet(1)->name();
    // Set even when the mode turns out Unknown. The sheet handles are not touched and stay those
    // of the last bind.
    edited.book = book;
    if (first == names::kKihonWedding)
        return BookMode::Wedding;
    if (first == names::kKihonBanquet)
        return BookMode::Banquet;
    return BookMode::Unknown;
}

} // namespace binding
