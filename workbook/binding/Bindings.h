#pragma once

#include "workbook/binding/BookRoles.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/binding/SheetList.h"

#include <QString>

namespace installation {
class SheetPasswords;
}
namespace xl {
class Application;
}

namespace binding {

// Where the binders write their progress: the program's check log.
class ProgressLog {
public:
    virtual ~ProgressLog() = default;
    // A step reached: the line is written and remembered as the last step.
    virtual void progress(const QString& line) = 0;
    // A failure passed over; written without becoming the last step. Never holds a password.
    virtual void note(const QString& line) = 0;
};

// What a workbook says of its mode by the name of its first sheet (BookModeGet).
enum class BookMode { Unknown, Wedding, Banquet };
QString bookModeText(BookMode mode); // "婚礼", "宴会" or empty

// The binding layer: the handle sets of every workbook role, the sheet list and flags that the
// binders and scans fill, and the procedures that bind and release. A command binds, works
// through the handles and releases; binding again while bound binds afresh, and one release
// empties the set.
//
// Binders leave the engine's screen updating off and releasers switch it on. Apart from the
// environment workbook's, whose every failure goes to its caller (and ends the program there), a
// binder passes over a failing step and goes on with the next: a sheet the workbook lacks leaves
// its handle empty, and a protection that fails is noted in the check log.
class Bindings {
public:
    Bindings(const installation::SheetPasswords& passwords, ProgressLog& log);
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;

    // The instances and settings the binders work with.
    xl::Application* mainInstance = nullptr;        // XlApp
    xl::Application* maintenanceInstance = nullptr; // XlAppMent, while master maintenance runs
    int version = 14;                               // XlVersion
    bool banquetMode = false;                       // BanquetMode: chooses the sheet-1 name

    // The handle sets, each keyed by its name.
    BoundBook environment;     // IniBook, keyed by IniBookOpenName
    BoundBook edited;          // HensyuuBook, keyed by HensyuuBookName
    BoundBook master;          // OrgBook, keyed by OrgBookName, in either instance
    BoundBook importSource;    // YomikomiBook
    BoundBook importSource2;   // YomikomiBook2
    BoundBook guestOnly;       // GuestOnlyBook
    BoundBook basicInfoImport; // KihonDbBook with KihonDbSheet (Sheet::First)
    BoundBook members;         // MembersBook with MembersSheet (Sheet::First)

    SheetList sheetList;
    PresenceFlags presence;
    bool hasRunningOrderSheet = false; // HasShinkouhyouSht: the master has "13.進行表"
    bool hasMasterSample = false;      // HasOrgSample

    // The one binder and releaser of every role. `bind` returns false when it ended early
    // because no workbook answers to the set's name (MissingBook::Stop).
    bool bind(const BookRole& role, BoundBook& set);
    void release(const BookRole& role, BoundBook& set);

    // The procedures by their callers' names.
    void iniFileSet() { bind(environmentRole(), environment); }
    void iniFileNothing() { release(environmentRole(), environment); }
    bool hensyuuFileSet() { return bind(editedFileRole(), edited); }
    void hensyuuFileNothing() { release(editedFileRole(), edited); }
    bool guestOnlyFileSet() { return bind(editedFileRole(), guestOnly); }
    void guestOnlyFileNothing() { release(editedFileRole(), guestOnly); }
    void orgFileSet() { bind(masterRole(), master); }
    void orgFileNothing() { release(masterRole(), master); }
    void orgFileSetMent() { bind(maintenanceMasterRole(), master); }
    void orgFileNothingMent() { release(maintenanceMasterRole(), master); }
    void yomikomiFileSet() { bind(importSourceRole(), importSource); }
    void yomikomiFileNothing() { release(importSourceRole(), importSource); }
    void yomikomiFileSet2() { bind(importSourceRole(), importSource2); }
    void yomikomiFileNothing2() { release(importSourceRole(), importSource2); }
    void subBookSet1() { bind(auxiliaryRole(), basicInfoImport); }
    void subBookNothing1() { release(auxiliaryRole(), basicInfoImport); }
    void subBookSet2() { bind(auxiliaryRole(), members); }
    void subBookNothing2() { release(auxiliaryRole(), members); }

    // HensyuuSheetNameGet: the edited file's sheet names (the first 40) and its presence flags.
    // Fails when no edited file is bound.
    void hensyuuSheetNameGet();
    // OrgSheetNameGet: the bound master's sheet names (the first 40) and whether it has the
    // sample guest list. Fails when no master is bound.
    void orgSheetNameGet();
    // BookModeGet: the mode of the workbook chosen in the main window's list (`selectedBook`),
    // else of the edited file (`editedBook`), by its first sheet's name; the edited handle then
    // refers to that workbook. Unknown without looking when the list of workbooks is empty, and
    // when the workbook is not open (the handle keeps what it held).
    BookMode bookModeGet(bool workbookListEmpty, const QString& selectedBook,
                         const QString& editedBook);

    // The releaser's protection of the set's sheets, without emptying the handles: the fatal end
    // protects the environment workbook so before it closes it. Failures are passed over.
    void protectForRelease(const BookRole& role, const BoundBook& set);

    // The passwords of the roles, for a command that creates a sheet of a role.
    const installation::SheetPasswords& passwords() const { return passwords_; }

private:
    xl::Application* instance(const BookRole& role) const;
    void bindSheet(const BookRole& role, const SheetRule& rule, BoundBook& set);
    // Runs one step of a role that passes over failures; a fatal role's failures go on.
    template <typename Step> bool attempt(const BookRole& role, Step step);
    template <typename Step> bool attempt(const BookRole& role, const QString& what, Step step);

    const installation::SheetPasswords& passwords_;
    ProgressLog& log_;
};

} // namespace binding
