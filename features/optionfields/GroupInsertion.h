#pragma once

#include "workbook/guests/GuestColumns.h"

#include <QString>

namespace xl {
class Workbook;
}

namespace optionfields {

inline constexpr QStringView kGuestList = u"2.招待者一覧";
inline constexpr QStringView kSample = u"招待者一覧 (ｻﾝﾌﾟﾙ)";
inline constexpr QStringView kVenue = u"6.式場・料理他";
inline constexpr QStringView kTableNameCaption = u"ﾃｰﾌﾞﾙ名";

// What one run did to a workbook.
struct InsertionResult {
    bool insertedA = false, insertedB = false, insertedC = false;
    // The rosters' lookups were rewritten in a workbook with a stored arrangement: the
    // seat-input sheet must be drawn again (flgFormulaRewritten).
    bool redrawSeatInput = false;
    bool any() const { return insertedA || insertedB || insertedC; }
};

// Brings "2.招待者一覧", and "招待者一覧 (ｻﾝﾌﾟﾙ)" when the workbook has it, to the layout of the
// variant stored in "6.式場・料理他" D241 (OptionFieldAddAB and OptionFieldAddC): each group the
// variant has and a list lacks is inserted as whole columns with its captions, drop-down lists
// and unlocked input cells. A group is recognised by a marker name that follows its columns, so
// a caption renamed in the settings never makes it count as missing; a list from before the
// markers is recognised by its caption once and marked. Every sheet keeps its visibility.
// Rewrites the rosters' lookups when anything was inserted into the guest list.
// `guestListPassword` opens the two lists for the validation edits; they are protected for the
// user interface only again afterwards, as the binder leaves them.
InsertionResult addOptionGroups(xl::Workbook& book, const QString& guestListPassword);

// Inserts the table-name column before the table number of "2.招待者一覧" (TblNameColAdd) when
// the list lacks it, records "追加" in "6.式場・料理他" B318 and rewrites the rosters' lookups.
// The sample never gets the column.
// Returns whether it inserted the column; `redrawSeatInput` as above.
bool addTableNameColumn(xl::Workbook& book, const QString& guestListPassword,
                        bool* redrawSeatInput = nullptr);

// Whether the guest list carries the table-name column: its marker, or for an unmarked list the
// caption before the table number.
bool hasTableNameColumn(xl::Workbook& book);

// The field map of the workbook's own guest list: the standard map moved to the variant of D241
// and to the table-name column the list has.
guestcheck::GuestColumns workbookGuestColumns(xl::Workbook& book,
                                              const guestcheck::GuestColumns& standard);

// The guest list's last row: the end upwards from row 10000 in column A, never above the first
// principal row.
int guestListLastRow(xl::Workbook& book);

} // namespace optionfields
