#include "features/datesettings/DateFormats.h"

#include "xl/core/Value.h"
#include "xl/format/NumberFormat.h"

#include <array>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

struct DateFormatRow {
    QStringView label;
    QStringView plain; // the number format without the locale tag
    bool era;
};

constexpr std::array<DateFormatRow, kFormatCount> kDateFormatRows{{
    {u"①yyyy年mm月dd日", u"yyyy\"年\"mm\"月\"dd\"日\"", false},
    {u"②yyyy年m月d日", u"yyyy\"年\"m\"月\"d\"日\"", false},
    {u"③平成yy年mm月dd日", u"ggge\"年\"mm\"月\"dd\"日\"", true},
    {u"④平成yy年m月d日", u"ggge\"年\"m\"月\"d\"日\"", true},
    {u"⑤Hyy年mm月dd日", u"ge\"年\"mm\"月\"dd\"日\"", true},
    {u"⑥Hyy年m月d日", u"ge\"年\"m\"月\"d\"日\"", true},
    {u"⑦yyyy/mm/dd", u"yyyy/mm/dd", false},
    {u"⑧yyyy/m/d", u"yyyy/m/d", false},
}};

// The Japanese locale tag that makes "g" and "e" the Japanese era in every reader.
constexpr QStringView kJapaneseLocaleTag = u"[$-411]";

const DateFormatRow& dateFormatRow(int code) {
    if (code < 1 || code > kFormatCount)
        code = kDefaultFormat;
    return kDateFormatRows[std::size_t(code - 1)];
}

} // namespace

QString formatLabel(int code) {
    return dateFormatRow(code).label.toString();
}

int formatOfLabel(QStringView label) {
    if (label.isEmpty())
        return kDefaultFormat;
    const char16_t first = label.front().unicode();
    // ① to ⑧ are U+2460 to U+2467.
    if (first >= u'①' && first < u'①' + kFormatCount)
        return int(first - u'①') + 1;
    return kDefaultFormat;
}

QString numberFormat(int code, DateVariant variant) {
    const DateFormatRow& row = dateFormatRow(code);
    QString format;
    switch (variant) {
    case DateVariant::Plain:
        format = row.plain.toString();
        break;
    case DateVariant::Deadline:
        format = u"\"入\"\"力\"\"締\"\"日\"!:"_s + row.plain.toString();
        break;
    case DateVariant::Today:
        format = row.plain.toString() + u" \"現\"\"在\""_s;
        break;
    case DateVariant::Reception:
        format = u"\"披露宴日\"!: "_s + row.plain.toString();
        break;
    }
    return row.era ? kJapaneseLocaleTag.toString() + format : format;
}

QString displayDate(double serial, int code) {
    return xl::formatValue(xl::Value(serial), numberFormat(code));
}

} // namespace datesettings
