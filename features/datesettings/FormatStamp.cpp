#include "features/datesettings/FormatStamp.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace datesettings {

bool acceptsFormatStamp(QStringView stamp) {
    static const QRegularExpression leadingNumber(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)"_s);
    const QString version = stamp.mid(1, 3).toString().trimmed();
    const QRegularExpressionMatch match = leadingNumber.match(version);
    const double number = match.hasMatch() ? match.captured(0).toDouble() : 0;
    // 2.1 itself is accepted: compare in hundredths, clear of the binary fraction.
    return qRound(number * 100) >= 210;
}

} // namespace datesettings
