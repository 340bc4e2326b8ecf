#include "xl/format/FormatRendering.h"
#include "xl/format/JapaneseEra.h"
#include "xl/format/SerialDate.h"

#include <array>
#include <cmath>

namespace xl::format_detail {

namespace {

constexpr std::array<QStringView, 12> kMonthNames{
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};
constexpr std::array<QStringView, 7> kDayNames{u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                               u"Thursday", u"Friday", u"Saturday"};
constexpr std::array<QStringView, 7> kJapaneseDayNames{u"日", u"月", u"火", u"水",
                                                       u"木", u"金", u"土"};

// The parts of a serial number that date and time tokens show, after rounding to the finest
// unit the section shows (fractions of a second if it has them, else whole seconds).
struct Moment {
    CivilDate date;
    int weekday = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int subSecond = 0; // in units of the section's sub-second digits
    qint64 totalSeconds = 0;
};

std::optional<Moment> momentOf(double serial, int subSecondDigits) {
    if (!(serial >= 0) || serial >= kMaxDateSerial + 1)
        return std::nullopt;
    const qint64 unitsPerSecond = static_cast<qint64>(std::pow(10, subSecondDigits));
    const qint64 ticks = std::llround(serial * 86400.0 * double(unitsPerSecond));
    Moment m;
    m.totalSeconds = ticks / unitsPerSecond;
    m.subSecond = static_cast<int>(ticks % unitsPerSecond);
    const qint64 day = m.totalSeconds / 86400;
    if (day > static_cast<qint64>(kMaxDateSerial))
        return std::nullopt;
    const int secondOfDay = static_cast<int>(m.totalSeconds % 86400);
    m.date = dateFromSerial(static_cast<int>(day));
    m.weekday = weekdayFromSerial(static_cast<int>(day));
    m.hour = secondOfDay / 3600;
    m.minute = secondOfDay / 60 % 60;
    m.second = secondOfDay % 60;
    return m;
}

// A number field: padded to two digits for doubled letters; kanji or full-width under [DBNum].
QString field(qint64 value, int width, int dbNum) {
    const QString digits = QString::number(value).rightJustified(width, u'0');
    if (!dbNum)
        return digits;
    return digits.startsWith(u'0') && digits.size() > 1 ? dbNumDigits(digits, dbNum)
                                                        : dbNumNumber(value, dbNum);
}

// A/P keeps the letter as written; AM/PM is shown in capitals however it is written.
QString amPmText(const QString& written, int hour) {
    const bool am = hour < 12;
    if (written.startsWith(u'午'))
        return am ? QStringLiteral("午前") : QStringLiteral("午後");
    if (written.size() == 3)
        return written.mid(am ? 0 : 2, 1);
    return am ? QStringLiteral("AM") : QStringLiteral("PM");
}

} // namespace

bool renderDateTimeSection(const Section& section, double value, int dayShift,
                           RenderedSection& out) {
    const auto moment = momentOf(value + dayShift, section.subSecondDigits);
    if (!moment)
        return false;
    const Moment& m = *moment;
    const qint64 elapsedSeconds = m.totalSeconds - qint64(dayShift) * 86400;
    const JapaneseEra* era = eraOf(m.date);
    const int dbNum = section.dbNum;
    for (const Token& t : section.tokens) {
        const int n = t.count;
        switch (t.type) {
        case TokenType::Year:
            out.append(n <= 2 ? field(m.date.year % 100, 2, dbNum) : field(m.date.year, 4, dbNum));
            break;
        case TokenType::Month:
            if (n <= 2)
                out.append(field(m.date.month, n, dbNum));
            else if (n == 3)
                out.append(kMonthNames[m.date.month - 1].left(3));
            else if (n == 4)
                out.append(kMonthNames[m.date.month - 1]);
            else
                out.append(kMonthNames[m.date.month - 1].left(1));
            break;
        case TokenType::Day:
            if (n <= 2)
                out.append(field(m.date.day, n, dbNum));
            else
                out.append(n == 3 ? kDayNames[m.weekday].left(3) : kDayNames[m.weekday]);
            break;
        case TokenType::WeekdayJa:
            out.append(kJapaneseDayNames[m.weekday]);
            if (n >= 4)
                out.append(u"曜日");
            break;
        case TokenType::Hour: {
            const int hour = section.twelveHour ? (m.hour % 12 == 0 ? 12 : m.hour % 12) : m.hour;
            out.append(field(hour, std::min(n, 2), dbNum));
            break;
        }
        case TokenType::Minute:
            out.append(field(m.minute, std::min(n, 2), dbNum));
            break;
        case TokenType::Second:
            out.append(field(m.second, std::min(n, 2), dbNum));
            break;
        case TokenType::SubSecond:
            out.append(u'.');
            out.append(
                QString::number(m.subSecond).rightJustified(section.subSecondDigits, u'0').left(n));
            break;
        case TokenType::AmPm:
            out.append(amPmText(t.text, m.hour));
            break;
        case TokenType::EraName:
            if (era)
                out.append(n == 1 ? era->letter : n == 2 ? era->initial : era->name);
            break;
        case TokenType::EraYear: {
            // The application writes the first year of an era as 1 ("令和1年5月1日") unless the
            // code carries the locale tag [$-ja-JP-x-gannen], which makes it 元 ("令和元年") in
            // every era. A plain "ggge" thus never shows 元年, as an installation shows it by
            // default.
            const int year = era ? era->yearOf(m.date.year) : m.date.year;
            if (section.gannen && year == 1)
                out.append(u"元");
            else
                out.append(field(year, std::min(n, 2), dbNum));
            break;
        }
        case TokenType::ElapsedHours:
            out.append(field(elapsedSeconds / 3600, n, dbNum));
            break;
        case TokenType::ElapsedMinutes:
            out.append(field(elapsedSeconds / 60, n, dbNum));
            break;
        case TokenType::ElapsedSeconds:
            out.append(field(elapsedSeconds, n, dbNum));
            break;
        default:
            out.appendCommon(t);
        }
    }
    return true;
}

} // namespace xl::format_detail
