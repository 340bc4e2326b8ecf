#include "features/basicinfo/EventInfo.h"

#include "workbook/guests/NameReading.h"
#include "xl/format/NumberFormat.h"
#include "xl/format/SerialDate.h"
#include "xl/format/TypedInput.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace basicinfo {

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

// A text field: stored as text, never converted.
void writeTextField(xl::Range cell, const QString& text) {
    // An empty value, not ClearContents: the top-left cell of a merged area may be emptied so.
    if (text.isEmpty())
        cell.setStoredValue(xl::Value());
    else
        cell.setLiteral(text);
}

// A date or number field: the text's date or number when it reads as one, else the text itself.
void writeConvertedField(xl::Range cell, const QString& text) {
    if (text.isEmpty()) {
        cell.setStoredValue(xl::Value());
        return;
    }
    const xl::TypedInput typed =
        xl::interpretTypedInput(text, {.today = {}, .cellFormat = cell.numberFormat()});
    if (typed.kind == xl::TypedInput::Kind::Value && typed.value.isNumber()) {
        cell.setStoredValue(typed.value);
        if (!typed.numberFormat.isEmpty())
            cell.setNumberFormat(typed.numberFormat);
        return;
    }
    cell.setLiteral(text);
}

} // namespace

QString cellValueText(const xl::Range& cell) {
    const xl::Value value = cell.value();
    if (value.isNumber() && xl::NumberFormat::of(cell.numberFormat())->isDateTime() &&
        value.number() >= 0 && value.number() <= xl::kMaxDateSerial)
        return shortDateText(value.number());
    return value.toString();
}

EventInfo readSheetOneInfo(xl::Worksheet& sheet1) {
    const auto text = [&sheet1](QStringView address) {
        return cellValueText(sheet1.range(address));
    };
    EventInfo info;
    info.managementId = text(u"C3");
    info.eventName = text(u"C2");
    for (std::size_t i = 0; i < 4; ++i) {
        const PrincipalCells& c = kPrincipalCells[i];
        info.principals[i] = {text(c.surname), text(c.givenName), text(c.surnameReading),
                              text(c.givenNameReading)};
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const OccasionCells& c = kOccasionCells[i];
        info.occasions[i] = {text(c.date), text(c.weekday), text(c.hour), text(c.minute),
                             text(c.hall)};
    }
    info.personInCharge = text(u"H20");
    info.classification1 = text(u"H12");
    info.classification2 = text(u"H13");
    return info;
}

void writeEventInfo(xl::Worksheet& sheet1, xl::Worksheet* venueSheet, const EventInfo& info,
                    bool banquetMode) {
    const auto cell = [&sheet1](QStringView address) {
        return sheet1.range(address);
    };
    writeTextField(cell(u"C3"), info.managementId);
    if (banquetMode)
        writeTextField(cell(u"C2"), info.eventName);
    for (std::size_t i = 0; i < 4; ++i) {
        const PrincipalCells& c = kPrincipalCells[i];
        const PrincipalInfo& p = info.principals[i];
        writeTextField(cell(c.surname), p.surname);
        writeTextField(cell(c.givenName), p.givenName);
        workbook::setNameReading(cell(c.surname), p.surnameReading);
        workbook::setNameReading(cell(c.givenName), p.givenNameReading);
    }
    const OccasionInfo& ceremony = info.occasions[0];
    const OccasionInfo& reception = info.occasions[1];
    writeConvertedField(cell(u"D12"), ceremony.date);
    writeTextField(cell(u"F12"), ceremony.weekday);
    writeConvertedField(cell(u"D13"), ceremony.hour);
    writeConvertedField(cell(u"E13"), ceremony.minute);
    writeTextField(cell(u"D14"), ceremony.hall);
    if (!ceremony.date.isEmpty() && reception.date != ceremony.date)
        writeConvertedField(cell(u"D15"), reception.date);
    writeTextField(cell(u"F15"), reception.weekday);
    writeConvertedField(cell(u"D16"), reception.hour);
    writeConvertedField(cell(u"E16"), reception.minute);
    writeTextField(cell(u"D17"), reception.hall);
    writeTextField(cell(u"H20"), info.personInCharge);
    if (banquetMode && venueSheet) {
        writeTextField(venueSheet->range(u"B326"), info.classification1);
        writeTextField(venueSheet->range(u"B327"), info.classification2);
    }
}

} // namespace basicinfo
