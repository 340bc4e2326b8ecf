#pragma once

#include <QDate>
#include <QStringView>
#include <optional>

namespace xl {

// A calendar date as the 1900 date system counts it: 1900-02-29 exists (serial 60) and serial 0
// is "1900-01-00", as the application has them.
struct CivilDate {
    int year = 1900;
    int month = 1;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// The 1904 date system's serial 0 (1904-01-01) in the 1900 system: a workbook that uses it
// (Workbook.Date1904) stores every date this many days lower.
constexpr int k1904SystemOffset = 1462;

// The largest serial that is a date: 9999-12-31.
constexpr double kMaxDateSerial = 2958465.0;

// True for real dates of 1900…9999 and for 1900-02-29.
bool isValidSerialDate(int year, int month, int day);

// The serial day number of a date; nullopt unless isValidSerialDate.
std::optional<int> serialFromDate(int year, int month, int day);
inline std::optional<int> serialFromDate(QDate d) {
    return serialFromDate(d.year(), d.month(), d.day());
}

// A date, a date and time, or a time of day in the ISO 8601 form the file format gives cells of
// its date type ("2024-01-05", "2024-01-05T12:30:00.5", "12:30:00"; a zone after the time is
// ignored) as a serial of the 1900 or, with `date1904`, the 1904 date system. Times alone and the
// days 1899-12-30 and 1899-12-31 that some writers put before them are fractions of a day.
// nullopt if the text is no such value or its date has no serial.
std::optional<double> serialFromIsoDateTime(QStringView text, bool date1904);

// The date of a whole serial day 0 … kMaxDateSerial.
CivilDate dateFromSerial(int serialDay);

// Day of the week of a serial day, 0 = Sunday. Serial 1 is a Sunday, as the application counts
// it; from March 1900 on this agrees with the real calendar.
int weekdayFromSerial(int serialDay);

} // namespace xl
