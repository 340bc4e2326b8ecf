#include "xl/formula/Coercion.h"

#include "xl/format/TypedInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace xl::formula {

std::optional<double> numberFromText(QStringView text, bool date1904) {
    return textToNumber(text, {}, date1904);
}

Checked<double> toNumber(const Value& v, bool date1904) {
    switch (v.type()) {
    case Value::Type::Empty:
        return 0.0;
    case Value::Type::Number:
        return v.number();
    case Value::Type::Boolean:
        return v.boolean() ? 1.0 : 0.0;
    case Value::Type::Text:
        if (const auto n = numberFromText(v.text(), date1904))
            return *n;
        return ErrorValue::Value;
    case Value::Type::Error:
        return v.error();
    }
    return ErrorValue::Value;
}

Checked<QString> toText(const Value& v) {
    if (v.isError())
        return v.error();
    return v.toString();
}

Checked<bool> toBoolean(const Value& v) {
    switch (v.type()) {
    case Value::Type::Empty:
        return false;
    case Value::Type::Number:
        return v.number() != 0;
    case Value::Type::Boolean:
        return v.boolean();
    case Value::Type::Text:
        if (equalText(v.text(), u"TRUE"))
            return true;
        if (equalText(v.text(), u"FALSE"))
            return false;
        return ErrorValue::Value;
    case Value::Type::Error:
        return v.error();
    }
    return ErrorValue::Value;
}

int compareText(QStringView a, QStringView b) {
    // Comparing with the empty text, or a text with itself (a list's column against ""), is
    // decided without folding cases.
    if (a.isEmpty() || b.isEmpty())
        return int(!a.isEmpty()) - int(!b.isEmpty());
    if (a.size() == b.size() &&
        std::memcmp(a.data(), b.data(), std::size_t(a.size()) * sizeof(QChar)) == 0)
        return 0;
    return a.compare(b, Qt::CaseInsensitive);
}

bool equalText(QStringView a, QStringView b) {
    return compareText(a, b) == 0;
}

QString foldText(QStringView text) {
    return text.toString().toCaseFolded();
}

namespace {

// Numbers, then texts, then booleans.
int typeRank(const Value& v) {
    switch (v.type()) {
    case Value::Type::Text:
        return 1;
    case Value::Type::Boolean:
        return 2;
    default:
        return 0;
    }
}

// What an empty value stands for when compared with `other`.
Value emptyAs(const Value& other) {
    switch (other.type()) {
    case Value::Type::Text:
        return QString();
    case Value::Type::Boolean:
        return false;
    default:
        return 0.0;
    }
}

template <typename T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

double toSignificantDigits(double n, int digits) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, n);
    return std::strtod(buffer, nullptr);
}

} // namespace

int compareNumbers(double a, double b) {
    if (a == b)
        return 0;
    // Only numbers this close can become equal at 15 digits; spare the others the rounding.
    if (std::fabs(a - b) <= 1e-13 * std::max(std::fabs(a), std::fabs(b)))
        return threeWay(toSignificantDigits(a, 15), toSignificantDigits(b, 15));
    return a < b ? -1 : 1;
}

int compareValues(const Value& a, const Value& b) {
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (a.isEmpty())
        return compareValues(emptyAs(b), b);
    if (b.isEmpty())
        return compareValues(a, emptyAs(a));
    if (const int rank = threeWay(typeRank(a), typeRank(b)))
        return rank;
    switch (a.type()) {
    case Value::Type::Number:
        return compareNumbers(a.number(), b.number());
    case Value::Type::Text: {
        const int c = compareText(a.text(), b.text());
        return threeWay(c, 0);
    }
    case Value::Type::Boolean:
        return threeWay(a.boolean(), b.boolean());
    default:
        return 0;
    }
}

Value textOrValueError(QString text) {
    if (text.size() > kMaxTextLength)
        return ErrorValue::Value;
    return Value(std::move(text));
}

Value finiteOrNumError(double n) {
    if (!std::isfinite(n))
        return ErrorValue::Num;
    return n == 0 ? 0.0 : n; // no negative zero
}

} // namespace xl::formula
