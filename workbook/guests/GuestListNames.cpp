#include "workbook/guests/GuestListNames.h"

#include "xl/model/Names.h"
#include "xl/model/Workbook.h"

using namespace Qt::StringLiterals;

namespace guestcheck {

namespace {

GuestListName column(const QString& name, int firstRow, int column, int lastRow) {
    return {name, u"='2.招待者一覧'!R%1C%2:R%3C%2"_s.arg(firstRow).arg(column).arg(lastRow)};
}

} // namespace

std::vector<GuestListName> guestListNames(const GuestColumns& c, int lastRow) {
    return {
        {u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!R3C1:R%1C%2"_s.arg(lastRow).arg(c.lastColumn())},
        column(u"招待者ID"_s, 4, c.id(), lastRow),
        column(u"お名前"_s, 4, c.name(), lastRow),
        column(u"一覧新郎新婦側"_s, 3, c.side(), lastRow),
        column(u"招待状"_s, 4, c.invitation(), lastRow),
        column(u"郵送手渡"_s, 4, c.invitation() + 1, lastRow),
        column(u"出欠"_s, 4, c.attendance(), lastRow),
        column(u"挙式"_s, 4, c.ceremony(), lastRow),
        column(u"子供"_s, 4, c.child(), lastRow),
        column(u"一覧料理"_s, 3, c.dish(), lastRow),
        column(u"一覧引出物"_s, 3, c.gift(), lastRow),
        column(u"宿泊"_s, 4, c[24], lastRow),
        column(u"部屋"_s, 4, c[25], lastRow),
    };
}

void defineGuestListNames(xl::Workbook& book, const GuestColumns& columns, int lastRow) {
    for (const GuestListName& name : guestListNames(columns, lastRow))
        book.names().addR1C1(name.name, name.refersToR1C1);
}

} // namespace guestcheck
