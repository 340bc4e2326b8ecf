#pragma once

#include "xl/core/Value.h"

#include <QString>
#include <QStringView>
#include <memory>

namespace xl {

namespace format_detail {
struct FormatCode;
}

// What a cell shows for a value under a number format, before column width is applied.
struct FormattedText {
    QString text;
    // 0: the font's own colour; 1…56: the workbook palette entry (ColorIndex) that the code's
    // [Red], [Color10] or [赤] names. [Black] 1, [White] 2, [Red] 3, [Green] 4, [Blue] 5,
    // [Yellow] 6, [Magenta] 7, [Cyan] 8.
    int colorIndex = 0;
    // Where a "*x" fill repeats fillCharacter to fill the cell's width; -1 for none. The text
    // itself does not contain the fill.
    qsizetype fillPosition = -1;
    QChar fillCharacter;
    // The value cannot be shown under this format (a negative or too large date, or no
    // conditional section fits): the cell shows "#" across its width; text is "#".
    bool overflow = false;
};

// A number format code compiled once and used to render many values as the application displays
// them in a cell. Codes are the application's (English) codes as .xlsx files store them; see
// LocalFormat.h for the local forms such as "G/標準".
class NumberFormat {
public:
    // An empty code is General. Codes the application would refuse still compile (isValid()
    // false) and render as best they can.
    explicit NumberFormat(QStringView code);
    ~NumberFormat();
    NumberFormat(const NumberFormat&) = delete;
    NumberFormat& operator=(const NumberFormat&) = delete;

    // The compiled format of a code, shared: compiling happens once per distinct code.
    static std::shared_ptr<const NumberFormat> of(const QString& code);

    // `date1904`: the value is a serial of the 1904 date system.
    FormattedText format(const Value& value, bool date1904 = false) const;
    QString text(const Value& value, bool date1904 = false) const {
        return format(value, date1904).text;
    }

    const QString& code() const { return code_; }
    // False for codes with more than four sections or an unclosed quote or bracket.
    bool isValid() const;
    bool isGeneral() const;
    // A text format ("@"): what is typed into the cell stays text.
    bool isText() const;
    // The format shows numbers as dates or times (its first number section has date or time
    // tokens); hasDate and hasTime tell which parts it shows.
    bool isDateTime() const;
    bool hasDate() const;
    bool hasTime() const;

private:
    QString code_;
    std::unique_ptr<format_detail::FormatCode> compiled_;
};

// A value rendered under a code through the shared compiled formats.
QString formatValue(const Value& value, const QString& code, bool date1904 = false);

} // namespace xl
