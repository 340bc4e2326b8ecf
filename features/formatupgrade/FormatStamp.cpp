#include "features/formatupgrade/FormatStamp.h"

#include <utility>

namespace formatupgrade {

StampRoad stampRoad(QStringView a1) {
    if (a1.isEmpty())
        return StampRoad::Refuse;
    if (a1 == u"V2.03")
        return StampRoad::FromV203;
    if (a1 == u"V4.0.0")
        return StampRoad::CurrentForm;
    return StampRoad::Chain;
}

bool predatesRelationList(QStringView a2) {
    // No detailed stamp: a format before 2.122, which has no list either (see the record "An
    // upgrade from before the detailed stamp gets the relationship list").
    if (a2.trimmed().isEmpty())
        return true;
    for (QStringView had : {u"V2.12.3", u"V2.12.4", u"V2.12.5"})
        if (a2 == had)
            return false;
    // The version number: the four characters after the leading "V", as one decimal number in
    // single precision ("V2.12.1" is 2.12, "V2.3" 2.3); a text that is no number changes nothing.
    bool isNumber = false;
    const float version = a2.mid(1, 4).toFloat(&isNumber);
    return isNumber && version < 2.13f;
}

std::optional<QString> groupLetters(QStringView fieldConfigCode) {
    static const std::pair<QStringView, QStringView> kLetters[] = {
        {u"0", u""}, {u"1", u"A"}, {u"20", u"B"}, {u"21", u"AB"}, {u"50", u"BC"}, {u"51", u"ABC"}};
    for (const auto& [code, letters] : kLetters)
        if (fieldConfigCode == code)
            return letters.toString();
    return std::nullopt;
}

} // namespace formatupgrade
