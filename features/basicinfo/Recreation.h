#pragma once

#include <QString>

namespace xl {
class Worksheet;
}

namespace basicinfo {

// The sheets a re-creation reads from the source and writes in the edited file. The edited file's
// sample guest list is optional.
struct RecreationSheets {
    xl::Worksheet& sourceSheet1;
    xl::Worksheet& sourceGuests;
    xl::Worksheet& sourceTables;
    xl::Worksheet& sourceChairs;
    xl::Worksheet& sheet1;
    xl::Worksheet& guests;
    xl::Worksheet* sample;
    xl::Worksheet& tables;
    xl::Worksheet& chairs;
};

// The edited file's guest-list settings: its column map's table-number and seat-number columns,
// its optional-field variant and whether it has the table-name column.
struct RecreationSettings {
    int tableNumberColumn = 0;
    int seatNumberColumn = 0;
    QString fieldConfigCode;
    bool tableNameColumn = false;
};

struct RecreationReport {
    int sourceLastRow = 0;  // the source's last name row
    int editedLastRow = 0;  // the edited file's, before anything was written
    int pastedLastRow = 0;  // the last guest row pasted; 7 when the source has no guests
    int principalCells = 0; // cells of rows 4 to 7 completed
};

// Re-creates the edited file's guests and layout from the source (SekijiBookReMakeCopy): the
// edited guest rows from row 8 are emptied (their template formulas stay), the source's rows from
// the name column to the seat-number column + 11 are pasted as formulas down to three rows below
// its last name, the reading column of rows 8 to 403 becomes values, the sample's name column of
// rows 8 to 403 takes the values its reading column shows, the table-name formula goes into the
// pasted rows, the principals' rows are completed, and the layout (table and chair stores and the
// seats per table) is copied. A failure stops
// it where it happened: the caller reports it. Calculation is the caller's to hold manual.
RecreationReport recreateGuestsAndLayout(const RecreationSheets& sheets,
                                         const RecreationSettings& settings);

// The last row of column C holding anything, 0 for an empty column.
int lastNameRow(xl::Worksheet& guests);

} // namespace basicinfo
