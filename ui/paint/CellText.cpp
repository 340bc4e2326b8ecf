#include "ui/paint/CellText.h"

#include "ui/paint/CellStyles.h"
#include "xl/format/NumberFormat.h"

#include <QFontMetricsF>
#include <cmath>

namespace ui {

namespace {

xl::HAlign generalAlignment(const xl::Value& value) {
    switch (value.type()) {
    case xl::Value::Type::Number:
        return xl::HAlign::Right;
    case xl::Value::Type::Boolean:
    case xl::Value::Type::Error:
        return xl::HAlign::Center;
    default:
        return xl::HAlign::Left;
    }
}

QString hashesFor(const QFontMetricsF& metrics, double width) {
    const double hash = metrics.horizontalAdvance(u'#');
    return QString(std::max(1, static_cast<int>(std::floor(width / std::max(hash, 1.0)))), u'#');
}

} // namespace

CellText cellText(const xl::Value& value, const QString& code, xl::HAlign horizontal,
                  const CellStyles& styles, bool date1904) {
    CellText out;
    if (value.isEmpty())
        return out;
    const xl::FormattedText formatted = xl::NumberFormat::of(code)->format(value, date1904);
    out.text = formatted.text;
    out.fillPosition = formatted.fillPosition;
    out.fillCharacter = formatted.fillCharacter;
    out.overflow = formatted.overflow;
    if (formatted.colorIndex > 0)
        out.color = styles.paletteColor(formatted.colorIndex);
    out.numeric = value.isNumber();
    out.horizontal = horizontal == xl::HAlign::General ? generalAlignment(value) : horizontal;
    return out;
}

QString fittedText(const CellText& text, const QFontMetricsF& metrics, double width) {
    if (text.overflow)
        return hashesFor(metrics, width);
    if (text.fillPosition >= 0) {
        const double room = width - metrics.horizontalAdvance(text.text);
        const double advance = std::max(metrics.horizontalAdvance(text.fillCharacter), 1.0);
        const int repeats = std::max(0, static_cast<int>(std::floor(room / advance)));
        QString filled = text.text;
        filled.insert(text.fillPosition, QString(repeats, text.fillCharacter));
        return filled;
    }
    if (text.numeric && metrics.horizontalAdvance(text.text) > width)
        return hashesFor(metrics, width);
    return text.text;
}

} // namespace ui
