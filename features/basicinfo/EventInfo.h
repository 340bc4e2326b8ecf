#pragma once

#include "workbook/firstsheet/CellValueText.h"

#include <QString>
#include <array>

namespace xl {
class Range;
class Worksheet;
} // namespace xl

namespace basicinfo {

// The basic information of an event as the import windows show and write it: sheet 1's
// management ID, banquet name, four principals with readings, ceremony and reception, person in
// charge, and the two banquet classifications of "6.式場・料理他". The event's password is not
// among them: it stays in sheet 1 only while the event's own file is encrypted with it.
struct PrincipalInfo {
    QString surname, givenName, surnameReading, givenNameReading;
    friend bool operator==(const PrincipalInfo&, const PrincipalInfo&) = default;
};
struct OccasionInfo {
    QString date, weekday, hour, minute, hall;
    friend bool operator==(const OccasionInfo&, const OccasionInfo&) = default;
};
struct EventInfo {
    QString managementId;
    QString eventName;
    std::array<PrincipalInfo, 4> principals;
    std::array<OccasionInfo, 2> occasions; // ceremony, reception
    QString personInCharge;
    QString classification1, classification2;
    friend bool operator==(const EventInfo&, const EventInfo&) = default;
};

// The cells of sheet 1: each principal's surname, given name and the reading cells above them.
struct PrincipalCells {
    QStringView surname, givenName, surnameReading, givenNameReading;
};
inline constexpr std::array<PrincipalCells, 4> kPrincipalCells{{
    {u"D6", u"E6", u"D5", u"E5"},
    {u"H6", u"I6", u"H5", u"I5"},
    {u"D9", u"E9", u"D8", u"E8"},
    {u"H9", u"I9", u"H8", u"I8"},
}};
struct OccasionCells {
    QStringView date, weekday, hour, minute, hall;
};
inline constexpr std::array<OccasionCells, 2> kOccasionCells{{
    {u"D12", u"F12", u"D13", u"E13", u"D14"},
    {u"D15", u"F15", u"D16", u"E16", u"D17"},
}};

using firstsheet::cellValueText;

// What sheet 1 of another seating-plan workbook holds: the readings as its reading cells show
// them and, for a banquet, the classifications as H12 and H13 show them.
EventInfo readSheetOneInfo(xl::Worksheet& sheet1);

// Writes the event onto sheet 1 of the edited file: C3; C2 in banquet mode; each principal's
// names, then their readings as the phonetic text of the whole names; ceremony;
// the reception date only when the ceremony date is given and the reception's differs from it;
// the rest of the reception and the person in charge; in banquet mode the classifications into
// B326 and B327 of `venueSheet`. Texts are stored as texts, never as formulas; the date, hour
// and minute cells take a date or number when their text reads as one. An empty text empties
// its cell.
void writeEventInfo(xl::Worksheet& sheet1, xl::Worksheet* venueSheet, const EventInfo& info,
                    bool banquetMode);

} // namespace basicinfo
