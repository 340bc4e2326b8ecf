#pragma once

#include <QString>
#include <QStringList>

namespace xl {
class Workbook;
}
namespace binding {
class ProgressLog;
} // namespace binding

namespace imports {

// What an import needs of its source: the guest list alone (FileChkOnlyGuest), or the whole
// seating plan from sheet 1 to "9.椅子属性" (FileChkSekijiBook), for the layout import and the
// guest-import-only copy.
enum class SourceNeeds { GuestList, SeatingPlan };

enum class SourceVerdict {
    Passed,
    EditedFile,     // the edited file itself: never a source
    InUse,          // opened read-only: in use elsewhere or without the right to write
    NotSeatingPlan, // a required sheet missing, among them sheet 1 of the other mode
};

// The sheets a source must have, sheet 1 by the program's mode.
QStringList requiredSheets(SourceNeeds needs, bool banquetMode);

// The verdict on a workbook of these properties; sheet names compare exactly.
SourceVerdict judgeSource(bool readOnly, bool isEditedFile, const QStringList& sheetNames,
                          SourceNeeds needs, bool banquetMode);

struct SourceCheckContext {
    bool banquetMode = false;
    bool adminRun = false;       // shared folders: chooses the in-use message's wording
    bool fileBeingAdded = false; // the main window's flag, written into the check log
    QString editedBookName;      // the edited file, which is refused as a source
    binding::ProgressLog* log = nullptr;
};

// The check of a workbook the user has just opened as a source: true when it passed (it stays
// open). Otherwise the reason is shown through the prompt; a workbook in use is closed unsaved,
// one without the sheets only when the user answers Yes, and the edited file stays open.
bool checkChosenWorkbook(xl::Workbook& book, SourceNeeds needs, const SourceCheckContext& context);

} // namespace imports
