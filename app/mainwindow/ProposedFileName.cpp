#include "app/mainwindow/ProposedFileName.h"

#include "workbook/binding/SheetNames.h"
#include "xl/format/SerialDate.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace app::mainwindow {

namespace {

// The longest stem proposed; file systems take 255 bytes, and a name should stay readable.
constexpr qsizetype kMaxStem = 60;

QString textOf(xl::Worksheet& sheet, QStringView cell) {
    const xl::Value value = sheet.range(cell).value();
    return value.isText() ? value.toString().trimmed() : QString();
}

QDate dateOf(xl::Worksheet& sheet, QStringView cell) {
    const xl::Value value = sheet.range(cell).value();
    if (!value.isNumber() || value.number() < 1 || value.number() > xl::kMaxDateSerial)
        return {};
    const xl::CivilDate d = xl::dateFromSerial(int(std::floor(value.number())));
    return QDate(d.year, d.month, d.day);
}

// Leaves out what no file name may hold (separators, wildcards, quotes, control characters) and
// the dots and blanks at its ends.
QString bareName(const QString& text) {
    QString name;
    for (QChar c : text)
        if (c.isPrint() && !u"\\/:*?\"<>|"_s.contains(c))
            name += c;
    while (!name.isEmpty() && (name.front() == u'.' || name.front().isSpace()))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace()))
        name.chop(1);
    return name.left(kMaxStem);
}

} // namespace

EventNaming eventNamingOf(const xl::Workbook& book) {
    EventNaming event;
    std::shared_ptr<xl::Worksheet> sheet = book.findSheet(binding::names::kKihonWedding.toString());
    if (!sheet)
        sheet = book.findSheet(binding::names::kKihonBanquet.toString());
    if (!sheet)
        return event;
    event.surname1 = textOf(*sheet, u"D6");
    event.surname2 = textOf(*sheet, u"H6");
    event.banquetName = textOf(*sheet, u"C2");
    event.date = dateOf(*sheet, u"D15");
    if (!event.date.isValid())
        event.date = dateOf(*sheet, u"D12");
    return event;
}

QString proposedFileName(const EventNaming& event, QDate today) {
    QString who = bareName(event.banquetName);
    if (who.isEmpty()) {
        const QString first = bareName(event.surname1);
        const QString second = bareName(event.surname2);
        who = !first.isEmpty() && !second.isEmpty() ? first + u'・' + second : first + second;
    }
    const QDate day = event.date.isValid() ? event.date : today;
    const QString stem = (who.isEmpty() ? u"席次表"_s : who) + u'_' + day.toString(u"yyyyMMdd"_s);
    return stem + u".xlsx"_s;
}

} // namespace app::mainwindow
