#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace xl {

// A date, a time or both read from text as a Japanese-locale installation reads typed input
// and date-like text in formulas.
struct DateTimeText {
    double serial = 0;
    QString numberFormat; // the number format the input implies ("yyyy/m/d", "h:mm" …)
    bool hasDate = false;
    bool hasTime = false;
};

// Reads the whole text as a date, a time, or a date, one space and a time. Full-width digits
// and signs count as half-width ones and blanks at both ends are ignored. `today` gives the year
// of inputs without one ("1/5", "1月5日"); nullopt if the text is no date or time, or names a day
// that does not exist ("2024/2/30").
std::optional<DateTimeText> parseDateTimeText(QStringView text, QDate today);

// Whether parseDateTimeText could read the text: every date and time has a digit (of either
// width). A caller asks today's date only then, since reading the local time costs a system
// call, too much for each name written into a list.
bool mayBeDateOrTime(QStringView text);

} // namespace xl
