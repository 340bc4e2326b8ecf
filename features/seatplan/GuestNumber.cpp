#include "features/seatplan/GuestNumber.h"

#include <QString>
#include <cmath>

namespace seatplan {

namespace {

QString halfWidth(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19) // ０ to ９
            out += QChar(char16_t(u'0' + (u - 0xFF10)));
        else if (u == 0xFF0E) // ．
            out += u'.';
        else if (u == 0xFF0B) // ＋
            out += u'+';
        else if (u == 0xFF0D || u == 0x2212) // －, −
            out += u'-';
        else if (u == 0x3000) // ideographic space
            out += u' ';
        else
            out += c;
    }
    return out.trimmed();
}

bool plainDecimal(const QString& text) {
    int digits = 0, points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == u'.')
            ++points;
        else if (!((c == u'+' || c == u'-') && i == 0))
            return false;
    }
    return digits > 0 && points <= 1;
}

} // namespace

std::optional<int> guestNumberOf(QStringView text) {
    const QString plain = halfWidth(text);
    if (!plainDecimal(plain))
        return std::nullopt;
    bool ok = false;
    const double number = plain.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double whole = std::nearbyint(number); // to nearest, halves to even
    if (whole < 1 || whole > 32767)
        return std::nullopt;
    return int(whole);
}

} // namespace seatplan
