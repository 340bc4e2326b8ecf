#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The eight date formats of an event workbook (①-⑧): the list entry that "6.式場・料理他" D77
// keeps, the number format the date cells take, and the variants of it that three cells show.
namespace datesettings {

inline constexpr int kFormatCount = 8;
// The format of a workbook whose D77 names none of the eight.
inline constexpr int kDefaultFormat = 4;

// The list entry and D77 label of format `code` (1 to 8), "①yyyy年mm月dd日" to "⑧yyyy/m/d".
QString formatLabel(int code);

// The format a D77 label names by its first character, ① to ⑧; any other text, an empty one
// included, names format 4.
int formatOfLabel(QStringView label);

// How a date cell shows its date under format `code`.
enum class DateVariant {
    Plain,     // the date alone
    Deadline,  // 入力締日: the deadline on sheet 1
    Today,     // 現在: sheet 1's system date
    Reception, // 披露宴日: the summary's reception date
};

// The number format of a date cell, as files keep it. The era formats (3 to 6) carry the
// Japanese locale tag first, so that every reader shows the Japanese era, as the spreadsheet
// application writes them.
QString numberFormat(int code, DateVariant variant = DateVariant::Plain);

// A date (a serial day) shown as the dialog shows it under format `code`.
QString displayDate(double serial, int code);

} // namespace datesettings
