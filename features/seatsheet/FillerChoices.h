#pragma once

// What the block fillers write besides the geometry: the guest-list fields, the symbols of the
// edited workbook and the display settings. The later copies of the generator change them here.

#include "features/seatsheet/Formulas.h"

#include <QString>
#include <array>
#include <memory>

namespace xl {
class Worksheet;
}

namespace seatsheet {

struct FillerChoices {
    // The guest list's field map (GuestColNo), and whether its table-name column stands before
    // the table number.
    guests::GuestColumns guest = guests::fieldOrderColumns();
    bool tableNameColumn = false;
    std::array<QString, 9> dishSymbols;  // "6.式場・料理他" B4:B12; empty: the slot is unused
    std::array<QString, 10> giftSymbols; // "6.式場・料理他" B21:B30
    bool readingForTitle = false;        // the seat blocks show the reading in place of the title
    bool readingOnCards = false;         // the place cards add the reading in parentheses
    bool seatNumbers = false;            // the seat numbers stand as text beside the seat cells
    bool numberAfterName = false;        // a two-row table's name carries "(<number>)" as text
    bool initials = false;               // the two-row initials of the running-order fields
    int initialFromRight = 3;            // which character from the right the second initial takes
    // The formal-dinner blocks: the title cut at a term of their own (a formula term such as
    // "\"（\""; empty: 制御文字), a child flag only for the mark "子", no letters of the fields
    // below the two-row names, and each table's place cards at its own pitch from row 5, their
    // rows tall from the cards' first row (not the row above).
    QString titleCut;
    bool childFlagByMark = false;
    bool fieldLetters = true;
    bool cardsAtTablePitch = false;
    // Design 0's place cards show the block's title and name cells as they stand; otherwise they
    // look the title up with the display rule and add the reading, as the other designs' do.
    bool plainDesignZeroCards = true;

    // The column before the table's fields: the one left of the table name, when the list has
    // it, or of the table number.
    int columnBeforeTable() const { return guest.table() - (tableNameColumn ? 2 : 1); }
};

// The sheets of the edited workbook that a generation writes.
struct EventSheets {
    std::shared_ptr<xl::Worksheet> seatInput;       // "3.席次入力"
    std::shared_ptr<xl::Worksheet> summary;         // "7.集計表"
    std::shared_ptr<xl::Worksheet> placeCards;      // "4.席札"
    std::shared_ptr<xl::Worksheet> tableAttributes; // "8.ﾃｰﾌﾞﾙ属性"
    std::shared_ptr<xl::Worksheet> basicInfo;       // sheet 1: the event's dates
    // "3.席次入力(P2)" and "(P3)" of a generation with a sheet per page; null otherwise.
    std::array<std::shared_ptr<xl::Worksheet>, 2> laterPages{};

    // The seat-input sheet of page 1 to 3; std::invalid_argument for a page the run lacks.
    xl::Worksheet& seatSheet(int page) const;
};

} // namespace seatsheet
