#pragma once

#include <QString>
#include <array>

namespace xl {
class Worksheet;
}

namespace imports {

// The basic information of a chosen workbook's sheet 1 as the summary panel shows it, each cell's
// value as text (a date in the short date form "2027/04/17", a number by its digits); the
// password only masked, one "*" a character.
struct SourceSummary {
    QString fileName;
    QString managementId; // C3
    QString eventName;    // C2, shown in banquet mode only
    struct Principal {
        QString surname, givenName, surnameReading, givenNameReading;
    };
    std::array<Principal, 4> principals; // D6:E6/D5:E5, H6:I6/H5:I5, D9:E9/D8:E8, H9:I9/H8:I8
    struct Occasion {
        QString date, weekday, hour, minute, hall;
    };
    std::array<Occasion, 2>
        occasions;          // ceremony D12 F12 D13 E13 D14, reception D15 F15 D16 E16 D17
    QString maskedPassword; // D20
    QString personInCharge; // H20
};

// Reads the summary from sheet 1; a cell that cannot be read leaves its text empty.
SourceSummary readSourceSummary(xl::Worksheet& sheet1, const QString& fileName);

// The captions that follow the program's mode.
struct SummaryCaptions {
    std::array<QString, 4> principals;
    QString ceremony, reception;
    bool showsEventName = false;
};
SummaryCaptions summaryCaptions(bool banquetMode);

} // namespace imports
