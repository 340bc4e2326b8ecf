#pragma once

#include "xl/core/Value.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace xl {

struct TypedInputOptions {
    // The date whose year inputs without one take ("1/5"); an invalid date means the system date.
    QDate today;
    // The cell's number format code. Under a text format ("@") every input stays text, and a
    // cell that has a format of its own mostly keeps it (see TypedInput::numberFormat).
    QString cellFormat;
    // The workbook counts dates in the 1904 date system.
    bool date1904 = false;
};

// What a cell stores when a text is assigned to its value, as the application converts what a
// user types in a Japanese-locale installation.
struct TypedInput {
    enum class Kind : unsigned char {
        Empty,   // "": the cell is cleared
        Value,   // a number, boolean or error value
        Text,    // a text value
        Formula, // a formula, in `formula`
    };
    Kind kind = Kind::Empty;
    Value value;
    QString formula; // begins with "="
    // The number format the cell takes with the value: "#,##0" for "1,234", "yyyy/m/d" for
    // "2024/1/5" … Empty when the cell keeps its own format. An implied format replaces only
    // General, and a date or time input also replaces a format that shows no date or time.
    QString numberFormat;
    // A leading apostrophe forced text; it is dropped from the value and the cell remembers it.
    bool quotePrefix = false;
};

// Converts typed text: a formula ("=…", or "+"/"-" before a reference-like text, which is kept
// as "=+A1"); an apostrophe-prefixed text; TRUE/FALSE in any case; error literals ("#N/A");
// numbers with sign, parentheses, thousands separators in the right places, decimals,
// exponent, percent and yen sign ("¥", "\"); fractions "1 1/2"; dates, times and both (see
// DateTimeText.h). Full-width digits and signs read as half-width and blanks around numbers,
// dates and times are ignored. Anything else is text, kept exactly as typed.
//
// A "+"/"-" formula is only recognised when an ASCII letter, digit, "(", "$", "." or '"' follows
// the sign; whether it is a valid formula is the formula parser's call. The application refuses
// an invalid one with a message; a caller that cannot ask the user should store the text.
TypedInput interpretTypedInput(const QString& text, const TypedInputOptions& options = {});

// The number a text stands for in arithmetic: numbers in the typed forms above (" 12 ",
// "1,234", "12%", "¥1,000", "1.5E3"), dates and times ("2024/1/5" is its serial number,
// "12:30" 0.5208…). Not booleans, not empty text; nullopt for anything else. `date1904`: a date
// is a serial of the 1904 date system.
std::optional<double> textToNumber(QStringView text, QDate today = {}, bool date1904 = false);

} // namespace xl
