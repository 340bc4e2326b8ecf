#pragma once

#include "xl/core/Value.h"
#include "xl/model/Constants.h"

#include <QColor>
#include <QString>

class QFontMetricsF;

namespace ui {

class CellStyles;

// What a cell shows: its value as its number format renders it, the colour the format names,
// and where the text stands when the alignment is left to the value (General).
struct CellText {
    QString text; // without the repeated fill of a "*x" format
    QColor color; // invalid: the font's own colour
    xl::HAlign horizontal = xl::HAlign::Left;
    bool numeric = false; // numbers and dates never run into the next cells; too wide, "###"
    qsizetype fillPosition = -1;
    QChar fillCharacter;
    bool overflow = false; // the format cannot show the value: "#" across the cell

    bool isEmpty() const { return text.isEmpty() && fillPosition < 0 && !overflow; }
};

// The shown text of `value` under number format `code`, aligned as `horizontal` says (General
// puts text left, numbers right, booleans and errors in the centre). `date1904`: the workbook
// counts dates in the 1904 date system.
CellText cellText(const xl::Value& value, const QString& code, xl::HAlign horizontal,
                  const CellStyles& styles, bool date1904 = false);

// The text as it is drawn into `width` pixels: the fill repeated to fill it, a number that does
// not fit as "#" across it.
QString fittedText(const CellText& text, const QFontMetricsF& metrics, double width);

} // namespace ui
