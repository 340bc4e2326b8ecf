/*
 * Settles the attributes of each simulated table and writes them to its row in the table store.
 * simTableAttributes() has the general rules complete what the row holds, then sets the colours
 * from the table's side. writeSimAttributes() takes the finished list together with the ranking
 * board, so that a row's attributes, side and rank are stored in one pass.
 */
#include "features/simlayout/SimAttributes.h"

#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"

using namespace Qt::StringLiterals;

namespace simlayout {

SideColors sideColors(Side side) {
    switch (side) {
    case Side::Groom:
        return {u"HEEEEAF"_s, u"HEBCE87"_s};
    case Side::Bride:
        return {u"HFEB6FE"_s, u"HC080FF"_s};
    case Side::None:
        break;
    }
    return {u"H80FF80"_s, u"H80FF00"_s};
}

tables::TableAttributes simTableAttributes(const tables::StoredAttributes& stored,
                                           const tables::TableAttributes& previous,
                                           const tables::GridTable& table, Side side,
                                           const tables::AttributeInputs& inputs) {
    tables::StoredAttributes withoutColors = stored;
    // The stored colours are dropped from a copy before the rest is completed, and both colours
    // are set afterwards. A table that has changed sides therefore takes its new side's colours
    // instead of keeping those in its row.
    withoutColors.tableColor.reset();
    withoutColors.chairColor.reset();
    tables::TableAttributes a = tables::completeAttributes(withoutColors, previous, table, inputs);
    const SideColors colors = sideColors(side);
    a.tableColor = colors.table;
    a.chairColor = colors.chair;
    return a;
}

void writeSimAttributes(tables::TableStore& store,
                        const std::vector<tables::TableAttributes>& tables,
                        const RankingBoard& board) {
    namespace col = tables::store;
    constexpr int kStoredSideColumn = col::kLayoutVariant;   // DE
    constexpr int kStoredRankColumn = kStoredSideColumn + 1; // DF
    for (int t = 1; t <= board.tableCount(); ++t) {
        // The list is indexed by table number, so entry 0 is not read and 12 tables need 13
        // entries; a shorter list makes at() throw.
        const tables::TableAttributes& a = tables.at(std::size_t(t));
        const int row = tables::TableStore::rowOf(t);
        store.setText(row, col::kName, a.name);
        // The order of the values is the order of the columns from CV on. The nine fill CV to DD,
        // and side and rank follow in DE and DF.
        const xl::Value values[] = {a.chairTotal,       a.chairsOnShortSides, a.shape,
                                    double(a.width),    double(a.depth),      double(a.angle),
                                    a.chairArrangement, a.tableColor,         a.chairColor};
        for (int k = 0; k < 9; ++k)
            store.setCell(row, col::kHeadTableSeats + k, values[k]);
        // A table without a rank gets an empty side and rank 0, which clears what an earlier
        // ranking left in the row.
        store.setText(row, kStoredSideColumn, sideText(board.sideOf(t)));
        store.setCell(row, kStoredRankColumn, board.rankOf(t));
    }
    const QStringView captions[] = {u"椅子総数", u"縦ｻｲﾄﾞの数", u"ﾃｰﾌﾞﾙ形状", u"幅",
                                    u"縦",       u"角度",       u"椅子配置",  u"ﾃｰﾌﾞﾙ色",
                                    u"椅子色",   u"新郎/新婦",  u"順位"};
    for (int k = 0; k < 11; ++k)
        store.setText(4, col::kHeadTableSeats + k, captions[k].toString());
}

} // namespace simlayout
