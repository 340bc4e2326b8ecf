#include "xl/format/TypedInput.h"

#include "xl/format/BuiltinFormats.h"
#include "xl/format/CharacterWidth.h"
#include "xl/format/DateTimeText.h"
#include "xl/format/NumberFormat.h"
#include "xl/format/SerialDate.h"

#include <QRegularExpression>

namespace xl {

namespace {

// Number input gives a cell formatted General the built-in format of its form, as a
// Japanese-locale installation does: thousands separators "#,##0", a percent sign "0%", an
// exponent "0.00E+00", a yen sign the yen currency format; typed decimals give two places.
using enum BuiltinFormat;

// The application keeps 15 significant digits of what is typed and drops the rest.
constexpr int kSignificantDigits = 15;

struct NumberText {
    double value = 0;
    QString format; // empty: none
};

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "1,234,567": one to three digits, then groups of exactly three.
bool isGroupedInteger(QStringView digits) {
    const auto groups = digits.split(u',');
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    for (qsizetype k = 1; k < groups.size(); ++k)
        if (groups[k].size() != 3)
            return false;
    return true;
}

// A number written as [(] [sign] [¥ or \] [sign] digits [.digits] [E±digits] [%] [)], the
// text already half-width and trimmed.
std::optional<NumberText> parseNumber(QStringView s) {
    qsizetype i = 0;
    qsizetype end = s.size();
    bool negative = false;
    const bool parentheses = s.startsWith(u'(') && s.endsWith(u')');
    if (parentheses) {
        negative = true;
        ++i;
        --end;
    }
    bool signSeen = false;
    const auto takeSign = [&] {
        if (signSeen || parentheses || i >= end || (s[i] != u'-' && s[i] != u'+'))
            return;
        signSeen = true;
        negative = s[i] == u'-';
        ++i;
    };
    takeSign();
    const bool yen = i < end && (s[i] == u'¥' || s[i] == u'\\');
    if (yen) {
        ++i;
        takeSign();
    }
    const qsizetype wholeStart = i;
    while (i < end && (isAsciiDigit(s[i]) || s[i] == u','))
        ++i;
    const QStringView whole = s.mid(wholeStart, i - wholeStart);
    const bool grouped = whole.contains(u',');
    if (grouped && !isGroupedInteger(whole))
        return std::nullopt;
    QStringView decimals;
    if (i < end && s[i] == u'.') {
        const qsizetype start = ++i;
        while (i < end && isAsciiDigit(s[i]))
            ++i;
        decimals = s.mid(start, i - start);
    }
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    int exponent = 0;
    bool scientific = false;
    if (i < end && (s[i] == u'E' || s[i] == u'e')) {
        qsizetype start = ++i;
        if (i < end && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        while (i < end && isAsciiDigit(s[i]))
            ++i;
        bool ok = false;
        exponent = s.mid(start, i - start).toInt(&ok);
        if (!ok || grouped || yen)
            return std::nullopt;
        scientific = true;
    }
    const bool percent = i < end && s[i] == u'%';
    if (percent)
        ++i;
    if (i != end || (percent && (scientific || yen)))
        return std::nullopt;

    // value = 0.<digits> × 10^point, cut to 15 significant digits.
    QString digits = whole.toString().remove(u',') + decimals.toString();
    const qsizetype point = digits.size() - decimals.size();
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    for (qsizetype k = first + kSignificantDigits; k < digits.size(); ++k)
        digits[k] = u'0';
    const int power = static_cast<int>(point) + exponent - (percent ? 2 : 0);
    const double magnitude =
        (QStringLiteral("0.") + digits + u'e' + QString::number(power)).toDouble();

    const bool hasDecimals = !decimals.isEmpty();
    QString format;
    if (yen)
        format = builtinFormatCode(hasDecimals ? YenDecimals : Yen);
    else if (percent)
        format = builtinFormatCode(hasDecimals ? PercentDecimals : Percent);
    else if (scientific)
        format = builtinFormatCode(Scientific);
    else if (grouped)
        format = builtinFormatCode(hasDecimals ? ThousandsDecimals : Thousands);
    return NumberText{negative ? -magnitude : magnitude, format};
}

// "1 1/2", "-3 5/16": a whole number, one space and a proper or improper fraction. The format
// shows as many denominator digits as were typed.
std::optional<NumberText> parseFraction(QStringView s) {
    static const QRegularExpression mixed(
        QStringLiteral("^([+-]?)(\\d{1,9}) (\\d{1,5})/(\\d{1,5})$"));
    const auto m = mixed.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const double denominator = m.captured(4).toDouble();
    if (denominator == 0)
        return std::nullopt;
    const double magnitude = m.captured(2).toDouble() + m.captured(3).toDouble() / denominator;
    const qsizetype digits = m.captured(4).size();
    const QString format = digits == 1   ? builtinFormatCode(Fraction)
                           : digits == 2 ? builtinFormatCode(FractionTwoDigits)
                                         : QStringLiteral("# ?\?\?/?\?\?");
    return NumberText{m.captured(1) == u"-" ? -magnitude : magnitude, format};
}

QDate effectiveToday(QDate today) {
    return today.isValid() ? today : QDate::currentDate();
}

// "+A1", "-SUM(A1:A3)", "-1-2": a sign before something a formula can start with.
bool looksLikeSignedFormula(const QString& text) {
    if (text.size() < 2 || (text[0] != u'+' && text[0] != u'-'))
        return false;
    const QChar next = text[1];
    const bool asciiLetter = (next >= u'A' && next <= u'Z') || (next >= u'a' && next <= u'z');
    return asciiLetter || isAsciiDigit(next) || next == u'(' || next == u'$' || next == u'.' ||
           next == u'"';
}

TypedInput textInput(const QString& text, bool quotePrefix = false) {
    TypedInput input;
    input.kind = TypedInput::Kind::Text;
    input.value = text;
    input.quotePrefix = quotePrefix;
    return input;
}

TypedInput valueInput(Value value, const QString& impliedFormat, bool isDateTime,
                      const NumberFormat& cellFormat) {
    TypedInput input;
    input.kind = TypedInput::Kind::Value;
    input.value = std::move(value);
    if (!impliedFormat.isEmpty() &&
        (cellFormat.isGeneral() || (isDateTime && !cellFormat.isDateTime())))
        input.numberFormat = impliedFormat;
    return input;
}

} // namespace

TypedInput interpretTypedInput(const QString& text, const TypedInputOptions& options) {
    if (text.isEmpty())
        return {};
    if (text.startsWith(u'\''))
        return textInput(text.mid(1), true);
    const auto cellFormat = NumberFormat::of(options.cellFormat);
    if (cellFormat->isText())
        return textInput(text);
    if (text.size() > 1 && text.startsWith(u'=')) {
        TypedInput input;
        input.kind = TypedInput::Kind::Formula;
        input.formula = text;
        return input;
    }
    const QString normalized = toHalfWidth(text).trimmed();
    if (normalized.isEmpty())
        return textInput(text);
    if (normalized.compare(u"TRUE", Qt::CaseInsensitive) == 0 ||
        normalized.compare(u"FALSE", Qt::CaseInsensitive) == 0)
        return valueInput(normalized.size() == 4, {}, false, *cellFormat);
    if (const auto error = errorFromText(normalized))
        return valueInput(*error, {}, false, *cellFormat);
    if (auto number = parseNumber(normalized))
        return valueInput(number->value, number->format, false, *cellFormat);
    if (auto fraction = parseFraction(normalized))
        return valueInput(fraction->value, fraction->format, false, *cellFormat);
    if (auto dateTime = mayBeDateOrTime(normalized)
                            ? parseDateTimeText(normalized, effectiveToday(options.today))
                            : std::nullopt) {
        // A date before 1904 does not exist in the 1904 system: it stays text, as typed.
        const double serial =
            dateTime->serial - (options.date1904 && dateTime->hasDate ? k1904SystemOffset : 0);
        if (serial < 0)
            return textInput(text);
        return valueInput(serial, dateTime->numberFormat, true, *cellFormat);
    }
    if (looksLikeSignedFormula(text)) {
        TypedInput input;
        input.kind = TypedInput::Kind::Formula;
        input.formula = u'=' + text;
        return input;
    }
    return textInput(text);
}

std::optional<double> textToNumber(QStringView text, QDate today, bool date1904) {
    const QString normalized = toHalfWidth(text).trimmed();
    if (normalized.isEmpty())
        return std::nullopt;
    if (const auto number = parseNumber(normalized))
        return number->value;
    if (const auto fraction = parseFraction(normalized))
        return fraction->value;
    if (const auto dateTime = parseDateTimeText(normalized, effectiveToday(today)))
        return dateTime->serial - (date1904 && dateTime->hasDate ? k1904SystemOffset : 0);
    return std::nullopt;
}

} // namespace xl
