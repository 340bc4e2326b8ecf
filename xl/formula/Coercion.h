#pragma once

// How formulas convert and compare values, as the application does:
//   toNumber   empty is 0, TRUE 1, text that reads as a number or a date is that number
//   toText     numbers in their general form, TRUE and FALSE, empty is ""
//   toBoolean  numbers are TRUE unless 0, the texts "TRUE" and "FALSE" in any case
//   compareValues  numbers < texts < booleans; texts without regard to case; an empty value
//                  is 0, "" or FALSE, whichever the other side is
// An error value converts to itself; a failed conversion is #VALUE!.

#include "xl/core/Value.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace xl::formula {

// A converted value or the error that stands in for it.
template <typename T> struct Checked {
    Checked(T v)
        : value(std::move(v)) {}
    Checked(ErrorValue e)
        : error(e) {}

    bool ok() const { return !error; }

    T value{};
    std::optional<ErrorValue> error;
};

// `date1904`: a date text is a serial of the 1904 date system (the workbook's).
Checked<double> toNumber(const Value& v, bool date1904 = false);
Checked<QString> toText(const Value& v);
Checked<bool> toBoolean(const Value& v);

// The number a text reads as, or nullopt ("12", " 1,234 ", "50%", "2024/1/5").
std::optional<double> numberFromText(QStringView text, bool date1904 = false);

// Negative, zero or positive as a is before, equal to or after b. Neither may be an error.
int compareValues(const Value& a, const Value& b);
// Numbers compare as the application compares them: at 15 significant digits (0.1+0.2 = 0.3).
int compareNumbers(double a, double b);

// Texts compared as formulas compare them: without regard to case.
int compareText(QStringView a, QStringView b);
bool equalText(QStringView a, QStringView b);
// The form of a text that equalText treats alike (for hashing).
QString foldText(QStringView text);

// A result that must be a finite number: infinities and NaN become #NUM!.
Value finiteOrNumError(double n);

// The application's longest text in a cell; a longer result of a formula is #VALUE!.
constexpr qsizetype kMaxTextLength = 32767;
Value textOrValueError(QString text);

} // namespace xl::formula
