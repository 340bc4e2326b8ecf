#include "features/formatupgrade/FormatStamp.h"

#include <algorithm>
#include <iterator>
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

std::optional<std::vector<int>> versionParts(QStringView stamp) {
    const QStringView text = stamp.trimmed();
    if (text.size() < 2 || text.front() != u'V')
        return std::nullopt;
    std::vector<int> parts;
    for (QStringView part : text.mid(1).split(u'.')) {
        bool whole = false;
        const int number = part.toInt(&whole);
        if (!whole || number < 0 || part.isEmpty() || !part.front().isDigit())
            return std::nullopt;
        parts.push_back(number);
    }
    return parts;
}

bool predatesRelationList(QStringView a2) {
    // No detailed stamp: a program before 2.122, which had no list either.
    if (a2.trimmed().isEmpty())
        return true;
    for (QStringView had : {u"V2.12.3", u"V2.12.4", u"V2.12.5"})
        if (a2 == had)
            return false;
    const std::optional<std::vector<int>> parts = versionParts(a2);
    if (!parts)
        return false;
    // The release is the first two parts: 2.12.2 is release 2.12.
    constexpr int kListRelease[] = {2, 13};
    const auto releaseEnd =
        parts->begin() + std::ptrdiff_t(std::min<std::size_t>(2, parts->size()));
    return std::lexicographical_compare(parts->begin(), releaseEnd, std::begin(kListRelease),
                                        std::end(kListRelease));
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
