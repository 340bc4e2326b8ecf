#include "xl/format/DateTimeText.h"

#include "xl/format/BuiltinFormats.h"
#include "xl/format/CharacterWidth.h"
#include "xl/format/JapaneseEra.h"
#include "xl/format/SerialDate.h"

#include <QRegularExpression>
#include <algorithm>

namespace xl {

using namespace Qt::StringLiterals;

namespace {

// Typed dates and times give a cell formatted General the built-in format of their form, as a
// Japanese-locale installation does; era input gets the forms with the "[$-411]" tag so that the
// era shows in any locale.
using enum BuiltinFormat;

struct DatePart {
    int serial = 0;
    BuiltinFormat format;
};

struct TimePart {
    double fraction = 0; // of a day; may exceed 1 for elapsed times ("25:30")
    BuiltinFormat format;
};

// Years written with one or two digits: 00-29 are 2000-2029, 30-99 are 1930-1999.
int fullYear(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() > 2)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

bool isYearText(const QString& digits) {
    return digits.size() <= 2 || digits.size() == 4;
}

std::optional<DatePart> dateOf(int year, int month, int day, BuiltinFormat format) {
    const auto serial = serialFromDate(year, month, day);
    if (!serial)
        return std::nullopt;
    return DatePart{*serial, format};
}

QRegularExpression anchored(const QString& body) {
    return QRegularExpression(QStringLiteral("^(?:") + body + QStringLiteral(")$"),
                              QRegularExpression::CaseInsensitiveOption);
}

std::optional<DatePart> parseEraDate(const QRegularExpressionMatch& m, BuiltinFormat format) {
    const JapaneseEra* era = eraByName(m.captured(u"era"));
    const QString yearText = m.captured(u"year");
    const int eraYear = yearText == u"元" ? 1 : yearText.toInt();
    if (!era || eraYear < 1)
        return std::nullopt;
    const int month = m.captured(u"month").toInt();
    const int day = m.captured(u"day").toInt();
    // A day before the era began is no day of it ("H1.1.7" is still Showa).
    if (CivilDate{era->gregorianYear(eraYear), month, day} < era->start)
        return std::nullopt;
    return dateOf(era->gregorianYear(eraYear), month, day, format);
}

std::optional<DatePart> parseDate(QStringView text, QDate today) {
    static const QString kEra = QStringLiteral("(?<era>明治|大正|昭和|平成|令和|[MTSHR])");
    static const QString kEraYear = QStringLiteral("(?<year>\\d{1,2}|元)");
    static const QRegularExpression eraPunctuated =
        anchored(kEra + kEraYear + u"(?<sep>[./-])(?<month>\\d{1,2})\\k<sep>(?<day>\\d{1,2})"_s);
    static const QRegularExpression eraKanji =
        anchored(kEra + kEraYear + u"年(?<month>\\d{1,2})月(?<day>\\d{1,2})日"_s);
    static const QRegularExpression yearMonthDay =
        anchored(u"(\\d{1,4})([/-])(\\d{1,2})\\2(\\d{1,2})"_s);
    static const QRegularExpression twoNumbers = anchored(u"(\\d{1,4})[/-](\\d{1,4})"_s);
    static const QRegularExpression kanjiDate = anchored(u"(\\d{1,4})年(\\d{1,2})月(\\d{1,2})日"_s);
    static const QRegularExpression kanjiMonthDay = anchored(u"(\\d{1,2})月(\\d{1,2})日"_s);
    static const QRegularExpression kanjiYearMonth = anchored(u"(\\d{1,4})年(\\d{1,2})月"_s);

    QRegularExpressionMatch m;
    if ((m = eraPunctuated.match(text)).hasMatch())
        return parseEraDate(m, EraDate);
    if ((m = eraKanji.match(text)).hasMatch())
        return parseEraDate(m, EraKanjiDate);
    if ((m = yearMonthDay.match(text)).hasMatch()) {
        if (!isYearText(m.captured(1)))
            return std::nullopt;
        return dateOf(fullYear(m.captured(1)), m.captured(3).toInt(), m.captured(4).toInt(),
                      SlashDate);
    }
    if ((m = twoNumbers.match(text)).hasMatch()) {
        // Month and day of this year when that is a day; else a year and a month ("2024/1"),
        // or a month and a year ("1/32" is January 1932).
        const QString first = m.captured(1);
        const QString second = m.captured(2);
        std::optional<DatePart> d;
        if (first.size() <= 2 && second.size() <= 2)
            d = dateOf(today.year(), first.toInt(), second.toInt(), KanjiMonthDay);
        if (!d && isYearText(first) && second.size() <= 2)
            d = dateOf(fullYear(first), second.toInt(), 1, MonthYear);
        if (!d && first.size() <= 2 && isYearText(second))
            d = dateOf(fullYear(second), first.toInt(), 1, MonthYear);
        return d;
    }
    if ((m = kanjiDate.match(text)).hasMatch()) {
        if (!isYearText(m.captured(1)))
            return std::nullopt;
        return dateOf(fullYear(m.captured(1)), m.captured(2).toInt(), m.captured(3).toInt(),
                      KanjiDate);
    }
    if ((m = kanjiMonthDay.match(text)).hasMatch())
        return dateOf(today.year(), m.captured(1).toInt(), m.captured(2).toInt(), KanjiMonthDay);
    if ((m = kanjiYearMonth.match(text)).hasMatch()) {
        if (!isYearText(m.captured(1)))
            return std::nullopt;
        return dateOf(fullYear(m.captured(1)), m.captured(2).toInt(), 1, KanjiYearMonth);
    }
    return std::nullopt;
}

std::optional<TimePart> parseTime(QStringView text, bool alone) {
    static const QRegularExpression clock = anchored(
        u"(?<h>\\d{1,2}):(?<m>\\d{1,2})(?::(?<s>\\d{1,2})(?<f>\\.\\d+)?)?\\s*(?<ampm>AM|PM|A|P)?"_s);
    static const QRegularExpression minutesSeconds =
        anchored(u"(?<m>\\d{1,2}):(?<s>\\d{1,2})(?<f>\\.\\d+)"_s);
    static const QRegularExpression kanji =
        anchored(u"(?<h>\\d{1,2})時(?<m>\\d{1,2})分(?:(?<s>\\d{1,2})秒)?"_s);

    QRegularExpressionMatch m;
    int hour = 0;
    int minute = 0;
    double second = 0;
    BuiltinFormat format = Time;
    if ((m = minutesSeconds.match(text)).hasMatch()) {
        minute = m.captured(u"m").toInt();
        second = m.captured(u"s").toInt() + (u"0"_s + m.captured(u"f")).toDouble();
        format = MinutesSecondsTenths;
    } else if ((m = clock.match(text)).hasMatch() || (m = kanji.match(text)).hasMatch()) {
        hour = m.captured(u"h").toInt();
        minute = m.captured(u"m").toInt();
        const bool hasSeconds = m.hasCaptured(u"s");
        second = m.captured(u"s").toInt() + (u"0"_s + m.captured(u"f")).toDouble();
        const QString ampm = m.captured(u"ampm").toUpper();
        const bool isKanji = m.regularExpression() == kanji;
        if (!ampm.isEmpty()) {
            if (hour > 12)
                return std::nullopt;
            hour = hour % 12 + (ampm.startsWith(u'P') ? 12 : 0);
            format = hasSeconds ? TimeSecondsAmPm : TimeAmPm;
        } else if (isKanji) {
            format = hasSeconds ? KanjiTimeSeconds : KanjiTime;
        } else {
            format = hasSeconds ? TimeSeconds : Time;
        }
        // Hours past 23 are an elapsed time, only when no date goes with them.
        if (hour > 23) {
            if (!alone || isKanji || !ampm.isEmpty())
                return std::nullopt;
            format = ElapsedTime;
        }
    } else {
        return std::nullopt;
    }
    if (minute > 59 || second >= 60)
        return std::nullopt;
    return TimePart{(hour * 3600 + minute * 60 + second) / 86400.0, format};
}

} // namespace

bool mayBeDateOrTime(QStringView text) {
    const QString halfWidth = toHalfWidth(text);
    return std::any_of(halfWidth.cbegin(), halfWidth.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<DateTimeText> parseDateTimeText(QStringView text, QDate today) {
    const QString normalized = toHalfWidth(text).trimmed();
    if (normalized.isEmpty() || !normalized[0].isLetterOrNumber())
        return std::nullopt;
    if (const auto date = parseDate(normalized, today))
        return DateTimeText{double(date->serial), builtinFormatCode(date->format), true, false};
    if (const auto time = parseTime(normalized, true))
        return DateTimeText{time->fraction, builtinFormatCode(time->format), false, true};
    // A date and a time, one space apart; the time may itself hold a space before AM/PM.
    const qsizetype space = normalized.indexOf(u' ');
    if (space < 0)
        return std::nullopt;
    const auto date = parseDate(QStringView(normalized).left(space), today);
    const auto time = parseTime(QStringView(normalized).mid(space + 1).trimmed(), false);
    if (!date || !time)
        return std::nullopt;
    return DateTimeText{date->serial + time->fraction, builtinFormatCode(DateTime), true, true};
}

} // namespace xl
