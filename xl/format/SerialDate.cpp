#include "xl/format/SerialDate.h"

namespace xl {

namespace {
// Julian day of 1899-12-30: serials from 1900-03-01 on count days from there. Earlier serials are
// one higher than the real calendar gives, because of the leap day 1900-02-29 that never was.
// A constant, not QDate(1899, 12, 30).toJulianDay(), so that it holds during static initialisation.
constexpr qint64 kEpochJulianDay = 2415019;
constexpr int kLeapBugSerial = 60;
} // namespace

bool isValidSerialDate(int year, int month, int day) {
    if (year == 1900 && month == 2 && day == 29)
        return true;
    return year >= 1900 && year <= 9999 && QDate::isValid(year, month, day);
}

std::optional<int> serialFromDate(int year, int month, int day) {
    if (!isValidSerialDate(year, month, day))
        return std::nullopt;
    if (year == 1900 && month == 2 && day == 29)
        return kLeapBugSerial;
    const int serial = static_cast<int>(QDate(year, month, day).toJulianDay() - kEpochJulianDay);
    return serial <= kLeapBugSerial ? serial - 1 : serial;
}

namespace {

// Reads `count` digits at `at` (moved past them); -1 when they are not all there.
int isoDigits(QStringView text, qsizetype& at, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i, ++at) {
        if (at >= text.size() || text[at] < u'0' || text[at] > u'9')
            return -1;
        n = n * 10 + (text[at].unicode() - u'0');
    }
    return n;
}

// "hh:mm[:ss[.fff]]" at `at` as a fraction of a day, followed by nothing but a zone.
std::optional<double> isoTimeOfDay(QStringView text, qsizetype at) {
    const int hour = isoDigits(text, at, 2);
    if (hour < 0 || hour > 24 || at >= text.size() || text[at++] != u':')
        return std::nullopt;
    const int minute = isoDigits(text, at, 2);
    if (minute < 0 || minute > 59)
        return std::nullopt;
    double second = 0;
    if (at < text.size() && text[at] == u':') {
        ++at;
        const int whole = isoDigits(text, at, 2);
        if (whole < 0 || whole > 60)
            return std::nullopt;
        second = whole;
        if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
            double scale = 0.1;
            for (++at; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
                second += (text[at].unicode() - u'0') * scale;
                scale /= 10;
            }
        }
    }
    const QStringView zone = text.sliced(at);
    if (!zone.isEmpty() && zone != u"Z" && zone[0] != u'+' && zone[0] != u'-')
        return std::nullopt;
    return (hour * 3600 + minute * 60 + second) / 86400;
}

} // namespace

std::optional<double> serialFromIsoDateTime(QStringView text, bool date1904) {
    text = text.trimmed();
    if (text.size() >= 3 && text[2] == u':')
        return isoTimeOfDay(text, 0);
    qsizetype at = 0;
    const int year = isoDigits(text, at, 4);
    const bool dashes = at < text.size() && text[at] == u'-';
    const int month = dashes ? isoDigits(text, ++at, 2) : -1;
    const bool dash = at < text.size() && text[at] == u'-';
    const int day = dash ? isoDigits(text, ++at, 2) : -1;
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    double time = 0;
    if (at < text.size()) {
        if (text[at] != u'T' && text[at] != u' ')
            return std::nullopt;
        const auto t = isoTimeOfDay(text, at + 1);
        if (!t)
            return std::nullopt;
        time = *t;
    }
    if (year == 1899 && month == 12 && (day == 30 || day == 31))
        return time; // the day before serial 1, on which times alone are written
    const auto serial = serialFromDate(year, month, day);
    if (!serial || (date1904 && *serial < k1904SystemOffset))
        return std::nullopt;
    return *serial - (date1904 ? k1904SystemOffset : 0) + time;
}

CivilDate dateFromSerial(int serialDay) {
    if (serialDay == 0)
        return {1900, 1, 0};
    if (serialDay == kLeapBugSerial)
        return {1900, 2, 29};
    const int offset = serialDay < kLeapBugSerial ? serialDay + 1 : serialDay;
    const QDate d = QDate::fromJulianDay(kEpochJulianDay + offset);
    return {d.year(), d.month(), d.day()};
}

int weekdayFromSerial(int serialDay) {
    return ((serialDay + 6) % 7 + 7) % 7;
}

} // namespace xl
