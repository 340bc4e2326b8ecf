#pragma once

#include <QDate>
#include <QString>

namespace xl {
class Application;
class Worksheet;
} // namespace xl

namespace basicinfo {

// The files of the basic-information management workbook.
struct MembersFiles {
    QString templatePath; // the program folder's template
    QString workingPath;  // the working copy in the system folder
    QString displayName;  // the template's file name, as the messages name it
};

// What the entry reads of the edited workbook: sheet 1, "6.式場・料理他" (the classifications) and
// "7.集計表" (the summary figures), the mode and the name the workbook is being saved under.
struct EntrySources {
    xl::Worksheet& sheet1;
    xl::Worksheet& venue;
    xl::Worksheet& summary;
    bool banquetMode = false;
    QString saveFileName;
};

struct EntryReport {
    bool closeWindow = true; // false only after "No" to the in-use question
    bool written = false;
    bool added = false;      // a new row rather than an update
    bool rolledOver = false; // the old workbook kept under `backup`
    int row = 0;
    QString backup;
};

// The row of the stored event whose key cell (column B for a management ID, C for the names and
// date) equals the key as keysMatch() compares; 0 when there is none.
int findEventRow(xl::Worksheet& members, const QString& key, int keyColumn);

// Writes the event into row `row` of the management sheet, columns B to CF: the key of names and
// date in C, the first registration date in D only while it is empty, the kind of event in F, the
// file name in AJ and every other column the value of its cell of the edited workbook, stored as
// it is (never as a formula). AH, the event's password, is left empty.
void writeEventRow(xl::Worksheet& members, int row, const EntrySources& sources);

// The entry at the end of work (FrmMembersList's OK): copies the template when no working copy
// exists, opens the working copy, asks when it opened read-only, finds the event's row by its key
// or adds one as a copy of the model row, rolls over to a fresh copy of the template when a new
// event would make more than 5,000 rows, writes the row and saves. Messages go through the
// prompt. A missing template or a working copy that cannot be opened ends it without a message;
// a failure while writing closes the workbook unsaved and says so.
EntryReport enterEvent(xl::Application& engine, const MembersFiles& files,
                       const EntrySources& sources, QDate today);

} // namespace basicinfo
