#include "app/wiring/ChairsBeyondBlocks.h"

#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/StoredAttributes.h"
#include "workbook/tables/TableStore.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace app::wiring {

namespace {

// Lines enough to name the tables of a small event; a banquet's are summed up after them.
constexpr int kNamedTables = 10;

// The seats a table has on "3.席次入力": the event's seats for each table it links, in one tall
// block (one above the other) or in a block for each part (side by side).
int seatsOfAllBlocks(const tables::GridTable& table, int seatsPerTable) {
    return table.link == tables::LinkType::Single ? seatsPerTable : seatsPerTable * table.count;
}

} // namespace

QString chairsBeyondBlocksNote(const tables::ArrangementGrid& grid, const tables::TableStore& store,
                               int seatsPerTable) {
    QStringList lines;
    int differing = 0;
    for (int number = 1; number <= grid.tableCount(); ++number) {
        const tables::GridTable& table = grid.table(number);
        const std::optional<int> chairs = tables::storedAttributes(store, number).chairTotal;
        const int seats = seatsOfAllBlocks(table, seatsPerTable);
        if (!chairs || *chairs == seats)
            continue;
        if (++differing <= kNamedTables)
            lines << u"・%1番テーブル：椅子 %2脚　→　席次入力 %3席"_s.arg(number).arg(*chairs).arg(
                seats);
    }
    if (differing == 0)
        return {};
    if (differing > kNamedTables)
        lines << u"（ほか %1卓）"_s.arg(differing - kNamedTables);
    return u"テーブル個別設定の椅子の数と「3.席次入力」シートの席数が異なるテーブルがあります。\n\n"_s +
           lines.join(u'\n') +
           u"\n\n「3.席次入力」シートの各テーブルの席数は、「レイアウトデザインの設定」の"
           u"「椅子の数」（%1脚/卓）で作成されます。テーブルの席数を増やすには、「椅子の数」を"
           u"変更するか、テーブルを連結してください。"_s.arg(seatsPerTable);
}

} // namespace app::wiring
