#pragma once

#include <QString>
#include <stdexcept>

namespace xl {

// Error numbers that callers test for, as the spreadsheet application reports them.
namespace ErrorNumber {
constexpr int TypeMismatch = 13;
constexpr int SubscriptOutOfRange = 9; // no item of that name or index
constexpr int PermissionDenied = 70;   // file in use, read-only folder
constexpr int FileNotFound = 53;
constexpr int PathNotFound = 76;
constexpr int ObjectRequired = 424;
constexpr int ApplicationDefined = 1004;        // the generic failure of a worksheet member
constexpr int ObjectDisconnected = -2147221080; // a handle whose workbook or sheet is gone
} // namespace ErrorNumber

// The one exception type of the workbook engine. `number()` carries the error number that the
// spreadsheet application would raise for the same failure.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& message);

    int number() const { return number_; }
    // The description as the user reads it: the describer's text when the program installed one,
    // else the English text the failure was raised with (which `what()` always holds).
    QString message() const;

private:
    int number_;
    QString message_;
};

// The engine writes its descriptions in English; a program that shows them in another language
// installs, once at start, the function that turns a description into the user's text.
using Describer = QString (*)(const QString& description);
void setDescriber(Describer describer);

[[noreturn]] void fail(int number, const QString& message);
// A member set to a value it does not take: "The value of <what> is out of range."
[[noreturn]] void failOutOfRange(const QString& what);

} // namespace xl
