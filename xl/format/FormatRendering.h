#pragma once

// The renderers of the compiled sections. Internal to xl/format; NumberFormat chooses the section
// and calls these.

#include "xl/format/FormatCode.h"

#include <QString>

namespace xl::format_detail {

// Collects the text of one rendered section and where a "*x" fill goes.
class RenderedSection {
public:
    void append(QStringView s) { text_ += s; }
    void append(QChar c) { text_ += c; }
    // Literals, "_x" spacing and "*x" fill: the tokens every kind of section shares.
    bool appendCommon(const Token& t);

    QString& text() { return text_; }
    const QString& text() const { return text_; }
    qsizetype fillPosition() const { return fillPosition_; }
    QChar fillCharacter() const { return fillCharacter_; }

private:
    QString text_;
    qsizetype fillPosition_ = -1;
    QChar fillCharacter_;
};

// A number section (placeholders, scientific, fraction or General) for a magnitude; `negative`
// puts a minus sign in front.
void renderNumberSection(const Section& section, double magnitude, bool negative,
                         RenderedSection& out);

// The application's General format for a number in a cell of standard width.
QString generalNumberText(double value);

// A date or time section; false when the value is no date (negative or past 9999-12-31).
// `dayShift` days (1,462 in the 1904 date system) carry the value onto the 1900 calendar that
// dates are shown from; elapsed times ([h], [m], [s]) count the value itself.
bool renderDateTimeSection(const Section& section, double value, int dayShift,
                           RenderedSection& out);

// Kanji numerals of [DBNum1] and [DBNum2] and the full-width digits of [DBNum3]: digit by
// digit for placeholders, with 十百千万 for whole numbers.
QString dbNumDigits(QStringView asciiDigits, int dbNum);
QString dbNumNumber(qint64 n, int dbNum);

} // namespace xl::format_detail
