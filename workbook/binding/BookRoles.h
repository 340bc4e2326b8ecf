#pragma once

#include "workbook/binding/SheetNames.h"

#include <QString>
#include <vector>

namespace binding {

// How a binder protects one of its sheets, and how its releaser protects it again.
enum class BindShape {
    None,        // bound, protection not touched
    Bind,        // bindProtection with the sheet's password, short or long by version
    Layout,      // layoutProtection, then unprotected with the same password
    Environment, // environmentBindProtection with the sheet's password
};
enum class ReleaseShape {
    None,        // protection left as the bind left it
    Release,     // releaseProtection, short or long by version
    Environment, // environmentReleaseProtection
};

struct SheetRule {
    Sheet sheet;
    BindShape bind;
    ReleaseShape release;
};

// What a binder does when no workbook of its application answers to its key.
enum class MissingBook {
    Fatal,        // the failure goes to the caller (the environment workbook)
    Stop,         // the bind ends at once: nothing bound, nothing logged
    KeepPrevious, // the workbook handle keeps what it held and the sheets are looked up in it
    Empty,        // the workbook handle is emptied and every lookup fails
};

// Which engine instance holds a role's workbook.
enum class Instance { Main, Maintenance };

// A workbook role: everything in which the binders and releasers of the roles differ.
struct BookRole {
    QString description;
    Instance instance = Instance::Main;
    std::vector<SheetRule> sheets; // in binding order
    MissingBook missingBook = MissingBook::KeepPrevious;
    // Every failure after the first step goes to the caller instead of being passed over.
    bool failuresFatal = false;
    // The bind selects D6 of the active sheet with screen updating briefly on, and activates
    // sheet 1 at its end.
    bool selectsAndActivates = false;
    // The bind records the workbook's sheet names and their known-sheet marks (SheetList).
    bool recordsSheetList = false;
    // The bind tells whether the workbook has a sheet "13.進行表".
    bool detectsRunningOrderSheet = false;
    bool releaseInBindingOrder = false; // else in reverse
    bool releaseSetsCalculationAutomatic = false;
    QString bindLogLine;    // empty: the bind writes no line to the check log
    QString releaseLogLine; // empty: the release writes none
};

// The environment workbook (IniFileSet, IniFileNothing).
const BookRole& environmentRole();
// The edited seating-plan workbook (HensyuuFileSet, HensyuuFileNothing), and with its own
// handles the guest-import-only copy (GuestOnlyFileSet, GuestOnlyFileNothing).
const BookRole& editedFileRole();
// The master in the main instance (OrgFileSet, OrgFileNothing) and in the maintenance instance
// (OrgFileSetMent, OrgFileNothingMent).
const BookRole& masterRole();
const BookRole& maintenanceMasterRole();
// An import source (YomikomiFileSet and YomikomiFileSet2 with their releasers).
const BookRole& importSourceRole();
// A basic-information workbook bound by its first sheet (SubBookSet1, SubBookSet2).
const BookRole& auxiliaryRole();

} // namespace binding
