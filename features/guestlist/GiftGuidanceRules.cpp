#include "features/guestlist/GiftGuidanceRules.h"

#include "features/guestlist/GuestListTexts.h"

using namespace Qt::StringLiterals;

namespace guestlist {

QString giftSymbolList(const QStringList& symbols1to10, bool extended,
                       const QStringList& symbols11to30) {
    QString list;
    for (int k = 0; k < 10; ++k) {
        list += symbols1to10.value(k);
        if (k < 9)
            list += u',';
    }
    if (!extended)
        return list;
    list += u',';
    for (int k = 0; k < 20; ++k) {
        const QString symbol = symbols11to30.value(k);
        if (symbol.isEmpty())
            continue;
        list += symbol;
        if (k < 19)
            list += u',';
    }
    return list;
}

bool giftCellCounts(const xl::Value& value) {
    if (value.isEmpty())
        return false;
    if (value.isText())
        return !value.text().isEmpty();
    if (value.isNumber())
        return value.number() != 0;
    return true;
}

QString giftGuidanceText(const std::vector<GiftSet>& sets) {
    const QString lineEnd = u"\r\n"_s;
    QString text = texts::kGuidanceHeading.toString() + lineEnd + lineEnd;
    for (const GiftSet& set : sets) {
        if (!giftCellCounts(set.symbol))
            continue;
        text += set.symbol.toString() + u'：';
        for (const xl::Value& item : set.items)
            if (giftCellCounts(item))
                text += u'　' + item.toString();
        text += lineEnd;
    }
    return text;
}

QString guidanceToWorkbookForm(const QString& windowText) {
    return QString(windowText).replace(u"\r\n"_s, u"\n"_s);
}

QString guidanceToWindowForm(const QString& storedText) {
    return QString(storedText).replace(u"\n"_s, u"\r\n"_s);
}

bool guidanceFitsInputMessage(const QString& windowText) {
    return guidanceToWorkbookForm(windowText).size() <= kInputMessageLimit;
}

} // namespace guestlist
