#include "features/guestlist/ExportRules.h"

#include <algorithm>
#include <numeric>

namespace guestlist {

SplitName splitName(const QString& name) {
    const qsizetype half = name.indexOf(u' ');
    const qsizetype full = name.indexOf(u'　');
    const qsizetype split = std::max(half, full);
    if (split < 0)
        return {name, {}};
    return {name.left(split), name.mid(split + 1)};
}

QString relationShown(const QString& relation, const QString& display, const QString& control) {
    if (display == u"表示" || control.isEmpty())
        return relation;
    const qsizetype at = relation.indexOf(control.left(1));
    return at < 0 ? relation : relation.left(at);
}

int symbolPosition(const QString& symbol, const QStringList& symbols) {
    const qsizetype at = symbols.indexOf(symbol);
    return at < 0 ? int(symbols.size()) + 1 : int(at) + 1;
}

HalfSeat halfSeat(double seat, double halfSize) {
    if (seat <= halfSize)
        return {1, seat};
    return {2, seat - halfSize};
}

std::vector<int> tableOrder(const std::vector<xl::Value>& storedNumbers) {
    std::vector<int> order(storedNumbers.size());
    std::iota(order.begin(), order.end(), 1);
    // A stable sort by the stored number: numbers first, ascending; empty cells last.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const xl::Value& x = storedNumbers[std::size_t(a - 1)];
        const xl::Value& y = storedNumbers[std::size_t(b - 1)];
        if (x.isNumber() != y.isNumber())
            return x.isNumber();
        return x.isNumber() && x.number() < y.number();
    });
    return order;
}

} // namespace guestlist
