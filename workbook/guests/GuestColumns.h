#pragma once

#include <QStringView>
#include <array>

namespace guests {

// The guest-list field map (GuestColMap): entry k, 1 to 29, is the column of field k of
// "2.招待者一覧"; entry 20 is the first guest row. Start-up loads it from the environment
// workbook; the check reads every column of the list through it.
struct GuestColumns {
    std::array<int, 30> entry{}; // index 0 unused

    int operator[](int k) const { return entry[std::size_t(k)]; }

    int id() const { return entry[1]; }
    int name() const { return entry[2]; }
    int side() const { return entry[3]; }
    int title() const { return entry[4]; }
    int attendance() const { return entry[5]; }
    int child() const { return entry[6]; }
    int dish() const { return entry[7]; }
    int gift() const { return entry[8]; }
    int table() const { return entry[9]; }
    int seat() const { return entry[10]; }
    int duplicateMark() const { return entry[11]; } // "▲(table-seat)" of a further seat
    int sharedSeatNote() const { return entry[12]; }
    int unseatedNote() const { return entry[13]; }
    int absentNote() const { return entry[14]; }
    int namelessNote() const { return entry[15]; }
    int fieldMarks() const { return entry[16]; } // same-name and empty-field marks
    int reading() const { return entry[18]; }
    int kin() const { return entry[19]; }
    int firstRow() const { return entry[20]; } // the first guest row: the principals' first row
    int honorific() const { return entry[22]; }
    int invitation() const { return entry[23]; }
    int ceremony() const { return entry[26]; }
    int lastColumn() const { return entry[29]; }
    // The table name stands left of the table number.
    int tableName() const { return table() - 1; }
};

// The environment workbook's standard layout.
GuestColumns standardGuestColumns();

// Field k in column k: the map of a list laid out in the fields' order.
GuestColumns fieldOrderColumns();

// The standard layout's map moved to a guest list of the optional-field variant
// `fieldConfigCode` ("0", "1", "20", "21", "30", "31", "50", "51"): groups A, B and C stand
// inside the standard columns, and the table-name column, when the list has one, stands before
// the table number. Any other code leaves the groups out. The environment workbook holds the
// standard layout, so the map describes a selected workbook only after this move.
GuestColumns shiftedToVariant(const GuestColumns& standard, QStringView fieldConfigCode,
                              bool tableNameColumn);

} // namespace guests
