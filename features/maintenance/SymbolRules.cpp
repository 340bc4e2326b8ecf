#include "features/maintenance/SymbolRules.h"

using namespace Qt::StringLiterals;

namespace maintenance {

std::optional<SymbolColumns> probeSymbolColumns(const QString& g3, const QString& j3,
                                                const QString& m3) {
    const QString postalCode = u"〒番号"_s;
    if (g3 == u"親戚")
        return j3.contains(postalCode) ? SymbolColumns{19, 20} : SymbolColumns{22, 23};
    if (g3 == u"男女")
        return m3.contains(postalCode) ? SymbolColumns{22, 23} : SymbolColumns{25, 26};
    return std::nullopt;
}

int symbolFontSize(int longest) {
    switch (longest) {
    case 1:
        return 12;
    case 2:
        return 11;
    case 3:
        return 10;
    default:
        return 9;
    }
}

SymbolList symbolList(const QStringList& symbols) {
    SymbolList list;
    for (const QString& symbol : symbols) {
        if (symbol.contains(u','))
            list.refusal = SymbolList::Refusal::Comma;
        list.longest = std::max(list.longest, int(symbol.size()));
    }
    list.text = symbols.join(u',');
    if (list.refusal == SymbolList::Refusal::None && list.text.size() > kListTextLimit)
        list.refusal = SymbolList::Refusal::TooLong;
    return list;
}

QString guidanceForWindow(const QString& stored) {
    return stored.split(u'\n').join(u"\r\n"_s);
}

QString guidanceForWorkbook(const QString& typed) {
    if (typed.isEmpty())
        return {};
    return typed.split(u"\r\n"_s).join(u'\n');
}

QString signedNumberText(int number) {
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

QString pageLabel(int page) {
    return u"( "_s + signedNumberText(page) + u"ページ )"_s;
}

} // namespace maintenance
