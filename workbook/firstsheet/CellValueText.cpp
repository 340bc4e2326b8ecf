#include "workbook/firstsheet/CellValueText.h"

#include "xl/format/NumberFormat.h"
#include "xl/format/SerialDate.h"
#include "xl/model/Range.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace firstsheet {

namespace {

QString shortDateText(double serial) {
    const xl::CivilDate d = xl::dateFromSerial(int(std::floor(serial)));
    QString text = u"%1/%2/%3"_s.arg(d.year, 4, 10, QChar(u'0'))
                       .arg(d.month, 2, 10, QChar(u'0'))
                       .arg(d.day, 2, 10, QChar(u'0'));
    const double fraction = serial - std::floor(serial);
    if (fraction > 0) {
        const int seconds = int(std::lround(fraction * 86400.0));
        text += u" %1:%2:%3"_s.arg(seconds / 3600)
                    .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                    .arg(seconds % 60, 2, 10, QChar(u'0'));
    }
    return text;
}

} // namespace

QString cellValueText(const xl::Range& cell) {
    const xl::Value value = cell.value();
    if (value.isNumber() && xl::NumberFormat::of(cell.numberFormat())->isDateTime() &&
        value.number() >= 0 && value.number() <= xl::kMaxDateSerial)
        return shortDateText(value.number());
    return value.toString();
}

} // namespace firstsheet
